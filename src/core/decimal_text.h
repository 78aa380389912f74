#pragma once
// Fast reading of the plain decimal numbers that scripts and NMEA sentences
// are made of ("-12.50", "4807.038"), with exactly strtod's result.
#include <cstddef>

// Reads an optional sign, digits and an optional point with more digits from
// the first `length` characters of text. Returns the number of characters
// used and sets *value, or returns 0 when the text needs strtod itself: no
// digit, an exponent or a hexadecimal number follows, too many digits for an
// exact result, or leading white space.
size_t readPlainDecimal(const char* text, size_t length, double* value);
