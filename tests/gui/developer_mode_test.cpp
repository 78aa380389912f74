// Developer mode: the start-up script, the log window, the display window's
// pixels and the Size menu.
#include <gtest/gtest.h>
#include <wx/menu.h>
#include <wx/uiaction.h>

#include "core/debuglog.h"
#include "display/dpyemu.h"
#include "gui_harness.h"
#include "shell/app.h"
#include "shell/display_window.h"
#include "shell/free_run.h"
#include "shell/log_window.h"
#include "shell/remote_control.h"
#include "shell/main_frame.h"
#include "simcmd/command_files.h"

namespace {

bool scriptsDone() { return !anyCommandFileOpen() && !modelessDialog; }

// Compares the window's pixels with the composite bitmap enlarged.
int differingPixels(const wxImage& shown, int scale) {
    int differing = 0;
    for (int y = 0; y < 160 * scale; ++y)
        for (int x = 0; x < 240 * scale; ++x) {
            const bool dark = dpy_pixelDark(x / scale, y / scale);
            const bool shownDark = shown.GetRed(x, y) < 128;
            differing += dark != shownDark;
        }
    return differing;
}

// The Size menu from the keyboard: Alt+S, then the item's digit. Without a
// window manager the frame is brought to the front by the program.
void chooseSize(int scale) {
    mainFrame->Raise();
    mainFrame->SetFocus();
    runFor(100);
    wxUIActionSimulator sim;
    sim.Char('s', wxMOD_ALT);
    runFor(200);
    sim.Char('0' + scale);
    const wxSize expected(240 * scale, 160 * scale);
    EXPECT_TRUE(runUntil([&] { return mainFrame->GetClientSize() == expected; }, 3000))
        << "scale " << scale << ": " << mainFrame->GetClientSize().x;
    runFor(100);
}

}  // namespace

TEST(DeveloperMode, StartupScriptRunsIntoTheLogWindow) {
    const std::string script = scratchFile("start.tst", "; first line\nT 1\nNOSUCH\n! done\n");
    startProgram({"-F" + script});
    ASSERT_TRUE(runUntil(scriptsDone));
    EXPECT_TRUE(hasLogLine("; ==== start of command file " + script + " ===="));
    EXPECT_TRUE(hasLogLine("T 1"));
    EXPECT_TRUE(hasLogLine("& Command Error: \"NOSUCH\""));
    EXPECT_TRUE(hasLogLine("! done"));
    EXPECT_TRUE(recordedBoxes().empty()) << recordedBoxes().front().title;
}

TEST(DeveloperMode, DisplayPixelsEqualTheCompositeBitmapAtScales1And3) {
    startProgram({"-D"});
    TLXWindow* display = mainFrame->displayWindow();
    // Tool windows stand beside the frame; at scale 3 some would cover it.
    for (wxWindow* tool : {(wxWindow*)mainFrame->freeRun(), (wxWindow*)mainFrame->remoteControl(),
                           (wxWindow*)mainFrame->commandDialog(), (wxWindow*)logWindow})
        tool->Hide();
    for (int scale : {1, 3}) {
        chooseSize(scale);
        EXPECT_EQ(mainFrame->GetClientSize(), wxSize(240 * scale, 160 * scale));
        EXPECT_TRUE(mainFrame->GetMenuBar()->IsChecked(100 + scale));
        const wxImage shown = screenImage(display);
        ASSERT_GE(shown.GetWidth(), 240 * scale);
        EXPECT_EQ(differingPixels(shown, scale), 0) << "scale " << scale;
    }
}

TEST(DeveloperMode, TheSizeMenuWorksFromTheKeyboard) {
    startProgram({"-D"});
    ASSERT_EQ(mainFrame->displayWindow()->scale(), 2) << "the initial scale of a 1280-pixel screen";
    EXPECT_TRUE(mainFrame->GetMenuBar()->IsChecked(KV42Main::ID_SIZE_2));
    chooseSize(3);
    EXPECT_TRUE(mainFrame->GetMenuBar()->IsChecked(KV42Main::ID_SIZE_3));
    EXPECT_FALSE(mainFrame->GetMenuBar()->IsChecked(KV42Main::ID_SIZE_2));
    EXPECT_EQ(mainFrame->displayWindow()->scale(), 3);
}

TEST(DeveloperMode, TheLogWindowKeepsTheNewerHalfWhenFull) {
    startProgram({"-D"});
    for (int i = 1; i <= 1001; ++i) logWindow->addLine(wxString::Format("line %d", i));
    ASSERT_EQ(logWindow->lines().size(), 501u);
    EXPECT_EQ(logWindow->lines().back(), "line 1001");
    EXPECT_EQ(logWindow->list()->GetItemCount(), 501);
    // Debug output arrives line by line, tabs expanded to columns of 8.
    XXXprintf("a\tb\n");
    EXPECT_EQ(logWindow->lines().back(), "a       b");
}
