// The menus: help topics from the compiled help files, the Oooops box, the
// navigation database loader with its path limit, the Wait menu.
#include <gtest/gtest.h>
#include <wx/html/helpctrl.h>
#include <wx/menu.h>

#include <string>

#include "gui_harness.h"
#include "shell/app.h"
#include "shell/help_viewer.h"
#include "shell/main_frame.h"
#include "simcmd/execute.h"

namespace {

// Sends the menu command straight to the frame's event handler, without the menu bar or real
// input, then gives the program 50 ms to react; chooseMenuByKeys is the route through the
// keyboard.
void chooseMenu(int id) {
    wxCommandEvent event(wxEVT_MENU, id);
    mainFrame->GetEventHandler()->ProcessEvent(event);
    runFor(50);
}

// The ten help topics, shared by the English and the German test.
const int kHelpTopics[] = {KV42Main::ID_HELP_OPERATE, KV42Main::ID_HELP_KV42, KV42Main::ID_HELP_VARIOMETER,
                           KV42Main::ID_HELP_DEMONSTRATION, KV42Main::ID_HELP_ZEVA, KV42Main::ID_HELP_BRAMLO,
                           KV42Main::ID_HELP_TEAM, KV42Main::ID_HELP_FEATURES, KV42Main::ID_HELP_DEALERS,
                           KV42Main::ID_HELP_ORDERING};

}  // namespace

// A topic missing from the help file would show the Oooops box, which the harness records, so an
// empty record after each topic means every keyword was found.
TEST(HelpMenu, EveryEnglishTopicIsInTheCompiledHelpFile) {
    startProgram({"-D"});
    for (int id : kHelpTopics) {
        chooseMenu(id);
        EXPECT_TRUE(recordedBoxes().empty()) << id << ": " << recordedBoxes().back().title;
    }
    wxHtmlHelpWindow* window = mainFrame->help()->controller()->GetHelpWindow();
    ASSERT_NE(window, nullptr) << "the help viewer opened";
    runFor(300);
    saveScreenshot("help_english");
}

TEST(HelpMenu, EveryGermanTopicIsInTheCompiledHelpFile) {
    // Answers the start-up dialogs by clicking 311 or 321 when the dialog holds such a button,
    // else 251; the session must then run in language 1, whose menu labels this test checks.
    onModalDialog([](wxDialog* dialog) { return dialog->FindWindow(311) ? 311 : dialog->FindWindow(321) ? 321 : 251; });
    startProgram({});
    ASSERT_EQ(language, 1);
    for (int id : kHelpTopics) {
        chooseMenu(id);
        EXPECT_TRUE(recordedBoxes().empty()) << id << ": " << recordedBoxes().back().title;
    }
    EXPECT_EQ(mainFrame->GetMenuBar()->GetLabel(KV42Main::ID_HELP_ZEVA), wxString::FromUTF8("Über &ZEVA"));
}

// hasKeyword looks a topic up in the loaded help file; reopening it from a path that does not
// exist makes the next topic show the Oooops box, the only box this test expects.
TEST(HelpMenu, AMissingKeywordShowsOoops) {
    startProgram({"-D"});
    EXPECT_FALSE(mainFrame->help()->hasKeyword("No such topic"));
    EXPECT_TRUE(mainFrame->help()->hasKeyword("About Bramlo & Associates"));
    // Without its help file the program says so for every topic.
    mainFrame->help()->open("/nonexistent/KV42demo.CHM");
    chooseMenu(KV42Main::ID_HELP_KV42);
    ASSERT_EQ(recordedBoxes().size(), 1u);
    EXPECT_EQ(recordedBoxes()[0].title, "Oooops");
    EXPECT_EQ(recordedBoxes()[0].text, "Sorry, help not found...");
}

// A slash and 195 letters make 196 characters, one over the limit: the box is titled with the
// limit, shows the path as its text, and the L command never reaches the log.
TEST(FileMenu, LoadDatabaseRefusesPathsOver195Characters) {
    startProgram({"-D"});
    const std::string path = "/" + std::string(195, 'x');
    mainFrame->loadDatabase(wxString::FromUTF8(path));
    ASSERT_EQ(recordedBoxes().size(), 1u);
    EXPECT_EQ(recordedBoxes()[0].title, "File name longer than 195 characters");
    EXPECT_EQ(recordedBoxes()[0].text, path);
    EXPECT_FALSE(hasLogLine("L " + path));
}

