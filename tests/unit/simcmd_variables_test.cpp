// The variable commands "=", "+", "-" and ":".
#include "core/navstruc.h"
#include "display/pages.h"
#include "simcmd_test_support.h"

namespace {

// audio_mode gives the tests a range of 0..9. Its change routine never runs here, so each
// command's effect stays visible as value + delta.
class VariableCommandTest : public SimcmdTest {
protected:
    // A variable whose change routine is not run here: the tests look at the
    // delta the command leaves for the next cycle.
    NAV_Variable& var = audio_mode;  // 0..9
};

// : sets delta to target − value and marks both value and delta as changed for everyone. It counts
// the delta already pending: after the first set, 9 + (−5) = 4, and setting 7 leaves delta −2.
TEST_F(VariableCommandTest, SetLeavesTheDeltaThatMakesTheValue) {
    var.value = 9;
    var.delta = 0;
    ASSERT_EQ(run(": audio_mode 4"), "<ok>");
    EXPECT_EQ(var.value + var.delta, 4);
    EXPECT_EQ(var.valueChanged, CHG_ALL);
    EXPECT_EQ(var.deltaChanged, CHG_ALL);
    ASSERT_EQ(run(": audio_mode 7"), "<ok>");  // a pending delta is taken into account
    EXPECT_EQ(var.value + var.delta, 7);
}

// + and − move only the delta, and the value stays at 5. Names are matched without regard to case,
// no blank is needed after the operator, and a negative amount reverses the operator.
TEST_F(VariableCommandTest, AddAndSubtractChangeTheDelta) {
    var.value = 5;
    var.delta = 0;
    run("+ audio_mode 2");
    EXPECT_EQ(var.delta, 2);
    run("- audio_mode 5");
    EXPECT_EQ(var.delta, -3);
    run("+AUDIO_MODE -1");
    EXPECT_EQ(var.delta, -4);
    EXPECT_EQ(var.value, 5);
}

// "+" and "-" keep the variable inside its range as ":" does, counting the
// delta still pending; the ends of the range themselves are reachable.
TEST_F(VariableCommandTest, AddAndSubtractStayInsideTheRange) {
    // Each case checks value + pending delta + amount against 0..9. From value 5, +5 gives 10 and
    // −6 gives −1, so both are refused. +4 reaches 9 exactly, after which +1 would make 10. Then
    // −9 brings the delta to −5 (value 0), and −1 more is refused. A refusal keeps the delta it
    // found, and amounts beyond 32 bits are refused rather than wrapped.
    struct Case {
        const char* line;
        const char* error;  // nullptr: accepted
        int32_t delta;      // afterwards
    } cases[] = {
        {"+ audio_mode 5", "& +: cannot go > max allowed value", 0},
        {"- audio_mode 6", "& -: cannot go < min allowed value", 0},
        {"+ audio_mode -6", "& +: cannot go < min allowed value", 0},
        {"- audio_mode -5", "& -: cannot go > max allowed value", 0},
        {"+ audio_mode 2147483647", "& +: cannot go > max allowed value", 0},
        {"- audio_mode 99999999999", "& -: cannot go < min allowed value", 0},
        {"+ audio_mode 4", nullptr, 4},   // 9, the largest mode
        {"+ audio_mode 1", "& +: cannot go > max allowed value", 4},
        {"- audio_mode 9", nullptr, -5},  // 0, the smallest
        {"- audio_mode 1", "& -: cannot go < min allowed value", -5},
    };
    var.value = 5;
    var.delta = 0;
    for (const Case& c : cases) {
        EXPECT_EQ(run(c.line), c.error ? c.error : "<ok>") << c.line;
        EXPECT_EQ(var.delta, c.delta) << c.line;
    }
    EXPECT_EQ(var.value, 5);
    // The delta of a point variable is a number of steps through the points.
    nextDestinationPt.value = 0;
    nextDestinationPt.delta = 0;
    EXPECT_EQ(run("- nextDestinationPt 36"), "<ok>");
    EXPECT_EQ(nextDestinationPt.delta, -36);
}

// A variable holding BIG_AMNT has no value. : first sets the value to 0, then puts the whole
// target into the delta.
TEST_F(VariableCommandTest, SetOnAVariableWithoutValueStartsFromZero) {
    alt_reserve.value = BIG_AMNT;
    alt_reserve.delta = 0;
    ASSERT_EQ(run(": alt_reserve 500"), "<ok>");
    EXPECT_EQ(alt_reserve.value, 0);
    EXPECT_EQ(alt_reserve.delta, 500);
}

// Adding to or subtracting from a variable with no value is refused, and its delta stays at 0.
TEST_F(VariableCommandTest, AddToAVariableWithoutValueIsRefused) {
    alt_reserve.value = BIG_AMNT;
    alt_reserve.delta = 0;
    EXPECT_EQ(run("+ alt_reserve 5"), "& +/- operator illegal for variable without value");
    EXPECT_EQ(run("- alt_reserve 5"), "& +/- operator illegal for variable without value");
    EXPECT_EQ(alt_reserve.delta, 0);
}

// = writes "; name = value" to the transcript and ignores any number after the name. A variable
// with no value prints as BIG_AMNT.
TEST_F(VariableCommandTest, PrintWritesTheValueLine) {
    var.value = 6;
    run("= audio_mode");
    run("=AUDIO_MODE 17");
    alt_reserve.value = BIG_AMNT;
    run("= alt_reserve");
    EXPECT_EQ(testHost.transcript(),
              "; audio_mode = 6\n; audio_mode = 6\n; alt_reserve = BIG_AMNT\n");
}

// A name must be a whole variable name: a prefix or a longer word is refused. Names with an index,
// such as gpsWind_age[2], are accepted.
TEST_F(VariableCommandTest, NamesMustMatchExactlyApartFromTrailingBlanks) {
    EXPECT_EQ(run("= audio_mode\xD6\xD6"), "<ok>");
    EXPECT_EQ(run("= audio_mod"), "& audio_mod is not a recognized variable name");
    EXPECT_EQ(run("= audio_modes"), "& audio_modes is not a recognized variable name");
    EXPECT_EQ(run("= gpsWind_age[2]"), "<ok>");
}

// Values out of range, : on a point variable, and every malformed line are each refused before the
// variable is changed.
TEST_F(VariableCommandTest, RefusalsLeaveTheVariableAlone) {
    struct Case {
        const char* line;
        const char* error;
    } cases[] = {
        {": audio_mode 10", "& : cannot set > max allowed value"},
        {": audio_mode -1", "& : cannot set < min allowed value"},
        {": nextDestinationPt 3", "& : operator illegal for 'point' variable"},
        {": aats_Point 3", "& : operator illegal for 'point' variable"},
        {"+ audio_mode", "? Bad format for variable name"},
        {"- audio_mode x", "? Bad format for variable name"},
        {": audio_mode abc", "? Bad format for variable name"},
        {": abc", "? Bad format for variable name"},
        {": 12abc", "? Bad format for variable name"},
        {"=", "? Bad format for variable name"},
        {"+", "? Bad format for variable name"},
        {"+ ?", "? Bad format for variable name"},
    };
    var.value = 5;
    var.delta = 0;
    for (const Case& c : cases) EXPECT_EQ(run(c.line), c.error) << c.line;
    EXPECT_EQ(var.value, 5);
    EXPECT_EQ(var.delta, 0);
}

// Two additions of 2147483647 stop at BIG_AMNT instead of overflowing the 32-bit delta. A huge
// subtraction afterwards leaves the delta at 0.
TEST_F(VariableCommandTest, DeltaSaturatesInsteadOfOverflowing) {
    alt_reserve.value = 0;
    alt_reserve.delta = 0;
    run("+ alt_reserve 2147483647");
    run("+ alt_reserve 2147483647");
    EXPECT_EQ(alt_reserve.delta, BIG_AMNT);
    run("- alt_reserve 99999999999");
    EXPECT_EQ(alt_reserve.delta, 0);
}

// ": N" addresses the variable of the field under the cursor.
TEST_F(VariableCommandTest, SetWithoutNameUsesTheCurrentField) {
    // Without a name, : needs a current field, and that field must show a variable. The title page
    // has none, and the airspeed calibration heading has no variable.
    selectPage(title_page);  // no fields
    EXPECT_EQ(run(": 4"), "& No current field to change");
    selectPage(airspeed_cal_page);
    setCurrentField(airspeed_cal_page, &pageFields(airspeed_cal_page)[0]);  // the heading
    EXPECT_EQ(run(": 4"), "& No variable for current field");
    selectPage(audio_mode_page);
    // This places the cursor on a field of audio_mode_page that shows var, and the assert below
    // confirms it.
    for (int i = 0; i < pageFieldCount(audio_mode_page); ++i)
        if (pageFields(audio_mode_page)[i].variable == &var) setCurrentField(audio_mode_page, &pageFields(audio_mode_page)[i]);
    ASSERT_EQ(currentField(audio_mode_page)->variable, &var);
    var.value = 9;
    var.delta = 0;
    // ": +4" is a set, not an add. With value 9 the delta becomes −5, and 120 is refused as above
    // the 9 maximum.
    EXPECT_EQ(run(": +4"), "<ok>");
    EXPECT_EQ(var.value + var.delta, 4);
    EXPECT_EQ(run(": 120"), "& : cannot set > max allowed value");
}

}  // namespace
