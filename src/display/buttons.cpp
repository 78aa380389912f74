// handleButtons: turns the input block into help requests, answers to
// questions, ENTER and leave events, page changes, cursor moves and value
// steps, in that order.
#include "display/buttons.h"

#include <cstdlib>
#include <string>

#include "core/beep.h"
#include "core/debuglog.h"
#include "core/host.h"
#include "core/inputs.h"
#include "core/navstruc.h"
#include "core/questions.h"
#include "core/type_catalogue.h"
#include "display/help.h"
#include "display/pages.h"
#include "display/screen_text.h"
#include "display/value_format.h"

namespace {

// The help state machine: off, help shown, then the field's detail shown. detailOn is only set
// while helpOn is already set, and the two are cleared together.
bool helpOn = false;
bool detailOn = false;
// The question last announced, compared by pointer so that a question still pending is not beeped
// and logged again on every call.
MLText lastQuestionSeen = nullptr;
// Updated only on a page-knob turn, to the variable of the current field of the page then shown
// (null when that field has none); fieldBeingEdited returns it.
NAV_Variable* editedVariable = nullptr;

}  // namespace

// Returns all four states to their start values: no help, no question seen, no variable being
// edited.
void buttons_reset() {
    helpOn = detailOn = false;
    lastQuestionSeen = nullptr;
    editedVariable = nullptr;
}

