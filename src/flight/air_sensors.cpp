/*
 * Raw static, pitot and vario counts are converted into pascals, airspeed and climb. The static
 * and pitot paths pass their pressure in mbar through factoryCorrection. That function evaluates
 * the channel's cubic at the two table points around the sensor temperature and blends them
 * linearly. lookupCalibration interpolates between the ten-entry air_ind and air_cal tables in
 * either direction. The calibration table and the read counters are globals, and airSensors_reset
 * clears them.
 */
#include "flight/air_sensors.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/debuglog.h"
#include "core/navstruc.h"
#include "flight/airdata.h"
#include "core/atmosphere.h"
#include "flight/flight_values.h"

SensorCalibrationTable sensorCalibrationTable;
StaticPressureReads staticPressureReads;

void airSensors_reset() {
    sensorCalibrationTable = SensorCalibrationTable{};
    staticPressureReads = StaticPressureReads{};
}

namespace {

float cubic(const float* c, float x) { return c[0] + x * (c[1] + x * (c[2] + x * c[3])); }

// One table lookup of the airspeed calibration: from[] ascending.
int32_t lookupCalibration(int32_t a, const NAV_Variable* from, const NAV_Variable* to) {
    // Negative speeds give 0. The first entry not below a is taken, and above the last entry the
    // last segment is extended.
    if (a < 0) return 0;
    int i = 0;
    while (i < 10 && from[i].value < a) ++i;
    if (i == 10) i = 9;
    int64_t fi = from[i].value, ti = to[i].value;
    // Below the first entry the value scales through zero, so with from 100 and to 110, a = 50
    // gives 55.
    if (i == 0) return fi == 0 ? 0 : truncToInt(double(int64_t(a) * ti / fi));
    int64_t fp = from[i - 1].value, tp = to[i - 1].value;
    // Equal neighbouring entries would divide by zero, so the lower output is returned instead.
    if (fi == fp) return int32_t(tp);
    return truncToInt(double(tp + (int64_t(a) - fp) * (ti - tp) / (fi - fp)));
}

}  // namespace

float factoryCorrection(int channel, float x) {
    if (!sensorCalibrationTable.present) return x;
    const SensorCalibrationPoint* pts = sensorCalibrationTable.point;
    // The temperature is held in hundredths of a degree. An unknown temperature counts as 0 °C.
    float t = sensor_temperature.value == BIG_AMNT ? 0.0f : sensor_temperature.value / 100.0f;
    int lower = 0;
    int upper = -1;  // -1: the lower point alone
    // Outside the table's temperature range the nearest end point's cubic is used alone, without
    // extrapolation.
    if (t <= pts[0].temperature) {
        lower = 0;
    } else if (t >= pts[kCalibrationPoints - 1].temperature) {
        lower = kCalibrationPoints - 1;
    } else {
        for (int i = 1; i < kCalibrationPoints; ++i) {
            if (t <= pts[i].temperature) {
                lower = i - 1;
                upper = i;
                break;
            }
        }
    }
    float low = cubic(pts[lower].coef[channel], x);
    if (upper < 0) return low;
    float tl = pts[lower].temperature, tu = pts[upper].temperature;
    // Points less than one degree apart are not blended, which keeps the division away from tiny
    // spans.
    if (tu - tl < 1.0f) return low;
    float high = cubic(pts[upper].coef[channel], x);
    // With tl = 10, tu = 20 and t = 15, both cubics weigh one half.
    return ((t - tl) * high + low * (tu - t)) / (tu - tl);
}

int32_t staticPressureToPa(uint16_t raw) {
    // Raw 0 gives 107799 Pa and raw 8190 gives 25015 Pa. The pascals are corrected as mbar, then
    // scaled back.
    int32_t pa = int32_t(107799 - (int64_t(raw) * 82784) / 8190);  // raw is 16 bits: beyond 32-bit products
    return truncToInt(factoryCorrection(CAL_STATIC, pa / 100.0f) * 100.0);
}

void staticPressureRead(uint16_t raw, int32_t altitudeCm) {
    StaticPressureReads& r = staticPressureReads;
    ++r.count;
    // Raw reads 5, 5, 7 give runStart 1, 1, 3. A new run begins on the first read and at each
    // change.
    if (r.count == 1 || raw != r.raw) r.runStart = r.count;
    r.raw = raw;
    r.altitudeCm = altitudeCm;
}

int32_t indicatedFromPitot(uint16_t raw) {
    // Counts above the zero give a negative pressure. The square root is taken of the magnitude
    // and the sign is restored, so a reverse pressure yields a negative airspeed.
    double q = factoryCorrection(CAL_PITOT, float((int32_t(raw) - kPitotZero) * -kMbarPerPitotCount));
    double root = std::sqrt(std::fabs(q)) * kIasPerRootMbar;
    return truncToInt(q < 0 ? -root : root);
}

int32_t calibratedFromIndicated(int32_t ias) { return lookupCalibration(ias, air_ind, air_cal); }
int32_t indicatedFromCalibrated(int32_t cas) { return lookupCalibration(cas, air_cal, air_ind); }

int32_t climbFromVarioRaw(uint16_t raw) {
    // The climb is scaled by the density factor, so the same count reads as more climb in thinner
    // air.
    return truncToInt((int32_t(raw) - kVarioZero) * kClimbPerVarioCount * airData.densityFactor);
}
