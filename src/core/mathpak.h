#pragma once
// Shared geometry of the flight computation: angle normalisation, bearings,
// the flat map projection around the point database's reference point,
// distances and courses on the sphere, turn direction of three points and
// the settings checksum.
//
// Units: angles in 1/100 degree (1..36000, north 36000); latitude and
// longitude in 1/100 arc-second (360000 per degree, north and east
// positive); flat coordinates x east, y north in centimetres.
#include <cstddef>
#include <cstdint>

// ---- angles
// Folds an angle into 1..36000 (0 and 36000 both give 36000).
int32_t normalizeAngle(int32_t angle);
// Direction of the vector (dy, dx), counter-clockwise from east, 1..36000.
int32_t directionOfVector(int32_t dy, int32_t dx);
// Compass bearing from (y1, x1) to (y2, x2); BIG_AMNT for equal points.
int32_t bearingBetween(int32_t y1, int32_t x1, int32_t y2, int32_t x2);

// Clockwise angle (radians) from a to b, folded into 0..2pi; with reverse
// the angle from b to a.
double clockwiseAngleDiff(double a, double b, bool reverse = false);
// An angle sum or difference (radians) folded into -pi..pi.
double foldAngle(double angle);

// ---- flat coordinates
struct FlatXY {
    int32_t x;  // east, cm
    int32_t y;  // north, cm
};
// Positions count 1/100 arc-second; a degree of a great circle of the
// 6371 km sphere is 111.19 km.
constexpr double kUnitsPerDegree = 360000.0;
constexpr double kKmPerDegree = 111.1949266967614;

struct LatLon {
    int32_t lat;  // 1/100 arc-second
    int32_t lon;
};

// Euclidean distance between two flat points, truncated to whole cm.
int32_t flatDistance(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

// The reference point of the flat projection (set by the point database).
void setFlatReference(LatLon ref);
LatLon flatReference();

// Latitude/longitude to flat coordinates around ref; a coordinate whose
// magnitude exceeds the 32-bit range becomes BIG_AMNT.
FlatXY latLonToFlat(LatLon pos, LatLon ref);
FlatXY latLonToFlat(LatLon pos);  // around the current reference
// Flat coordinates back to latitude/longitude.
int32_t flatToLat(int32_t y, LatLon ref);
int32_t flatToLon(int32_t x, int32_t y, LatLon ref);
LatLon flatToLatLon(FlatXY p, LatLon ref);
LatLon flatToLatLon(FlatXY p);  // around the current reference

// Centimetres per longitude unit at a latitude.
double eastWestScale(int32_t lat);

// Great-circle distance in km and initial course in degrees (0..360)
// between two points given in 1/100 arc-second.
double sphericalDistanceKm(LatLon p1, LatLon p2);
double initialCourseDeg(LatLon p1, LatLon p2);

// ---- turn direction of three map points (x east, y north)
enum TurnDirection : int { Clockwise = 1, CounterClockwise = 2, Straight = 3 };
struct MapPoint16 {
    int16_t x;
    int16_t y;
};
TurnDirection turnDirection(MapPoint16 a, MapPoint16 b, MapPoint16 c);
// "Clockwise", "CounterClockwise" or "Straight"; any other value asserts.
const char* turnDirectionName(int direction);

// ---- checksum of the persistent settings: 0x0F XOR every byte, 0 if empty.
uint8_t settingsChecksum(const uint8_t* bytes, size_t length);

// The flat-projection reference back to 0, 0 (program start).
void mathpak_reset();
