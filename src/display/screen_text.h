#pragma once
// Texts of the display character set: the overlay layout of help texts and
// questions, and the printable rendering of display characters for the log.
#include <cstddef>
#include <string>

#include "display/dpyemu.h"

// How a display character reads in text dumps: the code itself for ASCII,
// the table's rendering for custom characters ("?" and a log line for codes
// without one).
const char* cu_printableChar(unsigned char c);
// A text made printable character by character.
std::string printableText(const char* text, size_t length);
std::string printableText(const char* text);

// Lays a text out in 8 lines of 16 cells for the overlay: words wrap, newlines
// end lines, leading blanks of a line are dropped. output (129 bytes)
// receives at most 128 characters, then nulls to its end: cells after the
// text count as blanks. Input left over is logged as "& Help text overflow: ...".
void formatScreenText(const char* text, char* output);
