#pragma once
// The glider's speed polar w(v) = a v^2 + b v + c (v true airspeed in m/s,
// w vertical speed in m/s, negative when sinking) and the MacCready
// speed-to-fly derived from it.
#include <cstdint>

#include "flight/polar_curve.h"

struct NAV_Variable;

struct PolarState {
    double stdA, stdB, stdC;  // through the three points, reference weight, sea level
    double a, c;              // after weight, bugs and density (b is never changed)
    bool valid;               // the standard polar passed the plausibility test
    double wingLoadingFactor;
    double mcSetting;         // m/s
    double mcSpeed;           // true airspeed between thermals, m/s
    double sinkAtMcSpeed;     // m/s
    double minSinkSpeed;      // m/s
    double expectedXC;        // m/s
    // Published copies for readers that cache derived values.
    uint8_t version;
    double pubA, pubB, pubC;
    bool pubValid;
};
extern PolarState polar;

// Loads type t's row into the variables, computes the polar and refreshes.
void polarSelectType(int type);
// Selects the type glider_type names again (its row may have changed).
void polarReselect();
// Applies weight, bugs and density and recomputes everything derived.
void polarRefresh();

// ---- queries (m/s)
double polarSinkAt(double v);                  // positive when sinking
double polarMcSpeed(double climb);             // MacCready speed for a climb rate
double polarExpectedXC(double climb);          // expected cross-country speed
double polarSpeedToFly(double vario, double mc);  // speed-to-fly from a vario reading
// Total climb (cm) needed to keep going for a number of ticks.
int32_t polarTotalClimbRequired(int32_t ticks);
// Whether the polar is valid; shows the invalid-polar message when not.
bool polarValidCheck();

// ---- action routines
void polarVariableChanged(NAV_Variable* var);  // type, weights and points
void polarWeightChanged(NAV_Variable* var);    // water_load
void polarBugsChanged(NAV_Variable* var);      // bug_load
void polarMcChanged(NAV_Variable* var);        // true_mc_setting
void polarMcFromSpeed(NAV_Variable* var);      // mc_glide_cal_airspeed entered

// Polar to program start.
void polar_reset();
// Start-up step "polar_init" (cold start only).
void polarInit(int unused);
