#pragma once
// Where the glider is against a task zone, in map units (x east, y north):
// the squared distance to a point and the inside test of a 90-degree FAI
// sector around its axis.
#include <cmath>
#include <cstdint>

#include "core/mathpak.h"

namespace zones {

inline int64_t squaredDistance(MapPoint16 a, MapPoint16 b) {
    const int64_t dx = int64_t(a.x) - b.x, dy = int64_t(a.y) - b.y;
    return dx * dx + dy * dy;
}

// Inside the sector of 45 degrees either side of the axis (a compass
// direction in whole degrees) seen from the zone's point; the point itself
// counts as inside.
inline bool insideFaiSector(MapPoint16 point, int axisDegrees, MapPoint16 pos) {
    const double dx = double(pos.x) - point.x, dy = double(pos.y) - point.y;
    if (dx == 0 && dy == 0) return true;
    const double bearing = std::atan2(dx, dy) * 180.0 / 3.14159265358979323846;
    double off = std::fmod(bearing - axisDegrees + 540.0, 360.0) - 180.0;
    return std::fabs(off) <= 45.0;
}

}  // namespace zones
