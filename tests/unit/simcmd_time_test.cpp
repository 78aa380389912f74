// The time step "T": pending ticks and their limit, midnight, and the static
// pressure that follows the climb.
#include "core/inputs.h"
#include "core/navstruc.h"
#include "core/rtclock.h"
#include "core/scheduler.h"
#include "simworld/sensor_sim.h"
#include "simcmd_test_support.h"

namespace {

// Each test runs T commands against the shared count of pending ticks, so this base leaves that
// count at zero before any case sets its own.
class TimeCommandTest : public SimcmdTest {
protected:
    void SetUp() override {
        SimcmdTest::SetUp();
        sched_NAVtimeTicks = 0;
    }
};

// A T step adds 75 ticks per unit, and a bare T counts as 60 units (4500 ticks). A step is refused
// when the pending total would pass 32768: 68 + 436 × 75 = 32768 is accepted, but 69 + 32700 is
// not, and neither is 4500 + 400 × 75 = 34500. Refused and negative steps leave the pending count
// as it was, numbers too large for the parser are refused the same way, and text after ! is
// dropped.
TEST_F(TimeCommandTest, PendingTicksAndTheLimit) {
    struct Case {
        uint16_t pending;
        const char* line;
        const char* result;
        uint16_t after;
    } cases[] = {
        {0, "T", "<ok>", 4500},
        {0, "T 0", "<ok>", 0},
        {0, "T 1", "<ok>", 75},
        {0, "T 436", "<ok>", 32700},
        {0, "T 437", "Max time increment is T 400", 0},
        {68, "T 436", "<ok>", 32768},
        {69, "T 436", "Max time increment is T 400", 69},
        {4500, "T 400", "Max time increment is T 400", 4500},
        {0, "T 99999999999", "Max time increment is T 400", 0},
        {0, "T -1", "Time can not run backwards.", 0},
        {0, "T -99999999999", "Time can not run backwards.", 0},
        {0, "T 10 ! comment", "<ok>", 750},
    };
    for (const Case& c : cases) {
        sched_NAVtimeTicks = c.pending;
        EXPECT_EQ(run(c.line), c.result) << c.line << " with " << c.pending << " pending";
        EXPECT_EQ(sched_NAVtimeTicks, c.after) << c.line << " with " << c.pending << " pending";
    }
}

// The clock starts at 23:59:00, which is 60 s of ticks short of a whole day. A step of 59 stays on
// day 13, and the following step of 60 must land exactly on 00:00:00 of day 14.
TEST_F(TimeCommandTest, AStepReachingMidnightMovesTheClockToTheNextDay) {
    rtc_writeDate(13, 7, 94);
    rtc_writeTime(23, 59, 0);
    rtc_readClock();
    ASSERT_EQ(time_of_day.value, TICKS_PER_DAY - 60 * TICKS_PER_SECOND);
    run("T 59");  // stays on this day
    EXPECT_EQ(rtc_read().day, 13);
    run("T 60");  // reaches midnight: the clock is set 60 s on
    RtcReading r = rtc_read();
    EXPECT_EQ(r.day, 14);
    EXPECT_EQ(r.hours, 0);
    EXPECT_EQ(r.minutes, 0);
    EXPECT_EQ(r.seconds, 0);
}

// The raw static pressure comes from the height the climb reaches over the step. Here 25000 × 10 /
// 100 = 2500 is added to 100000. The second step starts again from altitude.value, so −7000 × 60 /
// 100 = −4200 is taken from 100000, not from 102500.
TEST_F(TimeCommandTest, StaticPressureFollowsTheClimbOverTheStep) {
    altitude.value = 100000;    // 1000 m
    true_climb.value = 25000;   // 2.5 m/s
    sensorInput.staticPressure = {};
    ASSERT_EQ(run("T 10"), "<ok>");
    EXPECT_EQ(sensorInput.staticPressure.raw, sensorFromHeight(100000 + 2500));
    EXPECT_EQ(sensorInput.staticPressure.changed, INPUT_NEW);

    true_climb.value = -7000;   // sinking 0.7 m/s for 60 s (nothing read the last height back)
    run("T");
    EXPECT_EQ(sensorInput.staticPressure.raw, sensorFromHeight(100000 - 4200));
}

// Neither refusal may touch the static-pressure input, so its changed flag stays 0.
TEST_F(TimeCommandTest, ARefusedStepLeavesTheSensorAlone) {
    sensorInput.staticPressure = {};
    run("T 437");
    run("T -5");
    EXPECT_EQ(sensorInput.staticPressure.changed, 0);
}

// With nothing to wait for, W accepts zero and negative counts alike and adds no ticks.
TEST_F(TimeCommandTest, WaitWithNothingToWaitForReturnsAtOnce) {
    EXPECT_EQ(run("W 0"), "<ok>");
    EXPECT_EQ(run("W -5"), "<ok>");
    EXPECT_EQ(sched_NAVtimeTicks, 0);
}

}  // namespace
