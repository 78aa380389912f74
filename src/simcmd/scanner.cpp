// Field reading for command lines, plus the saturating conversions that keep
// typed numbers inside the instrument's 32-bit range.
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "core/decimal_text.h"
#include "simcmd/interpreter_internal.h"

namespace simcmd {

// isspace also matches CR, so a line holding only a CR leaves nothing, which is how Interpret
// detects that case.
void Scanner::skipSpace() {
    while (*p_ && std::isspace((unsigned char)*p_)) ++p_;
}

// On an empty rest it returns false, with p_ already past any white space.
bool Scanner::character(char& c) {
    skipSpace();
    if (!*p_) return false;
    c = *p_++;
    return true;
}

// A word is any run of characters up to white space, so "Fscript.tst" is read as one word.
bool Scanner::word(std::string& w) {
    skipSpace();
    const char* start = p_;
    const char* end = p_;
    while (*end && !std::isspace((unsigned char)*end)) ++end;
    if (end == start) return false;
    w.assign(start, end);
    p_ = end;
    return true;
}

// The sign is read through the local q, so a sign without a digit, as in "-x", moves p_ only past
// the white space. Digits stop accumulating once the value passes BIG_AMNT, which keeps int64_t
// from overflowing, but they are still consumed.
bool Scanner::integer(int32_t& n) {
    skipSpace();
    const char* q = p_;
    bool negative = false;
    if (*q == '+' || *q == '-') negative = *q++ == '-';
    if (!std::isdigit((unsigned char)*q)) return false;
    int64_t value = 0;
    for (; std::isdigit((unsigned char)*q); ++q)
        if (value <= BIG_AMNT) value = value * 10 + (*q - '0');
    if (value > BIG_AMNT) value = BIG_AMNT;
    n = int32_t(negative ? -value : value);
    p_ = q;
    return true;
}

// readPlainDecimal is tried first. strtod is the fallback for forms it leaves, such as exponents,
// and can yield NaN, which truncateToInt32 maps to 0.
bool Scanner::real(double& x) {
    skipSpace();
    if (const size_t used = readPlainDecimal(p_, std::strlen(p_), &x)) {
        p_ += used;
        return true;
    }
    char* end = nullptr;
    double value = std::strtod(p_, &end);
    if (end == p_) return false;
    x = value;
    p_ = end;
    return true;
}

// strtoull also accepts a leading "0x", and ERANGE or anything above 32 bits becomes FFFFFFFF.
bool Scanner::hex(uint32_t& h) {
    skipSpace();
    char* end = nullptr;
    errno = 0;
    unsigned long long value = std::strtoull(p_, &end, 16);
    if (end == p_) return false;
    if (errno == ERANGE || value > 0xFFFFFFFFull) value = 0xFFFFFFFFull;
    h = uint32_t(value);
    p_ = end;
    return true;
}

// The cast truncates toward zero, so -2.7 gives -2.
int32_t truncateToInt32(double x) {
    if (std::isnan(x)) return 0;
    if (x >= double(BIG_AMNT)) return BIG_AMNT;
    if (x <= double(NOBIG)) return NOBIG;
    return int32_t(x);
}

// The sum is formed in 64 bits before it is clamped to NOBIG..BIG_AMNT.
int32_t saturatingAdd(int32_t a, int64_t b) {
    int64_t sum = int64_t(a) + b;
    if (sum > BIG_AMNT) return BIG_AMNT;
    if (sum < NOBIG) return NOBIG;
    return int32_t(sum);
}

}  // namespace simcmd
