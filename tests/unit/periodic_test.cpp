/*
 * Tests for the periodic navigation update. The fixture places the clock at a known time, and
 * stepTime queues ticks in sched_NAVtimeTicks. do_nav or periodicUpdate then consume those ticks.
 * An EntryRecorder logs each entry point called and its arguments, so a test checks both the time
 * of day and the call sequence.
 */
#include <gtest/gtest.h>

#include "core/navstruc.h"
#include "core/rtclock.h"
#include "core/scheduler.h"
#include "entry_recorder.h"
#include "test_host.h"

namespace {

// A fresh instrument at 10:00:00 on 13.7.94, past cold-start initialisation.
class PeriodicTest : public InstrumentTest {
protected:
    EntryRecorder recorder;
    // The base setup runs first and the clock is read into time_of_day. The recorder is cleared
    // last, so calls made during setup are not counted.
    void SetUp() override {
        InstrumentTest::SetUp();
        RTclock_init();
        rtc_readClock();
        sched_ColdStart_Init_Completed = true;
        recorder.clear();
    }
    // What the T command does for s seconds.
    void stepTime(int seconds) {
        // A step that would reach midnight advances the RTC date first. The DbLock is held only
        // while the tick counter is changed.
        const int ticks = seconds * TICKS_PER_SECOND;
        if (time_of_day.value + ticks >= TICKS_PER_DAY) rtc_advanceSeconds(seconds);
        DbLock lock;
        sched_NAVtimeTicks += ticks;
    }
};

TEST_F(PeriodicTest, TimeStepAdvancesTimeOfDay) {
    stepTime(60);
    do_nav();
    // 2700000 is the fixture's 10:00:00 and 4500 the ticks of 60 seconds, with one averaging step
    // per PER_UPDATE ticks. The counter is left at zero, so a second do_nav changes nothing.
    EXPECT_EQ(time_of_day.value, 2700000 + 4500);
    EXPECT_EQ(sched_NAVtimeTicks, 0);
    EXPECT_EQ(recorder.count(EntryPoint::AveragingStep), 4500 / PER_UPDATE);
    do_nav();
    EXPECT_EQ(time_of_day.value, 2700000 + 4500);
    EXPECT_TRUE(testHost.lines.empty());
}

TEST_F(PeriodicTest, CycleWithoutTimeStillRunsTheUpdateWithZero) {
    time_of_day.valueChanged = 0;
    do_nav();
    EXPECT_EQ(time_of_day.value, 2700000);
    EXPECT_EQ(time_of_day.valueChanged, 0);
    EXPECT_EQ(recorder.count(EntryPoint::AveragingStep), 0);
    ASSERT_EQ(recorder.count(EntryPoint::SinkIntegral), 1);
}

TEST_F(PeriodicTest, MidnightWrapsTimeAndAdvancesTheDate) {
    // From 30 seconds before midnight, a 60-second step ends 30 seconds after it, and the day goes
    // from 13 to 14.
    setValue(&time_of_day, TICKS_PER_DAY - 30 * TICKS_PER_SECOND);  // 23:59:30
    stepTime(60);
    do_nav();
    EXPECT_EQ(time_of_day.value, 30 * TICKS_PER_SECOND);
    EXPECT_EQ(clock_day.value, 14);
    EXPECT_EQ(clock_month.value, 6);
    EXPECT_EQ(clock_year.value, 94);
}

TEST_F(PeriodicTest, InFlightCountersOnlyAboveFiftyKmh) {
    struct Case {
        int32_t airspeed;
        int calls;
    };
    for (const Case c : {Case{138850, 0}, Case{138851, 1}, Case{0, 0}, Case{BIG_AMNT, 0}}) {
        recorder.clear();
        setValue(&int_cal_airspeed, c.airspeed);
        stepTime(2);
        periodicUpdate();
        EXPECT_EQ(recorder.count(EntryPoint::InFlightCounters), c.calls) << c.airspeed;
        if (c.calls) {
            EXPECT_EQ(recorder.calls().front(), (EntryCall{EntryPoint::AveragingStep, 0, 0}));
        }
    }
    recorder.clear();
    setValue(&int_cal_airspeed, 200000);
    stepTime(2);
    periodicUpdate();
    // The last two calls carry 150, the ticks of a two-second step, given that 60 seconds gave
    // 4500.
    const std::vector<EntryCall> tail(recorder.calls().end() - 2, recorder.calls().end());
    EXPECT_EQ(tail, (std::vector<EntryCall>{{EntryPoint::InFlightCounters, 150, 0},
                                            {EntryPoint::SinkIntegral, 150, 0}}));
}

TEST_F(PeriodicTest, TicksNotAMultipleOfTheStepAreAnAssertion) {
    // 20 ticks is not a multiple of PER_UPDATE. A lock_count of zero afterwards shows that no lock
    // stays held once the exception leaves periodicUpdate.
    sched_NAVtimeTicks = 20;
    try {
        periodicUpdate();
        FAIL() << "no assertion";
    } catch (const AssertionFailure& failure) {
        EXPECT_STREQ(failure.what(),
                     "ASSERT failed: (sched_NAVtimeTicks % PER_UPDATE) == 0, file periodic.cpp, line 427\n");
    }
    EXPECT_EQ(lock_count, 0);
}

}  // namespace

// One flying-speed threshold for every "in flight" test: above 138850
// (50 km/h) is flying, 138851 is the slowest flying speed, no value is not.
TEST(FlyingSpeed, ThresholdIsAboveFiftyKilometresPerHour) {
    struct Case {
        int32_t calibratedAirspeed;
        bool flying;
    };
    // Negative speeds are never flying, even when their size passes the threshold.
    const Case cases[] = {{0, false}, {138850, false}, {138851, true}, {2777 * 120, true}, {BIG_AMNT, false},
                          {-138851, false}};
    for (const Case& c : cases) EXPECT_EQ(aboveFlyingSpeed(c.calibratedAirspeed), c.flying) << c.calibratedAirspeed;
}
