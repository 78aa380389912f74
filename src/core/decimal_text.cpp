/*
 * Parses into one integer mantissa and a count of decimals, then divides once by an exact power of
 * ten; any case it cannot do exactly returns 0 so the caller falls back to strtod.
 */
#include "core/decimal_text.h"

#include <cstdint>

namespace {

// A decimal number m / 10^k is exact in one division, and so rounded
// exactly like strtod's, while m and 10^k are exact doubles.
constexpr uint64_t kExactMantissa = uint64_t(1) << 53;
constexpr int kExactPowers = 23;  // 10^0 .. 10^22
constexpr double kPowersOfTen[kExactPowers] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                               1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                               1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

size_t readPlainDecimal(const char* text, size_t length, double* value) {
    size_t i = 0;
    bool negative = false;
    if (i < length && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    uint64_t mantissa = 0;
    int digits = 0, decimals = 0;
    for (; i < length && isDigit(text[i]); ++i, ++digits) {
        mantissa = mantissa * 10 + uint64_t(text[i] - '0');
        if (mantissa > kExactMantissa) return 0;
    }
    if (i < length && text[i] == '.') {
        ++i;
        for (; i < length && isDigit(text[i]); ++i, ++digits, ++decimals) {
            mantissa = mantissa * 10 + uint64_t(text[i] - '0');
            // The 23rd decimal digit is refused, keeping decimals at most 22, the last index of
            // kPowersOfTen.
            if (mantissa > kExactMantissa || decimals + 1 >= kExactPowers) return 0;
        }
    }
    // A bare sign or point gives 0; "5." still reads 5 and uses 2 characters.
    if (digits == 0) return 0;
    if (i < length) {
        const char next = text[i];
        if (next == 'e' || next == 'E' || next == 'x' || next == 'X') return 0;
    }
    // Example: "-12.50" gives mantissa 1250 and 2 decimals, 1250 / 100 = 12.5, negated, with 6
    // characters used.
    const double magnitude = double(mantissa) / kPowersOfTen[decimals];
    *value = negative ? -magnitude : magnitude;
    return i;
}
