// The page and cursor commands on the instrument's own pages, with a page
// sequence chosen by hiding pages, and the cursor command for a click on a
// screen cell.
#include <initializer_list>

#include "core/inputs.h"
#include "core/navstruc.h"
#include "display/page_commands.h"
#include "display/pages.h"
#include "simcmd_test_support.h"

namespace {

// The field of a page that shows var (the first one).
Field* fieldOf(int page, const NAV_Variable* var) {
    for (int i = 0; i < pageFieldCount(page); ++i)
        if (pageFields(page)[i].variable == var) return &pageFields(page)[i];
    return nullptr;
}

class PageCursorTest : public SimcmdTest {
protected:
    void SetUp() override {
        SimcmdTest::SetUp();
        showOnly({title_page, custom_layoutPage, cruise_page, GPS_page, timer_page, adjust_page});
        selectPage(title_page);
        knobInput = {};
    }
    // Hides every page but these; they must all be reachable.
    void showOnly(std::initializer_list<int> pages) {
        for (int p = 0; p < kPageCount; ++p) setPageHidden(p, true);
        for (int p : pages) {
            setPageHidden(p, false);
            ASSERT_TRUE(isPageReachable(p)) << pageTableName(p);
        }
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
    // The adjust page with the cursor on its first stop (vario_damping).
    void onAdjustPage() {
        selectPage(adjust_page);
        setCurrentField(adjust_page, fieldOf(adjust_page, &vario_damping));
    }
};

TEST_F(PageCursorTest, PageByNameTakesTheFirstTableNameThatBeginsWithTheWord) {
    EXPECT_EQ(pageSteps("P gps"), 3);    // GPS_page, not GPS_diag_page
    EXPECT_EQ(pageSteps("P TIM"), 4);
    EXPECT_EQ(pageSteps("P ti"), 0);     // title_page before timer_page
    EXPECT_EQ(pageSteps("P c"), 1);      // custom_layoutPage comes first in the table
    EXPECT_EQ(pageSteps("P title"), 0);
    EXPECT_EQ(knobInput.page.changed, INPUT_NEW);  // a move of 0 still marks the input
    selectPage(adjust_page);                         // the last page: the others lie back
    EXPECT_EQ(pageSteps("P gps"), -2);
    EXPECT_EQ(pageSteps("P cru"), -3);
}

TEST_F(PageCursorTest, PageNameErrors) {
    EXPECT_EQ(run("P zzz"), "? Can't find page name.");
    EXPECT_EQ(run("P stats"), "? Page is presently hidden.");
    showOnly({title_page});
    EXPECT_EQ(run("P gps"), "? Page is presently hidden.");
    EXPECT_EQ(knobInput.page.changed, 0);
}

TEST_F(PageCursorTest, NumericPageMovesAreEchoedByName) {
    run("P 2");
    EXPECT_STREQ(commandEchoCopy(), "P cruise_page");
    run("p");
    EXPECT_STREQ(commandEchoCopy(), "P custom_layoutPage");
    selectPage(adjust_page);
    run("p-1");
    EXPECT_STREQ(commandEchoCopy(), "P timer_page");
    run("P gps");
    EXPECT_STREQ(commandEchoCopy(), "P gps");  // a move by name stays as typed
}

TEST_F(PageCursorTest, CursorByNameCountsStepsForward) {
    onAdjustPage();
    EXPECT_EQ(cursorSteps("C deadband"), 2);
    EXPECT_EQ(cursorSteps("C VARIOS_S"), 1);           // the one name beginning with it
    EXPECT_EQ(cursorSteps("C OAT"), 4);                // exact name wins over OAT_trim
    EXPECT_EQ(cursorSteps("C voltage"), 6);
    setCurrentField(adjust_page, fieldOf(adjust_page, &voltage));
    EXPECT_EQ(cursorSteps("C vario_damping"), 1);      // wraps round the page
    EXPECT_STREQ(commandEchoCopy(), "C vario_damping");
}

TEST_F(PageCursorTest, CursorErrorsEmptyTheEcho) {
    onAdjustPage();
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
    onAdjustPage();
    run("C 2");
    EXPECT_STREQ(commandEchoCopy(), "C deadband");
    run("c-1");  // back from the first stop: the last one
    EXPECT_STREQ(commandEchoCopy(), "C voltage");
    selectPage(airspeed_cal_page);
    setCurrentField(airspeed_cal_page, fieldOf(airspeed_cal_page, &acal_reset_button));
    run("C -1");  // onto the title field, which has no variable: as typed
    EXPECT_STREQ(commandEchoCopy(), "C -1");
    selectPage(title_page);  // no fields at all
    run("C 3");
    EXPECT_STREQ(commandEchoCopy(), "C 3");
}

TEST_F(PageCursorTest, CursorCommandForAScreenCell) {
    EXPECT_EQ(cursorCommandForCell(3, 4), nullptr);  // the title page has no cursor stops
    onAdjustPage();
    EXPECT_STREQ(cursorCommandForCell(3, 5), "C deadband");  // line 4 from column 1
    EXPECT_EQ(cursorCommandForCell(3, 1), nullptr);          // the heading is no stop

    // The airspeed calibration page's heading is a stop without a variable.
    selectPage(airspeed_cal_page);
    setCurrentField(airspeed_cal_page, fieldOf(airspeed_cal_page, &air_ind[0]));
    EXPECT_STREQ(cursorCommandForCell(3, 1), "C -2  ! move to no-variable field");  // past Reset
    Field* last = &pageFields(airspeed_cal_page)[pageFieldCount(airspeed_cal_page) - 1];
    ASSERT_TRUE(fieldIsStop(*last));
    setCurrentField(airspeed_cal_page, last);
    EXPECT_STREQ(cursorCommandForCell(3, 1), "C +1  ! move to no-variable field");  // round the end
    // The result runs as a command and its comment is ignored.
    EXPECT_EQ(cursorSteps(cursorCommandForCell(3, 1)), 1);
}

}  // namespace
