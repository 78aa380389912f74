// drawField: one field of the current page into the screen memory: its label
// and value text, a text block over several lines, or a double-height line.
#include "display/draw_field.h"

#include <cstring>

#include "core/debuglog.h"
#include "core/navstruc.h"
#include "display/screen_memory.h"
#include "display/screen_text.h"
#include "display/value_format.h"

namespace {

void writeCell(int line, int column, char c, bool inverted) {
    screenText[line * DCOLS + column] = c;
    screenAttr[line * DCOLS + column] = inverted ? 1 : 0;
}

void logValueLine(const char* value) {
    XXXprintf("&\tValue: \"%30.30s\"\n", printableText(value).c_str());
}

// The two halves of a double-height character: false when the character has
// no tall form (it stays on the lower line).
bool tallHalves(unsigned char c, unsigned char* upper, unsigned char* lower) {
    if (c >= '0' && c <= '9') {
        *upper = 0x96 + (c - '0');
        *lower = 0xA0 + (c - '0');
    } else if (c >= 0x80 && c <= 0x89) {  // digit with decimal point
        *upper = 0x96 + (c - 0x80);
        *lower = 0xAA + (c - 0x80);
    } else if (c >= 0x8A && c <= 0x8F) {  // digit 0..5 with colon
        *upper = 0x96 + (c - 0x8A);
        *lower = 0xCC + (c - 0x8A);
    } else if (c == '+') {
        *upper = 0xB4;
        *lower = 0xB5;
    } else if (c == '-') {
        *upper = ' ';
        *lower = 0xB6;
    } else {
        return false;
    }
    return true;
}

// A text block: the label line by line, then the value text word-wrapped
// from the block's first line.
void drawTextBlock(const Field& field, const char* label, const char* value, bool isCurrent) {
    const int line0 = fieldLine(field), col0 = fieldColumn(field) - 1;
    const int width = fieldWidth(field);
    int lines = fieldLines(field);
    if (line0 + lines > DLINES) lines = DLINES - line0;
    for (int l = 0; l < lines; ++l)
        for (int c = 0; c < width; ++c) writeCell(line0 + l, col0 + c, ' ', isCurrent);
    for (int l = 0; l < lines && *label; ++l)
        for (int c = 0; c < width && *label; ++c) writeCell(line0 + l, col0 + c, *label++, isCurrent);

    int l = 0, c = 0;
    for (const char* p = value; *p && l < lines;) {
        if (*p == '\n') {
            ++l, c = 0, ++p;
            continue;
        }
        if (c == width) {  // a full line: the next line, skipping one space
            ++l, c = 0;
            if (*p == ' ') ++p;
            continue;
        }
        if (*p != ' ' && c > 0 && (p == value || p[-1] == ' ' || p[-1] == '\n')) {
            int word = 0;
            while (p[word] && p[word] != ' ' && p[word] != '\n') ++word;
            if (word > width - c) {
                ++l, c = 0;
                continue;
            }
        }
        writeCell(line0 + l, col0 + c++, *p++, isCurrent);
    }
}

}  // namespace

void drawField(Field* field, bool isCurrent) {
    const bool erase = fieldLines(*field) == 0 && (field->flags & FF_REDRAW);
    const char* label = erase ? "" : fieldLabelText(*field);
    char upper[DCOLS];
    std::memset(upper, ' ', sizeof upper);

    NAV_ASSERT_TEXT(0 < fieldColumn(*field) && fieldColumn(*field) <= DCOLS,
                    "0 < pField->column && pField->column <= DCOLS");
    NAV_ASSERT_TEXT(0 <= fieldLine(*field) && fieldLine(*field) < DLINES,
                    "0 <= pField->line && pField->line < DLINES");
    const int width = fieldWidth(*field);
    NAV_ASSERT(width <= DCOLS);

    FieldValueText value{};
    if (!erase && field->variable) {
        formatVariableValue(field->variable, width, &value);
        if (value.label) label = value.label;
        if (value.upperText && (field->flags & FF_BIG))
            for (int i = 0; value.upperText[i] && i < DCOLS; ++i) upper[i] = value.upperText[i];
        if ((unsigned char)value.text[0] == NO_VALUE_CHAR && value.length > width) {
            value.text[width] = '\0';
            value.length = width;
        }
    }

    if (!erase && fieldLines(*field) > 1) {
        drawTextBlock(*field, label, value.text, isCurrent);
        return;
    }

    // A single line: the label padded to 16 cells, the value placed in it.
    char text[DCOLS + 1];
    std::memset(text, ' ', DCOLS);
    text[DCOLS] = '\0';
    for (int i = 0; i < DCOLS && label[i]; ++i) text[i] = label[i];
    if (value.length > 0) {
        const int position = fieldValuePosition(*field);
        int start = position ? position : 1;
        if (field->flags & FF_RIGHT) start = (position ? position : width) + 1 - value.length;
        if (start < 1) {
            XXXprintf("& Field extends past left of screen (displaying %s):\n",
                      nameOf(field->variable));
            logValueLine(value.text);
            start = 1;
        }
        for (int i = 0; i < value.length; ++i) {
            int cell = start - 1 + i;
            if (cell >= width) {
                XXXprintf("& Field extends past right of screen (displaying %s):\n",
                          nameOf(field->variable));
                logValueLine(value.text);
                break;
            }
            // A line break of a multi-line choice text cannot show in one
            // line: it becomes a blank.
            text[cell] = (unsigned char)value.text[i] < 0x20 ? ' ' : value.text[i];
        }
    }

    const int line = fieldLine(*field), column = fieldColumn(*field) - 1;
    const bool tall = (field->flags & FF_BIG) && line > 0;
    for (int i = 0; i < width && column + i < DCOLS; ++i) {
        unsigned char c = (unsigned char)text[i], up = (unsigned char)upper[i], low = c;
        if (tall) tallHalves(c, &up, &low);
        writeCell(line, column + i, char(low), isCurrent);
        if (tall) writeCell(line - 1, column + i, char(up), isCurrent);
    }
}
