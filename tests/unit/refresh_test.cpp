// Field drawing and the display refresh: value placement and overflow, text
// blocks, double height, redraw of changed fields and the cursor, questions
// and help screens in the overlay.
#include <cstring>
#include <string>

#include "core/inputs.h"
#include "core/navstruc.h"
#include "core/questions.h"
#include "core/type_catalogue.h"
#include "display/buttons.h"
#include "display/draw_field.h"
#include "display/dpyemu.h"
#include "display/pages.h"
#include "display/refresh.h"
#include "display/screen_memory.h"
#include "test_host.h"

namespace {
using namespace pagedef;

// Fields are drawn into the 16-column screen buffers, and the tests read the result back from
// them. The column given to at() counts from 1, so a field at column 10 starts at cell 9. The line
// number is used as given.
class RefreshTest : public InstrumentTest {
protected:
    void SetUp() override {
        InstrumentTest::SetUp();
        // With this unit, an altitude value of 123400 shows as 1234.
        selectedUnit(ValueType::Height) = 1;  // heights in metres
        flight_NotSetup_mode.value = 0;
    }
    std::string cells(int line, int column, int count) const {
        return std::string(screenText + line * 16 + column, count);
    }
    // Shows a nonzero attribute byte as '*', so a highlighted seven-cell field reads "*******".
    std::string attrs(int line, int column, int count) const {
        std::string a;
        for (int i = 0; i < count; ++i) a += screenAttr[line * 16 + column + i] ? '*' : '.';
        return a;
    }
    // 128 characters: the overlay's eight lines of 16 cells.
    std::string overlay() const { return std::string(dpy_overlayText(), 128); }
    // One refresh after selecting a page (the title request of start-up done).
    void show(int page) {
        selectPage(page);
        refreshDisplay();
    }
};

TEST_F(RefreshTest, ValueIsPlacedByAlignmentAndPosition) {
    altitude.value = 123400;  // 1234 m
    struct Case {
        const char* what;
        Field field;
        std::string expected;
    };
    const Case cases[] = {
        {"right-aligned to the field end", fld(at(5, 10, 7), "Alt", &altitude, STOP | RIGHT, nullptr),
         "Alt1234"},
        {"right-aligned to a position", fld(at(5, 10, 7), "A", &altitude, RIGHT | POS(5), nullptr),
         "A1234  "},
        {"from a position", fld(at(5, 10, 7), "Alt", &altitude, POS(2), nullptr), "A1234  "},
        {"from the first cell", fld(at(5, 10, 7), "Alt", &altitude, 0, nullptr), "1234   "},
    };
    // Each case draws over the same seven cells. With POS(2), for example, only the label's first
    // letter survives.
    for (Case c : cases) {
        SCOPED_TRACE(c.what);
        drawField(&c.field, false);
        EXPECT_EQ(cells(5, 9, 7), c.expected);
    }
}

TEST_F(RefreshTest, ValuesThatDoNotFitAreLoggedAndCut) {
    altitude.value = 1234500;  // 12345 m
    // The value text is cut to the field width; placed to end at cell 3 it
    // would start before the field.
    Field left = fld(at(2, 1, 7), NOLABEL, &altitude, RIGHT | POS(3), nullptr);
    // Placed to end at field cell 3, the five digits would start two cells before the field, so
    // they are drawn from its first cell instead.
    drawField(&left, false);
    EXPECT_EQ(cells(2, 0, 8), "12345   ");
    EXPECT_TRUE(testHost.hasLine("& Field extends past left of screen (displaying altitude):"));
    EXPECT_TRUE(testHost.hasLine("&       Value: \"                         12345\""));  // tab expanded

    testHost.lines.clear();
    // POS(5) in a seven-cell field leaves three cells for the value, so 12345 shows as "123".
    Field right = fld(at(3, 1, 7), "ab", &altitude, POS(5), nullptr);
    drawField(&right, true);
    // Highlighting covers just the field's seven cells, starting at its first cell.
    EXPECT_EQ(cells(3, 0, 8), "ab  123 ");
    EXPECT_EQ(attrs(3, 0, 8), "*******.");
    EXPECT_TRUE(testHost.hasLine("& Field extends past right of screen (displaying altitude):"));
}

// The label stays on the field's own line, and the four digits fill cells 12 to 15 as an upper
// half on the line above and a lower half on the field's line.
TEST_F(RefreshTest, DoubleHeightDigitsSpanTwoLines) {
    altitude.value = 123400;
    Field f = fld(at(5, 10, 7), "Alt", &altitude, STOP | BIG | RIGHT, nullptr);
    drawField(&f, true);
    EXPECT_EQ(cells(5, 9, 3), "Alt");
    EXPECT_EQ(cells(4, 9, 3), "   ");
    const unsigned char upper[] = {0x97, 0x98, 0x99, 0x9A}, lower[] = {0xA1, 0xA2, 0xA3, 0xA4};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ((unsigned char)screenText[4 * 16 + 12 + i], upper[i]);
        EXPECT_EQ((unsigned char)screenText[5 * 16 + 12 + i], lower[i]);
    }
    // Both lines are highlighted across the whole field width.
    EXPECT_EQ(attrs(4, 9, 7), "*******");
    EXPECT_EQ(attrs(5, 9, 7), "*******");
}

