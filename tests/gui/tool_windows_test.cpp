// The remote control, the command entry dialog, clicks on the display and
// the free-run dialog, worked with real mouse and keyboard input.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/scrolbar.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <string>

#include "display/pages.h"
#include "gui_harness.h"
#include "shell/app.h"
#include "shell/command_dialogs.h"
#include "shell/display_window.h"
#include "shell/free_run.h"
#include "shell/log_window.h"
#include "shell/main_frame.h"
#include "shell/remote_control.h"
#include "core/navstruc.h"
#include "display/page_commands.h"
#include "simcmd/interpreter.h"

namespace {

int count(const std::string& line) {
    // Counts log lines that equal the given line exactly, not lines that merely contain it.
    const auto lines = logLines();
    return int(std::count(lines.begin(), lines.end(), line));
}

class ToolWindows : public ::testing::Test {
protected:
    // Each test starts the program with -D, in which the log window exists, unlike the normal-mode
    // start.
    void SetUp() override {
        startProgram({"-D"});
        ASSERT_NE(mainFrame, nullptr);
        ASSERT_NE(logWindow, nullptr);
    }
    KV42RCU* remote() { return mainFrame->remoteControl(); }
    // static_cast relies on the child with that id being a wxButton.
    wxButton* remoteButton(int id) { return static_cast<wxButton*>(remote()->FindWindow(id)); }
    // The centre of a screen cell (column 1..16, row 1..8) in the display window.
    wxPoint cellCentre(int column, int row) {
        const int scale = mainFrame->displayWindow()->scale();
        // A cell is 15 * scale wide and 20 * scale tall, and the point is its middle. At scale 2,
        // column 1 row 1 gives (14, 20).
        return wxPoint((column - 1) * 15 * scale + 7 * scale, (row - 1) * 20 * scale + 10 * scale);
    }
};

}  // namespace

TEST_F(ToolWindows, RemoteControlButtonsSendTheirCommands) {
    // Page moves are logged in their replayable form, by page name.
    const int page = currentPage();
    clickButton(remoteButton(KV42RCU::ID_PAGE_PLUS));
    EXPECT_NE(currentPage(), page) << "the instrument moved to the next page";
    // Page moves are logged as "P " followed by the page's name, not as a button command.
    EXPECT_EQ(logLines().back(), std::string("P ") + pageNameAt(currentPage()));
    clickButton(remoteButton(KV42RCU::ID_PAGE_MINUS));
    EXPECT_EQ(currentPage(), page);
    EXPECT_EQ(logLines().back(), std::string("P ") + pageNameAt(page));

    clickButton(remoteButton(KV42RCU::ID_VALUE_PLUS5));
    clickButton(remoteButton(KV42RCU::ID_VALUE_PLUS5));
    EXPECT_EQ(count("v+5"), 2);
    for (int id : {KV42RCU::ID_VALUE_PLUS1, KV42RCU::ID_VALUE_MINUS1, KV42RCU::ID_VALUE_MINUS5,
                   KV42RCU::ID_CURSOR_PLUS, KV42RCU::ID_CURSOR_MINUS, KV42RCU::ID_ENTER})
        clickButton(remoteButton(id));
    // Each of the remaining buttons logs its own command exactly once.
    for (const char* command : {"v+1", "v-1", "v-5", "c+1", "c-1", "bue"}) EXPECT_EQ(count(command), 1) << command;
}

TEST_F(ToolWindows, HelpButtonHoldsAndReleasesTheInstrumentsHelp) {
    wxButton* help = remoteButton(KV42RCU::ID_HELP);
    clickButton(help);
    // The first click sends "bdh" and the label changes to "Clear &Help"; the second sends "buh"
    // and restores "&Help".
    EXPECT_EQ(count("bdh"), 1);
    EXPECT_EQ(help->GetLabel(), "Clear &Help");
    // A script line in between does not change the dialog's idea.
    typeText(mainFrame->commandDialog()->commandField(), "B U H");
    EXPECT_EQ(help->GetLabel(), "Clear &Help");
    clickButton(help);
    EXPECT_EQ(count("buh"), 1);
    EXPECT_EQ(help->GetLabel(), "&Help");
}

TEST_F(ToolWindows, CommandEntryKeepsAFailedCommandAndShowsItsError) {
    wxTextCtrl* field = mainFrame->commandDialog()->commandField();
    // T 437 is above the limit of 400. The error shows in a box and a "& Command Error" log line,
    // and the field keeps the text.
    typeText(field, "T 437");
    ASSERT_EQ(recordedBoxes().size(), 1u);
    EXPECT_EQ(recordedBoxes()[0].title, "Simulation Command Error");
    EXPECT_EQ(recordedBoxes()[0].text, "Max time increment is T 400");
    EXPECT_EQ(field->GetValue(), "T 437");
    EXPECT_TRUE(hasLogLine("& Command Error: \"T 437\""));

    field->Clear();
    typeText(field, "T 4");
    EXPECT_EQ(recordedBoxes().size(), 1u);
    // A command that succeeds clears the field.
    EXPECT_EQ(field->GetValue(), "");
    EXPECT_TRUE(hasLogLine("T 4"));

    typeText(field, "H");
    ASSERT_EQ(recordedBoxes().size(), 2u);
    EXPECT_NE(recordedBoxes()[1].text.find('\n'), std::string::npos) << "the general help text";
}

