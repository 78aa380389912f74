#pragma once
// Time keeping: the pilot setting the time of day (synchronised to the GPS
// within the local 15-minute zone offset, or rounded to the minute), the date
// variables, the start-time-interval restart question and the text form of
// latitude and longitude.
#include <cstdint>

#include "core/mltext.h"

extern const MLPair timeSyncQuestion;
extern const MLPair timeMinuteQuestion;
extern const MLPair stiRestartQuestion;

// The time of day the pilot entered but has not yet confirmed.
int32_t proposedTimeOfDay();
// Asks the question that confirms the proposed time (ENTER or leave of
// time_of_day with a pending change).
void askTimeSet(int32_t proposedTicks);
// The sync answer as a time of day: proposed time moved to the GPS UTC
// seconds within the nearest 15-minute bucket (logs its two lines).
int32_t syncedTimeOfDay(int32_t proposedTicks, int32_t utcSeconds);
// The proposed time rounded to the nearest minute.
int32_t minuteRoundedTimeOfDay(int32_t proposedTicks);

// sti_remaining from start_time_interval (BIG_AMNT when the interval is 0);
// in flight the restart is flagged for the flight recorder.
void sti_restart();
// The flight recorder's hook for a restart in flight.
using StiRestartRecorder = void (*)();
void sti_setRestartRecorder(StiRestartRecorder recorder);

// A latitude or longitude (1/100 arc-second) as degrees, minutes and
// thousandths of a minute, rounded to the nearest thousandth, and the
// hemisphere letter ('N'/'S' or 'E'/'W').
struct LatLonText {
    long degrees;
    long minutes;
    long thousandths;
    char hemisphere;
};
LatLonText splitLatLon(int32_t value, bool latitude);
// "%d:%02d.%03d %c " from 1/100 arc-second (degrees, minutes, thousandths).
// out must hold 32 characters. Returns out.
char* formatLatLon(char* out, int32_t value, bool latitude);

struct NAV_Variable;
// No time proposed (program start).
void timekeeping_reset();
// Routines of time_of_day (leave, ENTER), of the start time interval (leave
// and ENTER ask whether to restart) and of the date.
void timeOfDayLeave(NAV_Variable* var);
void timeOfDayEnter(NAV_Variable* var);
void startTimeIntervalAsk(NAV_Variable* var);
void dateChanged(NAV_Variable* var);
