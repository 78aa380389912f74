/*
 * Converts between static pressure and standard-atmosphere height with one troposphere power law,
 * and turns a speed into the height it would buy; the functions keep no state.
 */
#include "core/atmosphere.h"

#include <cmath>

#include "core/debuglog.h"

namespace {
constexpr double kSeaLevelPa = 101325.0;
constexpr double kScaleHeightM = 44348.4;
constexpr double kHeightExponent = 0.1903;
// The reciprocal of kHeightExponent, so standardPressureRatio undoes the height formula.
constexpr double kPressureExponent = 5.254860746190226;
constexpr double kGravity = 9.81;
}  // namespace

int32_t heightMS_from_millibarsPS(int32_t pascals) {
    if (pascals < 0) {
        XXXprintf(";Bogus millibar value passed to heightMS_from_millibarsPS\n");
        return 0;
    }
    double metres = (1.0 - std::pow(pascals / kSeaLevelPa, kHeightExponent)) * kScaleHeightM;
    return static_cast<int32_t>(metres * 100.0);
}

double standardPressureRatio(double heightM) {
    const double base = 1.0 - heightM / kScaleHeightM;
    return base > 0.0 ? std::pow(base, kPressureExponent) : 0.0;
}

double pressureFromHeight(int32_t heightCm) { return standardPressureRatio(heightCm / 100.0) * 1013.25 * 100.0; }

int32_t kineticEnergyHeight(double mps) {
    double cm = mps * mps * 100.0 / (2.0 * kGravity);
    // Example: 10 m/s gives 509 cm; NaN or an oversized result fails the test and gets 2147483646.
    if (!(cm < 2147483647.0)) return 2147483647 - 1;
    return static_cast<int32_t>(cm);
}
