// Help texts and detail screens: every help text fits the overlay in both
// languages with any unit line; the MacCready and altitude detail screens.
#include <string>
#include <vector>

#include "core/navstruc.h"
#include "core/type_catalogue.h"
#include "display/help.h"
#include "display/help_texts.h"
#include "display/pages.h"
#include "display/screen_text.h"
#include "test_host.h"

namespace {
using namespace pagedef;

// Fixture over InstrumentTest that adds a reader for overlay buffers, treated as eight rows of
// sixteen cells.
class HelpTest : public InstrumentTest {
protected:
    // Line n of an overlay text; cells after the text's end read as blanks.
    std::string line(const char* screen, int n) {
        // Always copies 128 bytes whatever the terminator, so the buffer passed must hold at least
        // that many.
        std::string text(screen, 128);
        size_t end = text.find('\0');
        // Every cell from the first NUL to the end becomes a blank, so a text that stops mid-row
        // matches blank-padded expectations. For example, a terminator at 20 leaves row 1 as four
        // characters and twelve blanks.
        if (end != std::string::npos) text.replace(end, std::string::npos, 128 - end, ' ');
        // Row n starts at byte 16 * n; n from 0 to 7 gives a full row.
        return text.substr(16 * n, 16);
    }
};

// A message that buildHelpText logs to the test host counts as text that does not fit. The check
// covers every field with help, in both languages and under every unit its type offers.
TEST_F(HelpTest, EveryHelpTextFitsTheOverlayWithItsUnitLine) {
    char out[OVERLAY_TEXT_SIZE];
    for (int language = 0; language < 2; ++language) {
        languageInUse.value = language;
        for (int p = 0; p < kPageCount; ++p) {
            for (int i = 0; i < pageFieldCount(p); ++i) {
                const Field& f = pageFields(p)[i];
                if (!f.help) continue;
                // A field with no variable is checked once, as NoType, with no unit selected.
                const ValueType type = f.variable ? f.variable->type : ValueType::NoType;
                // The max keeps one pass for a known type that reports zero units.
                const int units = isKnownType(type) ? std::max(1, unitCount(type)) : 1;
                for (int u = 0; u < units; ++u) {
                    // The selected unit changes the unit line appended to the help text, so each
                    // unit's layout is checked on its own.
                    if (isKnownType(type)) selectedUnit(type) = uint8_t(u);
                    // Cleared before each build so a logged line belongs to this field, language
                    // and unit.
                    testHost.lines.clear();
                    buildHelpText(&f, out);
                    EXPECT_TRUE(testHost.lines.empty())
                        << pageTable[p].name << " field " << i << " language " << language
                        << ": " << (testHost.lines.empty() ? "" : testHost.lines[0]);
                }
            }
        }
    }
}

// Splits on blanks, tabs and newlines and drops empty pieces. For example, "a  b\n" gives {"a",
// "b"}.
std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> out;
    std::string word;
    // The appended blank flushes the last word, which would otherwise never be pushed.
    for (char c : text + " ") {
        if (c == ' ' || c == '\t' || c == '\n') {
            if (!word.empty()) out.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    return out;
}

// A reader meets whole words: a word breaks at a line end only after a
// hyphen. Read back line by line (a hyphen at a line end joins the lines),
// the screen gives the help text's words in order.
TEST_F(HelpTest, HelpTextsBreakLinesBetweenWordsOrAfterHyphens) {
    char out[OVERLAY_TEXT_SIZE];
    for (int language = 0; language < 2; ++language) {
        languageInUse.value = language;
        for (int k = 0; k < helpTextCount; ++k) {
            const std::string text = mlText(allHelpTexts[k]);
            // Help texts are formatted bare here, with no unit line.
            formatScreenText(text.c_str(), out);
            std::string screen;
            for (int n = 0; n < 8; ++n) {
                std::string l = line(out, n);
                // An all-blank row has find_last_not_of equal to npos, and npos + 1 wraps to 0, so
                // the row becomes empty.
                l.erase(l.find_last_not_of(' ') + 1);
                screen += l;
                // A row ending in a hyphen runs straight into the next row; every other row, empty
                // ones included, is followed by a blank.
                if (l.empty() || l.back() != '-') screen += ' ';
            }
            // "Wende- und Ziel..." may break after its hyphen too.
            auto joined = [](const std::vector<std::string>& ws) {
                std::string s;
                // Words are glued with a blank except after one ending in '-'. This makes "Wende-
                // und" in the text and "Wende-und" read off the screen both become "Wende-und".
                for (const std::string& w : ws) s += (s.empty() || s.back() == '-' ? "" : " ") + w;
                return s;
            };
            // A word cut at a row end without a hyphen would come back as two words, so any such
            // break, and any lost or reordered word, makes the strings differ.
            EXPECT_EQ(joined(words(screen)), joined(words(text))) << "language " << language;
        }
    }
}

TEST_F(HelpTest, UnitLineSaysTheUnitInThePilotsLanguage) {
    struct Case {
        ValueType type;
        int unit, language;
        const char* line;
    };
    using T = ValueType;
    // Unit indexes are per type, and the expected strings are prefixes of row 0, so a longer unit
    // name may run on past them.
    const Case cases[] = {
        {T::Height, 0, 0, "[Feet]"},        {T::Height, 0, 1, "[Fuss]"},    {T::Speed, 2, 1, "[Knoten]"},
        {T::Speed, 1, 0, "[km/h]"},         {T::ClimbRate, 1, 0, "[m/s]"},  {T::ClimbRate, 0, 1, "[100 Fuss/min]"},
        {T::Pressure, 0, 0, "[Inches of"},  {T::Pressure, 1, 1, "[mbar]"},
    };
    char out[OVERLAY_TEXT_SIZE];
    for (const Case& c : cases) {
        // A zero-initialised variable carries only the type. Because the field has no help text,
        // the unit line becomes row 0.
        NAV_Variable var{};
        var.type = c.type;
        selectedUnit(c.type) = uint8_t(c.unit);
        languageInUse.value = c.language;
        Field f = fld(at(0, 1, 7), "x", &var, STOP, nullptr);
        buildHelpText(&f, out);
        EXPECT_EQ(line(out, 0).substr(0, std::string(c.line).size()), c.line) << int(c.type) << " " << c.unit;
    }
}

TEST_F(HelpTest, HelpTextWithUnitLine) {
    char out[OVERLAY_TEXT_SIZE];
    selectedUnit(ValueType::Height) = 0;  // feet
    // With help text present, the unit line follows it, here on row 4 after the altitude text.
    Field f = fld(at(5, 10, 7), "Alt", &altitude, STOP, &help_altitude);
    buildHelpText(&f, out);
    EXPECT_EQ(line(out, 0), "Current         ");
    EXPECT_EQ(line(out, 4), "[Feet]          ");
}

TEST_F(HelpTest, NoHelpAvailable) {
    char out[OVERLAY_TEXT_SIZE];
    // A null field and a field with neither help text nor unit names both produce the same two-row
    // notice.
    buildHelpText(nullptr, out);
    EXPECT_EQ(line(out, 0), "No help         ");
    Field plain = fld(at(0, 1, 7), "x", &water_units, STOP, nullptr);  // no unit names
    buildHelpText(&plain, out);
    EXPECT_EQ(line(out, 1), "available       ");
}

TEST_F(HelpTest, MacCreadyDetail) {
    selectedUnit(ValueType::ClimbRate) = 1;  // m/s
    selectedUnit(ValueType::Speed) = 1;  // km/h
    true_mc_setting.value = 25000;
    mc_glide_cal_airspeed.value = 27770 * 10;  // 100 km/h
    mc_glide_ratio.value = 42500;
    Field f = fld(at(0, 10, 7), "MC", &true_mc_setting, STOP, &help_true_mc_setting);
    // ASSERT rather than EXPECT: buildDetail on a field without detail throws AssertionFailure, as
    // DetailOnlyForItsFields shows.
    ASSERT_TRUE(hasDetail(&f));
    char out[OVERLAY_TEXT_SIZE];
    buildDetail(&f, out);
    EXPECT_EQ(line(out, 0), "MC:           2\x85");
    EXPECT_EQ(line(out, 1), "SpeedToFly:  100");
    EXPECT_EQ(line(out, 2), "L/D:         42\x85");
    // Values are right-aligned in sixteen-cell rows, and the blank row 3 shows the detail ends
    // after three rows.
    EXPECT_EQ(line(out, 3), std::string(16, ' '));
}

TEST_F(HelpTest, AltitudeDetailFlightLevel) {
    struct Case {
        int32_t stdAltitudeCm;
        const char* line5;
    };
    // The flight level is hundreds of feet with the remainder dropped: 950 ft gives 9, 90 ft gives
    // 0 and 12007 ft gives 120. BIG_AMNT also shows 0.
    const Case cases[] = {
        {28956, "FL 9            "},   // 950 ft
        {2743, "FL 0            "},    // 90 ft
        {366000, "FL 120          "},  // 12007 ft
        {BIG_AMNT, "FL 0            "},
    };
    Field f = fld(at(5, 10, 7), "Alt", &altitude, STOP, &help_altitude);
    char out[OVERLAY_TEXT_SIZE];
    for (const Case& c : cases) {
        // Only the standard-pressure altitude changes between cases; row 5 follows it.
        altitude_ICAO_std.value = c.stdAltitudeCm;
        buildDetail(&f, out);
        EXPECT_EQ(line(out, 5), c.line5);
    }
    // Checked once after the loop, on the output of the BIG_AMNT case; the title does not depend
    // on the altitude.
    EXPECT_EQ(line(out, 0), "Altitude  Detail");
}

TEST_F(HelpTest, AltitudeDetailInBothUnits) {
    altitude.value = 304800;  // 3048 m, 9997 ft (feet are 82/2500 of a cm)
    selectedUnit(ValueType::Pressure) = 1;    // millibars
    // The setting row uses these flags together with the millibar selection to format 101325.
    alt_setting.flags = VF_ADJ | VF_DEC(1);
    alt_setting.value = 101325;
    Field f = fld(at(5, 10, 7), "Alt", &altitude, STOP, &help_altitude);
    char out[OVERLAY_TEXT_SIZE];
    buildDetail(&f, out);
    EXPECT_EQ(line(out, 2), "Setting 1013\x83mb ");
    // Both units are shown whatever the height unit, each right-aligned to ten cells with a
    // thousands comma. The feet value follows the 82/2500 rule: 304800 cm gives 9997.
    EXPECT_EQ(line(out, 3), "     3,048Meters");
    EXPECT_EQ(line(out, 4), "     9,997Feet  ");
}

// hasDetail is true only for some fields, and buildDetail on any other field, or on one with no
// variable, throws AssertionFailure. Both alt_reserve and finish_alt_MSL are altitudes, yet only
// the first has detail.
TEST_F(HelpTest, DetailOnlyForItsFields) {
    Field water = fld(at(1, 10, 7), "Water", &water_load, STOP, &help_water_load);
    EXPECT_FALSE(hasDetail(&water));
    EXPECT_FALSE(hasDetail(nullptr));
    char out[OVERLAY_TEXT_SIZE];
    EXPECT_THROW(buildDetail(&water, out), AssertionFailure);
    Field noVar = fld(at(1, 10, 7), "x", nullptr, STOP, nullptr);
    EXPECT_THROW(buildDetail(&noVar, out), AssertionFailure);
    Field reserve = fld(at(7, 10, 7), NOLABEL, &alt_reserve, STOP, &help_alt_reserve);
    EXPECT_TRUE(hasDetail(&reserve));
    Field finish = fld(at(6, 10, 7), "Fin", &finish_alt_MSL, STOP, &help_finish_alt_MSL);
    EXPECT_FALSE(hasDetail(&finish));
    EXPECT_THROW(buildDetail(&finish, out), AssertionFailure);
}

}  // namespace

#include "site_builder.h"

namespace {

TEST_F(HelpTest, PointDetailShowsDescriptionPositionAndElevation) {
    // Angles are hundredths of a second: degrees times 360000, minutes times 6000, seconds times
    // 100.
    const int32_t lat = 48 * 360000 + 12 * 6000 + 30 * 100;  // 48:12:30 N
    const int32_t lon = 9 * 360000 + 5 * 6000 + 7 * 100;     // 9:05:07 E
    loadSite(2, {{"Alpha", PT_LANDABLE, lat, lon, 512, "Alpha gliding field by the lake"}, {"Zulu"}},
             "Alpha");
    selectedUnit(ValueType::Height) = 0;  // feet
    selectedUnit(ValueType::Latitude) = selectedUnit(ValueType::Longitude) = 0;  // seconds
    taskPoints[1].value = romPointID(0);
    Field f = fld(at(1, 1, 7), NOLABEL, &taskPoints[1], STOP, &help_taskPoints);
    ASSERT_TRUE(hasDetail(&f));
    char out[OVERLAY_TEXT_SIZE];
    buildDetail(&f, out);
    // The 512 elevation is shown in feet as 1,679 on row 2.
    EXPECT_EQ(line(out, 0), "Alpha gliding fi");
    // The position is written over the wrapped description's second row, so leftover characters of
    // the description remain at both ends.
    EXPECT_EQ(line(out, 1), "el48\x8B" "2\x8D" "0Ne lake ");  // over the description
    EXPECT_EQ(line(out, 2), "   9\x8A" "5\x8A" "7E  1,679");

    // With no point selected, the same field no longer offers detail.
    taskPoints[1].value = PointID_NO_POINT;
    EXPECT_FALSE(hasDetail(&f));
}

TEST_F(HelpTest, PointWithoutElevation) {
    loadSite(2, {{"Beta", PT_TURNPOINT, 0, 0, 0, ""}, {"Zulu"}}, "Beta");
    taskPoints[1].value = romPointID(0);
    Field f = fld(at(1, 1, 7), NOLABEL, &taskPoints[1], STOP, &help_taskPoints);
    char out[OVERLAY_TEXT_SIZE];
    buildDetail(&f, out);
    // An elevation of 0 is shown as unknown rather than as zero.
    EXPECT_EQ(line(out, 2).substr(10), "Elv ??");
}

}  // namespace

namespace {
TEST_F(HelpTest, PointVariableHoldingNoPointIdentifier) {
    loadSite(2, {{"Alpha"}, {"Zulu"}}, "Alpha");
    taskPoints[1].value = 0x0005;  // not a point identifier
    Field f = fld(at(1, 1, 7), NOLABEL, &taskPoints[1], STOP, &help_taskPoints);
    char out[OVERLAY_TEXT_SIZE];
    // A value that is not a point identifier is tolerated, and row 0 stays blank.
    EXPECT_NO_THROW(buildDetail(&f, out));
    EXPECT_EQ(line(out, 0), std::string(16, ' '));
}
}  // namespace

namespace {
// As in the field check, a message logged by formatScreenText means the explanation does not fit
// the overlay.
TEST_F(HelpTest, CustomPageExplanationsFitTheOverlay) {
    char out[OVERLAY_TEXT_SIZE];
    for (MLText text : {&customPageAverageDetail, &customPageWindBlockDetail})
        for (int language = 0; language < 2; ++language) {
            testHost.lines.clear();
            formatScreenText(mlTextIn(text, language), out);
            EXPECT_TRUE(testHost.lines.empty()) << mlTextIn(text, language);
        }
}
}  // namespace
