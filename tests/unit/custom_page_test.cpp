// The custom page: the layout editor's rules (wind block, double height,
// reset) and the result fields built from them.
#include <string>
#include <vector>

#include "core/entry_points.h"
#include "core/navstruc.h"
#include "core/routine_ids.h"
#include "display/custom_page.h"
#include "display/pages.h"
#include "test_host.h"

namespace {

class CustomPageTest : public InstrumentTest {
protected:
    void SetUp() override {
        InstrumentTest::SetUp();
        customPage_setup(0);
    }
    // Turns a selector by steps as the Value knob would.
    void turn(NAV_Variable& var, int32_t steps) {
        var.delta = steps;
        var.deltaChanged = CHG_ALL;
        NAV_Variable* list[] = {&var, nullptr};
        runActionRoutines(list, CHG_DISPATCH);
    }
    NAV_Variable& choice(int column, int line) { return customPage_FieldSelect[column * 8 + line]; }
    NAV_Variable& doubleHeight(int column, int line) { return customPage_DoubleHeight[column * 7 + line - 1]; }

    // The visible result fields as "line/column width variable-or-label [big]".
    std::vector<std::string> result() {
        std::vector<std::string> out;
        Field* f = pageFields(custom_page);
        for (int i = 0; i < pageFieldCount(custom_page); ++i) {
            if (fieldLines(f[i]) == 0) continue;
            std::string s = std::to_string(fieldLine(f[i])) + "/" + std::to_string(fieldColumn(f[i])) + " w" +
                            std::to_string(fieldWidth(f[i])) + " " + fieldLabelText(f[i]);
            if (f[i].flags & FF_BIG) s += " big";
            out.push_back(s);
        }
        return out;
    }
    bool errorBeeped() const { return testHost.hasLine(";Triggering ERROR_BEEP sound"); }
    bool selectorShown(const NAV_Variable& var) {
        for (int i = 0; i < pageFieldCount(custom_layoutPage); ++i)
            if (pageFields(custom_layoutPage)[i].variable == &var) return fieldLines(pageFields(custom_layoutPage)[i]) > 0;
        return false;
    }
};

TEST_F(CustomPageTest, DefaultLayoutGivesTheDocumentedPage) {
    // Left: Bear (lines 0-1), Track, NextPt, DisOut, Right, ++-- (6-7);
    // right: AvgSel (0-1), MC, Alt, wind block (4-7).
    const std::vector<std::string> want = {
        "1/1 w7  big", "2/1 w7 ", "3/1 w7 \x95", "4/1 w7 Out", "5/1 w7 ", "7/1 w7  big",
        "1/10 w7  big", "2/10 w7 MC", "3/10 w7 Alt",
        "5/13 w4 Wind", "6/10 w4    \xC5", "6/14 w3 ", "7/10 w4    \xC5", "7/14 w3 "};
    EXPECT_EQ(result(), want);
    Field* f = pageFields(custom_page);
    EXPECT_EQ(f[0].variable, &bearing_to_look);
    EXPECT_EQ(f[1].variable, &GPStrackSpeed);
    EXPECT_EQ(f[5].variable, &alt_reserve);
    EXPECT_EQ(f[6].variable, &avg_selectable);
    EXPECT_EQ(f[10].variable, &gpsWind_curDirection);
    EXPECT_EQ(f[11].variable, &gpsWind_curStrength);
    EXPECT_EQ(f[12].variable, &wind_direction);
    EXPECT_EQ(f[13].variable, &wind_speed);
    EXPECT_EQ(customPage_graphic_selection.value, kCustomGraphicSpeedBar);
    // The upper halves and the wind block's lines show no double-height selector.
    EXPECT_FALSE(selectorShown(doubleHeight(0, 6)));
    EXPECT_TRUE(selectorShown(doubleHeight(0, 7)));
    for (int line = 4; line <= 7; ++line) EXPECT_FALSE(selectorShown(doubleHeight(1, line))) << line;
    EXPECT_TRUE(selectorShown(doubleHeight(1, 2)));
}

TEST_F(CustomPageTest, WindBlockBelowLineFourOrASecondOneIsSteppedOver) {
    struct Case {
        int column, line;
        int32_t from, steps;
        int32_t want;
    };
    const Case cases[] = {
        {0, 5, kCustomWater, 1, kCustomWindD},     // no room below line 4: up to WindD
        {0, 5, kCustomWindD, -1, kCustomWater},    // and down to Water
        {0, 2, kCustomWater, 1, kCustomWindD},     // the right column has one already
        {1, 0, kCustomWindD, -1, kCustomWater},
    };
    for (const Case& c : cases) {
        choice(c.column, c.line).value = c.from;
        turn(choice(c.column, c.line), c.steps);
        EXPECT_EQ(choice(c.column, c.line).value, c.want) << c.column << "/" << c.line;
    }
    // Once the right column's block is gone, the left one may have it.
    choice(1, 4).value = 0;
    turn(choice(1, 4), 0);
    choice(0, 2).value = kCustomWater;
    doubleHeight(0, 6).value = 1;
    turn(choice(0, 2), 1);
    EXPECT_EQ(choice(0, 2).value, kCustomWindBlock);
    EXPECT_EQ(doubleHeight(0, 6).value, 0) << "line r + 4 cannot reach up into the block";
    EXPECT_EQ(result()[1], "3/4 w4 Wind");
}

TEST_F(CustomPageTest, DoubleHeightTakesTheLineAboveAndRefusesNeighbours) {
    // Line 3 of the left column double: line 2's Track makes way.
    turn(doubleHeight(0, 3), 1);
    EXPECT_EQ(doubleHeight(0, 3).value, 1);
    EXPECT_FALSE(errorBeeped());
    std::vector<std::string> r = result();
    EXPECT_EQ(r[1], "3/1 w7 \x95 big");
    EXPECT_EQ(pageFields(custom_page)[1].variable, &nextDestinationPt);
    // Line 4 next to it, line 2 above it and line 1 (already double, line 2
    // taken) are refused with the error beep.
    for (int line : {4, 2}) {
        testHost.lines.clear();
        turn(doubleHeight(0, line), 1);
        EXPECT_EQ(doubleHeight(0, line).value, 0) << line;
        EXPECT_TRUE(errorBeeped()) << line;
    }
    // Inside the right column's wind block.
    testHost.lines.clear();
    turn(doubleHeight(1, 6), 1);
    EXPECT_EQ(doubleHeight(1, 6).value, 0);
    EXPECT_TRUE(errorBeeped());
    // Switching it off again brings line 2 back.
    turn(doubleHeight(0, 3), -1);
    EXPECT_EQ(result()[1], "2/1 w7 ");
}

TEST_F(CustomPageTest, ResetLayoutAndTheGraphicChoice) {
    for (NAV_Variable& v : customPage_FieldSelect) v.value = 13;
    for (NAV_Variable& v : customPage_DoubleHeight) v.value = 0;
    customPage_graphic_selection.value = kCustomGraphicFinalGlide;
    turn(choice(0, 0), 0);
    EXPECT_EQ(result().size(), 16u);
    for (const std::string& s : result()) EXPECT_EQ(s.substr(s.size() - 2), " Q");
    enterRoutine(ER_RESET_CUSTOM_PAGE)(&resetCustPageLayout_button);
    EXPECT_EQ(result().size(), 14u);
    EXPECT_EQ(customPage_graphic_selection.value, kCustomGraphicSpeedBar);
}

TEST_F(CustomPageTest, EnabledOptionHidesBothPages) {
    EXPECT_TRUE(pageHidden(custom_page));
    EXPECT_TRUE(pageHidden(custom_layoutPage));
    EXPECT_FALSE(isPageReachable(custom_page));
    turn(CustPageEnabled_option, 1);
    EXPECT_FALSE(pageHidden(custom_page));
    EXPECT_FALSE(pageHidden(custom_layoutPage));
    turn(CustPageEnabled_option, -1);
    EXPECT_TRUE(pageHidden(custom_page));
}

TEST_F(CustomPageTest, ImpossibleLayoutsFromOutsideShowTheEmptyField) {
    // Set directly (not through the menu): two wind blocks and one on line 6.
    choice(0, 0).value = kCustomWindBlock;
    choice(0, 6).value = kCustomWindBlock;
    EXPECT_NO_THROW(buildCustomPage());
    std::vector<std::string> r = result();
    EXPECT_EQ(r[0], "1/4 w4 Wind");
    EXPECT_LE(r.size(), size_t(CUSTOM_PAGE_FIELD_COUNT));
}

}  // namespace
