// Normal mode: the language, instrument and banner dialogs answered with
// real clicks, the narration with its Info window, the experiment, Exit.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/menu.h>

#include "display/dpyemu.h"
#include "display/pages.h"
#include "gui_harness.h"
#include "shell/app.h"
#include "shell/info_window.h"
#include "shell/main_frame.h"
#include "shell/remote_control.h"
#include "shell/startup_dialogs.h"
#include "simcmd/command_files.h"
#include "simcmd/execute.h"

namespace {

// Answers the three start-up dialogs with the given buttons.
void answerStartupDialogs(int languageButton, int modeButton, int bannerButton) {
    onModalDialog([=](wxDialog* dialog) {
        // Each start-up dialog type is answered with its own button id; any other modal dialog
        // gets 0.
        if (dynamic_cast<ChooseLanguageDialog*>(dialog)) return languageButton;
        if (dynamic_cast<ChooseDemoModeDialog*>(dialog)) return modeButton;
        if (dynamic_cast<BannerDialog*>(dialog)) return bannerButton;
        return 0;
    });
}

bool narrationWaits() {
    // True only when the script is paused and the info window shows its paused state. The null
    // checks cover the time before the frame or its info window exist.
    return scriptPaused && mainFrame && mainFrame->infoWindow() && mainFrame->infoWindow()->pausedShown();
}

}  // namespace

TEST(NormalMode, NarrationPlaysInTheInfoWindowUntilExperiment) {
    answerStartupDialogs(ChooseLanguageDialog::ID_ENGLISH, ChooseDemoModeDialog::ID_COMPETITION,
                         BannerDialog::ID_NARRATION);
    startProgram({});
    // English and Competition show here as language 0 and demoMode 0; the German club test checks
    // 1 for both.
    EXPECT_EQ(language, 0);
    EXPECT_EQ(demoMode, 0);
    // Normal mode has no log window, no Wait or Test menu, and no Run Script item.
    EXPECT_EQ(logWindow, nullptr);
    EXPECT_EQ(mainFrame->GetMenuBar()->FindMenu("&Wait"), wxNOT_FOUND);
    EXPECT_EQ(mainFrame->GetMenuBar()->FindMenu("&Test"), wxNOT_FOUND);
    EXPECT_EQ(mainFrame->GetMenuBar()->FindItem(KV42Main::ID_RUN_SCRIPT), nullptr);
    EXPECT_TRUE(demoScriptRunning);

    // An assertion, because every later step needs the narration to be waiting in its info window.
    ASSERT_TRUE(runUntil(narrationWaits));
    EXPECT_EQ(currentPage(), findPageByName("cruise_page")) << "the experiment set-up ran first";
    EXPECT_FALSE(displayDirty) << "the display window shows the page";
    InfoWindow* info = mainFrame->infoWindow();
    ASSERT_FALSE(info->lines().empty());
    EXPECT_EQ(info->lines().front().text, "Welcome to the KV42");
    EXPECT_EQ(info->pauseButton()->GetLabel(), "Continue");
    saveScreenshot("narration_first_pause");

    // Continue: the next passage greys the read one and gets the finger.
    const size_t firstPassage = info->lines().size();
    clickButton(info->pauseButton());
    // Waits for the narration to pause again with more lines than the first passage had, which
    // proves a new passage was shown.
    ASSERT_TRUE(runUntil([&] { return narrationWaits() && info->lines().size() > firstPassage; }));
    for (size_t i = 0; i < firstPassage; ++i) EXPECT_TRUE(info->lines()[i].greyed) << i;
    EXPECT_TRUE(info->lines()[firstPassage].startsPassage);
    EXPECT_FALSE(info->lines()[firstPassage].greyed);
    EXPECT_TRUE(info->fingerShown());
    saveScreenshot("narration_second_pause");

    // Experiment: the narration ends, the experiment set-up runs, the
    // remote control appears beside the display.
    EXPECT_FALSE(mainFrame->GetMenuBar()->IsEnabled(KV42Main::ID_SIZE_1));
    clickButton(info->experimentButton());
    // The info window is closed when the narration ends, so infoWindow() returns nullptr.
    ASSERT_TRUE(runUntil([] { return mainFrame->infoWindow() == nullptr && !demoScriptRunning; }));
    EXPECT_FALSE(scriptPaused);
    EXPECT_FALSE(anyCommandFileOpen());
    EXPECT_TRUE(mainFrame->remoteControl()->IsShown());
    EXPECT_TRUE(mainFrame->GetMenuBar()->IsEnabled(KV42Main::ID_SIZE_1));
    saveScreenshot("experiment");
}

TEST(NormalMode, GermanClubNarrationUsesItsOwnScript) {
    answerStartupDialogs(ChooseLanguageDialog::ID_DEUTSCH, ChooseDemoModeDialog::ID_CLUB, BannerDialog::ID_NARRATION);
    startProgram({});
    EXPECT_EQ(language, 1);
    EXPECT_EQ(demoMode, 1);
    // The last menu's label "&Hilfe" shows that the menus were built in German.
    EXPECT_EQ(mainFrame->GetMenuBar()->GetMenuLabel(mainFrame->GetMenuBar()->GetMenuCount() - 1), "&Hilfe");
    ASSERT_TRUE(runUntil(narrationWaits));
    EXPECT_EQ(mainFrame->infoWindow()->GetTitle(), "KV42 Demonstration");
    // FromUTF8 is used because the expected line contains a non-ASCII character.
    EXPECT_EQ(mainFrame->infoWindow()->lines().front().text, wxString::FromUTF8("Willkommen zum KV42 als Club-Gerät"));
    saveScreenshot("narration_german");
    // The Wait menu is absent in normal mode; the narration's own pauses hold.
    runFor(200);
    // After 200 ms the script is still paused, since nothing but the info window's buttons resumes
    // it.
    EXPECT_TRUE(scriptPaused);
}

TEST(NormalMode, BannerExitEndsTheProgram) {
    answerStartupDialogs(ChooseLanguageDialog::ID_ENGLISH, ChooseDemoModeDialog::ID_COMPETITION, BannerDialog::ID_EXIT);
    startProgram({});
    // Exit closes the main frame, and the program sets mainFrame to nullptr.
    EXPECT_TRUE(runUntil([] { return mainFrame == nullptr; }));
}

TEST(NormalMode, BannerExperimentStartsTheExperimentScript) {
    answerStartupDialogs(ChooseLanguageDialog::ID_ENGLISH, ChooseDemoModeDialog::ID_COMPETITION,
                         BannerDialog::ID_EXPERIMENT);
    startProgram({});
    // The experiment script runs to its end without any narration window.
    ASSERT_TRUE(runUntil([] { return !demoScriptRunning; }));
    EXPECT_EQ(mainFrame->infoWindow(), nullptr);
    EXPECT_TRUE(mainFrame->remoteControl()->IsShown());
    EXPECT_TRUE(mainFrame->GetMenuBar()->IsEnabled(KV42Main::ID_SIZE_2));
}
