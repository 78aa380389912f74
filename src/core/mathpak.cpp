/*
 * Integer navigation geometry: angles in hundredths of a degree kept within 1..36000, bearings and
 * distances on a flat plane in centimetres, conversions between position units of 1/100 arc-second
 * and that plane around a reference point, and spherical distance and course. The conversions
 * without an explicit reference use the module reference from setFlatReference, cleared by
 * mathpak_reset. Conversions whose result leaves the 32-bit range give BIG_AMNT.
 */
#include "core/mathpak.h"

#include <algorithm>
#include <cmath>

#include "core/debuglog.h"
#include "core/navstruc.h"

namespace {

constexpr double kCentiDegreesPerRadian = 5729.5779513082325;
constexpr double kRadiansPerUnit = 4.84813681109536e-8;  // per 1/100 arc-second
constexpr double kCmPerLonUnitAtEquator = 30.88747963798928;
constexpr double kEarthRadiusKm = 6371.0;
constexpr double kPi = 3.14159265358979323846;

LatLon g_reference{0, 0};

}  // namespace

void mathpak_reset() { g_reference = LatLon{0, 0}; }

namespace {

// A double truncated toward zero, or BIG_AMNT when outside the 32-bit range.
int32_t truncOrBig(double v) {
    // The negated test also sends NaN to BIG_AMNT.
    if (!(std::fabs(v) <= 2147483647.0)) return BIG_AMNT;
    return static_cast<int32_t>(v);
}

double toRadians(int32_t units) { return units * kRadiansPerUnit; }

}  // namespace

int32_t normalizeAngle(int32_t angle) {
    NAV_ASSERT_TEXT(angle != BIG_AMNT, "angle != BIG_AMNT");
    // Widened so negating INT32_MIN cannot overflow. Examples: 0 gives 36000, -9000 gives 27000,
    // 36001 gives 1, 72000 gives 36000.
    int64_t a = angle;
    if (a <= 0) a = 36000 - ((-a) % 36000);
    if (a > 36000) a = ((a - 36001) % 36000) + 1;
    return static_cast<int32_t>(a);
}

int32_t directionOfVector(int32_t dy, int32_t dx) {
    // Axis directions are answered without atan2; a zero vector gives 36000, as does the positive
    // x axis.
    if (dx == 0) return dy == 0 ? 36000 : (dy < 0 ? 27000 : 9000);
    if (dy == 0) return dx > 0 ? 36000 : 18000;
    double deg = std::atan2(static_cast<double>(dy), static_cast<double>(dx)) * kCentiDegreesPerRadian;
    return normalizeAngle(static_cast<int32_t>(deg));
}

int32_t bearingBetween(int32_t y1, int32_t x1, int32_t y2, int32_t x2) {
    if (y1 == y2 && x1 == x2) return BIG_AMNT;
    int64_t dy = int64_t(y2) - y1;
    int64_t dx = int64_t(x2) - x1;
    // Differences beyond 32 bits keep their direction when halved together.
    while (dy > INT32_MAX || dy < -INT32_MAX || dx > INT32_MAX || dx < -INT32_MAX) {
        dy /= 2;
        dx /= 2;
    }
    // Turns the counter-clockwise angle from the x axis into one clockwise from the y axis: dy >
    // 0, dx = 0 gives 9000 - 9000, normalised to 36000; dx > 0, dy = 0 gives -27000, normalised to
    // 9000.
    return normalizeAngle(9000 - directionOfVector(int32_t(dy), int32_t(dx)));
}

double clockwiseAngleDiff(double a, double b, bool reverse) {
    double d = reverse ? a - b : b - a;
    d = std::fmod(d, 2 * kPi);
    // fmod keeps the sign of d, so a negative rest is moved into [0, 2π): a = 1, b = 0 gives 2π -
    // 1.
    if (d < 0) d += 2 * kPi;
    return d;
}

double foldAngle(double angle) {
    double d = std::fmod(angle, 2 * kPi);
    // fmod already lies within ±2π, so one shift folds it into [-π, π].
    if (d > kPi) d -= 2 * kPi;
    if (d < -kPi) d += 2 * kPi;
    return d;
}

int32_t flatDistance(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    double dx = double(x2) - x1;
    double dy = double(y2) - y1;
    return truncOrBig(std::sqrt(dx * dx + dy * dy));
}

void setFlatReference(LatLon ref) { g_reference = ref; }
LatLon flatReference() { return g_reference; }

