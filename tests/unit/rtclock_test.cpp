/*
 * Exercises the real-time clock emulation through its BCD registers: the fixed values init writes,
 * clamping of out-of-range dates on reading, loading the time and date variables, advancing across
 * midnight and the century, and writing the time and date variables back to the registers.
 */
#include "core/rtclock.h"

#include <gtest/gtest.h>

#include "core/navstruc.h"
#include "entry_recorder.h"
#include "test_host.h"

namespace {

class RtcTest : public InstrumentTest {};

TEST_F(RtcTest, InitWritesBcdRegisters) {
    // Init overwrites the time written here, so the checks below see init's own register values
    // and a cleared control register.
    rtc_writeTime(1, 2, 3);
    RTclock_init();
    EXPECT_EQ(rtc_register(RTC_SECONDS), 0x00);
    EXPECT_EQ(rtc_register(RTC_MINUTES), 0x00);
    EXPECT_EQ(rtc_register(RTC_HOURS), 0x10);
    EXPECT_EQ(rtc_register(RTC_DAY), 0x13);
    EXPECT_EQ(rtc_register(RTC_MONTH), 0x07);
    EXPECT_EQ(rtc_register(RTC_YEAR), 0x94);
    EXPECT_EQ(rtc_register(RTC_CONTROL), 0);
}

TEST_F(RtcTest, ReadingClampsTheDate) {
    struct Case {
        int day, month, year;
        int readDay, readMonth;
    };
    // Day 0 and month 0 read as 1, while day 45 and month 13 read as 31 and 12; the year comes
    // back unchanged in every case.
    const Case cases[] = {{0, 0, 0, 1, 1}, {31, 12, 99, 31, 12}, {45, 13, 5, 31, 12}, {1, 1, 0, 1, 1}};
    for (const Case& c : cases) {
        rtc_writeDate(c.day, c.month, c.year);
        const RtcReading r = rtc_read();
        EXPECT_EQ(r.day, c.readDay) << c.day;
        EXPECT_EQ(r.month, c.readMonth) << c.month;
        EXPECT_EQ(r.year, c.year);
    }
}

TEST_F(RtcTest, ReadClockLoadsTimeAndDateVariables) {
    rtc_writeTime(23, 59, 58);
    rtc_writeDate(31, 12, 5);
    rtc_readClock();
    // time_of_day counts 75 ticks per second, so 23:59:58 is 86398 * 75 = 6479850.
    EXPECT_EQ(time_of_day.value, (23 * 3600 + 59 * 60 + 58) * 75);
    EXPECT_EQ(clock_day.value, 31);
    EXPECT_EQ(clock_month.value, 11);  // January is 0
    EXPECT_EQ(clock_year.value, 5);
    EXPECT_EQ(currentUnixTime(), 1136073598u);  // 2005-12-31 23:59:58
}

TEST_F(RtcTest, AdvanceCrossesMidnightAndTheYear) {
    rtc_writeTime(23, 59, 30);
    rtc_writeDate(31, 12, 99);
    rtc_readClock();
    // 23:59:30 plus 60 seconds is 00:00:30 on the next day, so the packed hhmmss value is 30 and
    // 31 Dec 99 rolls over to 1 Jan 00.
    rtc_advanceSeconds(60);
    const RtcReading r = rtc_read();
    EXPECT_EQ((r.hours * 100 + r.minutes) * 100 + r.seconds, 30);
    EXPECT_EQ(r.day, 1);
    EXPECT_EQ(r.month, 1);
    EXPECT_EQ(r.year, 0);  // 1999 -> 2000
}

TEST_F(RtcTest, SettingTheTimeOfDayRestartsItsUsers) {
    EntryRecorder recorder;
    // The 40 extra ticks are a fraction of a second: time_of_day keeps them, while the registers
    // get only whole hours, minutes and seconds.
    setTimeOfDay((7 * 3600 + 8 * 60 + 9) * 75 + 40);
    EXPECT_EQ(time_of_day.value, (7 * 3600 + 8 * 60 + 9) * 75 + 40);
    EXPECT_EQ(rtc_register(RTC_HOURS), 0x07);
    EXPECT_EQ(rtc_register(RTC_MINUTES), 0x08);
    EXPECT_EQ(rtc_register(RTC_SECONDS), 0x09);
    EXPECT_EQ(recorder.order(), (std::vector<EntryPoint>{EntryPoint::GPSClockOffsetRestart,
                                                         EntryPoint::TurnpointQuestionTimerRestart}));
}

TEST_F(RtcTest, DateVariablesAreWrittenAndReadBack) {
    setValue(&clock_day, 40);  // out of range: the clock clamps it
    setValue(&clock_month, 1);
    setValue(&clock_year, 24);
    dateVariablesChanged();
    // The zero-based month 1 is stored as register value 0x02, and the year 24 goes in as BCD
    // 0x24.
    EXPECT_EQ(rtc_register(RTC_MONTH), 0x02);
    EXPECT_EQ(rtc_register(RTC_YEAR), 0x24);
    EXPECT_EQ(clock_day.value, 31);
}

}  // namespace
