#pragma once
// The wind module of the instrument. The wind for final glide and task
// planning (wind_direction, wind_speed) is the pilot's; this module estimates
// it three ways and offers the estimates, never overwriting the pilot's wind
// without ENTER:
// - the circling wind (GPSwindCalculator) with its altitude-band profile on
//   the wind page, taken with ENTER on the measured wind;
// - a dead-reckoning estimate asked as a question when a confirmed turnpoint
//   moves the reference position (while there is no GPS wind);
// - a drift wind when the pilot corrects the displayed position.
// It also publishes the estimated true heading, from which the best heading
// (the cruise heading otherwise) follows.
#include <cstdint>

#include "core/mltext.h"
#include "flight/gps_wind_calculator.h"

struct NAV_Variable;

// ---- navigation-cycle steps (argument as the scheduler gives it)
void wind_gpsWindStep(int unused);            // phase 3
void wind_bestHeadingStep(int unused);        // phase 3, after the GPS wind
void wind_deadReckoningQuestion(int unused);  // a turnpoint moved the reference position

// ---- action routines
void wind_acceptGpsWind(NAV_Variable* var);      // ENTER on gpsWind_curDirection
void wind_bandScroll(NAV_Variable* var);         // gpsWind_altBand[0] changed
void wind_setByPilot(NAV_Variable* var);         // wind_direction or wind_speed changed
void wind_positionCorrected(NAV_Variable* var);  // distance_out or right_left corrected

// Back to program start.
void wind_reset();

// For the other modules: whether a GPS wind is valid, and the estimated true
// heading (1/100 degree, BIG_AMNT when unknown).
bool gpsWind_isValid();
int32_t gpsWind_estimatedTrueHeading();
// The calculator (nullptr before the first GPS wind step).
const GPSwindCalculator* wind_calculator();
// The profile store entry of a band (speed km/h, direction degrees, GPS
// seconds; time 0 when empty).
WindValue wind_profileEntry(int band);

extern const MLPair windAcceptedMessage;
// The dead-reckoning question's texts (formatted with the estimate and the
// wind in use).
extern const MLPair windDeadReckoningQuestion;
