// The sensor temperature: a straight line from the raw value to 1/100 deg C
// through the two calibration points of the trim page.
#include "core/entry_points.h"
#include "core/inputs.h"
#include "core/navstruc.h"
#include "flight/module_reset.h"
#include "core/routine_ids.h"

namespace {

struct TemperatureLine {
    double slope;
    double intercept;
    bool recompute;  // the calibration settings changed
};
TemperatureLine line;

void resetLine() { line = TemperatureLine{12.0, -27420.0, true}; }
KV42_RESET_AND_START(resetLine);

void computeLine() {
    double lowAD = sensor_temp_lowADinput.value, highAD = sensor_temp_highADinput.value;
    double lowT = sensor_temp_lowTemp.value, highT = sensor_temp_highTemp.value;
    bool unusable = lowAD == highAD || lowT == highT || sensor_temp_lowADinput.value == BIG_AMNT ||
                    sensor_temp_highADinput.value == BIG_AMNT || sensor_temp_lowTemp.value == BIG_AMNT ||
                    sensor_temp_highTemp.value == BIG_AMNT;
    if (unusable) {
        line.slope = 12.0;
        line.intercept = -27420.0;
    } else {
        line.slope = (highT - lowT) / (highAD - lowAD);
        line.intercept = lowT - line.slope * lowAD;
    }
}

void sensorTemperatureStep(int) {
    bool lineChanged = line.recompute;
    if (lineChanged) {
        computeLine();
        line.recompute = false;
    }
    SensorInput& in = sensorInput.temperature;
    if (!(in.changed & INPUT_BIT_NAV) && !lineChanged) return;
    in.changed &= ~INPUT_BIT_NAV;
    double t = in.raw * line.slope + line.intercept;
    if (t > -2147483647.0 && t < 2147483647.0) setValue(&sensor_temperature, int32_t(t));
}
KV42_ENTRY_POINT(SensorTemperature, sensorTemperatureStep);

void senstempInit(int) { line.recompute = true; }
KV42_ENTRY_POINT(SenstempInit, senstempInit);

// Change routine of the four sensor-temperature calibration settings.
void sensorTemperatureCalibrationChanged(NAV_Variable* var) {
    defaultChange(var);
    line.recompute = true;
}
const bool kSensorTemperatureRoutineBound = bindChangeRoutine(CR_SENSOR_TEMP_CAL, sensorTemperatureCalibrationChanged);

}  // namespace
