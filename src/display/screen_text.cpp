#include "display/screen_text.h"

#include <cstdio>
#include <cstring>

#include "core/debuglog.h"

namespace {

// Renderings of the custom characters 0x80..0xD7 in text dumps; nullptr: none.
const char* const kCustomRendering[NUM_CUSTOM_CHARS] = {
    // 0x80-0x89: decimal-point digits
    ".0", ".1", ".2", ".3", ".4", ".5", ".6", ".7", ".8", ".9",
    // 0x8A-0x93: colon digits
    ":0", ":1", ":2", ":3", ":4", ":5", ":6", ":7", ":8", ":9",
    // 0x94 ticked box, 0x95 arrow right
    "*", ">",
    // 0x96-0x9F: upper halves of tall digits
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    // 0xA0-0xA9: lower halves of tall digits
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    // 0xAA-0xB3: lower halves of tall digits with decimal point
    ".0", ".1", ".2", ".3", ".4", ".5", ".6", ".7", ".8", ".9",
    // 0xB4, 0xB5 tall plus halves, 0xB6 tall minus lower half
    "+", "+", "-",
    // 0xB7 symbol, 0xB8 small x, 0xB9 solid block, 0xBA o umlaut, 0xBB u umlaut
    "@", "x", "*", "o:", "u:",
    // 0xBC small N, 0xBD symbol, 0xBE empty box, 0xBF symbol
    "N", "PS", "O", "@",
    // 0xC0 a umlaut, 0xC1 a ring, 0xC2 diagonal arrow, 0xC3 wide arrow, 0xC4 up arrow
    "a:", "ao", "#", ">", "^",
    // 0xC5, 0xC6 degree signs
    "%", "%",
    // 0xC7-0xCA inverse letters
    "S", "C", "V", "A",
    // 0xCB symbol
    "@",
    // 0xCC-0xD5: lower halves of tall digits with colon
    ":0", ":1", ":2", ":3", ":4", ":5", ":6", ":7", ":8", ":9",
    // 0xD6 blank, 0xD7 blank without a rendering
    " ", nullptr,
};

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Length of the word that follows, after spaces, tabs and newlines.
int nextWordLength(const char* p) {
    while (*p == ' ' || *p == '\t' || *p == '\n') ++p;
    int n = 0;
    while (p[n] && !isBlank(p[n]) && p[n] != '\n') ++n;
    return n;
}

// For a word at p longer than a line: the length of its part up to the last
// hyphen within the line (0 when there is none, or the word fits).
int hyphenBreak(const char* p) {
    int length = 0;
    while (p[length] && !isBlank(p[length]) && p[length] != '\n') ++length;
    if (length <= DCOLS) return 0;
    for (int k = DCOLS - 1; k > 0; --k)
        if (p[k - 1] == '-') return k;
    return 0;
}

void logOverflow(const char* rest) {
    XXXprintf("& Help text overflow: ");
    // In pieces, so that a long rest is not cut by the log's line limit.
    std::string piece;
    for (const char* p = rest; *p; ++p) {
        if (*p == '\n')
            piece += "\\n";
        else
            piece += cu_printableChar(static_cast<unsigned char>(*p));
        if (piece.size() > 150) {
            XXXprintf("%s", piece.c_str());
            piece.clear();
        }
    }
    XXXprintf("%s\n", piece.c_str());
}

}  // namespace

const char* cu_printableChar(unsigned char c) {
    static char single[2];
    if (c < 0x80) {
        single[0] = char(c);
        single[1] = 0;
        return single;
    }
    const unsigned index = c - 0x80u;
    if (index < NUM_CUSTOM_CHARS && kCustomRendering[index]) return kCustomRendering[index];
    XXXprintf("& cu_printableChar: character x%02X is not properly mapped to printable character(s)\n", c);
    return "?";
}

std::string printableText(const char* text, size_t length) {
    std::string out;
    for (size_t k = 0; k < length && text[k]; ++k) out += cu_printableChar(static_cast<unsigned char>(text[k]));
    return out;
}

std::string printableText(const char* text) { return printableText(text, text ? std::strlen(text) : 0); }

void formatScreenText(const char* text, char* output) {
    const char* p = text ? text : "";
    int pos = 0;
    while (pos < DPY_SCREEN_CHARS && *p) {
        const int column = pos % DCOLS;
        const char c = *p;
        if (c == '\n') {
            if (column == 0)
                ++p;
            else
                output[pos++] = ' ';  // the newline stays: fill the line
        } else if (isBlank(c)) {
            if (column == 0) {
                ++p;
                continue;
            }
            output[pos++] = ' ';
            // The blank is consumed when the next word fits behind it;
            // otherwise blanks fill the line and the word starts the next.
            if (nextWordLength(p + 1) < DCOLS - column) ++p;
        } else if (const int cut = column == 0 ? hyphenBreak(p) : 0) {
            // A word longer than a line breaks after its last hyphen that
            // fits, rather than in the middle of a part.
            for (int k = 0; k < cut; ++k) output[pos++] = *p++;
            while (pos % DCOLS != 0) output[pos++] = ' ';
        } else {
            output[pos++] = c;
            ++p;
        }
    }
    // The text ends with a null; the cells after it count as blanks.
    for (int k = pos; k <= DPY_SCREEN_CHARS; ++k) output[k] = 0;
    if (*p) logOverflow(p);
}
