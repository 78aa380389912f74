#pragma once
// The desktop's map of a site's airspaces: every outline drawn on a
// 1024 x 1024 one-bit picture, the airspaces whose boxes hold a clicked
// point, and the list of airspaces of unknown type. Pure functions; the
// caller keeps the one projection and picture of the program.
#include <array>
#include <cstdint>
#include <string>

#include "navdata/airspace_block.h"

constexpr int kNdbMapPixels = 1024;
constexpr int kNdbMapRowBytes = kNdbMapPixels / 8;
constexpr double kNdbMapInitialScale = 0.2;
constexpr int kUnknownAirspaceType = 0;

struct NdbMapProjection {
    int16_t originX = 0;  // map units at the picture's left edge
    int16_t originY = 0;  // map units at the picture's bottom edge
    double scale = kNdbMapInitialScale;  // pixels per map unit
};

struct NdbMapPixel {
    int64_t column;
    int64_t row;
};

// Rows of 128 bytes from the top, leftmost pixel in the high bit.
struct NdbMapBitmap {
    std::array<uint8_t, kNdbMapRowBytes * kNdbMapPixels> bits{};
    void clear() { bits.fill(0); }
    // Pixels outside 0..1023 are skipped.
    void set(int64_t column, int64_t row);
    bool get(int64_t column, int64_t row) const;
};

NdbMapPixel ndbMapPixel(MapPoint p, const NdbMapProjection& proj);
// The map units under a picture pixel (32 bits: the sum may leave 16).
struct NdbMapUnits {
    int32_t x, y;
};
NdbMapUnits ndbMapUnitsAt(int32_t column, int32_t row, const NdbMapProjection& proj);

// Clears the picture and, for a block (nullptr: none), sets the projection
// from the airspaces' boxes and draws every outline; MOAs only when showMOA.
void buildNdbMap(NdbMapBitmap& bitmap, const AirspaceBlockView* block, bool showMOA, NdbMapProjection& proj);

// A 12-byte airspace name as UTF-8: trailing zeros dropped (one character
// stays), the display's umlaut codes as letters, 0xD6 a blank, other bytes
// from 128 up as Latin-1.
std::string airspaceNameText(const char name[kAirspaceNameLength]);
// name(floor-ceiling), the limits without their leading blanks.
std::string airspaceDescription(const AirspaceEntry& e);
// "Enclosing airspace areas: " and the descriptions of every entry whose box
// holds the point, joined by ", "; empty when none does.
std::string enclosingAirspacesText(const AirspaceBlockView* block, NdbMapUnits at);
// One description a line of every airspace of type 0, or "-- none --".
std::string unknownAirspacesText(const AirspaceBlockView* block);