namespace {

// Reads and clears the button handling's bit of a switch; false when unset.
bool takeSwitch(ButtonInput& in, bool* down) {
    // Clears only this handler's bit, so other readers of the same input still see their own
    // change bits.
    DbLock lock;
    if (!(in.changed & INPUT_BIT_BUTTONS)) return false;
    in.changed &= ~INPUT_BIT_BUTTONS;
    *down = in.held;
    return true;
}

// Takes a knob's pending count (0 when there is none to take).
int32_t takeKnob(KnobInput& in) {
    // Takes no lock itself: pageKnob and cursorKnob call it inside their own DbLock.
    if (!(in.changed & INPUT_BIT_BUTTONS) || in.count == 0) return 0;
    int32_t n = in.count;
    in.count = 0;
    in.changed &= ~INPUT_BIT_BUTTONS;
    return n;
}

// Drops the turns as well as the bit, so that clicks made while help or a question is showing are
// not applied afterwards.
void discardKnob(KnobInput& in) {
    DbLock lock;
    in.changed &= ~INPUT_BIT_BUTTONS;
    in.count = 0;
}

Field* currentFieldOfCurrentPage() { return currentField(currentPage()); }

// Raises a leave (bits 0-3) or ENTER (bits 4-7) event; the caller holds the lock.
void raiseEvent(Field* field, uint32_t bits) {
    if (field && field->variable) raisePending(field->variable, bits);
}

// Acts on both press and release. From off, a press opens help unless a question is pending. With
// a question pending, the release answers it with false: answer 2 gives a NACK beep and answer 0
// clears help. A press that opened help is followed by a release that shows detail when the field
// has some, or else closes help. In detail, a release closes both.
void helpButton() {
    bool down;
    if (!takeSwitch(buttonInput[BTN_HELP], &down)) return;
    if (!helpOn && !detailOn) {
        if (down) {
            if (!currentQuestion()) helpOn = true;
            return;
        }
        int answer = answerQuestion(false);
        if (answer == 2) beep(NACK_BEEP);
        if (answer == 0) helpOn = false;
    } else if (!detailOn) {
        if (down) return;
        if (hasDetail(currentFieldOfCurrentPage()))
            detailOn = true;
        else
            helpOn = false;
    } else if (!down) {
        helpOn = detailOn = false;
    }
}

// While help is shown, ENTER only closes it on release. Otherwise its release answers any pending
// question with true. When answerQuestion returns 0, an ENTER event goes to the current field's
// variable instead.
void enterButton() {
    bool down;
    if (!takeSwitch(buttonInput[BTN_ENTER], &down)) return;
    if (helpOn || detailOn) {
        if (!down) helpOn = detailOn = false;
        return;
    }
    if (down) return;
    int answer = answerQuestion(true);
    if (answer == 2) beep(ACK_BEEP);
    if (answer == 0) {
        DbLock lock;
        raiseEvent(currentFieldOfCurrentPage(), kEnterEvents);
    }
}

// Only acts when use_flap_switch_option is 1. Both mode variables follow the switch position,
// their deltas are zeroed so no pending edit overrides the new value, and they and the track
// display are flagged for redraw.
void flapSwitch() {
    bool down;
    if (!takeSwitch(buttonInput[BTN_FLAP], &down)) return;
    if (use_flap_switch_option.value != 1) return;
    DbLock lock;
    variosInClimbMode.value = gliderIsCircling.value = down ? 1 : 0;
    variosInClimbMode.delta = gliderIsCircling.delta = 0;
    variosInClimbMode.valueChanged = gliderIsCircling.valueChanged = CHG_ALL;
    GPStrackSpeed.valueChanged = CHG_ALL;
}

// A question's text on one log line: printable, its line breaks written as
// backslash and n, so that the log still replays as a script.
std::string questionLogText(const char* text) {
    // Each newline becomes the two characters backslash and n, so the question fits on one line of
    // the log.
    std::string printable = printableText(text), line;
    for (char c : printable) {
        if (c == '\n')
            line += "\\n";
        else
            line += c;
    }
    return line;
}

// Announces a new question; returns whether a question is pending.
bool questionCheck() {
    // A non-zero quiet flag from currentQuestion suppresses both the beep and the log line, and
    // the logged text is cut to 70 characters.
    uint8_t quiet = 0;
    MLText question = currentQuestion(&quiet);
    if (question != lastQuestionSeen) {
        lastQuestionSeen = question;
        if (question && quiet == 0) {
            beep(QUESTION_BEEP);
            XXXprintf(";Q: %.70s...\n", questionLogText(mlText(question)).c_str());
        }
    }
    return question != nullptr;
}

// The leave event is raised under the lock before the move. A page whose leave check refuses sets
// n to 0, and stepPage with 0 returns the same page. editedVariable is set even when the page did
// not change.
void pageKnob() {
    int page = currentPage();
    int32_t n;
    {
        DbLock lock;
        n = takeKnob(knobInput.page);
        if (n == 0) return;
        raiseEvent(currentField(page), kLeaveEvents);
    }
    if (LeaveCheck check = pageLeaveCheck(page); check && !check()) n = 0;
    int target = stepPage(page, n);
    if (target != page) selectPage(target);
    Field* field = currentField(currentPage());
    editedVariable = field ? field->variable : nullptr;
}

// The old field gets its leave event before the move. Both the old and the new field are marked
// for redraw, and the current field is switched under the lock.
void cursorKnob() {
    int page = currentPage();
    Field* old = currentField(page);
    if (!old) return;
    int32_t n;
    {
        DbLock lock;
        n = takeKnob(knobInput.cursor);
        if (n == 0) return;
        raiseEvent(old, kLeaveEvents);
    }
    Field* field = stepField(page, n);
    {
        DbLock lock;
        old->flags |= FF_REDRAW;
        field->flags |= FF_REDRAW;
        setCurrentField(page, field);
    }
    // Clicks on the value knob would otherwise wait and be applied once the cursor reaches a field
    // with a variable.
    if (!field->variable) discardKnob(knobInput.value);
}

// languageInUse value 1 selects the German texts here and in outputOnlyText.
const char* outputOnlyTitle() { return languageInUse.value == 1 ? "Nur-Ausgabefeld" : "Output-Only Field"; }
const char* outputOnlyText() {
    if (languageInUse.value == 1)
        return "Das Feld unter dem Cursor zeigt einen vom KV42 berechneten Wert.\n"
               "Dieser Wert kann nicht vom Piloten ver\xC3\xA4ndert werden.\n\n"
               "Ein wirkliches KV42 beept, wenn Sie versuchen einen Wert mit VALUE zu "
               "ver\xC3\xA4ndern.";
    return "The field under the cursor shows a value computed by the KV42.\n"
           "This field cannot be changed by the pilot.\n\n"
           "An actual KV42 beeps gently if you turn the VALUE knob\n"
           "while the cursor is on an Output-Only field.";
}

// Reads value, delta and clicks under the lock, computes the new delta without it, then checks all
// three again under the lock. If any of them moved, it returns and leaves the clicks for the next
// call to recompute from fresh values.
void valueKnob() {
    Field* field = currentFieldOfCurrentPage();
    if (!field || !field->variable) return;
    NAV_Variable& var = *field->variable;
    int32_t value, delta, n;
    {
        DbLock lock;
        if (!(knobInput.value.changed & INPUT_BIT_BUTTONS) || knobInput.value.count == 0) return;
        value = var.value;
        delta = var.delta;
        n = knobInput.value.count;
    }
    bool adjustable = var.flags & VF_ADJ;
    // A variable without a value starts from 0, as ":" starts it: a delta on
    // the no-value mark would break the no-value rule.
    const bool fromNoValue = adjustable && value == BIG_AMNT;
    // A variable holding BIG_AMNT is stepped as if it were 0 with no delta; the value itself is
    // set to 0 below, before the delta is stored.
    int32_t newDelta = valueStepDelta(var, fromNoValue ? 0 : value, fromNoValue ? 0 : delta, n);
    {
        DbLock lock;
        if (var.value != value || var.delta != delta || knobInput.value.count != n) return;
        if (adjustable) {
            if (fromNoValue) var.value = 0;
            var.delta = newDelta;
            markChanged(&var);
        }
        knobInput.value.changed = 0x0D;
        knobInput.value.count = 0;
    }
    // On a field that cannot be adjusted the clicks are still used up, and the pilot gets an error
    // beep and a message box instead of a change.
    if (!adjustable) {
        beep(ERROR_BEEP);
        host().messageBox(outputOnlyTitle(), outputOnlyText());
    }
}

}  // namespace

