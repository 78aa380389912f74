// Time commands: "T" hands simulated seconds to the scheduler, "W" waits in
// real time (the only use of the wall clock in the instrument's code).
#include <chrono>
#include <ctime>
#include <thread>

#include "core/inputs.h"
#include "core/rtclock.h"
#include "core/scheduler.h"
#include "simcmd/interpreter_internal.h"
#include "simworld/sensor_sim.h"

namespace simcmd {
namespace {

constexpr int64_t kMaxPendingTicks = 32768;

// The static pressure follows the current climb over the step, so the
// altitude does not jump back when the next cycle reads the sensor.
void moveStaticPressure(int64_t ticks) {
    if (altitude.value == BIG_AMNT || true_climb.value == BIG_AMNT) return;
    double climbCm = true_climb.value / 10000.0 * double(ticks) / TICKS_PER_SECOND * 100.0;
    uint16_t raw = sensorAfterClimb(truncateToInt32(climbCm));
    DbLock lock;
    sensorInput.staticPressure.raw = raw;
    sensorInput.staticPressure.changed = INPUT_NEW;
}

}  // namespace

const char* timeCommand(const Command& cmd) {
    int64_t seconds = cmd.hasNumber ? cmd.number : 60;
    if (seconds < 0) return "Time can not run backwards.";
    int64_t ticks = seconds * TICKS_PER_SECOND;
    if (sched_NAVtimeTicks + ticks > kMaxPendingTicks) return "Max time increment is T 400";
    if (time_of_day.value != BIG_AMNT && time_of_day.value + ticks >= TICKS_PER_DAY)
        rtc_advanceSeconds(int32_t(seconds));
    {
        DbLock lock;
        sched_NAVtimeTicks = uint16_t(sched_NAVtimeTicks + ticks);
    }
    moveStaticPressure(ticks);
    return nullptr;
}

const char* waitCommand(const Command& cmd) {
    int32_t seconds = cmd.hasNumber ? cmd.number : 1;
    if (seconds <= 0) return nullptr;
    std::time_t end = std::time(nullptr) + seconds;
    while (std::time(nullptr) < end) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return nullptr;
}

}  // namespace simcmd