TEST_F(RefreshTest, DoubleHeightSignsAndDecimalPoints) {
    true_mc_setting.value = -15000;  // -1.5 m/s
    selectedUnit(ValueType::ClimbRate) = 1;
    Field f = fld(at(3, 1, 7), NOLABEL, &true_mc_setting, BIG | RIGHT, nullptr);
    drawField(&f, false);
    // "-", "1", ".5": minus only below, the decimal digit's halves
    EXPECT_EQ((unsigned char)screenText[2 * 16 + 4], ' ');
    EXPECT_EQ((unsigned char)screenText[3 * 16 + 4], 0xB6);
    EXPECT_EQ((unsigned char)screenText[2 * 16 + 5], 0x97);
    EXPECT_EQ((unsigned char)screenText[3 * 16 + 5], 0xA1);
    // The cell with the decimal point offsets its upper and lower glyph bases by the digit, here
    // 5.
    EXPECT_EQ((unsigned char)screenText[2 * 16 + 6], 0x96 + 5);
    EXPECT_EQ((unsigned char)screenText[3 * 16 + 6], 0xAA + 5);
}

TEST_F(RefreshTest, HiddenFieldWithRedrawRequestIsErased) {
    altitude.value = 123400;
    Field f = fld(at(1, 1, 7), "Alt", &altitude, STOP | RIGHT, nullptr);
    drawField(&f, false);
    // With zero lines set, the next draw blanks the cells the first draw filled.
    setFieldLines(f, 0);
    drawField(&f, false);
    EXPECT_EQ(cells(1, 0, 7), "       ");
}

const char* const kLongChoice[] = {"Beeps in lift, quiet in sink except fast"};

// at(1, 1, 10, 3) gives ten columns on three lines, so the choice text wraps at words. "Beeps in
// lift," would need 14 cells, so the first line breaks after "in". Words past the third line are
// not shown.
TEST_F(RefreshTest, TextBlockWrapsWords) {
    NAV_Variable var{};
    var.type = ValueType::Choice;
    var.choices = kLongChoice;
    Field f = fld(at(1, 1, 10, 3), NOLABEL, &var, STOP, nullptr);
    drawField(&f, false);
    EXPECT_EQ(cells(1, 0, 10), "Beeps in  ");
    EXPECT_EQ(cells(2, 0, 10), "lift,     ");
    EXPECT_EQ(cells(3, 0, 10), "quiet in  ");
}

TEST_F(RefreshTest, ChangedVariableRedrawsEveryFieldShowingIt) {
    show(cruise_page);
    Field* first = &pageFields(cruise_page)[0];
    // Pointing the page's first field at altitude and flagging it FF_REDRAW means two fields now
    // show the same variable.
    first->variable = &altitude;  // a second field of altitude on the page
    first->flags |= FF_REDRAW;
    refreshDisplay();
    altitude.value = 50000;
    altitude.valueChanged = CHG_ALL;
    refreshDisplay();
    EXPECT_EQ(cells(0, 0, 7), "    500");
    EXPECT_EQ(cells(5, 9, 7), "Alt 500");
    // After drawing, the refresh clears the display bit of the change flags.
    EXPECT_EQ(altitude.valueChanged & CHG_DISPLAY, 0);
}

TEST_F(RefreshTest, CursorMoveRedrawsOldAndNewField) {
    show(cruise_page);
    EXPECT_EQ(attrs(0, 9, 7), "*******");  // MC is the current field
    // One new knob step moves the current field from MC to the next field, so the old field loses
    // its highlight and the new one gains it.
    knobInput.cursor.count = 1;
    knobInput.cursor.changed = INPUT_NEW;
    handleButtons();
    refreshDisplay();
    EXPECT_EQ(attrs(0, 9, 7), ".......");
    EXPECT_EQ(attrs(1, 9, 7), "*******");
}

const MLPair kQuestion{"Start the task now?", "Aufgabe jetzt starten?"};

TEST_F(RefreshTest, QuestionCoversThePageAndFollowsTheLanguage) {
    show(cruise_page);
    askYesNo(&kQuestion, nullptr);
    refreshDisplay();
    EXPECT_TRUE(overlayShown);
    // "now?" would take the first line to 19 characters, so it wraps and the line is padded to 16.
    EXPECT_EQ(overlay().substr(0, 16), "Start the task  ");
    languageInUse.value = 1;
    refreshDisplay();
    EXPECT_EQ(overlay().substr(0, 16), "Aufgabe jetzt   ");
    // Help is not shown while the question is up.
    buttonInput[BTN_HELP] = {INPUT_NEW, true, 0};
    handleButtons();
    refreshDisplay();
    EXPECT_EQ(overlay().substr(0, 16), "Aufgabe jetzt   ");
    // Answering removes the question, and the next refresh takes the overlay down.
    answerQuestion(true);
    refreshDisplay();
    EXPECT_FALSE(overlayShown);
}

TEST_F(RefreshTest, HelpScreenWhileHeldThenTheDetail) {
    show(cruise_page);
    buttonInput[BTN_HELP] = {INPUT_NEW, true, 0};
    handleButtons();
    refreshDisplay();
    EXPECT_TRUE(overlayShown);
    EXPECT_EQ(overlay().substr(0, 32), "MacCready       setting         ");
    // A further HELP report changes the overlay from the field's help title to its detailed text,
    // which starts with "MC:".
    buttonInput[BTN_HELP] = {INPUT_NEW, false, 1};
    handleButtons();
    refreshDisplay();
    EXPECT_EQ(overlay().substr(0, 3), "MC:");
    // ENTER closes the help and removes the overlay.
    buttonInput[BTN_ENTER] = {INPUT_NEW, false, 1};
    handleButtons();
    refreshDisplay();
    EXPECT_FALSE(overlayShown);
}

// Right after disp_init, a refresh shows the title page, with its text starting at cell 3 of the
// first line.
TEST_F(RefreshTest, TitlePageAtStartUp) {
    disp_init();
    refreshDisplay();
    EXPECT_EQ(currentPage(), title_page);
    EXPECT_EQ(cells(0, 3, 10), "ZEVA  KV42");
}

}  // namespace
