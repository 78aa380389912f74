#pragma once
// The area table of the assigned area task and the editing of one area at a
// time: loading an area into the editing values, storing them back, the
// areas' places among the used areas and the range of areas the map may
// select.
#include <array>
#include <cstdint>
#include <optional>

#include "flight/aat_geometry.h"

// The editing values of one area (aats_Point, aats_AreaType, the radials and
// radii); an area without point loads as BIG_AMNT everywhere.
struct AatEdit {
    int32_t point = 0;
    int32_t type = AatCylinder;
    int32_t radial1 = 0, radial2 = 0;
    int32_t minRadius = 0, maxRadius = 0;
    bool empty = false;  // the area has no point: the fields show no value
};

struct AatSelectRange {
    int32_t first, last;  // 1-based places among the used areas
};

class AatTable {
public:
    // Area n (1..AAT_MaxAreas; others assert).
    const AatArea& area(int n) const;
    AatArea& area(int n);
    AatEdit load(int n) const;
    // The point is always stored; the shape only with a point.
    void store(int n, const AatEdit& edit);
    // Each used area's ordinal byte: its place (0-based) among the used areas.
    void numberUsedAreas();
    // The places of the first and last used area not yet achieved (slot i
    // of achieved is area i); none when every used area is achieved.
    std::optional<AatSelectRange> selectRange(const std::array<bool, AAT_MaxAreas + 1>& achieved) const;
    // After a database reload the points are gone; shapes stay.
    void clearPoints();
    void reset() { areas_ = {}; }

private:
    std::array<AatArea, AAT_MaxAreas> areas_{};
};

// The low 16 bits of the record's first word: the point; 0 no area.
constexpr int32_t kAatPointMask = 0xFFFF;
constexpr int32_t kAatOrdinalMask = 0xFF;