// An entry with an int argument that it ignores; it runs handleButtons.
void handleButtonsEntry(int) { handleButtons(); }

// An entry with an int argument that it ignores; it runs userIO_init.
void userIOInitEntry(int) { userIO_init(); }

// The switches and the question check run first, because they decide whether the knobs act at all.
// While help is shown or a question is pending, all three knobs are emptied instead of acted on.
void handleButtons() {
    helpButton();
    enterButton();
    flapSwitch();
    bool questionPending = questionCheck();
    if (helpOn || questionPending) {
        discardKnob(knobInput.page);
        discardKnob(knobInput.cursor);
        discardKnob(knobInput.value);
        return;
    }
    pageKnob();
    cursorKnob();
    valueKnob();
}

// Takes the climb mode from the flap switch's current position whatever use_flap_switch_option
// says, and flags the mode and track displays for redraw.
void userIO_init() {
    helpOn = detailOn = false;
    DbLock lock;
    variosInClimbMode.value = buttonInput[BTN_FLAP].held ? 1 : 0;
    variosInClimbMode.valueChanged = CHG_ALL;
    GPStrackSpeed.valueChanged = CHG_ALL;
}

bool helpRequested() { return helpOn; }
bool detailRequested() { return detailOn; }
NAV_Variable* fieldBeingEdited() { return editedVariable; }

