// The altimeter setting, from an entered altitude or an entered pressure,
// and the airspeed calibration points.
#include "flight/altimeter.h"

#include <cmath>

#include "core/inputs.h"
#include "core/navstruc.h"
#include "core/routine_ids.h"
#include "flight/air_sensors.h"
#include "flight/airdata.h"
#include "core/atmosphere.h"
#include "flight/flight_values.h"

// Change routine of `altitude`: the entered altitude sets the altimeter.
void altitudeEntered(NAV_Variable* var) {
    if (!var) return;
    int32_t entered;
    {
        DbLock lock;
        applyDelta(var);
        entered = var->value;
    }
    if (entered == BIG_AMNT || altitude_ICAO_std.value == BIG_AMNT) return;
    // An absurd entry (far above or below the standard height) gives a
    // setting at the edge of the 32-bit range, not an overflow.
    airData.altimeterOffset = truncToInt(double(altitude_ICAO_std.value) - entered);
    setValue(&alt_setting, truncToInt(std::trunc(pressureFromHeight(airData.altimeterOffset))));
}

// Change routine of `alt_setting`: the offset follows and the static
// pressure is read again.
void altSettingEntered(NAV_Variable* var) {
    defaultChange(var);
    setAltimeterFromSetting();
    sensorInput.staticPressure.changed = INPUT_NEW;
}

// Change routine of each `air_cal` entry: the entered calibrated airspeed
// belongs to the indicated airspeed of the current pitot reading.
void airspeedCalibrationEntered(NAV_Variable* var) {
    if (!var) return;
    defaultChange(var);
    int index = int(var - air_cal);
    if (index < 0 || index >= 10) return;
    setValue(&air_ind[index], indicatedFromPitot(sensorInput.pitot.raw));
}

// ENTER routine of `acal_reset_button`: indicated = calibrated everywhere.
void airspeedCalibrationReset(NAV_Variable*) {
    for (int i = 0; i < 10; ++i) setValue(&air_ind[i], air_cal[i].value);
}

