#pragma once
// The instrument's standard atmosphere (troposphere formula) and the
// kinetic-energy height: pure functions.
#include <cstdint>

// Standard-atmosphere height (cm) of a static pressure in pascals. A
// negative pressure is logged as bogus and gives 0.
int32_t heightMS_from_millibarsPS(int32_t pascals);

// Standard-atmosphere pressure (Pa) at a height in cm; 0 above the top of
// the model (44348 m).
double pressureFromHeight(int32_t heightCm);
// The same as a fraction of the sea-level pressure, for a height in metres
// (the flight replay's sensor values use it too).
double standardPressureRatio(double heightM);

// Height (cm) gained by turning a speed (m/s) into height: v^2 / 2g.
int32_t kineticEnergyHeight(double mps);
