// The pilot's own files from the File menu: an IGC flight converted and
// replayed with the script controls, a site compiled from a CUP file (and an
// OpenAir file) and loaded; and the tool windows kept clear of a larger frame.
#include <gtest/gtest.h>
#include <wx/menu.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "core/navstruc.h"
#include "flight/datalogger.h"
#include "gui_harness.h"
#include "navdata/pointdb.h"
#include "shell/app.h"
#include "shell/command_dialogs.h"
#include "shell/free_run.h"
#include "shell/log_window.h"
#include "shell/main_frame.h"
#include "shell/pilot_files.h"
#include "shell/remote_control.h"
#include "simcmd/command_files.h"
#include "simcmd/execute.h"

namespace {

const std::string kSampleCup = std::string(KV42_SOURCE_DIR) + "/data/eifel.cup";
const std::string kSampleAirspace = std::string(KV42_SOURCE_DIR) + "/data/eifel_airspace.txt";
const std::string kRealData = std::string(KV42_SOURCE_DIR) + "/../shared/data/real";

void openFileMenuItem(int key) {
    mainFrame->Raise();
    mainFrame->SetFocus();
    runFor(100);
    ASSERT_TRUE(chooseMenuByKeys('f', key));
}

bool hasLogLineStarting(const std::string& start) {
    for (const std::string& l : logLines())
        if (l.compare(0, start.size(), start) == 0) return true;
    return false;
}

int pointsInSite() { return int(SiteInfo::indexCount()); }

}  // namespace

TEST(PilotFiles, ReplayIgcFlightFromTheFileMenu) {
    startProgram({"-D"});
    onFileDialog(guiTestData("short_flight.igc"));
    openFileMenuItem('i');
    const std::string script = pilotWorkFolder() + "/short_flight.tst";
    ASSERT_TRUE(runUntil([&] { return hasLogLine("; ==== start of command file " + script + " ===="); }, 8000));
    EXPECT_NE(modelessDialog, nullptr) << "the script controls are shown";
    // The replay runs to its end: the fixes reach the instrument.
    ASSERT_TRUE(runUntil([] { return !anyCommandFileOpen(); }, 30000));
    EXPECT_TRUE(hasLogLineStarting("G F " + pilotWorkFolder() + "/short_flight.nmea"));
    EXPECT_NE(GPSfixLat.value, BIG_AMNT);
    EXPECT_TRUE(recordedBoxes().empty()) << recordedBoxes().front().title << ": " << recordedBoxes().front().text;
}

TEST(PilotFiles, ReplayOfAFileThatIsNoFlightSaysWhy) {
    startProgram({"-D"});
    mainFrame->replayFlight(wxString::FromUTF8(scratchFile("notes.igc", "no flight here\n")));
    ASSERT_EQ(recordedBoxes().size(), 1u);
    EXPECT_EQ(recordedBoxes()[0].title, "Replay IGC Flight");
    EXPECT_EQ(modelessDialog, nullptr) << "no replay was started";
    mainFrame->replayFlight("/nonexistent/flight.igc");
    ASSERT_EQ(recordedBoxes().size(), 2u);
    EXPECT_NE(recordedBoxes()[1].text.find("/nonexistent/flight.igc"), std::string::npos);
}

TEST(PilotFiles, CompileSiteFromCupAndOpenAirThroughTheFileMenu) {
    startProgram({"-D"});
    onFileDialogs({kSampleCup, kSampleAirspace});
    openFileMenuItem('c');
    const std::string ndb = pilotWorkFolder() + "/eifel.ndb";
    ASSERT_TRUE(runUntil([&] { return hasLogLine("L " + ndb); }, 10000));
    EXPECT_TRUE(hasLogLine("P site_setup_page"));
    EXPECT_GT(pointsInSite(), 10);
    for (const RecordedBox& box : recordedBoxes())
        EXPECT_EQ(box.title, "Compile Site") << box.text;  // a report, no load error
    std::ifstream file(ndb);
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("\nA "), std::string::npos) << "the airspace was compiled in";
}

TEST(PilotFiles, CompileSiteWithoutAirspaceWhenTheSecondDialogIsCancelled) {
    startProgram({"-D"});
    onFileDialogs({kSampleCup, ""});
    openFileMenuItem('c');
    const std::string ndb = pilotWorkFolder() + "/eifel.ndb";
    ASSERT_TRUE(runUntil([&] { return hasLogLine("L " + ndb); }, 10000));
    std::ifstream file(ndb);
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.find("\nA "), std::string::npos) << "no airspace";
    EXPECT_GT(pointsInSite(), 10);
}

// A club's real waypoint file with a country's airspace, as a new user
// would try it: the compiled site loads into the site in use.
TEST(PilotFiles, RealClubSiteWithCountryAirspaceLoads) {
    const std::string cup = kRealData + "/cup/EC25_aachen_west-germany.cup";
    const std::string air = kRealData + "/openair/germany_2026-03_OA1.txt";
    if (!std::ifstream(cup) || !std::ifstream(air)) GTEST_SKIP() << "real data not found under " << kRealData;
    startProgram({"-D"});
    mainFrame->compileAndLoadSite(wxString::FromUTF8(cup), wxString::FromUTF8(air));
    EXPECT_TRUE(hasLogLine("L " + pilotWorkFolder() + "/EC25_aachen_west-germany.ndb"));
    // The loader may warn (its box), but the site is the compiled one.
    EXPECT_TRUE(SiteInfo::siteValid());
    EXPECT_GT(pointsInSite(), 100);
}

