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
    // Holds the sources other modules bound, so TearDown can put them back after the test ran with
    // none.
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

using T = ValueType;

// Unit -1, zero decimals and width 16 are the defaults most cases use; delta is added to value by
// the formatter.
std::string format(ValueType type, int32_t value, int unit = -1, int decimals = 0, int width = 16,
                   bool group = false, int32_t delta = 0) {
    char out[FORMAT_BUFFER_SIZE];
    const int n = display_FormatValueForOutput(out, width, value, delta, type, unit, decimals, group);
    // The count the formatter returns must equal the length of the NUL-terminated text it wrote,
    // so a wrong count fails every case.
    EXPECT_EQ(n, int(std::string(out).size()));
    return out;
}

// One row of a formatting table; what names the case in failure messages, and in the coordinate
// test unit selects the latitude unit instead of being passed.
struct Case {
    const char* what;
    ValueType type;
    int32_t value;
    int unit;
    int decimals;
    int width;
    std::string expected;
};

TEST_F(ValueFormatTest, NumbersUnitsAndLayoutsOfEachType) {
    // The height rows give the scale: 30480 reads 1000 in unit 0 and 305 in unit 1, so 150 is
    // exactly 1.5 and 149 just under, which checks how halves of both signs round. Minutes take
    // 4500 raw units each, as the 75-minute row builds, so 270000 is one hour and 2250 half a
    // minute. Angles read in hundredths of a degree: 500 gives 005 and 4500 gives 045. Integer
    // 300000000 with one decimal cannot fit after scaling and so shows the no-value text.
    const Case cases[] = {
        {"pressure in inHg, 2 decimals", T::Pressure, 101325, 0, 2, 16, "29\x89" "2"},
        {"pressure in mb, 1 decimal", T::Pressure, 101325, 1, 1, 16, "1013\x83"},
        {"height in feet", T::Height, 30480, 0, 0, 16, "1000"},
        {"height in metres rounds 304.8 up", T::Height, 30480, 1, 0, 16, "305"},
        {"half a metre rounds away from zero", T::Height, 150, 1, 0, 16, "2"},
        {"minus half a metre rounds away from zero", T::Height, -150, 1, 0, 16, "-2"},
        {"just under half rounds down", T::Height, 149, 1, 0, 16, "1"},
        {"temperature in Fahrenheit with offset", T::Temperature, -1000, 1, 0, 16, "14"},
        {"temperature in Celsius, 1 decimal", T::Temperature, -1000, 0, 1, 16, "-10\x80"},
        {"small fraction keeps an integer digit", T::Number, 50, -1, 2, 16, "0\x80" "5"},
        {"climb in knots", T::ClimbRate, 25722, 2, 1, 16, "5\x80"},
        {"speed in km/h", T::Speed, 277700, 1, 0, 16, "100"},
        {"distance in km, 1 decimal", T::Distance, 1234567, 1, 1, 16, "12\x83"},
        {"time of day 10:00:00", T::TimeOfDay, 2700000, -1, 0, 16, "10\x8A" "0\x8A" "0"},
        {"time of day 13:05:09", T::TimeOfDay, (13 * 3600 + 5 * 60 + 9) * 75, -1, 0, 16, "13\x8A" "5\x8A" "9"},
        {"an hour of minutes", T::Minutes, 270000, -1, 0, 16, "1\x8A" "0"},
        {"no minutes", T::Minutes, 0, -1, 0, 16, "\x8A" "0"},
        {"half a minute rounds up", T::Minutes, 2250, -1, 0, 16, "\x8A" "1"},
        {"75 minutes", T::Minutes, 75 * 4500, -1, 0, 16, "1\x8B" "5"},
        {"negative minutes", T::Minutes, -75 * 4500, -1, 0, 16, "-1\x8B" "5"},
        {"seconds with hours", T::Seconds, 3725 * 75, -1, 0, 16, "1\x8A" "2\x8A" "5"},
        {"seconds without hours", T::Seconds, 59 * 75, -1, 0, 16, "\x8A" "0\x8F" "9"},
        {"latitude south in seconds", T::Latitude, -(47 * 3600 + 23 * 60 + 45) * 100, -1, 0, 16,
         "47\x8C" "3\x8E" "5S"},
        {"longitude east", T::Longitude, (8 * 3600 + 30) * 100, -1, 0, 16, "8\x8A" "0\x8D" "0E"},
        {"minutes portion has no letter", T::CoordinateMinutes, (12 * 60 + 7) * 100, -1, 0, 16, "\x8B" "2\x8A" "7"},
        {"angle padded to three digits", T::Angle, 500, -1, 0, 16, "005"},
        {"angle of two digits", T::Angle, 4500, -1, 0, 16, "045"},
        {"east variation", T::Variation, -250, -1, 0, 16, "3E"},
        {"west variation", T::Variation, 250, -1, 0, 16, "3W"},
        {"percent", T::Percent, 12345, -1, 0, 16, "12%"},
        {"right of course", T::RightLeft, 12300000, 1, 0, 7, "Righ123"},
        {"left of course", T::RightLeft, -1200000, 1, 0, 7, "Left 12"},
        {"signed height above", T::SignedHeight, 15000, 1, 0, 7, "++++150"},
        {"signed height below", T::SignedHeight, -15000, 1, 0, 7, "----150"},
        {"signed height without value", T::SignedHeight, BIG_AMNT, 1, 0, 7, "----" + NV},
        {"headwind shows its magnitude", T::HeadTailSpeed, -277700, 1, 0, 16, "100"},
        {"character", T::Character, 1, -1, 0, 16, "A"},
        {"character beyond the alphabet", T::Character, 70, -1, 0, 16, "\xC1"},
        {"character o umlaut", T::Character, 63, -1, 0, 16, "\xBA"},
        {"no value", T::Integer, BIG_AMNT, -1, 0, 16, NV},
        {"no value cut to the width", T::Height, BIG_AMNT, 1, 0, 2, "\xB9\xB9"},
        {"negative no value", T::Integer, -BIG_AMNT, -1, 0, 16, NV},
        {"conversion overflow", T::Integer, 300000000, -1, 1, 16, NV},
        {"value times multiplier would overflow", T::Height, 2000000000, 0, 0, 16, NV},
        {"cut to the width", T::Integer, 1234567, -1, 0, 4, "1234"},
        {"wind band in feet", T::WindAltitudeBand, 3, -1, 0, 16, " 6- 8"},
        {"top wind band in feet", T::WindAltitudeBand, 19, -1, 0, 16, "38-.."},
        {"wind band without value", T::WindAltitudeBand, BIG_AMNT, -1, 0, 16, NV},
        {"wind band out of range", T::WindAltitudeBand, 20, -1, 0, 16, NV},
        {"nothing for a button", T::Button, 5, -1, 0, 16, ""},
    };
    // EXPECT rather than ASSERT, so each failing row is reported with its description and the loop
    // goes on.
    for (const Case& c : cases)
        EXPECT_EQ(format(c.type, c.value, c.unit, c.decimals, c.width), c.expected) << c.what;
    // On failure the collected log is printed to show which row wrote a line.
    EXPECT_TRUE(testHost.lines.empty()) << testHost.transcript();
}

