// The converter's number writer against printf, which it replaces on the
// per-second path.
#include <gtest/gtest.h>

#include <cstdio>

#include "replay/text_append.h"

namespace {

TEST(TextAppendTest, FixedPointAgreesWithPrintf) {
    const double values[] = {0, 0.04, 0.05, 0.96, 1.25, 9.99, 10.1, 92, -0.04, -0.5, -12, -1234.56, 38000.25,
                             101.65, 359.94, 999.9, 123456.789};
    for (double v : values)
        for (int decimals : {0, 1, 2}) {
            std::string ours;
            igcreplay::appendFixed(ours, v, decimals);
            char theirs[64];
            std::snprintf(theirs, sizeof theirs, "%.*f", decimals, v);
            // printf rounds the binary value, which may lie just below a
            // half; either neighbour is then a right answer, but both
            // forms must agree on everything else.
            std::string expected = theirs;
            if (expected == "-0" || expected == "-0.0" || expected == "-0.00") expected.erase(0, 1);
            if (ours != expected) {
                char other[64];
                std::snprintf(other, sizeof other, "%.*f", decimals, v + (v < 0 ? -1e-9 : 1e-9));
                EXPECT_EQ(ours, std::string(other)) << v << " with " << decimals;
            }
        }
}

TEST(TextAppendTest, WidthsOfTheSentenceFields) {
    struct Case {
        double value;
        int decimals, width;
        const char* text;
    };
    const Case cases[] = {{0, 1, 3, "000.0"}, {5.25, 1, 3, "005.3"}, {359.9, 1, 3, "359.9"}, {999.9, 1, 3, "999.9"},
                          {7, 0, 2, "07"},    {0.004, 2, 1, "0.00"}, {1e300, 0, 1, "1000000000000000"}};
    for (const Case& c : cases) {
        std::string out;
        igcreplay::appendFixed(out, c.value, c.decimals, c.width);
        EXPECT_EQ(out, c.text) << c.value;
    }
    std::string digits;
    igcreplay::appendDigits(digits, 42, 5);
    EXPECT_EQ(digits, "00042");
}

}  // namespace
