// ExecuteCommand (one instrument cycle after a successful command, three
// debug lines after a failed one), the idle step and the switches.
#include <algorithm>
#include <string>
#include <vector>

#include "core/entry_points.h"
#include "display/dpyemu.h"
#include "entry_recorder.h"
#include "simcmd/command_files.h"
#include "simcmd/execute.h"
#include "simcmd/switches.h"
#include "simcmd_test_support.h"

namespace {

class RefreshCountingHost : public TestHost {
public:
    // Counts refreshDisplay calls, so a test can see whether a cycle refreshed the display window.
    int refreshes = 0;
    void refreshDisplay() override { ++refreshes; }
};

class ExecuteTest : public SimcmdTest {
protected:
    RefreshCountingHost host;
    void SetUp() override {
        SimcmdTest::SetUp();
        // Installs the counting host after the base setup, so these tests read host.lines and
        // host.refreshes.
        setHost(&host);
    }
};

// Steps that one cycle runs exactly once each: the buttons first, the display refresh later, and
// the deferred dumps last.
const EntryPoint kCycleSteps[] = {EntryPoint::HandleButtons, EntryPoint::RefreshDisplay,
                                  EntryPoint::DeferredDumps};

TEST_F(ExecuteTest, ASuccessfulCommandRunsOneCycle) {
    EntryRecorder recorder;
    EXPECT_EQ(ExecuteCommand("! comment", false), nullptr);
    std::vector<EntryPoint> order = recorder.order();
    ASSERT_FALSE(order.empty());
    EXPECT_EQ(order.front(), EntryPoint::HandleButtons);
    // The refresh comes just before the deferred dumps, which close the cycle.
    EXPECT_EQ(order[order.size() - 2], EntryPoint::RefreshDisplay);
    EXPECT_EQ(order.back(), EntryPoint::DeferredDumps);
    for (EntryPoint step : kCycleSteps) EXPECT_EQ(recorder.count(step), 1);
    EXPECT_EQ(recorder.count(EntryPoint::VarioStep), 1);  // do_nav ran in between
    EXPECT_EQ(host.lines, (std::vector<std::string>{"! comment"}));
}

TEST_F(ExecuteTest, AFailedCommandWritesThreeLinesAndRunsNoCycle) {
    EntryRecorder recorder;
    const char* error = ExecuteCommand("T -1", true);
    ASSERT_NE(error, nullptr);
    EXPECT_STREQ(error, "Time can not run backwards.");
    EXPECT_TRUE(recorder.calls().empty());
    // With echo on, the command line appears twice before the quoted command and the error text,
    // and the failed command runs no entry point at all.
    EXPECT_EQ(host.lines, (std::vector<std::string>{"T -1", "T -1", "& Command Error: \"T -1\"",
                                                    "& Error Text: Time can not run backwards."}));
    host.lines.clear();
    ExecuteCommand("T -1", false);  // without echo the line is not repeated
    // Without echo, the three lines are the command, the quoted command and the error text.
    EXPECT_EQ(host.lines.size(), 3u);
}

TEST_F(ExecuteTest, ErrorLinesOfLongCommandsKeepTheirLineEnds) {
    std::string line(200, 'x');
    ExecuteCommand(line.c_str(), false);
    ASSERT_GE(host.lines.size(), 3u);
    // A 200-character command is logged cut to 198 characters and quoted cut to 178, so each error
    // line still comes out as a line of its own. The error text is the general help's first line
    // because x is no command.
    EXPECT_EQ(host.lines[0], std::string(198, 'x'));
    EXPECT_EQ(host.lines[1], "& Command Error: \"" + std::string(178, 'x') + "\"");
    EXPECT_EQ(host.lines[2], "& Error Text: ?       - this help");
}

// The window is refreshed only when refresh is enabled, updates are on and the display is dirty;
// each of the other cases turns one of the three off.
TEST_F(ExecuteTest, TheDisplayWindowIsRefreshedOnlyWhenAllowedAndChanged) {
    struct Case {
        bool refreshEnabled, updatesOn, dirty;
        int refreshes;
    } cases[] = {
        {true, true, true, 1}, {false, true, true, 0}, {true, false, true, 0}, {true, true, false, 0},
    };
    EntryRecorder recorder;  // keeps the display steps from clearing the flag
    for (const Case& c : cases) {
        host.refreshes = 0;
        displayRefreshEnabled = c.refreshEnabled;
        displayUpdatesOn = c.updatesOn;
        displayDirty = c.dirty;
        // Z succeeds and does nothing, so it runs a cycle without touching the three flags.
        ExecuteCommand("Z", false);
        EXPECT_EQ(host.refreshes, c.refreshes)
            << c.refreshEnabled << c.updatesOn << c.dirty;
    }
    displayRefreshEnabled = displayUpdatesOn = displayDirty = true;
    host.refreshes = 0;
    ExecuteCommand("xyz", false);  // a failed command refreshes nothing
    EXPECT_EQ(host.refreshes, 0);
}

int scriptDialogsDestroyed = 0;
int demoEnds = 0;
// The first action counts script dialogs destroyed, the second counts demonstration ends.
const IdleActions kActions = {[] { ++scriptDialogsDestroyed; }, [] { ++demoEnds; }};

class IdleTest : public ExecuteTest {
protected:
    void SetUp() override {
        ExecuteTest::SetUp();
        scriptDialogsDestroyed = demoEnds = 0;
        writeFile("two.tst", "! one\n! two\n");
        // Every idle test starts with a two-line script already open.
        openCommandFile(path("two.tst").c_str());
    }
};

TEST_F(IdleTest, OneLinePerStepThenIdle) {
    // Each step runs one script line, and displayRefreshEnabled stays off while lines run. The
    // step that finds no line left turns it back on, calls the first action once and returns Idle.
    EXPECT_EQ(idleStep(&kActions), IdleResult::LineRun);
    EXPECT_EQ(idleStep(&kActions), IdleResult::LineRun);
    EXPECT_FALSE(displayRefreshEnabled);
    EXPECT_EQ(idleStep(&kActions), IdleResult::Idle);
    EXPECT_TRUE(displayRefreshEnabled);
    EXPECT_EQ(scriptDialogsDestroyed, 1);
    EXPECT_EQ(demoEnds, 0);
    EXPECT_TRUE(host.hasLine("! one"));
    EXPECT_TRUE(host.hasLine("! two"));
}

TEST_F(IdleTest, PauseAndAbort) {
    scriptPaused = true;
    EXPECT_EQ(idleStep(&kActions), IdleResult::Paused);
    EXPECT_FALSE(host.hasLine("! one"));
    scriptAbortRequested = true;  // abort wins over pause
    // Abort closes every command file and clears both the pause flag and the abort flag.
    EXPECT_EQ(idleStep(&kActions), IdleResult::Idle);
    EXPECT_FALSE(anyCommandFileOpen());
    EXPECT_FALSE(scriptPaused);
    EXPECT_FALSE(scriptAbortRequested);
    EXPECT_FALSE(host.hasLine("! one"));
    EXPECT_EQ(scriptDialogsDestroyed, 2);  // once for the abort, once with no line left
}

TEST_F(IdleTest, TheEndOfADemonstrationSwitchesTheDisplayBackOn) {
    demoScriptRunning = true;
    run("D F");
    // D F turns display updates off. Running the script out ends the demonstration, which clears
    // demoScriptRunning and switches the display back on with a DN command.
    while (idleStep(&kActions) == IdleResult::LineRun) {}
    EXPECT_EQ(demoEnds, 1);
    EXPECT_FALSE(demoScriptRunning);
    EXPECT_TRUE(displayUpdatesOn);
    EXPECT_TRUE(host.hasLine("DN"));  // a success is always echoed
    idleStep(&kActions);
    EXPECT_EQ(demoEnds, 1);  // only once
}

TEST_F(IdleTest, BatchModeEndsWhenNoScriptIsLeft) {
    batchMode = true;
    EXPECT_EQ(idleStep(&kActions), IdleResult::LineRun);
    EXPECT_EQ(idleStep(&kActions), IdleResult::LineRun);
    // In batch mode, the step that finds no script left returns BatchEnd instead of Idle.
    EXPECT_EQ(idleStep(&kActions), IdleResult::BatchEnd);
}

// B sets batch and skipWaits, z sets only skipWaits, and d sets developer. F, f and S take a
// glued-on script name and also set developer; a name given separately after F leaves scriptName
// empty and lands in otherArguments. L takes a glued log name, an unknown letter such as Q is
// dropped, and anything that is not a single-dash letter is passed on.
TEST(SwitchesTest, LettersInEitherCaseWithTheValueGluedOn) {
    struct Case {
        std::vector<const char*> args;
        bool batch, skipWaits, developer, hasScript;
        std::string script;
        bool hasLog;
        std::string log;
        std::vector<std::string> others;
    } cases[] = {
        {{"-B"}, true, true, false, false, "", false, "", {}},
        {{"-z"}, false, true, false, false, "", false, "", {}},
        {{"-d"}, false, false, true, false, "", false, "", {}},
        {{"-Fscript.tst"}, false, false, true, true, "script.tst", false, "", {}},
        {{"-fscript.tst"}, false, false, true, true, "script.tst", false, "", {}},
        {{"-Sdemo.tst"}, false, false, true, true, "demo.tst", false, "", {}},
        {{"-F", "script.tst"}, false, false, true, true, "", false, "", {"script.tst"}},
        {{"-Lrun.log", "-Q", "plain"}, false, false, false, false, "", true, "run.log", {"plain"}},
        {{"--png", "x.png", "-", "-B"}, true, true, false, false, "", false, "", {"--png", "x.png", "-"}},
    };
    for (const Case& c : cases) {
        std::vector<const char*> argv{"kv42"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        CommandLineSwitches s = parseSwitches(int(argv.size()), argv.data());
        std::string what = c.args[0];
        EXPECT_EQ(s.batch, c.batch) << what;
        EXPECT_EQ(s.skipWaits, c.skipWaits) << what;
        EXPECT_EQ(s.developer, c.developer) << what;
        EXPECT_EQ(s.hasScript, c.hasScript) << what;
        EXPECT_EQ(s.scriptName, c.script) << what;
        EXPECT_EQ(s.hasLogFile, c.hasLog) << what;
        EXPECT_EQ(s.logFileName, c.log) << what;
        EXPECT_EQ(s.otherArguments, c.others) << what;
    }
}

TEST_F(ExecuteTest, ApplyingSwitchesSetsFlagsAndOpensTheLog) {
    std::string logArg = "-L" + path("run.log");
    const char* argv[] = {"kv42", "-B", "-D", logArg.c_str()};
    // B sets batchMode and waitsDisabled, D sets debugMode, and L opens the log file.
    applySwitches(parseSwitches(4, argv));
    EXPECT_TRUE(batchMode);
    EXPECT_TRUE(waitsDisabled);
    EXPECT_TRUE(debugMode);
    EXPECT_TRUE(logFileOpen());
    std::string bad = "-L" + path("no/dir/run.log");
    const char* badArgv[] = {"kv42", bad.c_str()};
    // A log that cannot be opened is reported and leaves no log file open.
    applySwitches(parseSwitches(2, badArgv));
    EXPECT_FALSE(logFileOpen());
    EXPECT_TRUE(host.hasLine("& Could not open log file " + path("no/dir/run.log")));
}

}  // namespace
