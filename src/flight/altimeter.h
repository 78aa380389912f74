#pragma once
// The pilot's altimeter and airspeed-calibration entries.
struct NAV_Variable;

// Change routines: altitude entered (sets the altimeter), altimeter setting,
// an airspeed calibration point captured.
void altitudeEntered(NAV_Variable* var);
void altSettingEntered(NAV_Variable* var);
void airspeedCalibrationEntered(NAV_Variable* var);
// ENTER routine: the airspeed calibration back to none.
void airspeedCalibrationReset(NAV_Variable* var);
