// The fast decimal reader against the C library's strtod: where it reads a
// number, the value is strtod's to the last bit and it stops where strtod
// stops; where it declines, the callers fall back to strtod.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "core/decimal_text.h"

namespace {

// strtod's value and length for a number at the start of text.
struct Reference {
    double value;
    size_t used;
};
Reference strtodOf(const std::string& text) {
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    return {v, size_t(end - text.c_str())};
}

bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

void expectLikeStrtod(const std::string& text) {
    double value = 12345.0;
    const size_t used = readPlainDecimal(text.data(), text.size(), &value);
    ASSERT_NE(used, 0u) << "declined: " << text;
    const Reference r = strtodOf(text);
    EXPECT_EQ(used, r.used) << text;
    EXPECT_TRUE(sameBits(value, r.value)) << text << ": " << value << " against " << r.value;
}

TEST(DecimalText, PlainNumbersReadExactlyAsStrtod) {
    const char* const cases[] = {
        "0", "-0", "+0.0", "5", "5.", ".5", "-.5", "-2.35", "1000.0", "123.45 rest",
        "4807.038,N", "01131.000", "0.1", "0.3", "2.675", "9007199254740992", "-9007199254740.992",
        "0.0000000000000000000001", "1.5.3", "7-3", "12abc", "1.5p3", "0000000000000000000000000000000000042.5",
        "99.9999999999999",
    };
    for (const char* c : cases) expectLikeStrtod(c);
}

TEST(DecimalText, DeclinesWhatOnlyStrtodReads) {
    const char* const cases[] = {
        "",          "-",          ".",          "+.",         " 5",    "\t5",  "1e5",  "1.5E-3", "2e",
        "0x1A",      "0X1p3",      "inf",        "nan",        "-infinity",
        "9007199254740993",                // beyond 2^53: not exact in a double
        "99.999999999999999",
        "1.00000000000000000000000",       // 23 decimals: 10^23 is not exact
        "123456789012345678901234567890",  // too many digits
    };
    for (const char* c : cases) {
        double value = 42.0;
        EXPECT_EQ(readPlainDecimal(c, std::strlen(c), &value), 0u) << c;
        EXPECT_EQ(value, 42.0) << c << ": untouched";
    }
}

TEST(DecimalText, StopsAtTheGivenLength) {
    double value = 0;
    EXPECT_EQ(readPlainDecimal("12.75", 4, &value), 4u);
    EXPECT_EQ(value, 12.7);
    EXPECT_EQ(readPlainDecimal("12.75", 0, &value), 0u);
    EXPECT_EQ(readPlainDecimal(nullptr, 0, &value), 0u);  // an empty field may have no data at all
}

// Numbers of the shapes scripts and sentences use: up to 15 significant
// digits (always below 2^53), up to 12 decimals, either sign.
TEST(DecimalText, RandomNumbersReadExactlyAsStrtod) {
    std::mt19937_64 random(20261213);
    for (int n = 0; n < 200000; ++n) {
        std::string text;
        const int sign = int(random() % 3);
        if (sign == 1) text += '-';
        if (sign == 2) text += '+';
        const int whole = int(random() % 10), fraction = int(random() % 13);
        for (int i = 0; i < whole; ++i) text += char('0' + random() % 10);
        if (fraction > 0 || random() % 2) text += '.';
        for (int i = 0; i < fraction; ++i) text += char('0' + random() % 10);
        if (whole + fraction == 0) text += '7';
        if (whole + fraction > 15) continue;
        expectLikeStrtod(text);
        if (HasFailure()) return;
    }
}

}  // namespace
