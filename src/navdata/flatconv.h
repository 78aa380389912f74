#pragma once
// Latitude/longitude to the flat coordinates of the map (x east, y north in
// centimetres around a reference point) and back, as the instrument computes
// them. Kept here until the shared geometry package provides the same.
#include <cstdint>

namespace navflat {

struct LatLon {
    int32_t lat;  // 1/100 arc-second
    int32_t lon;
};
struct FlatXY {
    int32_t x;  // cm east
    int32_t y;  // cm north
};

// A coordinate whose magnitude does not fit in 32 bits becomes BIG_AMNT.
FlatXY latLonToFlat(LatLon pos, LatLon ref);
LatLon flatToLatLon(FlatXY p, LatLon ref);

// Flat centimetres to map units of 4096 cm, rounded.
inline int32_t flatToMapUnits(int32_t cm) { return (cm + 2048) >> 12; }

}  // namespace navflat
