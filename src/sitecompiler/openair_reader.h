#pragma once
// Reader of OpenAir airspace files: AC class, AN name, AL/AH floor and
// ceiling, AY type (extended format), V X= centre and V D= direction, DP
// points, DA and DB arcs, DC circles; "*" starts a comment. Other records
// (AT, AF, AG, AA, AI, SP, SB, ...) are skipped.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ndbc {

struct GeoPoint {
    int32_t lat = 0;  // 1/100 arc-second
    int32_t lon = 0;
};

struct OutlinePart {
    enum Kind { Point, Arc, Circle } kind = Point;
    GeoPoint point;          // Point: the vertex
    GeoPoint centre;         // Arc, Circle
    double radiusMetres = 0;
    double startBearing = 0;  // Arc: compass degrees from the centre
    double endBearing = 0;
    bool clockwise = true;
    bool hasEndPoints = false;  // DB: the arc runs from start to end exactly
    GeoPoint start;
    GeoPoint end;
};

struct OpenAirSpace {
    int line = 0;        // of its AC record
    std::string cls;     // AC
    std::string typeWord;  // AY
    std::string name;    // AN, as in the file
    std::string floorText, ceilingText;
    uint8_t floor[4] = {};    // altitude limits as stored in the airspace block
    uint8_t ceiling[4] = {};
    std::vector<OutlinePart> parts;
    bool usable = true;  // false when a part could not be read
};

std::vector<OpenAirSpace> readOpenAir(std::string_view text, std::vector<std::string>& warnings);

// "50:49:23 N 006:11:10 E", "50:49.383N 6:11.167E" and the like. Text after
// the coordinate is refused, or handed back in trailing when it is given.
bool parseOpenAirPoint(std::string_view text, GeoPoint* out, std::string_view* trailing = nullptr);
// Altitude limit text to the 4 bytes of the airspace block; false when unknown.
bool parseAltitudeLimit(std::string_view text, uint8_t out[4]);
// The 7-bit airspace type of a class (AC) or type word (AY); 0 when unknown.
int airspaceTypeOf(std::string_view word);

}  // namespace ndbc
