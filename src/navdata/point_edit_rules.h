#pragma once
// The arithmetic of the point editor's fields, as pure functions: a
// coordinate split into hemisphere, degrees and the rest within the degree in
// the precision of the latitude unit, and the elevation that a change of the
// elevation field stores.
#include <cstdint>

// Coordinates count 1/360000 degree (1/100 arc-second).
constexpr int32_t kCoordinateUnitsPerDegree = 360000;

// The step of the latitude unit in 1/360000 degree: seconds (choice 0) 100,
// tenths of a minute 600, hundredths 60, thousandths 6.
int32_t coordinateStepOfUnit(int latUnitChoice);

struct CoordinateParts {
    bool negative;    // south or west
    int32_t degrees;  // whole degrees
    int32_t rest;     // 1/360000 degree within the degree, a multiple of the step
};
// The coordinate rounded to the nearest multiple of the step, halves up.
CoordinateParts splitCoordinate(int32_t value, int32_t step);
// Back from the parts of the fields.
int32_t joinCoordinate(bool negative, int32_t degrees, int32_t rest);

// The elevation field after a change, in centimetres, or BIG_AMNT for none.
// From none a step up gives 10 m and a step down -10 m; a result from 0 to
// 1 m means that no elevation is known.
int32_t editedElevation(bool fromNone, int32_t value, int32_t delta);
