// The periodic update: applies the simulated time that the T command left in
// sched_NAVtimeTicks to the time of day, the averagers and the flight counters.
#include "core/debuglog.h"
#include "core/entry_points.h"
#include "core/navstruc.h"
#include "core/rtclock.h"
#include "core/scheduler.h"

uint16_t sched_NAVtimeTicks = 0;
namespace {
int64_t appliedTicks = 0;
}

void periodic_reset() {
    sched_NAVtimeTicks = 0;
    appliedTicks = 0;
}

int64_t sched_appliedTicks() { return appliedTicks; }

void periodicUpdate() {
    int32_t n;
    {
        DbLock lock;
        n = sched_NAVtimeTicks;
        // Logged with the position this check has always had in the
        // instrument's firmware, so transcripts stay comparable.
        if (n % PER_UPDATE != 0)
            assertionFailed("(sched_NAVtimeTicks % PER_UPDATE) == 0", "periodic.cpp", 427);
        sched_NAVtimeTicks = 0;
        appliedTicks += n;
        if (n != 0 && time_of_day.value != BIG_AMNT) {
            time_of_day.value += n;
            // Every reader of the value sees the new time; no change request
            // is raised (the time of day's own change routine is the pilot's).
            time_of_day.valueChanged = CHG_ALL;
        }
    }
    // The T command has already moved the clock to the new day when its step
    // reached midnight, so reading it back gives the next date.
    if (time_of_day.value != BIG_AMNT && time_of_day.value >= TICKS_PER_DAY) rtc_readClock();

    for (int step = 0; step < n / PER_UPDATE; ++step) callEntryPoint(EntryPoint::AveragingStep, 0);

    if (aboveFlyingSpeed(int_cal_airspeed.value))
        callEntryPoint(EntryPoint::InFlightCounters, n);

    callEntryPoint(EntryPoint::SinkIntegral, n);
}
