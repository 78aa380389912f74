// The page and cursor commands against a small fake page sequence and field
// list, and the cursor command for a click on a screen cell.
#include <vector>

#include "core/inputs.h"
#include "core/navstruc.h"
#include "simcmd_test_support.h"

namespace {

// Page-table indices of the pages reachable now, and the current position.
std::vector<int> sequence;
int currentPosition = 0;
int pageAtSteps(int steps) {
    int n = int(sequence.size());
    return sequence[((currentPosition + steps) % n + n) % n];
}

// The fields of the current page (nullptr: a field without a variable).
std::vector<const NAV_Variable*> fields;
int currentFieldIndex = 0;
bool fieldAtSteps(int steps, const NAV_Variable** var) {
    if (fields.empty()) return false;
    int n = int(fields.size());
    *var = fields[((currentFieldIndex + steps) % n + n) % n];
    return true;
}
int stepsToVariable(const NAV_Variable* var) {
    for (size_t k = 0; k < fields.size(); ++k)
        if (fields[(currentFieldIndex + k) % fields.size()] == var) return int(k);
    return -1;
}

class PageCursorTest : public SimcmdTest {
protected:
    void SetUp() override {
        SimcmdTest::SetUp();
        sequence = {0 /*title*/, 1 /*custom_layout*/, 11 /*cruise*/, 14 /*GPS*/, 15 /*GPS_diag*/,
                    20 /*adjust*/};
        currentPosition = 0;
        fields = {&altitude, nullptr, &audio_mode, &altitude_ICAO_std};
        currentFieldIndex = 0;
        commandBackends.pageAtSteps = pageAtSteps;
        commandBackends.fieldAtSteps = fieldAtSteps;
        commandBackends.stepsToVariable = stepsToVariable;
        knobInput = {};
    }
    // Runs a command and returns the page-knob steps it added.
    int32_t pageSteps(const std::string& line) {
        knobInput.page = {};
        EXPECT_EQ(run(line), "<ok>") << line;
        return knobInput.page.count;
    }
    int32_t cursorSteps(const std::string& line) {
        knobInput.cursor = {};
        EXPECT_EQ(run(line), "<ok>") << line;
        return knobInput.cursor.count;
    }
};

TEST_F(PageCursorTest, PageByNameTakesTheFirstTableNameThatBeginsWithTheWord) {
    EXPECT_EQ(pageSteps("P gps"), 3);  // GPS_page, not GPS_diag_page
    EXPECT_EQ(pageSteps("P GPS_D"), -2);  // two back is nearer than four forward
    EXPECT_EQ(pageSteps("P c"), 1);    // custom_layoutPage comes first in the table
    EXPECT_EQ(pageSteps("P title"), 0);
    EXPECT_EQ(knobInput.page.changed, INPUT_NEW);  // a move of 0 still marks the input
    currentPosition = 5;                            // on adjust_page: GPS_page is 2 back
    EXPECT_EQ(pageSteps("P gps"), -2);
    EXPECT_EQ(pageSteps("P cru"), 3);               // forward wins a tie
}

TEST_F(PageCursorTest, PageNameErrors) {
    EXPECT_EQ(run("P zzz"), "? Can't find page name.");
    EXPECT_EQ(run("P stats"), "? Page is presently hidden.");
    commandBackends.pageAtSteps = nullptr;  // no page sequence yet
    EXPECT_EQ(run("P gps"), "? Page is presently hidden.");
    EXPECT_EQ(knobInput.page.changed, 0);
}

TEST_F(PageCursorTest, NumericPageMovesAreEchoedByName) {
    run("P 2");
    EXPECT_STREQ(commandEchoCopy(), "P cruise_page");
    run("p-1");
    EXPECT_STREQ(commandEchoCopy(), "P adjust_page");
    run("p");
    EXPECT_STREQ(commandEchoCopy(), "P custom_layoutPage");
    run("P gps");
    EXPECT_STREQ(commandEchoCopy(), "P gps");  // a move by name stays as typed
}

TEST_F(PageCursorTest, CursorByNameCountsStepsForward) {
    EXPECT_EQ(cursorSteps("C audio_mode"), 2);
    EXPECT_EQ(cursorSteps("C AUDIO_M"), 2);            // the one name beginning with it
    EXPECT_EQ(cursorSteps("C altitude"), 0);           // exact name wins over longer ones
    EXPECT_EQ(cursorSteps("C altitude_I"), 3);
    currentFieldIndex = 3;
    EXPECT_EQ(cursorSteps("C audio_mode"), 3);         // wraps round the page
    EXPECT_STREQ(commandEchoCopy(), "C audio_mode");
}

TEST_F(PageCursorTest, CursorErrorsEmptyTheEcho) {
    struct Case {
        const char* line;
        const char* error;
    } cases[] = {
        {"C alt", "? Ambiguous or nonexistant variable alt"},
        {"C zzz", "? Ambiguous or nonexistant variable zzz"},
        {"C alt_reserve", "? Variable alt_reserve is not on screen"},
        {"C ?", "? Bad format for field name"},
        {"C +x", "? Bad format for field name"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(run(c.line), c.error) << c.line;
        EXPECT_STREQ(commandEchoCopy(), "") << c.line;
    }
    EXPECT_EQ(knobInput.cursor.changed, 0);
}

TEST_F(PageCursorTest, NumericCursorMovesAreEchoedByVariableName) {
    run("C 2");
    EXPECT_STREQ(commandEchoCopy(), "C audio_mode");
    run("c-1");
    EXPECT_STREQ(commandEchoCopy(), "C altitude_ICAO_std");
    run("C");  // onto the field without a variable: as typed
    EXPECT_STREQ(commandEchoCopy(), "C");
    fields.clear();
    run("C 3");
    EXPECT_STREQ(commandEchoCopy(), "C 3");
}

CellTarget cell;
bool cellFound = false;
bool cursorStopAtCell(int, int, CellTarget* target) {
    *target = cell;
    return cellFound;
}

TEST_F(PageCursorTest, CursorCommandForAScreenCell) {
    EXPECT_EQ(cursorCommandForCell(3, 4), nullptr);  // no page module
    commandBackends.cursorStopAtCell = cursorStopAtCell;
    cellFound = false;
    EXPECT_EQ(cursorCommandForCell(3, 4), nullptr);
    cellFound = true;
    cell = {&audio_mode, 0, 0};
    EXPECT_STREQ(cursorCommandForCell(3, 4), "C audio_mode");
    cell = {nullptr, 2, 5};
    EXPECT_STREQ(cursorCommandForCell(3, 4), "C +2  ! move to no-variable field");
    cell = {nullptr, 5, 2};
    EXPECT_STREQ(cursorCommandForCell(3, 4), "C -2  ! move to no-variable field");
    cell = {nullptr, 3, 3};
    EXPECT_STREQ(cursorCommandForCell(3, 4), "C -3  ! move to no-variable field");
    // The result runs as a command and its comment is ignored.
    cell = {nullptr, 2, 5};
    EXPECT_EQ(cursorSteps(cursorCommandForCell(3, 4)), 2);
}

}  // namespace
