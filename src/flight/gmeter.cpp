/*
 * Turns raw accelerometer readings into g_load in milli-g, using an offset and scale that are
 * interpolated between two calibration temperatures. gMeterStep runs a fixed order each cycle:
 * write any pending capture, rebuild the two calibration pairs if they are dirty, re-interpolate
 * for the sensor temperature if needed, then convert the reading if the sensor flagged it. The
 * change routines only record readings or set flags, so their effects appear at the next step. The
 * file-scope state g carries all of this between calls.
 */
#include "flight/gmeter.h"

#include <algorithm>
#include <cmath>

#include "core/debuglog.h"
#include "core/inputs.h"
#include "core/navstruc.h"
#include "core/questions.h"
#include "core/routine_ids.h"
#include "flight/flight_values.h"

namespace {

const MLPair kCapturedText = {"Calibration point captured. Press HELP to continue.", nullptr};

struct Pair {
    double offset;
    double scale;
};

struct GMeterState {
    Pair low, high;
    double scale;
    int32_t offset;
    bool calibrationDirty;  // a calibration variable or g_trim changed
    bool refreshRequested;  // recompute scale and offset at the next cycle
    int32_t lastTemperatureRaw;
    NAV_Variable* pendingCapture;
    int32_t capturedG16;
    int32_t capturedTemperature16;
};
GMeterState g;

}  // namespace

void gMeter_reset() {
    g = GMeterState{};
    g.scale = 1.0;
    g.calibrationDirty = true;
    g.refreshRequested = true;
}

namespace {

// Offset and scale from the raw readings upright (+1 g) and inverted (-1 g).
Pair pairFrom(int32_t upright, int32_t inverted) {
    double u = upright, i = inverted;
    // Solves offset + scale*u = 1000 and offset + scale*i = -1000. Example: u=1100, i=-900 gives
    // offset 1000*200/-2000 = -100 and scale (1000+100)/1100 = 1.0, so -900 maps to -1000. Equal
    // readings, or u == 0, take the non-dividing branch.
    double offset = i == u ? (i + u) * 1000.0 : (i + u) * 1000.0 / (i - u);
    double scale = u == 0 ? 1000.0 - offset : (1000.0 - offset) / u;
    return Pair{offset, scale};
}

void computeCalibration() {
    g.low = pairFrom(valueOr0(upright_at_low_temp), valueOr0(inverted_at_low_temp));
    g.high = pairFrom(valueOr0(upright_at_high_temp), valueOr0(inverted_at_high_temp));
    g.calibrationDirty = false;
    g.refreshRequested = true;
}

// Scale and offset for the current temperature raw value.
void compensateTemperature(int32_t temperatureRaw) {
    int32_t lowT = valueOr0(g_low_temperature), highT = valueOr0(g_high_temperature);
    double scale = g.low.scale, offset = g.low.offset;
    if (highT != lowT) {
        // The fraction f is 0 at the low temperature and 1 at the high one, and goes beyond that
        // range outside it. Example: lowT 100, highT 300, raw 200 gives f 0.5, the midpoint of
        // both pairs. Equal temperatures use the low pair alone.
        double f = double(temperatureRaw - lowT) / double(highT - lowT);
        scale = g.low.scale + f * (g.high.scale - g.low.scale);
        offset = g.low.offset + f * (g.high.offset - g.low.offset);
    }
    g.scale = scale;
    g.offset = truncToInt(offset);
    g.lastTemperatureRaw = temperatureRaw;
    g.refreshRequested = false;
    // Flags the reading as changed so the new scale is applied at once, even if the raw value
    // stays the same.
    sensorInput.gMeter.changed |= INPUT_BIT_NAV;
}

void takeCapture() {
    NAV_Variable* var = g.pendingCapture;
    g.pendingCapture = nullptr;
    // The captured values are kept times 16; adding 8 before dividing rounds non-negative values
    // to the nearest raw unit.
    setValue(var, (g.capturedG16 + 8) / 16);
    bool high = var == &upright_at_high_temp || var == &inverted_at_high_temp;
    setValue(high ? &g_high_temperature : &g_low_temperature, (g.capturedTemperature16 + 8) / 16);
    // Trim is cleared and the calibration marked dirty, so the next computeCalibration uses the
    // new point.
    setValue(&g_trim, 0);
    g.calibrationDirty = true;
    showMessage(&kCapturedText);
}

}  // namespace

void gMeterStep(int) {
    if (g.pendingCapture) takeCapture();
    if (g.calibrationDirty) computeCalibration();
    int32_t temperatureRaw = sensorInput.temperature.raw;
    // Integer division truncates toward zero, so only a drift of 8 or more raw units since the
    // last compensation triggers a recomputation.
    if (g.refreshRequested || (temperatureRaw - g.lastTemperatureRaw) / 8 != 0) compensateTemperature(temperatureRaw);
    SensorInput& in = sensorInput.gMeter;
    if (!(in.changed & INPUT_BIT_NAV)) return;
    in.changed &= ~INPUT_BIT_NAV;
    // raw*scale is truncated first, then offset and trim are added. Example: raw 1000, scale 1.0,
    // offset -100, trim 0 gives 900.
    int32_t load = truncToInt(truncToInt(in.raw * g.scale) + double(g.offset) + valueOr0(g_trim));
    if (g_load.value != load) setValue(&g_load, load);
}

void gmeterInit(int) { g.refreshRequested = true; }

// Change routine of the four calibration variables: the pilot's entry asks
// for the current readings to be captured at the next cycle.
void gMeterCaptureChanged(NAV_Variable* var) {
    if (!var) return;
    clearDeltaLocked(var);
    // The readings are taken now, at the pilot's entry, and written into the variable by
    // takeCapture in the next gMeterStep.
    g.pendingCapture = var;
    g.capturedG16 = sensorInput.gMeter.raw * 16;
    g.capturedTemperature16 = sensorInput.temperature.raw * 16;
}

// Change routine of g_trim and the two calibration temperatures.
void gMeterTrimChanged(NAV_Variable* var) {
    defaultChange(var);
    g.calibrationDirty = true;
}

// Runs the same preparation steps as gMeterStep but converts no reading.
void gMeterRefreshCalibration() {
    if (g.calibrationDirty) computeCalibration();
    if (g.refreshRequested) compensateTemperature(sensorInput.temperature.raw);
}

double gMeterScale() { return g.scale; }
int32_t gMeterOffset() { return g.offset; }
