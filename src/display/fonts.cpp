/*
 * Looks up a valid display code's glyph in the ASCII or custom table.
 */
#include "display/fonts.h"

#include "core/debuglog.h"

const uint8_t* glyphOf(uint8_t code) {
    unsigned c = code;
    NAV_ASSERT_TEXT(isDisplayCode(c), "(c>=0x20) && ( (c<=0x7E) || ((c-0x80)<NUM_CUSTOM_CHARS) )");
    return c < 0x80 ? font_ascii[c - 0x20] : font_custom[c - 0x80];
}
