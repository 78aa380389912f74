// The "Task To Go" summary: its rows, the values at their right ends in the
// units in use, and the last row's sign of time in hand.
#include <cstring>
#include <string>

#include "core/navstruc.h"
#include "core/type_catalogue.h"
#include "display/screen_text.h"
#include "flight/aat_summary.h"
#include "test_host.h"

class AatSummaryTest : public InstrumentTest {};

namespace {
constexpr int32_t kTicksPerMinute = 4500;

std::string row(const char* text, int r) { return printableText(text + r * kAatSummaryWidth, kAatSummaryWidth); }
}  // namespace

TEST_F(AatSummaryTest, RowsAndValuesInMetricUnits) {
    selectedUnit(ValueType::Distance) = 1;  // km
    selectedUnit(ValueType::SignedHeight) = 1;  // m
    selectedUnit(ValueType::ClimbRate) = 1;  // m/s
    struct Case {
        const char* what;
        AatSummaryValues v;
        const char* rows[kAatSummaryRows];
    } cases[] = {
        {"time in hand",
         {12345600, 25000, 15000, 210 * kTicksPerMinute, 120 * kTicksPerMinute},
         {"== Task To Go ==", "Distance    123.5", "current MC    2.5", "Altitude ++++150",
          "==== Times =====", "ETF          3:30", "Remaining    2:00", "+++++++++++++1:30"}},
        {"finishing early",
         {0, 10000, -5000, 100 * kTicksPerMinute, 150 * kTicksPerMinute},
         {"== Task To Go ==", "Distance      0.0", "current MC    1.0", "Altitude -----50",
          "==== Times =====", "ETF          1:40", "Remaining    2:30", "--------------:50"}},
        {"no finish time yet",
         {BIG_AMNT, 10000, 0, BIG_AMNT, 150 * kTicksPerMinute},
         {"== Task To Go ==", "Distance     ***", "current MC    1.0", "Altitude ++++++0",
          "==== Times =====", "ETF          ***", "Remaining    2:30", "-------------***"}},
    };
    // A display glyph ".5" or ":3" is one cell and two printable characters.
    for (const auto& c : cases) {
        char text[kAatSummarySize + 1];
        aatSummaryText(c.v, text);
        EXPECT_EQ(std::strlen(text), size_t(kAatSummarySize)) << c.what;
        for (int r = 0; r < kAatSummaryRows; ++r) EXPECT_EQ(row(text, r), c.rows[r]) << c.what << " row " << r + 1;
    }
}
