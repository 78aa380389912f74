/*
 * Turns a displacement over a time into a wind. driftOf converts a centimetre offset into a speed
 * in 1/10000 m/s and the compass direction the wind comes from. reckonedDrift measures from the
 * dead-reckoned position, and deadReckoningWind adds the 50-knot limit.
 */
#include "flight/wind_drift.h"

#include <cmath>

namespace {
constexpr double kCmPerKm = 100000;
constexpr double kSecondsPerHour = 3600;
constexpr double kUnitsPerKmh = 2777;  // 1/10000 m/s
constexpr int32_t kFromMathematical = 27000;

DriftWind driftOf(double dx, double dy, int64_t seconds) {
    const double km = std::hypot(dx, dy) / kCmPerKm;
    const double speed = km / (double(seconds) / kSecondsPerHour) * kUnitsPerKmh;
    // Counter-clockwise from east, in 1/100 degree; the wind comes from the opposite side.
    double mathematical = std::atan2(dy, dx) * 18000.0 / M_PI;
    // For example, 1 km due east in 60 s gives 60 km/h (166620) and mathematical 0, so the wind
    // comes from 27000.
    if (mathematical < 0) mathematical += 36000;
    return DriftWind{speed < 2147483646.0 ? int32_t(speed) : 2147483646,
                     normalizeAngle(kFromMathematical - int32_t(mathematical))};
}
}  // namespace

DriftWind driftWind(FlatXY from, FlatXY to, int64_t seconds) {
    return driftOf(double(to.x) - from.x, double(to.y) - from.y, seconds);
}

bool reckonedDrift(FlatXY reference, int64_t referenceTime, FlatXY airDisplacement, FlatXY present,
                   int64_t presentTime, DriftWind* out) {
    const int64_t t = presentTime - referenceTime;
    // Zero or negative elapsed time gives no wind instead of a division by zero.
    if (t <= 0) return false;
    // From the reckoned position (reference plus air displacement) to the present one.
    *out = driftOf(double(present.x) - reference.x - airDisplacement.x,
                   double(present.y) - reference.y - airDisplacement.y, t);
    return true;
}

bool deadReckoningWind(FlatXY reference, int64_t referenceTime, FlatXY airDisplacement, FlatXY present,
                       int64_t presentTime, DriftWind* out) {
    return reckonedDrift(reference, referenceTime, airDisplacement, present, presentTime, out) &&
           out->speed < kDeadReckoningSpeedLimit;
}