TEST_F(ToolWindows, ClicksOnTheDisplayMoveTheCursor) {
    typeText(mainFrame->commandDialog()->commandField(), "P units_page");
    ASSERT_TRUE(hasLogLine("P units_page"));
    // Two cells with different cursor stops.
    int firstColumn = 0, firstRow = 0, secondColumn = 0, secondRow = 0;
    std::string first, second;
    for (int row = 1; row <= 8 && second.empty(); ++row)
        for (int column = 1; column <= 16 && second.empty(); ++column) {
            const char* command = cursorCommandForCell(column, row);
            // Only cursor commands that start with "C " and contain no '!' are used.
            if (!command || std::string(command).rfind("C ", 0) != 0 || std::string(command).find('!') != std::string::npos) continue;
            if (first.empty()) {
                first = command, firstColumn = column, firstRow = row;
            } else if (command != first) {
                second = command, secondColumn = column, secondRow = row;
            }
        }
    ASSERT_FALSE(second.empty()) << "the units page has two fields";
    TLXWindow* display = mainFrame->displayWindow();

    clickAt(display, cellCentre(secondColumn, secondRow));
    EXPECT_EQ(count(second), 1) << second;
    // Press on one field, release on another: nothing.
    pressAt(display, cellCentre(firstColumn, firstRow), wxMOUSE_BTN_LEFT);
    releaseAt(display, cellCentre(secondColumn, secondRow), wxMOUSE_BTN_LEFT);
    EXPECT_EQ(count(first), 0) << first;
    EXPECT_EQ(count(second), 1) << second;
    // The right button holds Help on the field until it is released.
    pressAt(display, cellCentre(firstColumn, firstRow), wxMOUSE_BTN_RIGHT);
    EXPECT_EQ(count(first), 1);
    EXPECT_EQ(count("bdh"), 1);
    releaseAt(display, cellCentre(firstColumn, firstRow), wxMOUSE_BTN_RIGHT);
    EXPECT_EQ(count("buh"), 1);
    saveScreenshot("tool_windows");
}

TEST_F(ToolWindows, FreeRunAirspeedSendsTheAnalogInput) {
    wxScrollBar* bar = mainFrame->freeRun()->airspeedBar();
    // A click at the right end of the trough takes the thumb there: the
    // instrument sees 190 km/h whatever the label says.
    const wxSize size = bar->GetClientSize();
    // The scroll bar keeps its mouse events to itself: the click is timed.
    auto clickBar = [bar](wxPoint point) {
        // The simulator sends real mouse events. The pauses let the move take effect before the
        // click and the click be handled before the next step.
        wxUIActionSimulator sim;
        sim.MouseMove(bar->ClientToScreen(point));
        runFor(30);
        sim.MouseClick();
        runFor(100);
    };
    // The click is 2 pixels in from the right end, at half height.
    clickBar(wxPoint(size.x - 2, size.y / 2));
    EXPECT_TRUE(runUntil([] { return hasLogLine("IP 190  ! Set ASI to 190 kmh"); }, 2000))
        << (logLines().empty() ? "" : logLines().back());
    clickBar(wxPoint(1, size.y / 2));
    EXPECT_TRUE(runUntil([] { return hasLogLine("IP 0  ! Set ASI to 0 kmh"); }, 2000))
        << (logLines().empty() ? "" : logLines().back());
}

TEST_F(ToolWindows, TurningValueOnAnOutputOnlyFieldShowsTheNotice) {
    typeText(mainFrame->commandDialog()->commandField(), "P cruise_page");
    // A cursor stop whose variable the pilot may not change.
    std::string command;
    for (int row = 1; row <= 8 && command.empty(); ++row)
        for (int column = 1; column <= 16 && command.empty(); ++column) {
            // cursorStopAtCell fills target for cells that are cursor stops. A stop whose variable
            // lacks VF_ADJ is clicked, and the command that click logged is kept.
            CellTarget target{};
            if (!cursorStopAtCell(column, row, &target)) continue;
            if (target.variable && !(target.variable->flags & VF_ADJ)) {
                clickAt(mainFrame->displayWindow(), cellCentre(column, row));
                command = logLines().back();
            }
        }
    ASSERT_FALSE(command.empty()) << "the cruise page shows a computed value";
    // Value +1 on that field raises the "Output-Only Field" box instead of changing the value.
    clickButton(remoteButton(KV42RCU::ID_VALUE_PLUS1));
    ASSERT_EQ(recordedBoxes().size(), 1u) << command;
    EXPECT_EQ(recordedBoxes()[0].title, "Output-Only Field");
    EXPECT_EQ(recordedBoxes()[0].text.rfind("The field under the cursor shows a value computed by the KV42.\n", 0), 0u);
}
