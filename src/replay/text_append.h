#pragma once
// Appending numbers to text without the cost of a general formatter: the
// converter writes a few numbers for every second of a flight.
#include <cmath>
#include <cstdint>
#include <string>

namespace igcreplay {

// value as at least width decimal digits, zero-padded (value >= 0).
inline void appendDigits(std::string& out, int64_t value, int width) {
    char digits[24];
    int n = 0;
    do {
        digits[n++] = char('0' + value % 10);
        value /= 10;
    } while (value > 0 && n < 20);
    while (n < width) digits[n++] = '0';
    while (n > 0) out += digits[--n];
}

// value rounded to the given decimals (0..4), with a '-' when negative and
// at least integerWidth digits before the point ("%0*.*f" without a sign column).
inline void appendFixed(std::string& out, double value, int decimals, int integerWidth = 1) {
    static constexpr int64_t kScale[] = {1, 10, 100, 1000, 10000};
    if (!std::isfinite(value)) value = 0;
    const double limit = 1e15;
    if (value > limit) value = limit;
    if (value < -limit) value = -limit;
    int64_t scaled = std::llround(value * double(kScale[decimals]));
    if (scaled < 0) {
        out += '-';
        scaled = -scaled;
    }
    appendDigits(out, scaled / kScale[decimals], integerWidth);
    if (decimals > 0) {
        out += '.';
        appendDigits(out, scaled % kScale[decimals], decimals);
    }
}

}  // namespace igcreplay
