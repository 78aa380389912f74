// The line grammar: empty lines, the command character, which command answers
// with which help text, and the knob and button input records.
#include <algorithm>

#include "core/inputs.h"
#include "core/navstruc.h"
#include "simcmd_test_support.h"

namespace {

using GrammarTest = SimcmdTest;

// Blank lines, and lines holding only the byte 0xD6 and blanks, succeed. A lone carriage return,
// or a vertical tab and form feed, fail with an empty text: Interpret returns a non-null empty
// string.
TEST_F(GrammarTest, EmptyLinesSucceedButALoneCarriageReturnFails) {
    for (const char* line : {"", "   ", "\t \n", "\xD6", " \xD6\t"})
        EXPECT_EQ(run(line), "<ok>") << "line \"" << line << "\"";
    const char* result = Interpret("\r");
    ASSERT_NE(result, nullptr);
    EXPECT_STREQ(result, "");
    result = Interpret("\v \f");
    ASSERT_NE(result, nullptr);
    EXPECT_STREQ(result, "");
}

TEST_F(GrammarTest, CommandsThatDoNothingSucceed) {
    // Comments, program output, error reports and E, z and Z do nothing and succeed; blanks before
    // the command character are skipped.
    for (const char* line : {"! a comment", "; program output", "& an error report", "E", "z",
                             "Z anything", "  !indented"})
        EXPECT_EQ(run(line), "<ok>") << line;
}

// Which first line of help or error each malformed or help-asking command gets.
TEST_F(GrammarTest, HelpAndErrorTextsByCommand) {
    // Unknown letters and the byte 0xFF get the general help. A command with missing or wrong
    // letters gets its own form text, and L followed only by a comment counts as having no
    // filename.
    struct Case {
        const char* line;
        const char* firstLine;
    } cases[] = {
        {"?", "?       - this help"},
        {"h", "?       - this help"},
        {"k", "?       - this help"},
        {"\xFF", "?       - this help"},
        {"= ?", "Look up a variable by name Then do one of the following"},
        {"P ?", "+nnn or -nnn moves forward/back nnn pages"},
        {"B", "Button Control command should have the form:"},
        {"B U", "Button Control command should have the form:"},
        {"B X E", "Button Control command should have the form:"},
        {"B U Q", "Button Control command should have the form:"},
        {"D", "Display Emulation Control command should have the form:"},
        {"D Q", "Display Emulation Control command should have the form:"},
        {"D D", "D D # expected, could not set debugging flag."},
        {"D P", "D P filename expected."},
        {"F", "Debugging controls for speeds and sink rates:"},
        {"F Q", "Debugging controls for speeds and sink rates:"},
        {"G", "Debugging controls for GPS management:"},
        {"G Q 1", "Debugging controls for GPS management:"},
        {"G F 1 2", "Debugging controls for GPS management:"},
        {"G F", "G F filename expected."},
        {"G L", "G L filename expected."},
        {"I", "Analog input command should have the form:"},
        {"I A", "Analog input command should have the form:"},
        {"I ? 3", "Analog input command should have the form:"},
        {"I Q 3", "Analog input command should have the form:"},
        {"I X", "Analog sensor hex input command should have the form:"},
        {"IX ? 3", "Analog sensor hex input command should have the form:"},
        {"IX Q 3", "Analog sensor hex input command should have the form:"},
        {"IX P 1000", "Positive 12-bit hex numbers only."},
        {"Q", "Force initializations and boot conditions:"},
        {"Q Z", "Force initializations and boot conditions:"},
        {"L", "Missing filename.NDB"},
        {"L   ! just a comment", "Missing filename.NDB"},
        {"T -1", "Time can not run backwards."},
    };
    for (const Case& c : cases) EXPECT_EQ(firstLine(run(c.line)), c.firstLine) << c.line;
}

TEST_F(GrammarTest, HelpTextsEndWithALineFeed) {
    // Every help text ends with a line feed; the general help contains 29 of them.
    for (const char* line : {"?", "= ?", "P ?", "B", "D", "F", "G", "I", "IX", "Q"}) {
        std::string text = run(line);
        ASSERT_FALSE(text.empty()) << line;
        EXPECT_EQ(text.back(), '\n') << line;
    }
    std::string general = run("?");
    EXPECT_EQ(std::count(general.begin(), general.end(), '\n'), 29);
}

// A knob letter alone adds one, and a bare number adds to the value knob. A comment or other text
// after the count is ignored, as are leading blanks.
TEST_F(GrammarTest, KnobCommandsAddToTheCountAndMarkTheInputNew) {
    struct Case {
        const char* line;
        KnobInput KnobInputs::*knob;
        int32_t count;
    } cases[] = {
        {"p", &KnobInputs::page, 1},       {"P 0", &KnobInputs::page, 0},
        {"p+1", &KnobInputs::page, 1},     {"P -2", &KnobInputs::page, -2},
        {"P 3 ! comment", &KnobInputs::page, 3},
        {"C", &KnobInputs::cursor, 1},     {"c-1", &KnobInputs::cursor, -1},
        {"C 4", &KnobInputs::cursor, 4},   {"V", &KnobInputs::value, 1},
        {"V -3", &KnobInputs::value, -3},  {"7", &KnobInputs::value, 7},
        {"12", &KnobInputs::value, 12},    {"  25 x", &KnobInputs::value, 25},
    };
    for (const Case& c : cases) {
        // Reset for each case, since counts add up across commands.
        knobInput = {};
        ASSERT_EQ(run(c.line), "<ok>") << c.line;
        // The pointer to member picks which knob each case checks.
        EXPECT_EQ((knobInput.*c.knob).count, c.count) << c.line;
        EXPECT_EQ((knobInput.*c.knob).changed, INPUT_NEW) << c.line;
    }
    knobInput = {};
    run("V 5");
    run("V 5");
    EXPECT_EQ(knobInput.value.count, 10);  // commands add up until the button handling takes them
}

TEST_F(GrammarTest, KnobCountsSaturateInsteadOfOverflowing) {
    // Two maximal int32 counts would overflow, so the sum stops at BIG_AMNT; a huge negative count
    // then brings it to 0 rather than wrapping.
    run("V 2147483647");
    run("V 2147483647");
    EXPECT_EQ(knobInput.value.count, BIG_AMNT);
    run("V -99999999999");
    EXPECT_EQ(knobInput.value.count, 0);
}

// U presses the button: held is false and upCount is the count, with a missing, zero or negative
// count taken as one. D holds the button down, with upCount 0 whatever count follows. Blanks
// between letters are optional, and case does not matter.
TEST_F(GrammarTest, ButtonCommandsSetHeldFlagAndPresses) {
    struct Case {
        const char* line;
        ButtonId button;
        bool held;
        int32_t presses;
    } cases[] = {
        {"B U E", BTN_ENTER, false, 1},  {"bue", BTN_ENTER, false, 1},
        {"B U E 3", BTN_ENTER, false, 3}, {"B U E 0", BTN_ENTER, false, 1},
        {"B U E -2", BTN_ENTER, false, 1}, {"B D H", BTN_HELP, true, 0},
        {"B D H 5", BTN_HELP, true, 0},  {"B U C", BTN_CAMERA, false, 1},
        {"B D F", BTN_FLAP, true, 0},    {"B U M", BTN_MARK, false, 1},
        {"B D R", BTN_MOTOR, true, 0},
    };
    for (const Case& c : cases) {
        // Every button record is cleared, so only this command's changes show.
        for (ButtonInput& b : buttonInput) b = {};
        ASSERT_EQ(run(c.line), "<ok>") << c.line;
        EXPECT_EQ(buttonInput[c.button].changed, INPUT_NEW) << c.line;
        EXPECT_EQ(buttonInput[c.button].held, c.held) << c.line;
        EXPECT_EQ(buttonInput[c.button].upCount, c.presses) << c.line;
    }
}

TEST_F(GrammarTest, FlapSwitchIsLoggedAndARefusedButtonChangesNothing) {
    // The flap switch logs its position: up is cruise, down is climb.
    run("B U F");
    run("B D F");
    EXPECT_TRUE(testHost.hasLine("; BUTTON FLAP cruise"));
    EXPECT_TRUE(testHost.hasLine("; BUTTON FLAP climb"));
    for (ButtonInput& b : buttonInput) b = {};
    run("B X E");
    run("B U Q");
    // An unknown direction X or an unknown button Q is refused without marking any button changed.
    for (const ButtonInput& b : buttonInput) EXPECT_EQ(b.changed, 0);
}

}  // namespace
