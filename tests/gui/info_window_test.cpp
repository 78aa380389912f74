// The narration commands and the Info window: creation, greying after a
// pause, the finger, relayout when the panel is full, the line limit.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/stattext.h>

#include <string>

#include "gui_harness.h"
#include "shell/app.h"
#include "shell/info_window.h"
#include "shell/main_frame.h"
#include "simcmd/execute.h"

namespace {

// Each test starts its own session in developer mode (-D), so no start-up dialogs need answering;
// run executes one command as a script line would, and the tests read a null result as success.
class Narration : public ::testing::Test {
protected:
    void SetUp() override { startProgram({"-D"}); }
    static const char* run(const std::string& command) { return ExecuteCommand(command.c_str(), true); }
    static InfoWindow* info() { return mainFrame->infoWindow(); }
};

}  // namespace

// Before AC there is no Info window, so every narration command here must succeed while creating
// nothing, and AW must not set scriptPaused; AX alone answers with text, checked to begin with its
// heading through rfind at position 0.
TEST_F(Narration, CommandsWithoutAWindowSucceedAndDoNothing) {
    for (const char* command : {"AA text", "AT title", "AE", "AR", "AW"}) {
        EXPECT_EQ(run(command), nullptr) << command;
        EXPECT_EQ(info(), nullptr) << command;
    }
    EXPECT_FALSE(scriptPaused);
    const char* help = run("AX");
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(std::string(help).rfind("Information Window Script Commands\n", 0), 0u);
}

// The window stands 30 pixels right of the frame's last column and level with its top: a frame
// whose rectangle ends at x 479 puts it at x 510.
TEST_F(Narration, CreateOnceRightOfTheFrame) {
    EXPECT_EQ(run("AC"), nullptr);
    ASSERT_NE(info(), nullptr);
    EXPECT_EQ(info()->GetTitle(), "KV42 Infowindow");
    EXPECT_EQ(info()->GetPosition().x, mainFrame->GetRect().GetRight() + 1 + 30);
    EXPECT_EQ(info()->GetPosition().y, mainFrame->GetPosition().y);
    InfoWindow* first = info();
    // A second AC, in lower case and with another title, keeps the same window and its first
    // title.
    EXPECT_EQ(run("ac Another title"), nullptr);
    EXPECT_EQ(info(), first);
    EXPECT_EQ(info()->GetTitle(), "KV42 Infowindow");
    EXPECT_EQ(run("AR"), nullptr);
    EXPECT_EQ(info(), nullptr);
}

// The pause button's label follows the state: Pause while the script runs, Continue while an AW
// wait holds it.
TEST_F(Narration, PauseContinueGreysTheReadPassage) {
    run("AC Tour");
    run("AT Title & more");
    run("AA first line");
    EXPECT_EQ(info()->lines()[0].text, "Title & more");
    EXPECT_TRUE(info()->lines()[0].bold);
    EXPECT_EQ(info()->pauseButton()->GetLabel(), "Pause");
    run("AW");
    EXPECT_TRUE(scriptPaused);
    EXPECT_TRUE(info()->pausedShown());
    EXPECT_EQ(info()->pauseButton()->GetLabel(), "Continue");
    saveScreenshot("info_paused");

    clickButton(info()->pauseButton());
    EXPECT_FALSE(scriptPaused);
    EXPECT_EQ(info()->pauseButton()->GetLabel(), "Pause");
    // After Continue the next passage greys every line read before it; its first line starts a
    // passage and gets the finger.
    run("AA second passage");
    ASSERT_EQ(info()->lines().size(), 3u);
    EXPECT_TRUE(info()->lines()[0].greyed);
    EXPECT_TRUE(info()->lines()[1].greyed);
    EXPECT_FALSE(info()->lines()[2].greyed);
    EXPECT_TRUE(info()->lines()[2].startsPassage);
    ASSERT_TRUE(info()->fingerShown());
    // The finger's icon pushes the line with the finger right by iconSize plus 10, while other
    // lines start 5 pixels in.
    EXPECT_EQ(info()->controls()[2].label->GetPosition().x, info()->iconSize() + 10);
    EXPECT_EQ(info()->controls()[0].label->GetPosition().x, 5);

    // Pause from the window while nothing waits, and again to go on.
    clickButton(info()->pauseButton());
    EXPECT_TRUE(scriptPaused);
    clickButton(info()->pauseButton());
    EXPECT_FALSE(scriptPaused);

    // AE empties both the lines and their controls and hides the finger, but keeps the window.
    run("AE");
    EXPECT_TRUE(info()->lines().empty());
    EXPECT_TRUE(info()->controls().empty());
    EXPECT_FALSE(info()->fingerShown());
}

// waitsDisabled is set directly, as the Wait menu would; AZ then clears it, also pauses, and moves
// the menu check to Enable.
TEST_F(Narration, WaitsAreSkippedWhenDisabledAndAZEnablesThem) {
    run("AC");
    waitsDisabled = true;
    run("AA line");
    run("AW");
    EXPECT_FALSE(scriptPaused);
    run("AZ");
    EXPECT_FALSE(waitsDisabled);
    EXPECT_TRUE(scriptPaused);
    EXPECT_TRUE(mainFrame->GetMenuBar()->IsChecked(KV42Main::ID_WAIT_ENABLE));
    EXPECT_FALSE(mainFrame->GetMenuBar()->IsChecked(KV42Main::ID_WAIT_DISABLE));
}

// Forty lines overflow the text panel: the oldest controls are dropped, so the first shown line
// index is above 0, and the newest line's y stays within the panel's client height.
TEST_F(Narration, AFullPanelStartsOverWithTheNewerHalf) {
    run("AC");
    for (int i = 0; i < 40; ++i) run("AA line " + std::to_string(i));
    const auto& controls = info()->controls();
    ASSERT_FALSE(controls.empty());
    EXPECT_GT(controls.front().line, 0) << "the oldest lines scrolled away";
    EXPECT_EQ(controls.back().line, 39);
    const int panelHeight = info()->textPanel()->GetClientSize().y;
    EXPECT_LE(controls.back().y, panelHeight) << "the newest line is in view";
    saveScreenshot("info_full");
}

// Two hundred lines pass InfoWindow::MaxLines: the store keeps the newest, and the last control
// still points at the last stored line.
TEST_F(Narration, BeyondTheLineLimitTheOldestLinesGo) {
    run("AC");
    for (int i = 0; i < 200; ++i) EXPECT_EQ(run("AA line " + std::to_string(i)), nullptr);
    EXPECT_LE(int(info()->lines().size()), InfoWindow::MaxLines);
    EXPECT_EQ(info()->lines().back().text, "line 199");
    EXPECT_EQ(info()->controls().back().line, int(info()->lines().size()) - 1);
    ASSERT_NE(mainFrame, nullptr) << "the program keeps running";
}
