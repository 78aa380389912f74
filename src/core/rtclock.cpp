/*
 * Emulates the clock chip as BCD bytes and converts between them and the time_of_day and date
 * variables. Writes encode with toBCD and clear the control byte, and rtc_read decodes and clamps.
 * rtc_readClock and currentUnixTime carry the registers into the variables. rtc_advanceSeconds,
 * setTimeOfDay and dateVariablesChanged carry values back into the registers.
 */
#include "core/rtclock.h"

#include <algorithm>

#include "core/entry_points.h"
#include "core/navstruc.h"
#include "core/scheduler.h"
#include "core/unixtime.h"

namespace {

uint8_t registers[RTC_REGISTER_COUNT];

uint8_t toBCD(int value) {
    // Folds any value into 0..99 first: -1 becomes 99 and 2024 becomes 24. Then 59 encodes as
    // 0x59.
    value = ((value % 100) + 100) % 100;
    return uint8_t(((value / 10) << 4) | (value % 10));
}
int fromBCD(uint8_t bcd) { return (bcd >> 4) * 10 + (bcd & 0x0F); }

}  // namespace

void RTclock_init() {
    rtc_writeTime(10, 0, 0);
    rtc_writeDate(13, 7, 94);
}

void rtc_writeTime(int hours, int minutes, int seconds) {
    registers[RTC_SECONDS] = toBCD(seconds);
    registers[RTC_MINUTES] = toBCD(minutes);
    registers[RTC_HOURS] = toBCD(hours);
    registers[RTC_CONTROL] = 0;
}

void rtc_writeDate(int day, int month, int year) {
    registers[RTC_DAY] = toBCD(day);
    registers[RTC_MONTH] = toBCD(month);
    registers[RTC_YEAR] = toBCD(year);
    registers[RTC_CONTROL] = 0;
}

RtcReading rtc_read() {
    RtcReading r;
    r.seconds = fromBCD(registers[RTC_SECONDS]);
    r.minutes = fromBCD(registers[RTC_MINUTES]);
    r.hours = fromBCD(registers[RTC_HOURS]);
    r.day = std::clamp(fromBCD(registers[RTC_DAY]), 1, 31);
    r.month = std::clamp(fromBCD(registers[RTC_MONTH]), 1, 12);
    r.year = std::clamp(fromBCD(registers[RTC_YEAR]), 0, 99);
    return r;
}

uint8_t rtc_register(RtcRegister which) { return registers[which]; }

int fullYear(int clockYear) { return clockYear < 70 ? 2000 + clockYear : 1900 + clockYear; }

void rtc_readClock() {
    const RtcReading r = rtc_read();
    // Ticks since midnight: 10:00:00 gives 36000 s, which times 75 is 2700000.
    setValue(&time_of_day, ((r.hours * 60 + r.minutes) * 60 + r.seconds) * TICKS_PER_SECOND);
    setValue(&clock_day, r.day);
    // clock_month counts from 0; currentUnixTime adds the 1 back.
    setValue(&clock_month, r.month - 1);
    setValue(&clock_year, r.year);
}

uint32_t currentUnixTime() {
    return UnixTime(time_of_day.value / TICKS_PER_SECOND, clock_day.value, clock_month.value + 1,
                    fullYear(clock_year.value));
}

void rtc_advanceSeconds(int32_t seconds) {
    // A negative count wraps in the unsigned sum and so moves the time back.
    const DateTime t = UnixTimeToDMY(currentUnixTime() + uint32_t(seconds));
    int h, m, s;
    secondsToHMS(t.secondOfDay, &h, &m, &s);
    rtc_writeTime(h, m, s);
    rtc_writeDate(t.day, t.month, t.year % 100);
}

void setTimeOfDay(int32_t ticks) {
    // For example, -75 ticks becomes 6479925, one second before midnight.
    ticks = ((ticks % TICKS_PER_DAY) + TICKS_PER_DAY) % TICKS_PER_DAY;  // a time of day, always
    setValue(&time_of_day, ticks);
    callEntryPoint(EntryPoint::GPSClockOffsetRestart);
    int h, m, s;
    secondsToHMS(ticks / TICKS_PER_SECOND, &h, &m, &s);
    rtc_writeTime(h, m, s);
    callEntryPoint(EntryPoint::TurnpointQuestionTimerRestart);
}

void dateVariablesChanged() {
    rtc_writeDate(clock_day.value, clock_month.value + 1, clock_year.value);
    // Reading back passes the new date through rtc_read's clamping into the variables.
    rtc_readClock();
}
