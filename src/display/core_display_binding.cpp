// Binds the display operations the core runtime uses (start-up progress
// texts, the signal handler's screen text) to the screen I/O layer.
#include "core/display_hooks.h"
#include "display/screen_text.h"
#include "display/screenio.h"

namespace {

void writeNormalText(const char* text, int count) { scr_writeText(text, count, 0); }

const bool kBound = (bindDisplayHooks({scr_setCursor, writeNormalText, formatScreenText, cu_printableChar}), true);

}  // namespace
