#include "flight/aat_summary.h"

#include <cstring>

#include "core/navstruc.h"
#include "display/value_format.h"

namespace {
// Display types and decimals of the values shown.
constexpr ValueType kDistanceType = ValueType::Distance;
constexpr int kDistanceDecimals = 1;
constexpr ValueType kMacCreadyType = ValueType::ClimbRate;
constexpr int kMacCreadyDecimals = 1;
constexpr ValueType kAltitudeType = ValueType::SignedHeight;
constexpr ValueType kTimeType = ValueType::Minutes;

constexpr const char* kRows[kAatSummaryRows] = {
    "== Task To Go ==", "Distance", "current MC", "Altitude", "==== Times =====", "ETF", "Remaining", "",
};

// The value's text written right-aligned into the end of row (0-based); a
// layout that fills its field (signed heights) fills only the cells after
// the row's label and a blank.
void putRight(char* out, int row, int32_t value, ValueType type, int decimals) {
    char text[FORMAT_BUFFER_SIZE];
    const int label = int(std::strlen(kRows[row]));
    const int field = label ? kAatSummaryWidth - label - 1 : kAatSummaryWidth;
    int n = display_FormatValueForOutput(text, field, value, 0, type, -1, decimals, false);
    if (n > kAatSummaryWidth) n = kAatSummaryWidth;
    std::memcpy(out + row * kAatSummaryWidth + kAatSummaryWidth - n, text, size_t(n));
}
}  // namespace

void aatSummaryText(const AatSummaryValues& v, char* out) {
    std::memset(out, ' ', kAatSummarySize);
    out[kAatSummarySize] = 0;
    for (int row = 0; row < kAatSummaryRows; ++row)
        std::memcpy(out + row * kAatSummaryWidth, kRows[row], std::strlen(kRows[row]));
    // Without both times there is no difference: it shows as no value, and
    // the row does not claim time in hand.
    const bool timesKnown = v.estFinishTime != BIG_AMNT && v.remainingTime != BIG_AMNT;
    const int64_t diff = timesKnown ? int64_t(v.estFinishTime) - v.remainingTime : int64_t(BIG_AMNT);
    const bool ahead = timesKnown && diff >= 1;
    std::memset(out + 7 * kAatSummaryWidth, ahead ? '+' : '-', kAatSummaryWidth);
    putRight(out, 1, v.remainingDistance, kDistanceType, kDistanceDecimals);
    putRight(out, 2, v.macCready, kMacCreadyType, kMacCreadyDecimals);
    putRight(out, 3, v.altitudeReserve, kAltitudeType, 0);
    putRight(out, 5, v.estFinishTime, kTimeType, 0);
    putRight(out, 6, v.remainingTime, kTimeType, 0);
    putRight(out, 7, diff > BIG_AMNT || diff < -BIG_AMNT ? BIG_AMNT : int32_t(diff), kTimeType, 0);
}