TEST(PilotFiles, CompileSiteReportsAMissingFile) {
    startProgram({"-D"});
    mainFrame->compileAndLoadSite("/nonexistent/club.cup", "");
    ASSERT_EQ(recordedBoxes().size(), 1u);
    EXPECT_EQ(recordedBoxes()[0].title, "Compile Site");
    EXPECT_FALSE(hasLogLine("P site_setup_page")) << "the site in use stays";
}

TEST(PilotFiles, TheNewItemsWaitWhileADemonstrationRuns) {
    startProgram({"-D"});
    demoScriptRunning = true;
    for (int id : {KV42Main::ID_REPLAY_IGC, KV42Main::ID_COMPILE_SITE}) {
        wxCommandEvent event(wxEVT_MENU, id);
        mainFrame->GetEventHandler()->ProcessEvent(event);  // no file dialog opens
    }
    runFor(50);
    EXPECT_TRUE(recordedBoxes().empty());
    demoScriptRunning = false;
}

TEST(PilotFiles, WorkFileStemsAreSafeForCommands) {
    EXPECT_EQ(workFileStem("/home/pilot/my flight (1).igc"), "my_flight__1_");
    EXPECT_EQ(workFileStem("EC25_aachen_west-germany.cup"), "EC25_aachen_west-germany");
    EXPECT_EQ(workFileStem("/x/.igc"), "_igc");
    EXPECT_EQ(pilotWorkFolder().find(' '), std::string::npos);
}

// Size x4 grows the frame; every shown tool window moves clear of it.
TEST(ToolWindowLayout, LargerDisplayMovesTheToolWindowsClear) {
    startProgram({"-D"});
    ASSERT_TRUE(mainFrame->GetMenuBar()->IsEnabled(KV42Main::ID_SIZE_4));
    wxCommandEvent event(wxEVT_MENU, KV42Main::ID_SIZE_4);
    mainFrame->GetEventHandler()->ProcessEvent(event);
    runFor(300);
    const wxRect frame = mainFrame->GetRect();
    EXPECT_GE(frame.GetWidth(), 240 * 4);
    for (wxWindow* tool : std::initializer_list<wxWindow*>{mainFrame->commandDialog(), mainFrame->remoteControl(),
                                                           mainFrame->freeRun(), logWindow}) {
        ASSERT_NE(tool, nullptr);
        ASSERT_TRUE(tool->IsShown()) << tool->GetLabel();
        EXPECT_FALSE(frame.Intersects(tool->GetRect())) << tool->GetLabel() << " overlaps the frame";
    }
    EXPECT_FALSE(mainFrame->remoteControl()->GetRect().Intersects(mainFrame->commandDialog()->GetRect()));
    saveScreenshot("size4_layout");
}

// The flight the recorder took during a replay, saved from the File menu:
// an IGC file with CRLF lines, its fixes and G record, and the datalogger
// page then shows the flight as saved.
TEST(PilotFiles, SaveFlightAsIgcWithoutAFlightSaysSo) {
    startProgram({"-D"});
    openFileMenuItem('f');
    ASSERT_EQ(recordedBoxes().size(), 1u);
    EXPECT_EQ(recordedBoxes()[0].title, "Save Flight as IGC");
    EXPECT_EQ(recordedBoxes()[0].text, "The flight recorder holds no flight.");
}

TEST(PilotFiles, SaveFlightAsIgcThroughTheFileMenu) {
    startProgram({"-D"});
    // A new file: an existing one would bring up the chooser's own replace question.
    const std::string saved = scratchFile("saved_flight.igc", "");
    std::remove(saved.c_str());
    mainFrame->replayFlight(wxString::FromUTF8(guiTestData("short_flight.igc")));
    ASSERT_TRUE(runUntil([] { return !anyCommandFileOpen(); }, 30000));
    ASSERT_TRUE(datalog_recorder().hasFlight()) << "the replay started the recorder";
    // The chooser offers "flight.igc" with the name before ".igc" selected:
    // what is typed replaces that part, as when a pilot types a name.
    onFileDialog(saved.substr(0, saved.size() - 4));
    wxCommandEvent save(wxEVT_MENU, KV42Main::ID_SAVE_IGC);
    mainFrame->GetEventHandler()->ProcessEvent(save);
    for (const RecordedBox& box : recordedBoxes()) ADD_FAILURE() << box.title << ": " << box.text;
    std::ifstream file(saved, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.compare(0, 1, "A"), 0) << text.substr(0, 80);
    EXPECT_NE(text.find("\r\nB"), std::string::npos) << "fixes on CRLF lines";
    EXPECT_NE(text.find("\r\nG"), std::string::npos) << "a security record";
    EXPECT_EQ(datalog_status.value, 2) << "shown as saved";
}
