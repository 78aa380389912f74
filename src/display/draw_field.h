#pragma once
// Drawing of one field into the screen memory (text and attributes).
#include "display/page_types.h"

// Draws the field's label and value; isCurrent shows it inverted. A hidden
// field with a redraw request is erased.
void drawField(Field* field, bool isCurrent);
