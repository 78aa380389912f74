// The English competition narration played to its end in the desktop, as a
// visitor plays it: Continue at every pause, as fast as the program runs
// the script. At five moments of the prepared flight the display window
// must look as its golden picture in tests/gui/data (narration_NAME.png,
// written by a run with KV42_REBASELINE=1; KV42_GUI_SHOTS also keeps the
// whole screen).
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/image.h>

#include <cstdlib>
#include <map>
#include <string>

#include "gui_harness.h"
#include "shell/app.h"
#include "shell/display_window.h"
#include "shell/info_window.h"
#include "shell/main_frame.h"
#include "shell/startup_dialogs.h"
#include "simcmd/command_files.h"
#include "simcmd/execute.h"

namespace {

constexpr int kPassageTimeoutMs = 120000;  // the longest passage flies seven minutes of the flight

bool narrationWaits() {
    return scriptPaused && mainFrame && mainFrame->infoWindow() && mainFrame->infoWindow()->pausedShown();
}

bool narrationEnded() { return mainFrame && mainFrame->infoWindow() == nullptr && !anyCommandFileOpen(); }

// The first line of the passage the narration waits after.
std::string newestPassage(const InfoWindow& info) {
    const auto& lines = info.lines();
    for (size_t i = lines.size(); i-- > 0;)
        if (lines[i].startsPassage || i == 0) return lines[i].text.ToStdString(wxConvUTF8);
    return {};
}

int differingPixels(const wxImage& a, const wxImage& b) {
    if (a.GetSize() != b.GetSize()) return a.GetWidth() * a.GetHeight() + 1;
    int differing = 0;
    const unsigned char *p = a.GetData(), *q = b.GetData();
    for (int i = 0; i < a.GetWidth() * a.GetHeight() * 3; i += 3)
        if (p[i] != q[i] || p[i + 1] != q[i + 1] || p[i + 2] != q[i + 2]) ++differing;
    return differing;
}

void expectDisplayAsGolden(const std::string& moment) {
    saveScreenshot("narration_" + moment);
    const wxImage shown = screenImage(mainFrame->displayWindow());
    ASSERT_TRUE(shown.IsOk()) << moment;
    const std::string golden = guiTestData("narration_" + moment + ".png");
    const char* rebaseline = std::getenv("KV42_REBASELINE");
    if (rebaseline && std::string(rebaseline) == "1") {
        ASSERT_TRUE(shown.SaveFile(golden, wxBITMAP_TYPE_PNG)) << golden;
        return;
    }
    wxImage expected;
    ASSERT_TRUE(expected.LoadFile(golden, wxBITMAP_TYPE_PNG)) << golden;
    EXPECT_EQ(differingPixels(shown, expected), 0) << moment << ": the display differs from " << golden;
}

}  // namespace

TEST(DemoNarration, TheEnglishCompetitionNarrationFliesToItsEnd) {
    onModalDialog([](wxDialog* dialog) {
        if (dynamic_cast<ChooseLanguageDialog*>(dialog)) return (int)ChooseLanguageDialog::ID_ENGLISH;
        if (dynamic_cast<ChooseDemoModeDialog*>(dialog)) return (int)ChooseDemoModeDialog::ID_COMPETITION;
        if (dynamic_cast<BannerDialog*>(dialog)) return (int)BannerDialog::ID_NARRATION;
        return 0;
    });
    startProgram({});
    // The passages after which the display shows each moment, by their first line.
    const std::map<std::string, std::string> moments = {
        {"The first thermal", "climb"},
        {"Collision warning", "flarm"},
        {"Airspace warning", "airspace_warning"},
        {"The final glide figure is above zero now: the glider reaches the", "final_glide"},
        {"Then the KV42 confirms the finish; HELP clears the message.", "finish"},
    };
    std::map<std::string, int> seen;
    int pauses = 0;
    while (true) {
        ASSERT_TRUE(runUntil([] { return narrationWaits() || narrationEnded(); }, kPassageTimeoutMs))
            << "the narration neither paused nor ended after pause " << pauses;
        if (narrationEnded()) break;
        InfoWindow* info = mainFrame->infoWindow();
        const auto moment = moments.find(newestPassage(*info));
        if (moment != moments.end()) {
            ++seen[moment->second];
            expectDisplayAsGolden(moment->second);
        }
        ++pauses;
        // Every passage appends lines, so the next pause shows a different
        // set of lines (an erase in between leaves fewer).
        const size_t linesBefore = info->lines().size();
        clickButton(info->pauseButton());
        ASSERT_TRUE(runUntil(
            [&] { return narrationEnded() || !narrationWaits() || mainFrame->infoWindow()->lines().size() != linesBefore; }))
            << "Continue after pause " << pauses;
    }
    for (const auto& [line, name] : moments) EXPECT_EQ(seen[name], 1) << name;
    EXPECT_TRUE(recordedBoxes().empty()) << recordedBoxes().front().text;
}
