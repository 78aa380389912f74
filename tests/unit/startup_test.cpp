/*
 * These tests run the startup sequence with the display hooks redirected to record each text and
 * its screen position, while an entry recorder logs the calls into other modules. They compare the
 * host log lines, the order and argument of the module calls, and the clock values against what a
 * cold start and a warm boot should produce, the warm boot being the cold list minus the cold-only
 * steps. They also check the first navigation cycle after startup, when signal handlers are
 * installed, and how a forced cold start ends the program.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "core/display_hooks.h"
#include "core/navstruc.h"
#include "core/rtclock.h"
#include "core/scheduler.h"
#include "entry_recorder.h"
#include "test_host.h"

namespace {

using EP = EntryPoint;

// Records the texts written to the display with their position.
struct ScreenWrite {
    int line, column;
    std::string text;
    bool operator==(const ScreenWrite&) const = default;
};
std::vector<ScreenWrite> screenWrites;
// recordCursor only remembers the position. recordText then pairs each text with the last position
// set, so a move must come before its text.
int cursorLine, cursorColumn;
void recordCursor(int line, int column) { cursorLine = line, cursorColumn = column; }
void recordText(const char* text, int count) {
    screenWrites.push_back({cursorLine, cursorColumn, std::string(text, size_t(count))});
}

class StartupTest : public InstrumentTest {
protected:
    EntryRecorder recorder;
    DisplayHooks savedHooks{};
    void SetUp() override {
        InstrumentTest::SetUp();
        screenWrites.clear();
        cursorLine = cursorColumn = 0;
        // The first two display hooks are replaced and the old set is kept, so that TearDown can
        // put it back before the base fixture tears down.
        savedHooks = bindDisplayHooks({recordCursor, recordText, nullptr, nullptr});
    }
    void TearDown() override {
        restoreDisplayHooks(savedHooks);
        InstrumentTest::TearDown();
    }
};

const char* const kSteps[] = {
    "RTclock_init", "realtime_init", "userIO_init", "calibrat_init", "questionInit", "polar_init",
    "data_init", "keyboard_init", "services_init", "twoseat_init", "gmeter_init", "pointdb_init",
    "GPS_init", "compass_init", "serialno_init", "initSlaveCommunications", "senstemp_init",
    "nav_init", "kv42cal_init", "ClubMode_init", "disp_init", "FLARM_init"};

// Each of the 22 steps logs one "Entering ... completed" line after the line for dpy_init. On a
// cold start, data_init is the exception: its count line splits that step's entry into two lines.
std::vector<std::string> expectedLog(bool cold) {
    std::vector<std::string> lines{"Entering dpy_init...  ...completed"};
    for (const char* step : kSteps) {
        if (cold && std::string(step) == "data_init") {
            // the count line ends the step's first half-line
            lines.push_back("Entering data_init... & Counts of NAV_Variable action routines: "
                            "change=75, leave=2, ENTER=54");
            lines.push_back(" ...completed");
            continue;
        }
        lines.push_back(std::string("Entering ") + step + "...  ...completed");
    }
    return lines;
}

// The steps of other modules, as called on a cold start.
const std::vector<EP> kColdSteps = {
    EP::DisplayInit,      EP::SlaveLinkReset,     EP::RealtimeInit,       EP::UserIOInit,
    EP::CalibratInit,     EP::PolarInit,          EP::CloseCommandFiles,  EP::DataInitFlightState,
    EP::DataInitFields,   EP::ServicesInit,       EP::TwoseatInit,        EP::GmeterInit,
    EP::PointdbInit,      EP::GPSInit,            EP::SenstempInit,       EP::NavInitAirData,
    EP::NavInitAverages,  EP::Kv42calInit,        EP::ClubModeInit,       EP::CustomPageSetup,
    EP::RecorderSetup,    EP::PDAOutputReset,     EP::AlternatesSetup,    EP::DispInit,
    EP::USBStatusTexts,   EP::FLARMInit};
// Steps that only a cold start performs. warmSteps removes them from kColdSteps and keeps the
// order of what remains.
const std::vector<EP> kColdOnly = {EP::PolarInit,     EP::CloseCommandFiles, EP::DataInitFlightState,
                                   EP::DataInitFields, EP::PointdbInit,      EP::CustomPageSetup,
                                   EP::RecorderSetup};

std::vector<EP> warmSteps() {
    std::vector<EP> steps;
    for (EP step : kColdSteps)
        if (std::find(kColdOnly.begin(), kColdOnly.end(), step) == kColdOnly.end()) steps.push_back(step);
    return steps;
}

TEST_F(StartupTest, ColdStartLogsEveryStepAndCallsEveryModule) {
    setValue(&time_of_day, 0);
    EXPECT_TRUE(startupSequence());
    EXPECT_EQ(testHost.lines, expectedLog(true));
    EXPECT_EQ(recorder.order(), kColdSteps);
    for (const EntryCall& c : recorder.calls()) EXPECT_EQ(c.arg, 0);
    // At 75 ticks per second, 10:00:00 is 36000 × 75 = 2700000 ticks. The earlier set to 0 shows
    // that startup reads this value from the clock.
    EXPECT_EQ(time_of_day.value, 2700000);  // from the clock: 10:00:00
    EXPECT_EQ(clock_day.value, 13);
    EXPECT_EQ(clock_month.value, 6);
    EXPECT_EQ(clock_year.value, 94);
}

TEST_F(StartupTest, WarmBootSkipsTheColdStartWork) {
    startupSequence();
    sched_ColdStart_Init_Completed = true;
    testHost.lines.clear();
    recorder.clear();
    EXPECT_TRUE(startupSequence());
    EXPECT_EQ(testHost.lines, expectedLog(false));
    EXPECT_EQ(recorder.order(), warmSteps());
    for (const EntryCall& c : recorder.calls()) EXPECT_EQ(c.arg, 1);
}

TEST_F(StartupTest, DisplayShowsBannerAndProgress) {
    startupSequence();
    ASSERT_GE(screenWrites.size(), 4u);
    EXPECT_EQ(screenWrites[0], (ScreenWrite{0, 0, "   ZEVA KV42B    Initializing..."}));
    EXPECT_EQ(screenWrites[1], (ScreenWrite{4, 12, "    "}));
    EXPECT_EQ(screenWrites[2], (ScreenWrite{4, 0, "RTclock_ini...  "}));
    EXPECT_EQ(screenWrites[3], (ScreenWrite{4, 12, "Done"}));
    // 22 steps at three writes each, plus the banner, make 67.
    EXPECT_EQ(screenWrites.size(), 1 + 3 * std::size(kSteps));
    // data_init is step 6 counting from 0, so its name write is at 1 + 3 × 6 + 1 = 20. Being 9
    // characters long, the name is not cut.
    EXPECT_EQ(screenWrites[1 + 3 * 6 + 1], (ScreenWrite{4, 0, "data_init...  "}));
    EXPECT_EQ(screenWrites.back(), (ScreenWrite{4, 12, "Done"}));
}

TEST_F(StartupTest, NavInitAsksForAFreshStart) {
    startupSequence();
    recorder.clear();
    do_nav();
    // The first do_nav after startup must call ExternalVarioCheck with 1 and 0 before clearing the
    // task's per-cycle data.
    EXPECT_EQ(recorder.calls()[0], (EntryCall{EP::ExternalVarioCheck, 1, 0}));
    EXPECT_EQ(recorder.calls()[1].which, EP::TaskClearPerCycle);
}

// Passing nullptr as the new action only reads the current handler. Any handler other than the
// default or ignore counts as installed.
bool handlerInstalled(int signal) {
    struct sigaction current {};
    sigaction(signal, nullptr, &current);
    return current.sa_handler != SIG_DFL && current.sa_handler != SIG_IGN;
}

// A warm start installs no handlers. A cold start installs them for SIGINT and SIGTERM, and
// resetAllModules removes them again.
TEST_F(StartupTest, SignalHandlersOnColdStartOnly) {
    sched_ColdStart_Init_Completed = true;
    startupSequence();
    EXPECT_FALSE(handlerInstalled(SIGINT));
    sched_ColdStart_Init_Completed = false;
    startupSequence();
    EXPECT_TRUE(handlerInstalled(SIGINT));
    EXPECT_TRUE(handlerInstalled(SIGTERM));
    resetAllModules();
    EXPECT_FALSE(handlerInstalled(SIGINT));
}

TEST_F(StartupTest, ForceColdstartEndsTheProgram) {
    try {
        // The program's exit arrives here as a ProgramExit carrying status 1. The host log then
        // holds only the line naming that exit.
        sched_ForceColdstart();
    } catch (const ProgramExit& e) {
        EXPECT_EQ(e.status, 1);
    }
    EXPECT_EQ(testHost.lines, std::vector<std::string>{";sched_ForceColdstart: exit(1)"});
}

}  // namespace
