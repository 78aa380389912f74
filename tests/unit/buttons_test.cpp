// The button and knob handling: page and cursor stepping, value steps with
// wrap and clamp, the output-only refusal, help and detail state, and the
// answers to questions.
#include <string>

#include "core/inputs.h"
#include "core/navstruc.h"
#include "core/questions.h"
#include "core/type_catalogue.h"
#include "display/buttons.h"
#include "display/pages.h"
#include "test_host.h"

namespace {

// The fixture drives handleButtons by writing the button and knob input records directly, one pass
// per change.
class ButtonsTest : public InstrumentTest {
protected:
    void SetUp() override {
        InstrumentTest::SetUp();
        flight_NotSetup_mode.value = 0;
    }
    // Marks the button as newly changed, held while down and with an up count of 1 on release,
    // then runs one pass of handleButtons.
    void press(ButtonId id, bool down) {
        buttonInput[id].changed = INPUT_NEW;
        buttonInput[id].held = down;
        buttonInput[id].upCount = down ? 0 : 1;
        handleButtons();
    }
    // A press and a release, each handled in its own pass.
    void click(ButtonId id) {
        press(id, true);
        press(id, false);
    }
    // Adds the clicks to the knob's count and handles them at once; tests then read count to see
    // whether the clicks were consumed.
    void turn(KnobInput& knob, int32_t n) {
        knob.count += n;
        knob.changed = INPUT_NEW;
        handleButtons();
    }
    // Moves the cursor to the page's field that shows var, and stops the test if the page has
    // none.
    void goToField(int page, NAV_Variable* var) {
        selectPage(page);
        for (int i = 0; i < pageFieldCount(page); ++i)
            if (pageFields(page)[i].variable == var) setCurrentField(page, &pageFields(page)[i]);
        ASSERT_EQ(currentField(page)->variable, var);
    }
    // Counts the log lines the test host recorded for the named beep sound.
    int beeps(const char* name) const {
        int n = 0;
        for (const auto& l : testHost.lines)
            if (l == std::string(";Triggering ") + name + " sound") ++n;
        return n;
    }
};

TEST_F(ButtonsTest, StepPageStopsAtTheEndsAndSkipsUnreachablePages) {
    const int last = USBLink_page;
    // Stepping clamps at the first and last pages instead of wrapping.
    EXPECT_EQ(stepPage(last, 1), last);
    EXPECT_EQ(stepPage(PCLink_page, 3), last);  // one reachable page ahead
    EXPECT_EQ(stepPage(title_page, -1), title_page);
    EXPECT_EQ(stepPage(cruise_page, 0), cruise_page);
    // club pages (8..10) are skipped outside club mode
    EXPECT_EQ(stepPage(FLARM_targets_page, 1), cruise_page);
    EXPECT_EQ(stepPage(cruise_page, -1), FLARM_targets_page);
    // Extreme counts, down to INT32_MIN, still clamp to the end pages without overflow.
    EXPECT_EQ(stepPage(cruise_page, 1000000), last);
    EXPECT_EQ(stepPage(cruise_page, -2147483647 - 1), title_page);
}

TEST_F(ButtonsTest, CursorWrapsAroundTheStops) {
    const int page = cruise_page;
    Field* fields = pageFields(page);
    Field* lastStop = &fields[pageFieldCount(page) - 1];
    // The last stop wraps to the first, and the first back to the last.
    EXPECT_EQ(nextField(lastStop, page), &fields[0]);
    EXPECT_EQ(previousField(&fields[0], page), lastStop);
    // Labels are not stops: the vario page's first stop follows its title.
    Field* vario = pageFields(vario_mode_page);
    EXPECT_EQ(nextField(&vario[0], vario_mode_page), &vario[2]);
    // A field of another page comes back unchanged.
    EXPECT_EQ(nextField(&vario[0], cruise_page), &vario[0]);
    // A null field is expected to throw AssertionFailure.
    EXPECT_THROW(nextField(nullptr, page), AssertionFailure);
}

TEST_F(ButtonsTest, CursorKnobMovesAndMarksBothFieldsForRedraw) {
    selectPage(cruise_page);
    Field* old = currentField(cruise_page);
    turn(knobInput.cursor, 1);
    Field* now = currentField(cruise_page);
    EXPECT_EQ(now->variable, &water_load);
    EXPECT_TRUE(old->flags & FF_REDRAW);
    EXPECT_TRUE(now->flags & FF_REDRAW);
    EXPECT_EQ(true_mc_setting.pending & 0x0F, 0x0Fu);  // leave event
    turn(knobInput.cursor, -2);
    EXPECT_EQ(currentField(cruise_page)->variable, &sti_remaining);
    // 16 stops: a move of 16 * 125000000 + 1 is one step, and returns at once.
    turn(knobInput.cursor, 2000000001);
    EXPECT_EQ(currentField(cruise_page)->variable, &true_mc_setting);
}

TEST_F(ButtonsTest, PageKnobSelectsTheNextReachablePage) {
    selectPage(cruise_page);
    turn(knobInput.page, 1);
    EXPECT_EQ(currentPage(), heightband_page);
    EXPECT_EQ(true_mc_setting.pending & 0x0F, 0x0Fu);
    // The knob's count is zeroed once the step is taken.
    EXPECT_EQ(knobInput.page.count, 0);
    EXPECT_EQ(fieldBeingEdited(), &true_mc_setting);
}

bool refuseLeaving() { return false; }

TEST_F(ButtonsTest, LeaveCheckRefusalKeepsThePageButRaisesTheLeaveEvent) {
    // The bound check is saved here and restored at the end, so later tests keep it.
    const LeaveCheck wired = boundLeaveCheck(LeaveCheckId::GliderSetup);
    bindLeaveCheck(LeaveCheckId::GliderSetup, refuseLeaving);
    selectPage(glider_setup_page);
    NAV_Variable* var = currentField(glider_setup_page)->variable;
    turn(knobInput.page, 1);
    EXPECT_EQ(currentPage(), glider_setup_page);
    EXPECT_EQ(var->pending & kLeaveEvents, kLeaveEvents);
    bindLeaveCheck(LeaveCheckId::GliderSetup, wired);
}

struct StepCase {
    const char* what;
    NAV_Variable* var;
    int unitType, unit;
    int32_t value, delta, clicks, expectedDelta;
};

TEST_F(ButtonsTest, ValueStepsScaleWrapAndClamp) {
    audio_mode.minval = 0;
    audio_mode.maxval = 9;
    audio_mode.flags = VF_ADJ | VF_WRAP;
    water_load.minval = 0;
    water_load.maxval = 100;
    water_load.flags = VF_ADJ;
    alt_setting.flags = VF_ADJ | VF_DEC(1);
    // A wrapping variable's steps wrap around its 0 to 9 range: 8 + 5 wraps to 3 (delta -5), 1 - 3
    // wraps to 8 (delta 7), and 0 + 1,000,003 lands on 3. Clamped steps stop at the limit: 99 +
    // 100 gives 100 (delta 1). The pending delta counts too: 50 + 40 + 20 = 110 clamps to 100, so
    // the returned delta is 50.
    const StepCase cases[] = {
        {"millibars, 1 decimal: a tenth of a millibar", &alt_setting, 26, 1, 101325, 0, 1, 10},
        {"feet: 2500 / 82 cm", &altitude, 19, 0, 0, 0, 1, 30},
        {"feet, down", &altitude, 19, 0, 0, 0, -1, -30},
        {"wrap past the top", &audio_mode, 35, 0, 8, 0, 5, -5},
        {"wrap past the bottom", &audio_mode, 35, 0, 1, 0, -3, 7},
        {"wrap many turns", &audio_mode, 35, 0, 0, 0, 1000003, 3},
        {"clamp at the top", &water_load, 24, 1, 99, 0, 100, 1},
        {"clamp at the bottom", &water_load, 24, 1, 5, 0, -100, -5},
        {"pending delta counts", &water_load, 24, 1, 50, 40, 20, 50},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Unit selections are set per case and stay set for the cases after it.
        unitSelection[c.unitType] = uint8_t(c.unit);
        EXPECT_EQ(valueStepDelta(*c.var, c.value, c.delta, c.clicks), c.expectedDelta);
    }
}

TEST_F(ButtonsTest, ValueKnobWritesTheDeltaOfAnAdjustableField) {
    audio_mode.value = 8;
    goToField(audio_mode_page, &audio_mode);
    turn(knobInput.value, 5);
    // 8 + 5 wraps to 3, so the knob writes a pending delta of -5 rather than a new value.
    EXPECT_EQ(audio_mode.delta, -5);
    EXPECT_EQ(audio_mode.deltaChanged, CHG_ALL);
    EXPECT_EQ(knobInput.value.count, 0);
    EXPECT_EQ(knobInput.value.changed, 0x0D);
}

// A field whose variable has no value yet starts from 0, as ":" starts it;
// a delta on the no-value mark would fail the no-value rule next cycle.
TEST_F(ButtonsTest, ValueKnobOnAFieldWithoutValueStartsFromZero) {
    finish_alt_MSL.value = BIG_AMNT;
    finish_alt_MSL.delta = 0;
    goToField(cruise_page, &finish_alt_MSL);
    turn(knobInput.value, -3);
    EXPECT_EQ(finish_alt_MSL.value, 0);
    EXPECT_EQ(finish_alt_MSL.delta, valueStepDelta(finish_alt_MSL, 0, 0, -3));
    EXPECT_LT(finish_alt_MSL.delta, 0);
    defaultChange(&finish_alt_MSL);
    EXPECT_EQ(finish_alt_MSL.value, valueStepDelta(finish_alt_MSL, 0, 0, -3));
}

TEST_F(ButtonsTest, OutputOnlyFieldIsRefused) {
    true_airspeed.value = 123;
    goToField(raw_outputs_page, &true_airspeed);
    turn(knobInput.value, 1);
    EXPECT_EQ(true_airspeed.delta, 0);
    EXPECT_EQ(true_airspeed.value, 123);
    EXPECT_EQ(beeps("ERROR_BEEP"), 1);
    ASSERT_EQ(testHost.boxes.size(), 1u);
    EXPECT_EQ(testHost.boxes[0].rfind("Output-Only Field: The field under the cursor", 0), 0u);
    EXPECT_EQ(knobInput.value.count, 0);  // consumed, not retried
    handleButtons();
    // A further pass shows no second box, so the refused clicks are not handled again.
    EXPECT_EQ(testHost.boxes.size(), 1u);
}

TEST_F(ButtonsTest, EnterReleaseRaisesTheEnterEvent) {
    goToField(cruise_page, &true_mc_setting);
    press(BTN_ENTER, true);
    // Nothing is raised on the press; the enter events, the high four bits of pending, come on the
    // release.
    EXPECT_EQ(true_mc_setting.pending & 0xF0, 0u);
    press(BTN_ENTER, false);
    EXPECT_EQ(true_mc_setting.pending & 0xF0, 0xF0u);
}

const MLPair kMessage{"A message", "Eine Meldung"};
const MLPair kQuestion{"A question?", "Eine Frage?"};
int answers = 0;
bool lastAnswer = false;
void onAnswer(bool yes) {
    ++answers;
    lastAnswer = yes;
}

TEST_F(ButtonsTest, EnterDismissesAMessageWithoutBeepOrEnterEvent) {
    goToField(cruise_page, &true_mc_setting);
    showMessage(&kMessage);
    handleButtons();
    EXPECT_EQ(beeps("QUESTION_BEEP"), 1);
    EXPECT_TRUE(testHost.hasLine(";Q: A message..."));
    click(BTN_ENTER);
    EXPECT_EQ(currentQuestion(), nullptr);
    EXPECT_EQ(beeps("ACK_BEEP"), 0);
    EXPECT_EQ(true_mc_setting.pending & 0xF0, 0u);
}

TEST_F(ButtonsTest, EnterAndHelpAnswerAQuestion) {
    answers = 0;
    askYesNo(&kQuestion, onAnswer);
    click(BTN_ENTER);
    EXPECT_EQ(beeps("ACK_BEEP"), 1);
    // Answers are held until deliverAnswers runs the callback.
    deliverAnswers();
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(lastAnswer);

    askYesNo(&kQuestion, onAnswer);
    press(BTN_HELP, true);
    EXPECT_FALSE(helpRequested());  // no help while a question is pending
    press(BTN_HELP, false);
    // Releasing help answers no, with a NACK beep.
    EXPECT_EQ(beeps("NACK_BEEP"), 1);
    deliverAnswers();
    EXPECT_EQ(answers, 2);
    EXPECT_FALSE(lastAnswer);
}

TEST_F(ButtonsTest, QuietQuestionIsNotAnnounced) {
    // A question asked with 1 as its last argument is neither beeped nor logged.
    askQuestion(&kQuestion, onAnswer, 1);
    handleButtons();
    EXPECT_EQ(beeps("QUESTION_BEEP"), 0);
    EXPECT_FALSE(testHost.hasLine(";Q: A question?..."));
}

TEST_F(ButtonsTest, KnobsAreDiscardedWhileAQuestionIsPending) {
    selectPage(cruise_page);
    showMessage(&kMessage);
    turn(knobInput.page, 1);
    // The page knob's clicks are consumed but the page stays.
    EXPECT_EQ(currentPage(), cruise_page);
    EXPECT_EQ(knobInput.page.count, 0);
}

TEST_F(ButtonsTest, HelpIsShownWhileHeld) {
    goToField(cruise_page, &water_load);
    press(BTN_HELP, true);
    EXPECT_TRUE(helpRequested());
    turn(knobInput.page, 1);  // discarded while help is shown
    press(BTN_HELP, false);
    EXPECT_FALSE(helpRequested());
    handleButtons();
    EXPECT_EQ(currentPage(), cruise_page);
}

TEST_F(ButtonsTest, DetailScreenStaysUntilTheNextHelpRelease) {
    goToField(cruise_page, &true_mc_setting);
    // One click of help opens the detail screen. It stays while help is pressed again and closes
    // on that release.
    click(BTN_HELP);
    EXPECT_TRUE(helpRequested());
    EXPECT_TRUE(detailRequested());
    press(BTN_HELP, true);
    EXPECT_TRUE(detailRequested());
    press(BTN_HELP, false);
    EXPECT_FALSE(helpRequested());
    EXPECT_FALSE(detailRequested());
}

TEST_F(ButtonsTest, EnterClosesTheDetailScreen) {
    goToField(cruise_page, &altitude);
    click(BTN_HELP);
    ASSERT_TRUE(detailRequested());
    click(BTN_ENTER);
    EXPECT_FALSE(helpRequested());
    EXPECT_FALSE(detailRequested());
    // Closing the detail screen with enter raises no enter event on the field.
    EXPECT_EQ(altitude.pending & 0xF0, 0u);
}

TEST_F(ButtonsTest, FlapSwitchSetsClimbModeWhenEnabled) {
    use_flap_switch_option.value = 1;
    press(BTN_FLAP, true);
    EXPECT_EQ(variosInClimbMode.value, 1);
    EXPECT_EQ(gliderIsCircling.value, 1);
    press(BTN_FLAP, false);
    EXPECT_EQ(variosInClimbMode.value, 0);
    // With the option off, the switch leaves climb mode unchanged.
    use_flap_switch_option.value = 0;
    press(BTN_FLAP, true);
    EXPECT_EQ(variosInClimbMode.value, 0);
}

}  // namespace

namespace {
// A message with no second-language text and a line break inside it.
const MLPair kTwoLines{"First line\nsecond line", nullptr};

TEST_F(ButtonsTest, QuestionLineStaysOneLogLine) {
    showMessage(&kTwoLines);
    handleButtons();
    // The newline appears as the two characters backslash and n, so the question stays on one log
    // line.
    EXPECT_TRUE(testHost.hasLine(";Q: First line\\nsecond line..."));
}
}  // namespace
