/*
 * Compares two winds as the length of their vector difference in truncated integer steps, and
 * tests whether a GPS fix lies at a field from the summed absolute latitude and longitude
 * differences.
 */
#include "flight/club_model.h"

#include <cmath>
#include <cstdlib>

#include "core/rational.h"

namespace {
constexpr int kFullCircle = 360;
constexpr int kHalfCircle = 180;
}  // namespace

int clubWindDifference(int gpsSpeed, int gpsDirection, int setSpeed, int setDirection) {
    // For example, set 350 and GPS 10 give ((340 % 360) + 360) % 360 = 340, which is folded to 20.
    int a = ((setDirection - gpsDirection) % kFullCircle + kFullCircle) % kFullCircle;
    if (a > kHalfCircle) a = kFullCircle - a;
    const int32_t p = mulRational(gpsSpeed, sinDegrees(a));
    const int32_t q = mulRational(gpsSpeed, cosDegrees(a));
    const double dq = double(setSpeed) - double(q);
    return int(std::sqrt(double(p) * double(p) + dq * dq));
}

bool clubFixAtField(int32_t fixLat, int32_t fixLon, int32_t fieldLat, int32_t fieldLon) {
    const int64_t d = std::llabs(int64_t(fixLat) - fieldLat) + std::llabs(int64_t(fixLon) - fieldLon);
    return d <= kClubAtFieldLimit;
}
