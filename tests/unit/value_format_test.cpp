// Value texts of every variable type.
#include <string>

#include "core/mltext.h"
#include "core/navstruc.h"
#include "core/type_catalogue.h"
#include "display/value_format.h"
#include "test_host.h"

namespace {

// Each test starts without text sources (no points, track or arrow) and the
// bindings of the other modules come back afterwards.
class ValueFormatTest : public InstrumentTest {
protected:
    ValueTextSources bound;
    void SetUp() override {
        InstrumentTest::SetUp();
        bound = valueTextSources();
        setValueTextSources({});
    }
    void TearDown() override {
        InstrumentTest::TearDown();
        setValueTextSources(bound);
    }
};

const std::string NV = "\xB9\xB9\xB9";  // the no-value mark

std::string format(int type, int32_t value, int unit = -1, int decimals = 0, int width = 16,
                   bool group = false, int32_t delta = 0) {
    char out[FORMAT_BUFFER_SIZE];
    const int n = display_FormatValueForOutput(out, width, value, delta, type, unit, decimals, group);
    EXPECT_EQ(n, int(std::string(out).size()));
    return out;
}

struct Case {
    const char* what;
    int type;
    int32_t value;
    int unit;
    int decimals;
    int width;
    std::string expected;
};

TEST_F(ValueFormatTest, NumbersUnitsAndLayoutsOfEachType) {
    const Case cases[] = {
        {"pressure in inHg, 2 decimals", 26, 101325, 0, 2, 16, "29\x89" "2"},
        {"pressure in mb, 1 decimal", 26, 101325, 1, 1, 16, "1013\x83"},
        {"height in feet", 19, 30480, 0, 0, 16, "1000"},
        {"height in metres rounds 304.8 up", 19, 30480, 1, 0, 16, "305"},
        {"half a metre rounds away from zero", 19, 150, 1, 0, 16, "2"},
        {"minus half a metre rounds away from zero", 19, -150, 1, 0, 16, "-2"},
        {"just under half rounds down", 19, 149, 1, 0, 16, "1"},
        {"temperature in Fahrenheit with offset", 27, -1000, 1, 0, 16, "14"},
        {"temperature in Celsius, 1 decimal", 27, -1000, 0, 1, 16, "-10\x80"},
        {"small fraction keeps an integer digit", 3, 50, -1, 2, 16, "0\x80" "5"},
        {"climb in knots", 23, 25722, 2, 1, 16, "5\x80"},
        {"speed in km/h", 21, 277700, 1, 0, 16, "100"},
        {"distance in km, 1 decimal", 17, 1234567, 1, 1, 16, "12\x83"},
        {"time of day 10:00:00", 9, 2700000, -1, 0, 16, "10\x8A" "0\x8A" "0"},
        {"time of day 13:05:09", 9, (13 * 3600 + 5 * 60 + 9) * 75, -1, 0, 16, "13\x8A" "5\x8A" "9"},
        {"an hour of minutes", 10, 270000, -1, 0, 16, "1\x8A" "0"},
        {"no minutes", 10, 0, -1, 0, 16, "\x8A" "0"},
        {"half a minute rounds up", 10, 2250, -1, 0, 16, "\x8A" "1"},
        {"75 minutes", 10, 75 * 4500, -1, 0, 16, "1\x8B" "5"},
        {"negative minutes", 10, -75 * 4500, -1, 0, 16, "-1\x8B" "5"},
        {"seconds with hours", 11, 3725 * 75, -1, 0, 16, "1\x8A" "2\x8A" "5"},
        {"seconds without hours", 11, 59 * 75, -1, 0, 16, "\x8A" "0\x8F" "9"},
        {"latitude south in seconds", 13, -(47 * 3600 + 23 * 60 + 45) * 100, -1, 0, 16,
         "47\x8C" "3\x8E" "5S"},
        {"longitude east", 14, (8 * 3600 + 30) * 100, -1, 0, 16, "8\x8A" "0\x8D" "0E"},
        {"minutes portion has no letter", 37, (12 * 60 + 7) * 100, -1, 0, 16, "\x8B" "2\x8A" "7"},
        {"angle padded to three digits", 15, 500, -1, 0, 16, "005"},
        {"angle of two digits", 15, 4500, -1, 0, 16, "045"},
        {"east variation", 16, -250, -1, 0, 16, "3E"},
        {"west variation", 16, 250, -1, 0, 16, "3W"},
        {"percent", 8, 12345, -1, 0, 16, "12%"},
        {"right of course", 18, 12300000, 1, 0, 7, "Righ123"},
        {"left of course", 18, -1200000, 1, 0, 7, "Left 12"},
        {"signed height above", 20, 15000, 1, 0, 7, "++++150"},
        {"signed height below", 20, -15000, 1, 0, 7, "----150"},
        {"signed height without value", 20, BIG_AMNT, 1, 0, 7, "----" + NV},
        {"headwind shows its magnitude", 22, -277700, 1, 0, 16, "100"},
        {"character", 4, 1, -1, 0, 16, "A"},
        {"character beyond the alphabet", 4, 70, -1, 0, 16, "\xC1"},
        {"character o umlaut", 4, 63, -1, 0, 16, "\xBA"},
        {"no value", 2, BIG_AMNT, -1, 0, 16, NV},
        {"no value cut to the width", 19, BIG_AMNT, 1, 0, 2, "\xB9\xB9"},
        {"negative no value", 2, -BIG_AMNT, -1, 0, 16, NV},
        {"conversion overflow", 2, 300000000, -1, 1, 16, NV},
        {"value times multiplier would overflow", 19, 2000000000, 0, 0, 16, NV},
        {"cut to the width", 2, 1234567, -1, 0, 4, "1234"},
        {"wind band in feet", 40, 3, -1, 0, 16, " 6- 8"},
        {"top wind band in feet", 40, 19, -1, 0, 16, "38-.."},
        {"wind band without value", 40, BIG_AMNT, -1, 0, 16, NV},
        {"wind band out of range", 40, 20, -1, 0, 16, NV},
        {"nothing for type 1", 1, 5, -1, 0, 16, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(format(c.type, c.value, c.unit, c.decimals, c.width), c.expected) << c.what;
    EXPECT_TRUE(testHost.lines.empty()) << testHost.transcript();
}

TEST_F(ValueFormatTest, CoordinatePrecisionFollowsTheLatitudeUnit) {
    const int32_t lat = (47 * 3600 + 23 * 60 + 45) * 100 + 50;  // 47:23:45.5
    const Case cases[] = {
        {"tenths of a minute", 13, lat, 1, 0, 16, "47\x8C" "3\x88" "N"},
        {"hundredths", 13, lat, 2, 0, 16, "47\x8C" "3\x87" "6N"},
        {"thousandths", 13, lat, 3, 0, 16, "47\x8C" "3\x87" "58N"},
    };
    for (const Case& c : cases) {
        unitSelection[13] = uint8_t(c.unit);
        EXPECT_EQ(format(c.type, c.value, -1, 0), c.expected) << c.what;
    }
}

TEST_F(ValueFormatTest, WindBandsInMetresUseDecimalPointGlyphs) {
    unitSelection[19] = 1;
    EXPECT_EQ(format(40, 0), "  -\x85");
    EXPECT_EQ(format(40, 1), " \x85-1\x80");
    EXPECT_EQ(format(40, 18), "9\x80-9\x85");
    EXPECT_EQ(format(40, 19), "9\x85-..");
}

TEST_F(ValueFormatTest, EffectiveValueIncludesTheDelta) {
    EXPECT_EQ(format(2, 5, -1, 0, 16, false, 3), "8");
    EXPECT_EQ(format(2, BIG_AMNT, -1, 0, 16, false, 3), NV);
    EXPECT_EQ(format(2, 2147483000, -1, 0, 16, false, 1000), NV);  // no wrap-around
}

TEST_F(ValueFormatTest, GroupedThousands) {
    EXPECT_EQ(format(2, 1234567, -1, 0, 16, true), "1,234,567");
    EXPECT_EQ(format(2, -1234, -1, 0, 16, true), "-1,234");
    EXPECT_EQ(format(2, 123, -1, 0, 16, true), "123");
    char out[FORMAT_BUFFER_SIZE];
    formatNumber(out, 1234567, 2, true);
    EXPECT_EQ(std::string(out), "12,345\x86" "7");
}

TEST_F(ValueFormatTest, ConversionLimits) {
    EXPECT_EQ(convertForDisplay(-2147483647, 2, 0), BIG_AMNT);
    EXPECT_EQ(convertForDisplay(-2147483647 - 1, 2, 0), BIG_AMNT);
    EXPECT_EQ(convertForDisplay(BIG_AMNT, 2, 0), BIG_AMNT);
    EXPECT_EQ(convertForDisplay(214748364, 2, 1), BIG_AMNT);
    EXPECT_EQ(convertForDisplay(214748363, 2, 1), 2147483630);
    // Types without a unit (no multiplier) pass the value through.
    EXPECT_EQ(convertForDisplay(7, 40, 0), 7);
    EXPECT_EQ(convertForDisplay(7, 28, 0), 7);
}

TEST_F(ValueFormatTest, UnknownAndFieldDrawnTypesLogAndGiveNothing) {
    for (int type : {0, 41, -3}) {
        testHost.lines.clear();
        EXPECT_EQ(format(type, 1), "");
        EXPECT_EQ(testHost.lines, std::vector<std::string>{"& Unknown variable type in display_FormatValueForOutput."});
    }
    for (int type : {5, 6, 7, 12, 33, 35}) {
        testHost.lines.clear();
        EXPECT_EQ(format(type, 0), "");
        EXPECT_EQ(testHost.lines, std::vector<std::string>{"& Type not supported by display_FormatValueForOutput."});
    }
}

TEST_F(ValueFormatTest, TrackAndSpeed) {
    variosInClimbMode.value = 1;
    EXPECT_EQ(format(30, 277700, 1), "Climb");
    variosInClimbMode.value = 0;
    EXPECT_EQ(format(30, 277700, 1), "Cruise");
    ValueTextSources s{};
    s.magneticGroundTrack = [] { return int32_t(4550); };
    setValueTextSources(s);
    EXPECT_EQ(format(30, 277700, 1), "046\xCB" "100");
    EXPECT_EQ(format(30, 27770, 1), "046\xCB 10");
    EXPECT_EQ(format(30, BIG_AMNT, 1), "046\xCB" + NV);
}

TEST_F(ValueFormatTest, BearingMakesRoomForTheDirectionArrow) {
    EXPECT_EQ(format(32, 4550, -1, 0, 7), "Brg 046");
    EXPECT_EQ(format(32, BIG_AMNT, -1, 0, 7), "Brg " + NV);
    ValueTextSources s{};
    s.directionArrowShown = [] { return true; };
    setValueTextSources(s);
    EXPECT_EQ(format(32, 4550, -1, 0, 7), "  046");
    EXPECT_THROW(format(32, 4550, -1, 0, 6), AssertionFailure);
    EXPECT_NE(testHost.transcript().find("ASSERT failed: displayLength==7"), std::string::npos);
}

NAV_Variable variable(int type, int32_t value, const void* choices = nullptr, int32_t lo = 0, int32_t hi = 0) {
    NAV_Variable v{};
    v.type = int8_t(type);
    v.value = value;
    v.choices = choices;
    v.minval = lo;
    v.maxval = hi;
    return v;
}

std::string fieldText(const NAV_Variable& v, int width = 7, FieldValueText* keep = nullptr) {
    FieldValueText t;
    formatVariableValue(&v, width, &t);
    EXPECT_EQ(t.length, int(std::string(t.text).size()));
    if (keep) *keep = t;
    return t.text;
}

TEST_F(ValueFormatTest, ChoiceStringAndPointTexts) {
    static const char* const onOff[] = {"Off  ", "On", nullptr};
    EXPECT_EQ(fieldText(variable(12, 0, onOff, 0, 2)), "Off");
    EXPECT_EQ(fieldText(variable(12, 2, onOff, 0, 2)), "");
    EXPECT_EQ(fieldText(variable(12, BIG_AMNT, onOff, 0, 2)), NV);
    EXPECT_THROW(fieldText(variable(12, 3, onOff, 0, 2)), AssertionFailure);
    EXPECT_NE(testHost.transcript().find(
                  "ASSERT failed: (val == BIG_AMNT) || (val>=pVariable->minval && val<=pVariable->maxval)"),
              std::string::npos);

    static const char* const target[] = {"DD1234 "};
    EXPECT_EQ(fieldText(variable(5, 0, target)), "DD1234 ");
    EXPECT_EQ(fieldText(variable(5, BIG_AMNT, target)), NV);
    EXPECT_THROW(fieldText(variable(5, 1, target)), AssertionFailure);

    static const MLPair languages[] = {{"English ", "Englisch"}, {"German", "Deutsch"}};
    EXPECT_EQ(fieldText(variable(35, 1, languages, 0, 1)), "German");
    languageInUse.value = 1;
    EXPECT_EQ(fieldText(variable(35, 1, languages, 0, 1)), "Deutsch");
    EXPECT_EQ(fieldText(variable(35, BIG_AMNT, languages, 0, 1)), NV);

    // Points read "?Unknown?" (cut to seven cells) until a point source is bound.
    setValueTextSources({});  // the point database binds its own sources
    for (int type : {6, 7, 33}) EXPECT_EQ(fieldText(variable(type, 3)), "?Unknow");
    EXPECT_EQ(fieldText(variable(34, 3), 9), "?Unknown?");
    ValueTextSources s{};
    s.pointName = [](int32_t v, char* out, int size) {
        std::snprintf(out, size_t(size), "%s", v == 3 ? "Muenchen-Riem" : "Bad   ");
        return true;
    };
    s.pointSequenceNumber = [](int32_t v, int32_t d) { return v + d; };
    setValueTextSources(s);
    EXPECT_EQ(fieldText(variable(6, 3)), "Muenche");
    EXPECT_EQ(fieldText(variable(33, 4)), "Bad");
    NAV_Variable seq = variable(34, 3);
    seq.delta = 2;
    EXPECT_EQ(fieldText(seq), "5");
}

TEST_F(ValueFormatTest, WindLabelsOfHeadwindFields) {
    FieldValueText t;
    NAV_Variable head = variable(39, -277700);
    unitSelection[39] = 1;
    EXPECT_EQ(fieldText(head, 7, &t), "100");
    EXPECT_STREQ(t.label, "Tailwind");
    head.value = BIG_AMNT;
    EXPECT_EQ(fieldText(head, 7, &t), NV);
    EXPECT_STREQ(t.label, "Headwind");
    NAV_Variable speed = variable(22, 277700);
    unitSelection[22] = 1;
    fieldText(speed, 7, &t);
    EXPECT_STREQ(t.upperText, "Head");
    EXPECT_EQ(t.label, nullptr);
}

TEST_F(ValueFormatTest, CharacterAlphabet) {
    EXPECT_EQ(characterOfIndex(0), ' ');
    EXPECT_EQ(characterOfIndex(27), '0');
    EXPECT_EQ(characterOfIndex(37), 'a');
    EXPECT_EQ(characterOfIndex(66), '\xC1');
    EXPECT_EQ(characterOfIndex(-5), ' ');
    EXPECT_EQ(indexOfCharacter('Z'), 26);
    EXPECT_EQ(indexOfCharacter('\xBB'), 64);
    EXPECT_EQ(indexOfCharacter('#'), 0);
}

}  // namespace
