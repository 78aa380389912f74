#include "flight/air_sensors.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/debuglog.h"
#include "core/navstruc.h"
#include "flight/module_reset.h"
#include "flight/airdata.h"
#include "flight/atmosphere.h"
#include "flight/flight_values.h"

SensorCalibrationTable sensorCalibrationTable;

namespace {

// Static sensor: raw 0 is 1077.9966 mbar, full scale (8190 counts of the
// doubled value) spans 827.842 mbar.
constexpr double kStaticTopMbar = 1077.9966;
constexpr double kStaticSpanMbar = 827.842;
// Pitot sensor: 3722 counts at rest, mbar per count, and the dynamic
// pressure to indicated airspeed factor (1/10000 m/s per sqrt(mbar)).
constexpr int kPitotZero = 3722;
constexpr double kMbarPerPitotCount = 0.01355398979043525;
constexpr double kIasPerRootMbar = 127775.313;
constexpr double kIasPerRootCount = 14872.55;
// Vario: 1/10000 m/s per count around 2048.
constexpr double kClimbPerVarioCount = 111.71155770031457;
constexpr int kVarioZero = 2048;

// The height the simulator last asked the static sensor to show. The sensor
// moves in steps of about 1.7 m, so climbs are added to this height rather
// than to the altitude read back, which would lose the fractions each step.
struct SimulatedHeight {
    bool known;
    int32_t requestedCm;
    int32_t altimeterOffset;
    uint16_t raw;
    bool readBack;
    int32_t altitudeReadBack;
};
SimulatedHeight sim;

void resetSensors() {
    sensorCalibrationTable = SensorCalibrationTable{};
    sim = SimulatedHeight{};
}
KV42_RESET_AND_START(resetSensors);

float cubic(const float* c, float x) { return c[0] + x * (c[1] + x * (c[2] + x * c[3])); }

// One table lookup of the airspeed calibration: from[] ascending.
int32_t lookupCalibration(int32_t a, const NAV_Variable* from, const NAV_Variable* to) {
    if (a < 0) return 0;
    int i = 0;
    while (i < 10 && from[i].value < a) ++i;
    if (i == 10) i = 9;
    int64_t fi = from[i].value, ti = to[i].value;
    if (i == 0) return fi == 0 ? 0 : truncToInt(double(int64_t(a) * ti / fi));
    int64_t fp = from[i - 1].value, tp = to[i - 1].value;
    if (fi == fp) return int32_t(tp);
    return truncToInt(double(tp + (int64_t(a) - fp) * (ti - tp) / (fi - fp)));
}

}  // namespace

float factoryCorrection(int channel, float x) {
    if (!sensorCalibrationTable.present) return x;
    const SensorCalibrationPoint* pts = sensorCalibrationTable.point;
    float t = sensor_temperature.value == BIG_AMNT ? 0.0f : sensor_temperature.value / 100.0f;
    int lower = 0;
    int upper = -1;  // -1: the lower point alone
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
    if (tu - tl < 1.0f) return low;
    float high = cubic(pts[upper].coef[channel], x);
    return ((t - tl) * high + low * (tu - t)) / (tu - tl);
}

int32_t staticPressureToPa(uint16_t raw) {
    int32_t pa = 107799 - (int32_t(raw) * 82784) / 8190;
    return truncToInt(factoryCorrection(CAL_STATIC, pa / 100.0f) * 100.0);
}

uint16_t sensorFromHeight(int32_t heightCm) {
    double mbar = pressureFromHeight(int32_t(std::clamp<int64_t>(int64_t(heightCm) + airData.altimeterOffset,
                                                                 -2147483647, 2147483647))) / 100.0;
    int32_t b = truncToInt((kStaticTopMbar - mbar) * 4095.0 / kStaticSpanMbar);
    if (b & 0x4000 || b < 0) {
        XXXprintf("& height %ld meters is out of sensor range\n", long(heightCm / 100));
        sim.known = false;
        return 0;
    }
    sim = SimulatedHeight{true, heightCm, airData.altimeterOffset, uint16_t(2 * b), false, 0};
    return uint16_t(2 * b);
}

void staticPressureRead(uint16_t raw, int32_t altitudeCm) {
    if (sim.known && raw == sim.raw) {
        sim.readBack = true;
        sim.altitudeReadBack = altitudeCm;
    } else {
        sim.known = false;
    }
}

uint16_t sensorAfterClimb(int32_t climbCm) {
    int64_t base = altitude.value;
    if (sim.known && sim.readBack && sim.altitudeReadBack == altitude.value &&
        sim.altimeterOffset == airData.altimeterOffset)
        base = sim.requestedCm;
    return sensorFromHeight(int32_t(std::clamp<int64_t>(base + climbCm, -2147483647, 2147483647)));
}

int32_t indicatedFromPitot(uint16_t raw) {
    double q = factoryCorrection(CAL_PITOT, float((int32_t(raw) - kPitotZero) * -kMbarPerPitotCount));
    double root = std::sqrt(std::fabs(q)) * kIasPerRootMbar;
    return truncToInt(q < 0 ? -root : root);
}

int32_t calibratedFromIndicated(int32_t ias) { return lookupCalibration(ias, air_ind, air_cal); }
int32_t indicatedFromCalibrated(int32_t cas) { return lookupCalibration(cas, air_cal, air_ind); }

uint16_t pitotFromIndicated(int32_t ias) {
    if (ias <= 0) return kPitotZero;
    double root = ias / kIasPerRootCount;
    double raw = std::trunc(kPitotZero + 0.5 - root * root);
    if (raw < 0) {
        // Beyond the sensor's largest airspeed: the sensor reads its limit.
        XXXprintf("& airspeed %ld kmh is out of sensor range\n", long(ias / 2777));
        return 0;
    }
    return uint16_t(raw);
}

uint16_t pitotFromCalibrated(int32_t cas) {
    if (cas < 0) return kPitotZero;
    return pitotFromIndicated(indicatedFromCalibrated(cas));
}

int32_t climbFromVarioRaw(uint16_t raw) {
    return truncToInt((int32_t(raw) - kVarioZero) * kClimbPerVarioCount * airData.densityFactor);
}

uint16_t sensor_from_true_vario(double x) {
    if (std::isnan(x)) x = 0.0;  // no number: level flight
    double c = std::trunc(std::clamp(x, -100000.0, 100000.0) * 10000.0);
    if (airData.densityFactor != 0.0) c /= airData.densityFactor;
    int32_t wide = truncToInt(c / kClimbPerVarioCount + kVarioZero);
    uint16_t e = uint16_t(wide);
    double g = climbFromVarioRaw(e) / 10000.0;
    if (std::fabs(g - x) > 0.05) XXXprintf("& sensor_from_true_vario calc error: %lf -> x%X -> %lf\n", x, e, g);
    if (e & 0xF000 || wide != e) {
        XXXprintf("& sensor_from_true_vario overflow error: %lf -> x%X\n", x, e);
        // A 12-bit channel cannot hold more: give the nearest end of its range
        // rather than a wrapped value of the opposite sign.
        return wide < kVarioZero ? 0 : 4095;
    }
    return e;
}
