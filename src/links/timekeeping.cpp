/*
 * Confirms a time of day the pilot entered. askTimeSet stores it in proposedTime and asks the GPS
 * sync question when the GPS has a valid position and reports time and date; otherwise it asks the
 * minute question. Declining the sync falls through to the minute question, and declining that
 * sets the proposed time as entered. The start-time-interval answer commits the pending interval
 * and reloads sti_remaining, and sti_restart reloads it without asking. It also splits and prints
 * latitude and longitude given in 1/100 arc-second.
 */
#include "links/timekeeping.h"

#include <cstdio>
#include <cstdlib>

#include "core/debuglog.h"
#include "core/navstruc.h"
#include "core/questions.h"
#include "core/routine_ids.h"
#include "core/rtclock.h"
#include "core/scheduler.h"
#include "links/gps_state.h"
#include "links/gps_var.h"

const MLPair timeSyncQuestion = {
    "Push ENTER to sync time to GPS closest 15 minute.\nPush HELP to skip.", nullptr};
const MLPair timeMinuteQuestion = {
    "Push ENTER to set time to closest minute. Push HELP to ignore new time.", nullptr};
const MLPair stiRestartQuestion = {
    "Push ENTER to\nrestart the STI\ncountdown timer\nPush HELP to continue.", nullptr};

namespace {

constexpr int32_t kBucketTicks = 900 * TICKS_PER_SECOND;  // 15 minutes
constexpr int32_t kMinuteTicks = 60 * TICKS_PER_SECOND;

int32_t proposedTime;
StiRestartRecorder stiRecorder = nullptr;

}  // namespace

void timekeeping_reset() { proposedTime = 0; }

namespace {

// The double modulo keeps negative ticks in range: one tick before midnight, -1, becomes
// TICKS_PER_DAY - 1.
int32_t wrapDay(int64_t ticks) {
    return int32_t(((ticks % TICKS_PER_DAY) + TICKS_PER_DAY) % TICKS_PER_DAY);
}

void minuteAnswer(bool yes) {
    // Yes stores the rounded time; no stores the proposed time unchanged.
    setTimeOfDay(yes ? minuteRoundedTimeOfDay(proposedTime) : proposedTime);
}

void syncAnswer(bool yes) {
    if (!yes) {
        askYesNo(&timeMinuteQuestion, minuteAnswer);
        return;
    }
    setTimeOfDay(syncedTimeOfDay(proposedTime, gpsPublished().utcSeconds));
}

// The pilot's time of day: the value with its pending delta.
int32_t pilotTime() { return wrapDay(int64_t(time_of_day.value) + time_of_day.delta); }

}  // namespace

void timeOfDayLeave(NAV_Variable* var) {
    // Only a pending delta asks here; ENTER always asks.
    if (var->delta != 0) askTimeSet(pilotTime());
}

void timeOfDayEnter(NAV_Variable*) { askTimeSet(pilotTime()); }

namespace {

void commitInterval() {
    DbLock lock;
    if (start_time_interval.delta != 0) applyDelta(&start_time_interval);
}

void stiAnswer(bool yes) {
    commitInterval();
    // commitInterval's lock is released when it returns, before this one is taken. A zero interval
    // loads BIG_AMNT whatever the answer, overriding the yes branch.
    DbLock lock;
    if (yes) gpsPut(sti_remaining, start_time_interval.value);
    if (start_time_interval.value == 0) gpsPut(sti_remaining, BIG_AMNT);
}

}  // namespace

void startTimeIntervalAsk(NAV_Variable*) { askYesNo(&stiRestartQuestion, stiAnswer); }

void dateChanged(NAV_Variable* var) {
    {
        DbLock lock;
        applyDelta(var);
    }
    dateVariablesChanged();
}

int32_t proposedTimeOfDay() { return proposedTime; }

void askTimeSet(int32_t proposedTicks) {
    proposedTime = proposedTicks;
    if (gpsPublished().positionValid && gps_reportsTimeAndDate())
        askYesNo(&timeSyncQuestion, syncAnswer);
    else
        askYesNo(&timeMinuteQuestion, minuteAnswer);
}

int32_t syncedTimeOfDay(int32_t proposedTicks, int32_t utcSeconds) {
    // Example: UTC 10 s and NAV 890 s into their quarter hours give c = -880, which picks the next
    // bucket. The time moves back 890 s, forward 10 s and forward 900 s, 20 s later in all, and
    // sub-second ticks are kept.
    const long u = utcSeconds % 900;
    const long n = (proposedTicks / TICKS_PER_SECOND) % 900;
    const long c = u - n;
    const char* bucket = c > 450 ? "prior" : c < -450 ? "next" : "current";
    XXXprintf(";timeGPSsyncAskCallback: low-order seconds: UTC=%ld, NAV=%ld, \n", u, n);
    XXXprintf(";... result bucket %s 15-minutes\n", bucket);
    int64_t t = int64_t(proposedTicks) - TICKS_PER_SECOND * n + TICKS_PER_SECOND * u;
    if (c > 450) t -= kBucketTicks;
    if (c < -450) t += kBucketTicks;
    return wrapDay(t);
}

int32_t minuteRoundedTimeOfDay(int32_t proposedTicks) {
    // Adding half a minute before flooring rounds to the nearest minute: 12:00:31 becomes
    // 12:01:00, and 23:59:45 rounds to 24:00, which wrapDay turns into 0.
    const int32_t t = proposedTicks + kMinuteTicks / 2;
    return wrapDay(t - t % kMinuteTicks);
}

void sti_setRestartRecorder(StiRestartRecorder recorder) { stiRecorder = recorder; }

void sti_restart() {
    {
        DbLock lock;
        gpsPut(sti_remaining, start_time_interval.value == 0 ? BIG_AMNT : start_time_interval.value);
    }
    // The recorder runs outside the lock, and only above flying speed with a hook set.
    const bool flying = aboveFlyingSpeed(int_cal_airspeed.value);
    if (flying && stiRecorder) stiRecorder();
}

LatLonText splitLatLon(int32_t value, bool latitude) {
    LatLonText t;
    t.hemisphere = latitude ? (value < 0 ? 'S' : 'N') : (value < 0 ? 'W' : 'E');
    // Units are 6 per thousandth of a minute, 6000 per minute and 360000 per degree. Example: 5999
    // becomes a = 6002 and gives 0:01.000, so the rounding carries into minutes. Zero takes N or
    // E.
    const long a = std::labs(long(value)) + 3;  // half a thousandth of a minute
    t.degrees = a / 360000;
    t.minutes = a / 6000 - 60 * t.degrees;
    t.thousandths = a / 6 - 1000 * (a / 6000);
    return t;
}

char* formatLatLon(char* out, int32_t value, bool latitude) {
    const LatLonText t = splitLatLon(value, latitude);
    std::snprintf(out, 32, "%ld:%02ld.%03ld %c ", t.degrees, t.minutes, t.thousandths, t.hemisphere);
    return out;
}
