#include "core/display_hooks.h"

#include <array>
#include <cstring>

#include "core/debuglog.h"

namespace {

DisplayHooks bound;  // zero-initialised before any static binder runs

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isBreak(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// Length of the word that follows p, after skipping blanks and line feeds.
int nextWordLength(const char* p) {
    while (*p && isBreak(*p)) ++p;
    int n = 0;
    while (p[n] && !isBreak(p[n])) ++n;
    return n;
}

const char* plainPrintableChar(unsigned char code) {
    static const auto single = [] {
        std::array<std::array<char, 2>, 128> table{};
        for (int c = 0; c < 128; ++c) table[c][0] = char(c);
        return table;
    }();
    return code < 0x80 ? single[code].data() : "?";
}

void logOverflow(const char* rest) {
    XXXprintf("& Help text overflow: ");
    for (; *rest; ++rest) {
        if (*rest == '\n')
            XXXprintf("\\n");
        else
            XXXprintf("%s", screenPrintableChar(static_cast<unsigned char>(*rest)));
    }
    XXXprintf("\n");
}

// Word-wrapping layout: a line feed ends the line, blanks at the start of a
// line are dropped, a word that does not fit the rest of the line starts the
// next one, and a word of 16 or more characters is broken at the line end.
void plainFormatScreenText(const char* text, char* out) {
    const char* p = text ? text : "";
    int pos = 0;
    while (*p && pos < SCREEN_TEXT_SIZE) {
        const int column = pos % SCREEN_COLUMNS;
        if (*p == '\n') {
            if (column == 0)
                ++p;
            else
                out[pos++] = ' ';
        } else if (isBlank(*p)) {
            if (column == 0) {
                ++p;
                continue;
            }
            out[pos++] = ' ';
            if (nextWordLength(p + 1) < SCREEN_COLUMNS - column) ++p;
        } else {
            out[pos++] = *p++;
        }
    }
    out[pos] = '\0';
    if (*p) logOverflow(p);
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
