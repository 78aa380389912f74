// The sensor temperature: a straight line from the raw value to 1/100 deg C
// through the two calibration points of the trim page.
#include "flight/sensor_temperature.h"

#include "core/inputs.h"
#include "core/navstruc.h"
#include "core/routine_ids.h"

namespace {

struct TemperatureLine {
    double slope;
    double intercept;
    bool recompute;  // the calibration settings changed
};
TemperatureLine line;

}  // namespace

void sensorTemperature_reset() { line = TemperatureLine{12.0, -27420.0, true}; }

namespace {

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

}  // namespace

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

void senstempInit(int) { line.recompute = true; }

// Change routine of the four sensor-temperature calibration settings.
void sensorTemperatureCalibrationChanged(NAV_Variable* var) {
    defaultChange(var);
    line.recompute = true;
}