// Turns knob clicks into a new delta. For glider names the delta is the library row reached minus
// the current one. Otherwise clicks are scaled by divisor over multiplier, then divided by ten for
// each decimal. For example, multiplier 2, divisor 1000, one decimal and 3 clicks give 1500 and
// then 150. A zero multiplier leaves one unit per click.
int32_t valueStepDelta(const NAV_Variable& var, int32_t value, int32_t delta, int32_t clicks) {
    if (var.type == ValueType::GliderName && valueTextSources().gliderStep && value != BIG_AMNT) {
        // The value is a library row; the knob moves through the names in order.
        const int64_t target = valueTextSources().gliderStep(int32_t(int64_t(value) + delta), clicks);
        return int32_t(target - value);
    }
    const UnitConversion& unit = unitInUse(var.type);
    int64_t step = unit.multiplier ? int64_t(clicks) * unit.divisor / unit.multiplier : clicks;
    for (int d = decimalsOf(var.flags); d > 0; --d) step /= 10;
    int64_t newDelta = int64_t(delta) + step;
    const int64_t lo = var.minval, hi = var.maxval;
    // Wrapping example: value 350, range 0..359, step 20. The sum 370 is above 359 by 11, so (11 +
    // 359) / 360 = 1 turn of 360 comes off, giving a delta of -340 and a result of 10. Without
    // VF_WRAP the sum is clamped to the nearer limit.
    if ((var.flags & VF_WRAP) && value != BIG_AMNT && hi >= lo) {
        const int64_t range = hi - lo + 1;
        // Whole turns at once, then the last one, as repeated wrapping would.
        if (value + newDelta > hi) newDelta -= ((value + newDelta - hi + range - 1) / range) * range;
        if (value + newDelta < lo) newDelta += ((lo - value - newDelta + range - 1) / range) * range;
    } else {
        if (value + newDelta > hi) newDelta = hi - value;
        if (value + newDelta < lo) newDelta = lo - value;
    }
    // However it was built, the delta is finally held within plus or minus BIG_AMNT.
    if (newDelta > BIG_AMNT) newDelta = BIG_AMNT;
    if (newDelta < -BIG_AMNT) newDelta = -BIG_AMNT;
    return int32_t(newDelta);
}

// Moves count reachable pages in its direction, skipping unreachable ones and stopping at either
// end without wrapping. Example: from page 2 with count 2, page 3 unreachable and pages 4 and 5
// reachable, the result is 5. If fewer reachable pages are left, the last one found is returned; a
// count of 0 returns page itself.
int stepPage(int page, int32_t count) {
    const int direction = count > 0 ? 1 : -1;
    int64_t remaining = std::llabs(int64_t(count));
    int result = page;
    for (int p = page + direction; remaining > 0 && p >= 0 && p < kPageCount; p += direction) {
        if (!isPageReachable(p)) continue;
        result = p;
        --remaining;
    }
    return result;
}

namespace {

// Searches the page's other fields in direction, wrapping around. The double modulo keeps the
// index non-negative: with 5 fields, start 0 and direction -1, the first candidate is (-1 % 5 + 5)
// % 5 = 4. It returns field itself when that field is not on the page or no other stop exists.
Field* searchStop(Field* field, int page, int direction) {
    NAV_ASSERT_TEXT(field, "fld");
    int start = fieldIndexOnPage(page, field);
    if (start < 0) return field;
    const int count = pageFieldCount(page);
    Field* fields = pageFields(page);
    for (int k = 1; k < count; ++k) {
        Field& candidate = fields[((start + direction * k) % count + count) % count];
        if (fieldIsStop(candidate)) return &candidate;
    }
    return field;
}

}  // namespace

Field* nextField(Field* field, int page) { return searchStop(field, page, 1); }
Field* previousField(Field* field, int page) { return searchStop(field, page, -1); }

// Example of the shortening: with 4 stops, a count of 10 exceeds 5, so it becomes 1 + (9 % 4) = 2
// steps. With no stops at all the count is used as it stands, and each step then returns the same
// field.
Field* stepField(int page, int32_t count) {
    Field* field = currentField(page);
    // After the first step the cursor cycles through the stops, so a long
    // move is cut to the same place within the cycle.
    int stops = 0;
    for (int i = 0; i < pageFieldCount(page); ++i) stops += fieldIsStop(pageFields(page)[i]);
    int64_t steps = count;
    if (stops > 0 && std::llabs(steps) > stops + 1)
        steps = (steps > 0 ? 1 : -1) * (1 + (std::llabs(steps) - 1) % stops);
    for (int64_t i = 0; i < steps; ++i) field = nextField(field, page);
    for (int64_t i = 0; i > steps; --i) field = previousField(field, page);
    return field;
}
