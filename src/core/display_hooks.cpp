/*
 * Keeps one table of display function pointers and routes each screen call through it: an unbound
 * cursor or write hook makes the call do nothing, while unbound formatting and character hooks
 * fall back to the plain versions here. bindDisplayHooks merges only non-null members and returns
 * the previous table, which restoreDisplayHooks can put back exactly.
 */
#include "core/display_hooks.h"

#include <array>
#include <cstdio>
#include <cstring>

namespace {

DisplayHooks bound;  // zero-initialised before any static binder runs

const char* plainPrintableChar(unsigned char code) {
    static const auto single = [] {
        std::array<std::array<char, 2>, 128> table{};
        // Each entry is the code followed by a null, so codes below 0x80 map to a one-character
        // string, and code 0 to an empty one.
        for (int c = 0; c < 128; ++c) table[c][0] = char(c);
        return table;
    }();
    return code < 0x80 ? single[code].data() : "?";
}

// Without the display module: the text as it is, cut at one screen.
void plainFormatScreenText(const char* text, char* out) {
    std::snprintf(out, SCREEN_TEXT_SIZE + 1, "%s", text ? text : "");
}

}  // namespace

DisplayHooks bindDisplayHooks(const DisplayHooks& hooks) {
    DisplayHooks previous = bound;
    if (hooks.setCursor) bound.setCursor = hooks.setCursor;
    if (hooks.writeText) bound.writeText = hooks.writeText;
    if (hooks.formatScreenText) bound.formatScreenText = hooks.formatScreenText;
    if (hooks.printableChar) bound.printableChar = hooks.printableChar;
    return previous;
}

void restoreDisplayHooks(const DisplayHooks& hooks) { bound = hooks; }

void screenSetCursor(int line, int column) {
    if (bound.setCursor) bound.setCursor(line, column);
}

void screenWriteText(const char* text, int count) {
    // A count of zero or less never reaches the hook.
    if (bound.writeText && count > 0) bound.writeText(text, count);
}

void screenWriteAt(int line, int column, const char* text) {
    screenSetCursor(line, column);
    screenWriteText(text, int(std::strlen(text)));
}

void screenFormatText(const char* text, char* out) {
    (bound.formatScreenText ? bound.formatScreenText : plainFormatScreenText)(text, out);
}

const char* screenPrintableChar(unsigned char code) {
    return (bound.printableChar ? bound.printableChar : plainPrintableChar)(code);
}
