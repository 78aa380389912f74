/*
 * Keeps a distance to goal that the pilot enters, lowers it each cycle by the true-airspeed
 * distance flown while not circling, raises it by the headwind drift since the entry, and
 * publishes it as monkey_distance_out. From that distance it publishes the altitude reserve over
 * monkey_finish_alt at the MacCready speed. All state sits in the file-local MonkeyState.
 * tallMonkey_distanceEntered sets or shifts the reference, tallMonkey_step advances it, and
 * tallMonkey_reset clears it. The first step, and any step where bit 1 of the point database's
 * change status is set, restarts from the task's finish altitude.
 */
#include "flight/tall_monkey.h"

#include <cmath>
#include <cstdlib>

#include "core/navstruc.h"
#include "core/scheduler.h"
#include "flight/airdata.h"
#include "core/atmosphere.h"
#include "flight/flight_values.h"
#include "flight/polar.h"
#include "navdata/pointdb.h"

namespace {

// Once the computed distance falls below this (40 km past the goal), the step publishes 0 and
// stops counting.
constexpr int32_t kLowestDistance = -4000000;  // cm: farther past the goal the page stops counting
constexpr double kSpeedUnit = 0.0001;          // m/s per speed unit
// At 1 m/s (10000 units) for 75 ticks this gives 10000*75/7500 = 100 cm, so 75 ticks make one
// second.
constexpr double kTicksPerSpeedUnitCm = 7500;  // cm = speed units * ticks / 7500

struct MonkeyState {
    bool counting = false;
    int32_t referenceDistance = 0;  // cm, as entered
    int32_t referenceTime = 0;      // time_of_day of the entry
    double airDistance = 0;         // cm flown through the air since the entry
    // BIG_AMNT means there was no earlier step, so the first step adds no air distance.
    int32_t lastTime = BIG_AMNT;
    // Passed to PointChangeStatus on each step; bit 1 of the result forces a restart.
    PointChangeCounters dbSeen;
    bool started = false;
};
MonkeyState m;

// Drops any count and copies finish_alt_MSL into monkey_finish_alt, so the reserve is taken over
// the task's finish.
void restart() {
    m.counting = false;
    m.referenceDistance = 0;
    m.referenceTime = time_of_day.value;
    m.airDistance = 0;
    publish(monkey_finish_alt, finish_alt_MSL.value);
}

}  // namespace

int32_t monkeyAltitudeNeeded(int32_t distance, double headwindMps, double mcSpeed, double sinkAtMc) {
    // Before the goal the headwind is taken off the speed; past it (distance below 1) the wind is
    // added. Example: 30 m/s with a 5 m/s headwind gives 25, and 10 km at 1 m/s sink needs
    // 1,000,000*1/25 = 40000 cm.
    const double groundSpeed = distance >= 1 ? mcSpeed - headwindMps : mcSpeed + headwindMps;
    // With no progress against the wind the result is BIG_AMNT, which the step publishes as an
    // unknown reserve.
    if (groundSpeed <= 0) return BIG_AMNT;
    return truncToInt(std::fabs(double(distance)) * sinkAtMc / groundSpeed);
}

void tallMonkey_reset() { m = MonkeyState{}; }

void tallMonkey_distanceEntered(NAV_Variable* var) {
    int32_t d;
    {
        DbLock lock;
        d = applyDelta(var);
    }
    // While counting, a new entry shifts the reference by the entered change and keeps its time
    // and air distance; otherwise a fresh count starts from the entered value.
    if (m.counting) {
        m.referenceDistance = truncToInt(double(m.referenceDistance) + d);
        return;
    }
    m.counting = true;
    m.referenceDistance = var->value;
    m.referenceTime = time_of_day.value;
    m.airDistance = 0;
}

void tallMonkey_step(int) {
    // At start-up and after a reload the page starts afresh from the task's finish.
    if (!m.started || (PointChangeStatus(m.dbSeen) & 1)) {
        m.started = true;
        restart();
    }
    const int32_t now = time_of_day.value;
    // Wraps over midnight: a last time of TICKS_PER_DAY-10 and now=5 give 15 ticks.
    const int32_t ticks = m.lastTime == BIG_AMNT ? 0 : (now - m.lastTime + TICKS_PER_DAY) % TICKS_PER_DAY;
    m.lastTime = now;
    if (airData.inFlight && gliderIsCircling.value == 0 && hasValue(true_airspeed))
        m.airDistance += double(true_airspeed.value) * ticks / kTicksPerSpeedUnitCm;

    if (m.counting) {
        const int32_t since = std::max<int32_t>(0, (now - m.referenceTime + TICKS_PER_DAY) % TICKS_PER_DAY);
        // Example: 1,000,000 cm entered, 5 m/s headwind and 30 m/s airspeed over 7500 ticks give
        // 1,000,000 + 50000 - 300000 = 750000 cm.
        double distance = m.referenceDistance + double(valueOr0(monkey_headwind)) * since / kTicksPerSpeedUnitCm -
                          m.airDistance;
        if (distance < kLowestDistance) {
            distance = 0;
            m.counting = false;
        }
        publish(monkey_distance_out, truncToInt(distance));
    }
    if (!hasValue(monkey_finish_alt)) {
        publish(monkey_alt_reserve, BIG_AMNT);
        return;
    }
    const int32_t needed = monkeyAltitudeNeeded(valueOr0(monkey_distance_out), valueOr0(monkey_headwind) * kSpeedUnit,
                                                polar.mcSpeed, polar.sinkAtMcSpeed);
    if (needed == BIG_AMNT || !hasValue(altitude)) {
        publish(monkey_alt_reserve, BIG_AMNT);
        return;
    }
    // The kineticEnergyHeight of the present airspeed counts toward the altitude, and that of the
    // MacCready speed is held back.
    publish(monkey_alt_reserve, truncToInt(double(altitude.value) + kineticEnergyHeight(airData.trueAirspeedMps) -
                                           monkey_finish_alt.value - needed - kineticEnergyHeight(polar.mcSpeed)));
}
