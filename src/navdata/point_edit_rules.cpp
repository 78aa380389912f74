/*
 * Supports editing a point's coordinates and elevation. It picks the coordinate step for the
 * chosen latitude unit and splits a coordinate into sign, degrees and a remainder rounded to that
 * step, then joins those parts back. It also steps an elevation that has a "none" value.
 */
#include "navdata/point_edit_rules.h"

#include <cstdlib>

#include "core/navstruc.h"

namespace {

constexpr int32_t kStepSeconds = 100;
constexpr int32_t kStepTenthMinutes = 600;
constexpr int32_t kStepHundredthMinutes = 60;
constexpr int32_t kStepThousandthMinutes = 6;

constexpr int32_t kElevationFromNone = 1000;     // cm: the first step away from "none"
constexpr int32_t kHighestNoElevation = 100;     // cm: 0 to 1 m reads as "none"

}  // namespace

int32_t coordinateStepOfUnit(int latUnitChoice) {
    switch (latUnitChoice) {
    case 1: return kStepTenthMinutes;
    case 2: return kStepHundredthMinutes;
    case 3: return kStepThousandthMinutes;
    default: return kStepSeconds;
    }
}

// The magnitude is rounded half up to the step. For example, -12345 with step 100 becomes 12395,
// then 12300, with the sign kept as negative.
CoordinateParts splitCoordinate(int32_t value, int32_t step) {
    if (step < 1) step = 1;
    const int64_t magnitude = std::llabs(int64_t(value)) + step / 2;
    const int64_t rounded = magnitude - magnitude % step;
    return CoordinateParts{value < 0, int32_t(rounded / kCoordinateUnitsPerDegree),
                           int32_t(rounded % kCoordinateUnitsPerDegree)};
}

int32_t joinCoordinate(bool negative, int32_t degrees, int32_t rest) {
    const int64_t magnitude = int64_t(degrees) * kCoordinateUnitsPerDegree + rest;
    return int32_t(negative ? -magnitude : magnitude);
}

// Stepping from "none" jumps to plus or minus 1000 cm. Any result from 0 to 100 cm becomes
// BIG_AMNT, meaning "none". Other results are kept inside plus or minus (BIG_AMNT - 1). For
// example, 500 with delta -450 gives 50, which becomes none.
int32_t editedElevation(bool fromNone, int32_t value, int32_t delta) {
    int64_t result = fromNone ? (delta < 1 ? -kElevationFromNone : kElevationFromNone) : int64_t(value) + delta;
    if (result >= 0 && result <= kHighestNoElevation) return BIG_AMNT;
    if (result >= BIG_AMNT) result = BIG_AMNT - 1;
    if (result <= -BIG_AMNT) result = -BIG_AMNT + 1;
    return int32_t(result);
}