// Before loading, the site is cleared with these four logged commands; the scratch file is not a
// database, so a box may follow, and when it does its title must name the path.
TEST(FileMenu, LoadDatabaseClearsTheSiteThenLoads) {
    startProgram({"-D"});
    const std::string path = scratchFile("site.ndb", "not a database\n");
    mainFrame->loadDatabase(wxString::FromUTF8(path));
    for (const char* command : {":flight_NotSetup_mode 0", "P site_setup_page", "C siteEraseButton",
                                "! force screen update of site page"})
        EXPECT_TRUE(hasLogLine(command)) << command;
    // A file the loader refuses is reported in a box titled with its path.
    if (!recordedBoxes().empty()) {
        EXPECT_EQ(recordedBoxes().back().title, "Error(s) and Warning(s) in file " + path);
    }
    ASSERT_NE(mainFrame, nullptr);
}

// The real File menu from the keyboard, Alt+F then L; the harness types the path into the file
// chooser, and the L command in the log shows that the load ran.
TEST(FileMenu, LoadDatabaseThroughTheFileMenu) {
    startProgram({"-D"});
    const std::string path = std::string(KV42_SOURCE_DIR) + "/data/EIFEL.NDB";
    onFileDialog(path);
    mainFrame->Raise();
    mainFrame->SetFocus();
    runFor(100);
    ASSERT_TRUE(chooseMenuByKeys('f', 'l'));
    EXPECT_TRUE(runUntil([&] { return hasLogLine("L " + path); }, 5000));
    EXPECT_TRUE(hasLogLine("P site_setup_page"));
    EXPECT_TRUE(recordedBoxes().empty()) << recordedBoxes().front().title << ": " << recordedBoxes().front().text;
    saveScreenshot("database_loaded");
}

// While demoScriptRunning is set, the Load command must open no file dialog and show no box; the
// flag is cleared again afterwards.
TEST(FileMenu, LoadDatabaseIsIgnoredWhileADemonstrationRuns) {
    startProgram({"-D"});
    demoScriptRunning = true;
    chooseMenu(KV42Main::ID_LOAD_NDB);  // no file dialog opens
    EXPECT_TRUE(recordedBoxes().empty());
    demoScriptRunning = false;
}

// The two Wait items behave as radio items bound to waitsDisabled; the test hook answers with a
// box titled Test Hook.
TEST(WaitMenu, DisableAndEnableFollowTheFlag) {
    startProgram({"-D"});
    wxMenuBar* bar = mainFrame->GetMenuBar();
    EXPECT_TRUE(bar->IsChecked(KV42Main::ID_WAIT_ENABLE));
    chooseMenu(KV42Main::ID_WAIT_DISABLE);
    EXPECT_TRUE(waitsDisabled);
    EXPECT_TRUE(bar->IsChecked(KV42Main::ID_WAIT_DISABLE));
    EXPECT_FALSE(bar->IsChecked(KV42Main::ID_WAIT_ENABLE));
    chooseMenu(KV42Main::ID_WAIT_ENABLE);
    EXPECT_FALSE(waitsDisabled);
    chooseMenu(KV42Main::ID_TEST_HOOK);
    ASSERT_EQ(recordedBoxes().size(), 1u);
    EXPECT_EQ(recordedBoxes()[0].title, "Test Hook");
}

// languageSelect picks one of its strings by index, so 1 gives the second string with no box; 2
// counts as unknown here, showing an error box and returning the first string.
TEST(Languages, AnUnknownLanguageShowsItsBoxAndGivesEnglish) {
    startProgram({"-D"});
    EXPECT_EQ(languageSelect(1, "English", "Deutsch", "Français/FRENCH"), "Deutsch");
    EXPECT_TRUE(recordedBoxes().empty());
    EXPECT_EQ(languageSelect(2, "English", "Deutsch", "Français/FRENCH"), "English");
    ASSERT_EQ(recordedBoxes().size(), 1u);
    EXPECT_EQ(recordedBoxes()[0].title, "Error in languageSelect");
    EXPECT_EQ(recordedBoxes()[0].text, "Unknown Language");
}
