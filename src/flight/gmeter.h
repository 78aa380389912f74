#pragma once
// The g meter: calibration from upright and inverted readings at two
// temperatures, and temperature compensation. Indicated load in milli-g is
// raw * scale + offset + g_trim.
#include <cstdint>

// Brings scale and offset up to date with the calibration values and the
// sensor temperature, as the next reading would.
void gMeterRefreshCalibration();
// Scale and offset in use (after temperature compensation).
double gMeterScale();
int32_t gMeterOffset();

struct NAV_Variable;
// G meter to program start.
void gMeter_reset();
// Navigation cycle phase 2; start-up step "gmeter_init".
void gMeterStep(int unused);
void gmeterInit(int unused);
// Change routines: a calibration point to capture; trim and calibration temperatures.
void gMeterCaptureChanged(NAV_Variable* var);
void gMeterTrimChanged(NAV_Variable* var);
