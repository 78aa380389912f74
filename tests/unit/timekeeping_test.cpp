// Time keeping: setting the time (GPS sync and minute rounding), the date
// variables, the start-time-interval question, the reset questions and the
// latitude/longitude text.
#include "core/navstruc.h"
#include "core/questions.h"
#include "core/routine_ids.h"
#include "core/rtclock.h"
#include "simworld/gps_sim.h"
#include "links/gps_state.h"
#include "links/reset_questions.h"
#include "links/timekeeping.h"
#include "test_host.h"

namespace {

// Clock ticks run at 75 per second, so hms(0, 1, 0) is 4500 and one hour is 270000.
int32_t hms(int h, int m, int s) { return ((h * 60 + m) * 60 + s) * 75; }

class TimekeepingTest : public InstrumentTest {
protected:
    // answerQuestion only records the answer; it takes effect when deliverAnswers runs.
    void answer(bool yes) {
        answerQuestion(yes);
        deliverAnswers();
    }
};

// Both clocks are reduced to seconds within their 15-minute bucket. For 10:07:50 against UTC
// 9:00:10 that is NAV=470 and UTC=10, and the UTC offset goes into the next bucket: 10:15:00 + 10
// s = 10:15:10. In each case the result is the one nearest the instrument's own time.
TEST_F(TimekeepingTest, SyncToGPSWithinTheFifteenMinuteBucket) {
    EXPECT_EQ(syncedTimeOfDay(hms(10, 7, 50), 9 * 3600 + 10), hms(10, 15, 10));
    EXPECT_TRUE(testHost.hasLine(";timeGPSsyncAskCallback: low-order seconds: UTC=10, NAV=470, "));
    EXPECT_TRUE(testHost.hasLine(";... result bucket next 15-minutes"));
    EXPECT_EQ(syncedTimeOfDay(hms(10, 0, 10), 9 * 3600 + 14 * 60 + 50), hms(9, 59, 50));
    EXPECT_TRUE(testHost.hasLine(";... result bucket prior 15-minutes"));
    EXPECT_EQ(syncedTimeOfDay(hms(12, 31, 0), 8 * 3600 + 2 * 60 + 5), hms(12, 32, 5));
    EXPECT_TRUE(testHost.hasLine(";... result bucket current 15-minutes"));
    // 0:00:10 against 890 s takes the prior bucket, which wraps back past midnight to 23:45:00 +
    // 890 s.
    EXPECT_EQ(syncedTimeOfDay(hms(0, 0, 10), 23 * 3600 + 14 * 60 + 50), hms(23, 59, 50));  // wraps
}

TEST_F(TimekeepingTest, MinuteQuestionRoundsToTheNearestMinute) {
    // Exactly 30 s rounds up, and 23:59:45 wraps to 0:00:00 rather than 24:00.
    struct Case { int32_t in, out; } cases[] = {
        {hms(10, 7, 29), hms(10, 7, 0)},
        {hms(10, 7, 30), hms(10, 8, 0)},
        {hms(23, 59, 45), hms(0, 0, 0)},
    };
    for (const Case& c : cases) EXPECT_EQ(minuteRoundedTimeOfDay(c.in), c.out);

    askTimeSet(hms(10, 7, 30));  // no GPS: the minute question
    EXPECT_STREQ(mlText(currentQuestion()),
                 "Push ENTER to set time to closest minute. Push HELP to ignore new time.");
    answer(true);
    EXPECT_EQ(time_of_day.value, hms(10, 8, 0));
    // Answering no here keeps 11:07:30 as given, unrounded.
    askTimeSet(hms(11, 7, 30));
    answer(false);
    EXPECT_EQ(time_of_day.value, hms(11, 7, 30));
}

TEST_F(TimekeepingTest, WithGPSTimeTheSyncQuestionComesFirst) {
    // The GPS is stepped before and after the fix so that a UTC time is known when askTimeSet
    // looks for one.
    gps_startupInit(0);
    gps_step(0);
    gpsSim_fix(true, 0, 0, false, 0, 0);  // UTC = instrument clock 10:00:00
    gps_step(0);
    askTimeSet(hms(12, 7, 50));
    EXPECT_STREQ(mlText(currentQuestion()),
                 "Push ENTER to sync time to GPS closest 15 minute.\nPush HELP to skip.");
    answer(true);
    // 12:07:50 is 470 s into its bucket, and UTC 10:00:00 is 0 s into its own, so the result lands
    // on the next quarter hour, 12:15:00.
    EXPECT_EQ(time_of_day.value, hms(12, 15, 0));  // 470 s into the bucket: the next one

    // 12:07:29 is 449 s into the bucket, but declining the sync falls through to the minute
    // question, which rounds down.
    askTimeSet(hms(12, 7, 29));
    answer(false);  // skip: the minute question follows
    EXPECT_EQ(currentQuestion(), &timeMinuteQuestion);
    answer(true);
    EXPECT_EQ(time_of_day.value, hms(12, 7, 0));
}

TEST_F(TimekeepingTest, EnterOnTimeOfDayAsksWithThePendingChange) {
    // A delta of 4500 ticks is one minute added to the 10:00:00 clock.
    time_of_day.delta = 75 * 60;
    enterRoutine(ER_TIME_OF_DAY)(&time_of_day);
    EXPECT_EQ(proposedTimeOfDay(), hms(10, 1, 0));
    answer(false);
    EXPECT_EQ(time_of_day.value, hms(10, 1, 0));
    EXPECT_EQ(time_of_day.delta, 0);
}

TEST_F(TimekeepingTest, StartTimeIntervalRestartQuestion) {
    start_time_interval.delta = 4500;
    leaveRoutine(LR_START_TIME_INTERVAL)(&start_time_interval);
    EXPECT_STREQ(mlText(currentQuestion()),
                 "Push ENTER to\nrestart the STI\ncountdown timer\nPush HELP to continue.");
    answer(true);
    // 274500 ticks is 1 h 1 min, and the countdown restarts from the full interval.
    EXPECT_EQ(start_time_interval.value, 274500);
    EXPECT_EQ(sti_remaining.value, 274500);

    sti_remaining.value = 1000;
    // The delta takes the interval down to 0. Declining the restart still leaves the remaining
    // time at BIG_AMNT, not at the 1000 it held.
    start_time_interval.delta = -274500;
    enterRoutine(ER_START_TIME_INTERVAL)(&start_time_interval);
    answer(false);
    EXPECT_EQ(start_time_interval.value, 0);
    EXPECT_EQ(sti_remaining.value, BIG_AMNT);
}

TEST_F(TimekeepingTest, DateChangeWritesTheClock) {
    clock_day.delta = 2;  // 13th -> 15th
    changeRoutine(CR_DATE)(&clock_day);
    EXPECT_EQ(clock_day.value, 15);
    EXPECT_EQ(rtc_read().day, 15);
}

// Counts calls of the settings-invalidation actions installed below. Reboot runs none of them;
// each of the other resets runs exactly one.
int invalidations;
void countInvalidation() { ++invalidations; }

TEST_F(TimekeepingTest, ResetQuestionsEndTheProgramOnEnter) {
    struct Case { NAV_Variable* button; int routine; const MLPair* question; const char* line; int invalidations; };
    const Case cases[] = {
        {&reboot_button, ER_REBOOT, &resetQuestion, nullptr, 0},
        {&reset_options_button, ER_RESET_OPTIONS, &resetQuestion, nullptr, 1},
        {&clear_factory_button, ER_CLEAR_FACTORY, &clearFactoryQuestion, ";Clear factory calibrations requested.", 1},
        {&clear_permanents_button, ER_CLEAR_PERMANENTS, &clearPermanentsQuestion, ";Clear all permanents requested.", 1},
    };
    reset_setSettingsActions({countInvalidation, countInvalidation, countInvalidation});
    for (const Case& c : cases) {
        invalidations = 0;
        enterRoutine(c.routine)(c.button);
        EXPECT_EQ(currentQuestion(), c.question);
        answer(false);
        EXPECT_EQ(currentQuestion(), nullptr);
        enterRoutine(c.routine)(c.button);
        answerQuestion(true);
        // TestHost turns the exit into ProgramExit, so falling through to ADD_FAILURE means
        // deliverAnswers did not end the program.
        try {
            deliverAnswers();
            ADD_FAILURE() << "no exit";
        } catch (const ProgramExit& e) {
            EXPECT_EQ(e.status, 1);
        }
        if (c.line) {
            EXPECT_TRUE(testHost.hasLine(c.line));
        }
        EXPECT_TRUE(testHost.hasLine(";sched_ForceColdstart: exit(1)"));
        EXPECT_EQ(invalidations, c.invalidations);
    }
    // Removes the counting actions so that later questions run none.
    reset_setSettingsActions({});
    // mlTextIn reads the question's text in language 1, not the current language.
    EXPECT_STREQ(mlTextIn(&resetQuestion, 1),
                 "Wollen Sie wirklich einen RESET? \nDr\xBB" "cke ENTER um fortzufahren. Dr\xBB" "cke HELP um abzubrechen.");
    enterRoutine(ER_FLASH)(&flash_button);
    EXPECT_STREQ(mlText(currentQuestion()),
                 "Are you sure you want to install new software? Push ENTER to install. Push HELP to ignore.");
    answer(true);
    EXPECT_TRUE(testHost.hasLine(";Flash reload requested"));
}

TEST_F(TimekeepingTest, LatitudeAndLongitudeText) {
    char text[32];
    // Values count 360000 per degree and 6000 per arc-minute. 17322228 is 48 degrees plus 42228,
    // which is 7.038 minutes. Negative latitude gives S and negative longitude gives W, and
    // degrees are not zero-padded.
    EXPECT_STREQ(formatLatLon(text, -3600000, true), "10:00.000 S ");
    EXPECT_STREQ(formatLatLon(text, 17322228, true), "48:07.038 N ");
    EXPECT_STREQ(formatLatLon(text, -((118 * 60 + 21) * 6000 + 852), false), "118:21.142 W ");
    EXPECT_STREQ(formatLatLon(text, 0, false), "0:00.000 E ");
}

}  // namespace
