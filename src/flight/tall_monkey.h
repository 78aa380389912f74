#pragma once
// The simple final glide of the tall page: a distance the pilot enters,
// counted down by the air distance flown and up by the headwind, and the
// altitude reserve over it at the MacCready speed.
#include <cstdint>

struct NAV_Variable;

// Altitude (cm) needed for a distance (cm) with a headwind (m/s, negative
// for a tailwind) at MacCready speed v (m/s) and sink s there (m/s).
int32_t monkeyAltitudeNeeded(int32_t distance, double headwindMps, double mcSpeed, double sinkAtMc);

void tallMonkey_step(int unused);                     // navigation cycle phase 4
void tallMonkey_distanceEntered(NAV_Variable* var);   // change routine of monkey_distance_out
void tallMonkey_reset();
