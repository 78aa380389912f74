#pragma once
// The emulated real-time clock: seconds, minutes, hours, day, month and
// two-digit year in BCD registers, and a control byte that every write clears.
//
// The clock does not run by itself: the host clock behind it is frozen, so
// the registers hold what was last written (RTclock_init: 10:00:00 on
// 13.7.94). Simulated time moves it forward explicitly (the T command at
// midnight), which keeps runs deterministic.
#include <cstdint>

enum RtcRegister { RTC_SECONDS, RTC_MINUTES, RTC_HOURS, RTC_DAY, RTC_MONTH, RTC_YEAR, RTC_CONTROL,
                   RTC_REGISTER_COUNT };

struct RtcReading {
    int seconds, minutes, hours;
    int day;    // 1..31
    int month;  // 1..12
    int year;   // 0..99
};

// Start-up step "RTclock_init": 10:00:00 on day 13, month 7, year 94.
void RTclock_init();
// Writes the time registers (hours 0..23, minutes and seconds 0..59).
void rtc_writeTime(int hours, int minutes, int seconds);
// Writes the date registers (day 1..31, month 1..12, two-digit year).
void rtc_writeDate(int day, int month, int year);
// Decodes the registers; day, month and year are clamped to their ranges.
RtcReading rtc_read();
// The raw register byte (BCD for the date and time registers).
uint8_t rtc_register(RtcRegister which);

// time_of_day and the date variables from the clock registers.
void rtc_readClock();
// Sets the clock registers to the current date and time (date variables and
// time_of_day) plus the given seconds (used by the T command when a step
// reaches midnight).
void rtc_advanceSeconds(int32_t seconds);
// The current Unix time from the date variables and time_of_day.
uint32_t currentUnixTime();
// Sets the time of day (ticks): the variable, the GPS supervision's clock
// offset, the clock's time registers and the turnpoint-question timer.
void setTimeOfDay(int32_t ticks);
// The date variables changed: writes the date registers and reads back.
void dateVariablesChanged();
// Full year of a two-digit clock year (below 70: 20yy, else 19yy).
int fullYear(int clockYear);