FlatXY latLonToFlat(LatLon pos, LatLon ref) {
    double y = (double(pos.lat) - ref.lat) / kUnitsPerDegree * kKmPerDegree * 100000.0;
    // The longitude difference is scaled by the cosine of the mean latitude, summed in 64 bits so
    // the sum cannot overflow.
    int32_t meanLat = static_cast<int32_t>((int64_t(ref.lat) + pos.lat) / 2);
    double x = std::cos(meanLat * kRadiansPerUnit) * kCmPerLonUnitAtEquator *
               (double(pos.lon) - ref.lon);
    return FlatXY{truncOrBig(x), truncOrBig(y)};
}

FlatXY latLonToFlat(LatLon pos) { return latLonToFlat(pos, g_reference); }

int32_t flatToLat(int32_t y, LatLon ref) {
    return truncOrBig(ref.lat + std::trunc(y / 100000.0 / kKmPerDegree * kUnitsPerDegree));
}

int32_t flatToLon(int32_t x, int32_t y, LatLon ref) {
    // Recovers the latitude first so the same mean-latitude cosine as latLonToFlat is used.
    double latDeg = flatToLat(y, ref) / kUnitsPerDegree;
    double meanDeg = (ref.lat / kUnitsPerDegree + latDeg) / 2.0;
    double scale = std::cos(meanDeg * kPi / 180.0) * kKmPerDegree;
    if (scale == 0.0) return ref.lon;  // at a pole every longitude is the same point
    return truncOrBig((x / 100000.0 / scale + ref.lon / kUnitsPerDegree) * kUnitsPerDegree);
}

LatLon flatToLatLon(FlatXY p, LatLon ref) { return LatLon{flatToLat(p.y, ref), flatToLon(p.x, p.y, ref)}; }
LatLon flatToLatLon(FlatXY p) { return flatToLatLon(p, g_reference); }

double eastWestScale(int32_t lat) { return std::cos(lat * kRadiansPerUnit) * kCmPerLonUnitAtEquator; }

double sphericalDistanceKm(LatLon p1, LatLon p2) {
    double phi1 = toRadians(p1.lat), phi2 = toRadians(p2.lat);
    double dPhi = phi2 - phi1;
    double dLambda = toRadians(p2.lon) - toRadians(p1.lon);
    double s1 = std::sin(dPhi / 2), s2 = std::sin(dLambda / 2);
    double h = s1 * s1 + std::cos(phi1) * std::cos(phi2) * s2 * s2;
    // Clamping keeps rounding from pushing asin past 1 for nearly antipodal points.
    return 2 * std::asin(std::min(1.0, std::sqrt(h))) * kEarthRadiusKm;
}

double initialCourseDeg(LatLon p1, LatLon p2) {
    double phi1 = toRadians(p1.lat), phi2 = toRadians(p2.lat);
    double dLambda = toRadians(p2.lon) - toRadians(p1.lon);
    double y = std::sin(dLambda) * std::cos(phi2);
    double x = std::cos(phi1) * std::sin(phi2) - std::sin(phi1) * std::cos(phi2) * std::cos(dLambda);
    if (x == 0 && y == 0) return 0;
    double deg = std::atan2(y, x) * 180.0 / kPi;
    // atan2 gives -180..180 degrees; negatives are moved up into 0..360.
    return deg < 0 ? deg + 360.0 : deg;
}

TurnDirection turnDirection(MapPoint16 a, MapPoint16 b, MapPoint16 c) {
    // 64-bit products: 16-bit differences multiply beyond 32 bits.
    int64_t l = int64_t(c.y - b.y) * (b.x - a.x) - int64_t(c.x - b.x) * (b.y - a.y);
    // Sign of the cross product: a = (0,0), b = (1,0), c = (1,-1) gives l = -1, so Clockwise.
    if (l < 0) return Clockwise;
    if (l == 0) return Straight;
    return CounterClockwise;
}

const char* turnDirectionName(int direction) {
    switch (direction) {
        case Clockwise: return "Clockwise";
        case CounterClockwise: return "CounterClockwise";
        case Straight: return "Straight";
    }
    // Any other value fails the assertion, which does not return; the empty string only satisfies
    // the compiler.
    NAV_ASSERT_TEXT(false, "0");
    return "";
}

uint8_t settingsChecksum(const uint8_t* bytes, size_t length) {
    if (length == 0) return 0;
    uint8_t sum = 0x0F;
    // XOR of all bytes seeded with 0x0F: {0x01, 0x02} gives 0x0C; no bytes give 0, not the seed.
    for (size_t i = 0; i < length; ++i) sum ^= bytes[i];
    return sum;
}
