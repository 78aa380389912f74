#include "navdata/flatconv.h"

#include <cmath>

#include "core/navstruc.h"

namespace navflat {
namespace {

constexpr double kKmPerDegree = 111.1949266967614;
constexpr double kRadiansPerUnit = 4.84813681109536e-8;
constexpr double kCmPerUnit = 30.88747963798928;
constexpr double kUnitsPerDegree = 360000.0;

int32_t toFlat(double v) {
    double t = std::trunc(v);
    return std::fabs(t) > 2147483647.0 ? BIG_AMNT : int32_t(t);
}

}  // namespace

FlatXY latLonToFlat(LatLon pos, LatLon ref) {
    FlatXY p;
    p.y = toFlat((double(pos.lat) - ref.lat) / kUnitsPerDegree * kKmPerDegree * 100000.0);
    int32_t meanLat = int32_t((int64_t(ref.lat) + pos.lat) / 2);
    p.x = toFlat(std::cos(meanLat * kRadiansPerUnit) * kCmPerUnit * (double(pos.lon) - ref.lon));
    return p;
}

LatLon flatToLatLon(FlatXY p, LatLon ref) {
    LatLon pos;
    pos.lat = ref.lat + int32_t(std::trunc(p.y / 100000.0 / kKmPerDegree * kUnitsPerDegree));
    double meanDeg = (ref.lat / kUnitsPerDegree + pos.lat / kUnitsPerDegree) / 2.0;
    double lonDeg = p.x / 100000.0 / (std::cos(meanDeg * M_PI / 180.0) * kKmPerDegree) +
                    ref.lon / kUnitsPerDegree;
    pos.lon = int32_t(std::trunc(lonDeg * kUnitsPerDegree));
    return pos;
}

}  // namespace navflat
