#pragma once
// The g meter: calibration from upright and inverted readings at two
// temperatures, temperature compensation, and the reverse conversion the
// simulation commands use.
#include <cstdint>

// Raw G value for an indicated load in g.
uint16_t indicatedGtoSensor(double g);
// Scale and offset in use (after temperature compensation).
double gMeterScale();
int32_t gMeterOffset();