TEST_F(ValueFormatTest, CoordinatePrecisionFollowsTheLatitudeUnit) {
    // Coordinates count 100 per second of arc, so the extra 50 is half a second.
    const int32_t lat = (47 * 3600 + 23 * 60 + 45) * 100 + 50;  // 47:23:45.5
    const Case cases[] = {
        {"tenths of a minute", T::Latitude, lat, 1, 0, 16, "47\x8C" "3\x88" "N"},
        {"hundredths", T::Latitude, lat, 2, 0, 16, "47\x8C" "3\x87" "6N"},
        {"thousandths", T::Latitude, lat, 3, 0, 16, "47\x8C" "3\x87" "58N"},
    };
    for (const Case& c : cases) {
        // The precision comes from the unit selected for latitude, not from the unit argument,
        // which stays -1 here.
        selectedUnit(ValueType::Latitude) = uint8_t(c.unit);
        EXPECT_EQ(format(c.type, c.value, -1, 0), c.expected) << c.what;
    }
}

TEST_F(ValueFormatTest, WindBandsInMetresUseDecimalPointGlyphs) {
    // Unit 1 for height switches the wind band labels from feet to metres.
    selectedUnit(ValueType::Height) = 1;
    EXPECT_EQ(format(T::WindAltitudeBand, 0), "  -\x85");
    EXPECT_EQ(format(T::WindAltitudeBand, 1), " \x85-1\x80");
    EXPECT_EQ(format(T::WindAltitudeBand, 18), "9\x80-9\x85");
    EXPECT_EQ(format(T::WindAltitudeBand, 19), "9\x85-..");
}

