// Scripts started at start-up: Pause, Resume and Cancel of the script
// control dialog, clicks on the display while a script runs, batch mode.
#include <gtest/gtest.h>

#include <string>

#include "gui_harness.h"
#include "shell/app.h"
#include "shell/command_dialogs.h"
#include "shell/display_window.h"
#include "shell/main_frame.h"
#include "simcmd/command_files.h"
#include "simcmd/execute.h"
#include "simcmd/interpreter.h"

namespace {

std::string longScript() {
    // One page command followed by 20000 comment lines, so the script stays open long enough for
    // pausing, resuming and cancelling to act on it.
    std::string lines = "P units_page\n";
    for (int i = 0; i < 20000; ++i) lines += "! line " + std::to_string(i) + "\n";
    return scratchFile("long.tst", lines);
}

}  // namespace

TEST(ScriptControlDialog, PauseResumeAndCancel) {
    startProgram({"-F" + longScript()});
    ASSERT_NE(modelessDialog, nullptr);
    saveScreenshot("script_control");
    // The same button id both pauses and resumes; its label switches to "&Resume" while the script
    // is paused.
    clickButtonById(modelessDialog, ScriptControl::ID_PAUSE);
    ASSERT_TRUE(scriptPaused);
    EXPECT_EQ(modelessDialog->FindWindow(ScriptControl::ID_PAUSE)->GetLabel(), "&Resume");
    const size_t linesWhenPaused = logLines().size();
    runFor(200);
    // The log grows by no line during the 200 ms pause.
    EXPECT_EQ(logLines().size(), linesWhenPaused) << "no script line runs while paused";

    // A click on a field while the script is open does nothing.
    const std::string before = logLines().back();
    int column = 0, row = 0;
    // Scans the 16 by 8 cell grid row by row for the first cell that has a cursor command.
    for (int r = 1; r <= 8 && !column; ++r)
        for (int c = 1; c <= 16 && !column; ++c)
            if (cursorCommandForCell(c, r)) column = c, row = r;
    ASSERT_NE(column, 0);
    const int scale = mainFrame->displayWindow()->scale();
    // A cell is 15 * scale pixels wide and 20 * scale pixels tall, and the click lands 5 pixels in
    // from its corner. At scale 2, column 3 row 2 gives (65, 45).
    clickAt(mainFrame->displayWindow(), wxPoint((column - 1) * 15 * scale + 5, (row - 1) * 20 * scale + 5));
    // The click logs nothing: the last log line is the same as before.
    EXPECT_EQ(logLines().back(), before);

    clickButtonById(modelessDialog, ScriptControl::ID_PAUSE);
    EXPECT_FALSE(scriptPaused);
    // More than 20 new lines prove that the script runs again after Resume.
    EXPECT_TRUE(runUntil([&] { return logLines().size() > linesWhenPaused + 20; }));

    clickButtonById(modelessDialog, ScriptControl::ID_CANCEL);
    EXPECT_TRUE(runUntil([] { return !anyCommandFileOpen() && modelessDialog == nullptr; }));
    EXPECT_FALSE(scriptPaused);
}

TEST(ScriptControlDialog, PauseThenCancelClosesTheScriptsAndEndsThePause) {
    startProgram({"-F" + longScript()});
    clickButtonById(modelessDialog, ScriptControl::ID_PAUSE);
    clickButtonById(modelessDialog, ScriptControl::ID_CANCEL);
    EXPECT_TRUE(runUntil([] { return !anyCommandFileOpen() && modelessDialog == nullptr; }));
    EXPECT_FALSE(scriptPaused);
    // Cancelling during a pause leaves neither the pause nor an abort request behind.
    EXPECT_FALSE(scriptAbortRequested);
}

TEST(ScriptControlDialog, AScriptThatCannotBeOpenedIsReportedAndItsDialogGoes) {
    startProgram({"-F/nonexistent/none.tst"});
    EXPECT_TRUE(runUntil([] { return modelessDialog == nullptr; }));
    // The open failure is written to the log as a line starting "& ", and the program goes on.
    EXPECT_TRUE(hasLogLine("& Could not open /nonexistent/none.tst"));
    ASSERT_NE(mainFrame, nullptr) << "the program keeps running";
}

TEST(BatchMode, TheProgramEndsAfterTheScript) {
    const std::string script = scratchFile("short.tst", "T 1\n");
    // With -B the program ends once the script has run, which shows as mainFrame becoming nullptr.
    startProgram({"-B", "-F" + script});
    EXPECT_TRUE(runUntil([] { return mainFrame == nullptr; }));
}
