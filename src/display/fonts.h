#pragma once
// The display's two glyph tables. A glyph is 20 rasters of 2 bytes: the first
// byte holds pixels 0-7, the second pixels 8-14, most significant bit first;
// a set bit is a dark pixel.
#include <cstdint>

constexpr int GLYPH_BYTES = 40;

// The 95 printable ASCII codes 0x20..0x7E, indexed by code - 0x20.
extern const uint8_t font_ascii[95][GLYPH_BYTES];
// The 88 custom characters 0x80..0xD7, indexed by code - 0x80.
extern const uint8_t font_custom[88][GLYPH_BYTES];

// The glyph of a valid display code (asserts the code, like the display).
const uint8_t* glyphOf(uint8_t code);
// Whether a code can be written to the display.
inline bool isDisplayCode(unsigned c) {
    return (c >= 0x20) && ((c <= 0x7E) || ((c - 0x80) < 88u));
}