TEST_F(ValueFormatTest, EffectiveValueIncludesTheDelta) {
    // The delta is added before formatting: 5 plus 3 gives 8, a no-value stays no-value, and
    // 2147483000 plus 1000 passes the int32 maximum 2147483647, so it shows the no-value text
    // instead of a wrapped negative number.
    EXPECT_EQ(format(T::Integer, 5, -1, 0, 16, false, 3), "8");
    EXPECT_EQ(format(T::Integer, BIG_AMNT, -1, 0, 16, false, 3), NV);
    EXPECT_EQ(format(T::Integer, 2147483000, -1, 0, 16, false, 1000), NV);  // no wrap-around
}

TEST_F(ValueFormatTest, GroupedThousands) {
    EXPECT_EQ(format(T::Integer, 1234567, -1, 0, 16, true), "1,234,567");
    EXPECT_EQ(format(T::Integer, -1234, -1, 0, 16, true), "-1,234");
    EXPECT_EQ(format(T::Integer, 123, -1, 0, 16, true), "123");
    char out[FORMAT_BUFFER_SIZE];
    // Grouping applies only to the digits before the decimals: 1234567 with two decimals groups
    // 12345 and keeps 67 after the mark.
    formatNumber(out, 1234567, 2, true);
    EXPECT_EQ(std::string(out), "12,345\x86" "7");
}

TEST_F(ValueFormatTest, ConversionLimits) {
    // The most negative values read as no value rather than as numbers.
    EXPECT_EQ(convertForDisplay(-2147483647, T::Integer, 0), BIG_AMNT);
    EXPECT_EQ(convertForDisplay(-2147483647 - 1, T::Integer, 0), BIG_AMNT);
    EXPECT_EQ(convertForDisplay(BIG_AMNT, T::Integer, 0), BIG_AMNT);
    // Unit 1 of Integer multiplies by ten, as 214748363 giving 2147483630 shows; one more already
    // reads as no value, so the limit sits below the int32 maximum.
    EXPECT_EQ(convertForDisplay(214748364, T::Integer, 1), BIG_AMNT);
    EXPECT_EQ(convertForDisplay(214748363, T::Integer, 1), 2147483630);
    // Types without a unit (no multiplier) pass the value through.
    EXPECT_EQ(convertForDisplay(7, T::WindAltitudeBand, 0), 7);
    EXPECT_EQ(convertForDisplay(7, T::Area, 0), 7);
}

