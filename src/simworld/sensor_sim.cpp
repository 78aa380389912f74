#include "simworld/sensor_sim.h"

#include <algorithm>
#include <cmath>

#include "core/debuglog.h"
#include "core/inputs.h"
#include "core/navstruc.h"
#include "flight/air_sensors.h"
#include "flight/airdata.h"
#include "core/atmosphere.h"
#include "flight/flight_values.h"
#include "flight/gmeter.h"

namespace {

constexpr uint16_t kRestingTemperatureRaw = 2408;

// The height last asked of the static sensor. The sensor moves in steps of
// about 1.7 m, so climbs are added to this height rather than to the
// altitude read back, which would lose the fractions each step.
struct SimulatedHeight {
    bool known;
    int32_t requestedCm;
    int32_t altimeterOffset;
    uint16_t raw;
    uint32_t readsBefore;  // static reads the instrument had made when it was set
};
SimulatedHeight sim;

}  // namespace

void simulatedHeight_reset() { sim = SimulatedHeight{}; }

namespace {

// Every read since the height was set saw exactly its raw value.
bool readBackUnchanged() {
    const StaticPressureReads& r = staticPressureReads;
    return sim.known && r.count > sim.readsBefore && r.raw == sim.raw && r.runStart <= sim.readsBefore + 1;
}

}  // namespace

void realtimeInit(int) { restingSensorInputs(); }

uint16_t sensorFromHeight(int32_t heightCm) {
    double mbar = pressureFromHeight(int32_t(std::clamp<int64_t>(int64_t(heightCm) + airData.altimeterOffset,
                                                                 -2147483647, 2147483647))) / 100.0;
    int32_t b = truncToInt((kStaticTopMbar - mbar) * 4095.0 / kStaticSpanMbar);
    if (b & 0x4000 || b < 0) {
        XXXprintf("& height %ld meters is out of sensor range\n", long(heightCm / 100));
        sim.known = false;
        return 0;
    }
    sim = SimulatedHeight{true, heightCm, airData.altimeterOffset, uint16_t(2 * b), staticPressureReads.count};
    return uint16_t(2 * b);
}

uint16_t sensorAfterClimb(int32_t climbCm) {
    int64_t base = altitude.value;
    if (readBackUnchanged() && staticPressureReads.altitudeCm == altitude.value &&
        sim.altimeterOffset == airData.altimeterOffset)
        base = sim.requestedCm;
    return sensorFromHeight(int32_t(std::clamp<int64_t>(base + climbCm, -2147483647, 2147483647)));
}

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

uint16_t indicatedGtoSensor(double load) {
    gMeterRefreshCalibration();
    const double scale = gMeterScale();
    const int32_t offset = gMeterOffset();
    double sens = scale == 0.0 ? 0.0 : (load * 1000.0 - valueOr0(g_trim) - offset) / scale;
    XXXprintf("; indicatedGtoSensor OFFSET=%ld, SCALE=%lf, sens=%lf\n", long(offset), scale, sens);
    if (std::isnan(sens)) return 0;
    return uint16_t(std::clamp(sens, 0.0, 4095.0));
}

void restingSensorInputs() {
    SensorInputs& in = sensorInput;
    in.staticPressure = SensorInput{INPUT_NEW, sensorFromHeight(0)};
    in.pitot = SensorInput{INPUT_NEW, pitotFromIndicated(0)};
    uint16_t level = sensor_from_true_vario(0.0);
    in.vario = VarioInput{INPUT_NEW, {level, level}};
    in.gMeter = SensorInput{INPUT_NEW, indicatedGtoSensor(1.0)};
    in.temperature = SensorInput{INPUT_NEW, kRestingTemperatureRaw};
}
