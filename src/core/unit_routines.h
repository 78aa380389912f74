#pragma once
// Change routines of the unit settings. Both accept a null variable, which
// start-up uses to fill the unit-selection table once.
struct NAV_Variable;

// Any unit setting of the units page: takes the delta over and refills the
// unit-selection table (and the pressure decimals).
void unitSettingChanged(NAV_Variable* var);
// The unit of the task average speed: the same, and the speed is redrawn.
void taskSpeedUnitsChanged(NAV_Variable* var);
