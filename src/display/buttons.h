#pragma once
// The button and knob handling: Page, Cursor, Value, Enter, Help and the flap
// switch, consumed once per command cycle before the navigation cycle.
#include <cstdint>

#include "display/page_types.h"

// The whole processing of the input block (entry point HandleButtons).
void handleButtons();
// Start-up: help off, climb/cruise from the flap switch.
void userIO_init();

// The reachable page count steps from page (no wrap-around); page itself
// when none is reached.
int stepPage(int page, int32_t count);
// The next or previous cursor stop of a page, wrapping around; a field not in
// the page's list is returned unchanged.
Field* nextField(Field* field, int page);
Field* previousField(Field* field, int page);
// count cursor steps from the page's current field.
Field* stepField(int page, int32_t count);

// Help state, read by the display refresh.
bool helpRequested();
bool detailRequested();
// The variable of the field being edited (the current field of the page
// last selected with the Page button).
NAV_Variable* fieldBeingEdited();

// The Value knob's step for n clicks on a variable: the requested delta after
// wrapping or clamping to the variable's range.
int32_t valueStepDelta(const NAV_Variable& var, int32_t value, int32_t delta, int32_t clicks);

// Button and knob handling state to program start.
void buttons_reset();
// Scheduler steps: button and knob handling after a command; "userIO_init".
void handleButtonsEntry(int unused);
void userIOInitEntry(int unused);
