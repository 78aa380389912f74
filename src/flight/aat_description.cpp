/*
 * Builds the fixed 80-character description of an area's target point: the reference point's name
 * cut or padded to seven characters, then either the sector's whole-degree radials with its
 * minimum and maximum radius, or the cylinder's maximum radius alone.
 */
#include "flight/aat_description.h"

#include <cstdio>
#include <cstring>

#include "display/value_format.h"

namespace {
constexpr ValueType kRadiusType = ValueType::ZoneSize;
constexpr int kRadiusDecimals = 1;
constexpr int kRadiusCells = 4;
constexpr int kHundredthsPerDegree = 100;

// A radius in the distance unit in use, cut to four characters.
void radiusText(int32_t cm, char* out) {
    char text[FORMAT_BUFFER_SIZE];
    display_FormatValueForOutput(text, kRadiusCells, cm, 0, kRadiusType, -1, kRadiusDecimals, false);
    // %4.4s right-aligns a shorter radius text in four cells and cuts a longer one to four, so
    // each radius slot keeps a fixed width.
    std::snprintf(out, kRadiusCells + 1, "%4.4s", text);
}
}  // namespace

void aatDescriptionText(const AatArea& area, const char* pointName, char* out) {
    char text[2 * kAatDescriptionSize];
    int n = std::snprintf(text, sizeof text, "Area DescriptionPoint: %7.7s  ", pointName);
    char maxR[kRadiusCells + 1], minR[kRadiusCells + 1];
    radiusText(area.maxRadius, maxR);
    if (area.type == AatSector) {
        radiusText(area.minRadius, minR);
        // %3.3d zero-pads to three digits, and the division truncates, so a radial of 4550
        // (45.50°) shows as 045.
        n += std::snprintf(text + n, sizeof text - size_t(n), "Sector:%3.3d%c-%3.3d%cRadius:%4.4s-%4.4s",
                           int(area.radial1 / kHundredthsPerDegree), kAatDegreeSign,
                           int(area.radial2 / kHundredthsPerDegree), kAatDegreeSign, minR, maxR);
    } else {
        n += std::snprintf(text + n, sizeof text - size_t(n), "Cylinder         Radius: %4.4s", maxR);
    }
    std::memset(out, ' ', kAatDescriptionSize);
    // At most 80 characters are copied; a shorter text keeps the blanks from memset after it.
    std::memcpy(out, text, size_t(n < kAatDescriptionSize ? n : kAatDescriptionSize));
    out[kAatDescriptionSize] = 0;
}