TEST_F(ValueFormatTest, UnknownAndFieldDrawnTypesLogAndGiveNothing) {
    // Values the formatter does not know give empty text and exactly one log line each; the log is
    // cleared first so each type is judged alone.
    for (ValueType type : {ValueType(0), ValueType(41), ValueType(-3)}) {
        testHost.lines.clear();
        EXPECT_EQ(format(type, 1), "");
        EXPECT_EQ(testHost.lines, std::vector<std::string>{"& Unknown variable type in display_FormatValueForOutput."});
    }
    // These types carry their text through choice tables or point sources, which
    // formatVariableValue handles, so the plain value formatter refuses them.
    for (ValueType type : {T::String, T::Turnpoint, T::LandingPoint, T::Choice, T::TurnOrContingencyPoint,
                           T::MultiLingualChoice}) {
        testHost.lines.clear();
        EXPECT_EQ(format(type, 0), "");
        EXPECT_EQ(testHost.lines, std::vector<std::string>{"& Type not supported by display_FormatValueForOutput."});
    }
}

TEST_F(ValueFormatTest, TrackAndSpeed) {
    // Without a track source the text falls back to the mode word chosen by variosInClimbMode.
    variosInClimbMode.value = 1;
    EXPECT_EQ(format(T::TrackSpeed, 277700, 1), "Climb");
    variosInClimbMode.value = 0;
    EXPECT_EQ(format(T::TrackSpeed, 277700, 1), "Cruise");
    ValueTextSources s{};
    // A track of 4550 hundredths of a degree rounds to 046; the speed follows, padded to three
    // cells, and a missing speed keeps the track part.
    s.magneticGroundTrack = [] { return int32_t(4550); };
    setValueTextSources(s);
    EXPECT_EQ(format(T::TrackSpeed, 277700, 1), "046\xCB" "100");
    EXPECT_EQ(format(T::TrackSpeed, 27770, 1), "046\xCB 10");
    EXPECT_EQ(format(T::TrackSpeed, BIG_AMNT, 1), "046\xCB" + NV);
}

TEST_F(ValueFormatTest, BearingMakesRoomForTheDirectionArrow) {
    // Width 7 fits the four-cell prefix and three digits; with the arrow shown the prefix shrinks
    // to two spaces.
    EXPECT_EQ(format(T::Bearing, 4550, -1, 0, 7), "Brg 046");
    EXPECT_EQ(format(T::Bearing, BIG_AMNT, -1, 0, 7), "Brg " + NV);
    ValueTextSources s{};
    s.directionArrowShown = [] { return true; };
    setValueTextSources(s);
    EXPECT_EQ(format(T::Bearing, 4550, -1, 0, 7), "  046");
    // With the arrow shown the code asserts the width is 7; the test host turns the failed
    // assertion into an AssertionFailure exception and logs the condition.
    EXPECT_THROW(format(T::Bearing, 4550, -1, 0, 6), AssertionFailure);
    EXPECT_NE(testHost.transcript().find("ASSERT failed: displayLength==7"), std::string::npos);
}

// Value-initialised, so every field not set here, such as delta, starts at zero.
NAV_Variable variable(ValueType type, int32_t value, const void* choices = nullptr, int32_t lo = 0, int32_t hi = 0) {
    NAV_Variable v{};
    v.type = type;
    v.value = value;
    v.choices = choices;
    v.minval = lo;
    v.maxval = hi;
    return v;
}

// keep receives the whole result so callers can check the label and upper text next to the value
// text.
std::string fieldText(const NAV_Variable& v, int width = 7, FieldValueText* keep = nullptr) {
    FieldValueText t;
    formatVariableValue(&v, width, &t);
    EXPECT_EQ(t.length, int(std::string(t.text).size()));
    if (keep) *keep = t;
    return t.text;
}

