#pragma once
// Climb and cruise mode from the flap switch or the speed.
struct NAV_Variable;

// Navigation cycle phase 2.
void climbCruiseStep(int unused);
// Change routine of use_flap_switch_option.
void flapSwitchOptionChanged(NAV_Variable* var);