TEST_F(ValueFormatTest, ChoiceStringAndPointTexts) {
    static const char* const onOff[] = {"Off  ", "On", nullptr};
    // Trailing spaces of a choice are dropped; index 2 lies within minval..maxval but hits the
    // null end marker and gives empty text, while 3 lies outside and trips the assertion.
    EXPECT_EQ(fieldText(variable(T::Choice, 0, onOff, 0, 2)), "Off");
    EXPECT_EQ(fieldText(variable(T::Choice, 2, onOff, 0, 2)), "");
    EXPECT_EQ(fieldText(variable(T::Choice, BIG_AMNT, onOff, 0, 2)), NV);
    EXPECT_THROW(fieldText(variable(T::Choice, 3, onOff, 0, 2)), AssertionFailure);
    EXPECT_NE(testHost.transcript().find(
                  "ASSERT failed: (val == BIG_AMNT) || (val>=pVariable->minval && val<=pVariable->maxval)"),
              std::string::npos);

    static const char* const target[] = {"DD1234 "};
    // A string value selects an entry of the table, and unlike a choice its trailing space stays.
    EXPECT_EQ(fieldText(variable(T::String, 0, target)), "DD1234 ");
    EXPECT_EQ(fieldText(variable(T::String, BIG_AMNT, target)), NV);
    EXPECT_THROW(fieldText(variable(T::String, 1, target)), AssertionFailure);

    static const MLPair languages[] = {{"English ", "Englisch"}, {"German", "Deutsch"}};
    EXPECT_EQ(fieldText(variable(T::MultiLingualChoice, 1, languages, 0, 1)), "German");
    languageInUse.value = 1;
    // languageInUse picks the column of each pair, here the second.
    EXPECT_EQ(fieldText(variable(T::MultiLingualChoice, 1, languages, 0, 1)), "Deutsch");
    EXPECT_EQ(fieldText(variable(T::MultiLingualChoice, BIG_AMNT, languages, 0, 1)), NV);

    // Points read "?Unknown?" (cut to seven cells) until a point source is bound.
    setValueTextSources({});  // the point database binds its own sources
    for (ValueType type : {T::Turnpoint, T::LandingPoint, T::TurnOrContingencyPoint})
        EXPECT_EQ(fieldText(variable(type, 3)), "?Unknow");
    EXPECT_EQ(fieldText(variable(T::PointSequenceNumber, 3), 9), "?Unknown?");
    ValueTextSources s{};
    // The source writes at most size bytes; the long name is then cut to seven cells and the
    // padded one loses its trailing spaces.
    s.pointName = [](int32_t v, char* out, int size) {
        std::snprintf(out, size_t(size), "%s", v == 3 ? "Muenchen-Riem" : "Bad   ");
        return true;
    };
    // The sequence number source receives the delta, so 3 with delta 2 reads 5.
    s.pointSequenceNumber = [](int32_t v, int32_t d) { return v + d; };
    setValueTextSources(s);
    EXPECT_EQ(fieldText(variable(T::Turnpoint, 3)), "Muenche");
    EXPECT_EQ(fieldText(variable(T::TurnOrContingencyPoint, 4)), "Bad");
    NAV_Variable seq = variable(T::PointSequenceNumber, 3);
    seq.delta = 2;
    EXPECT_EQ(fieldText(seq), "5");
}

TEST_F(ValueFormatTest, WindLabelsOfHeadwindFields) {
    FieldValueText t;
    // A negative headwind shows its magnitude and the Tailwind label; with no value the label
    // stays Headwind.
    NAV_Variable head = variable(T::HeadwindSpeed, -277700);
    selectedUnit(ValueType::HeadwindSpeed) = 1;
    EXPECT_EQ(fieldText(head, 7, &t), "100");
    EXPECT_STREQ(t.label, "Tailwind");
    head.value = BIG_AMNT;
    EXPECT_EQ(fieldText(head, 7, &t), NV);
    EXPECT_STREQ(t.label, "Headwind");
    NAV_Variable speed = variable(T::HeadTailSpeed, 277700);
    selectedUnit(ValueType::HeadTailSpeed) = 1;
    // For HeadTailSpeed the direction goes to upperText and no label is set.
    fieldText(speed, 7, &t);
    EXPECT_STREQ(t.upperText, "Head");
    EXPECT_EQ(t.label, nullptr);
}

TEST_F(ValueFormatTest, CharacterAlphabet) {
    // Index 0 and indices below it give a space, and characters outside the alphabet map back to
    // index 0.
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
