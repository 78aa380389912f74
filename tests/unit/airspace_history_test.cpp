// Timing and repeat rules of the airspace warning: sequences of checks of
// airspaces, each with the crossing the check would find, and what the
// history lets through.
#include <gtest/gtest.h>

#include "flight/airspace_history.h"
#include "test_host.h"

namespace {

enum Outcome { TooSoon, TooFar, TooAnnoying, Warn };

const char* name(Outcome o) {
    switch (o) {
        case TooSoon: return "too soon";
        case TooFar: return "too far";
        case TooAnnoying: return "too annoying";
        case Warn: return "warn";
    }
    return "?";
}

struct Step {
    int airspace;
    int32_t now;
    int32_t distanceCm;
    uint32_t seconds;
    Outcome expected;
};

Outcome run(CairspaceCheckHistory& h, const Step& s) {
    const auto slot = h.beginCheck(s.airspace, s.now);
    if (slot.tooSoon) return TooSoon;
    switch (h.decide(slot, s.now, s.distanceCm, s.seconds)) {
        case CairspaceCheckHistory::Decision::TooFar: return TooFar;
        case CairspaceCheckHistory::Decision::TooAnnoying: return TooAnnoying;
        case CairspaceCheckHistory::Decision::Warn: return Warn;
    }
    return TooFar;
}

struct Sequence {
    const char* what;
    std::vector<Step> steps;
};

TEST(AirspaceHistory, TimingAndRepeatRules) {
    const Sequence sequences[] = {
        {"a check within 15 s of the last is skipped",
         {{3, 1000, 400000, 200, TooFar}, {3, 1001, 200000, 60, TooSoon}, {3, 1014, 200000, 60, TooSoon},
          {3, 1015, 200000, 60, Warn}}},
        {"no check for 2 minutes after a warning",
         {{3, 1000, 250000, 80, Warn}, {3, 1010, 100000, 30, TooSoon}, {3, 1119, 100000, 30, TooSoon},
          {3, 1120, 100000, 30, Warn}}},
        {"moving away after a warning: suppressed for 8 minutes, warned when closer again",
         {{3, 1000, 250000, 80, Warn}, {3, 1120, 260000, 85, TooAnnoying}, {3, 1125, 240000, 75, TooSoon},
          {3, 1135, 240000, 75, Warn}}},
        {"moving away: warned again once 8 minutes have passed",
         {{3, 1000, 200000, 60, Warn}, {3, 1479, 250000, 80, TooAnnoying}, {3, 1493, 250000, 80, TooSoon},
          {3, 1494, 250000, 80, Warn}}},
        {"farther but only in distance, or only in time, is worse enough to warn",
         {{3, 1000, 200000, 60, Warn}, {3, 1120, 250000, 60, Warn}, {3, 1240, 240000, 70, Warn}}},
        {"very close again is always warned",
         {{3, 1000, 30000, 10, Warn}, {3, 1120, 33333, 12, Warn}, {3, 1240, 33334, 15, Warn},
          {3, 1360, 40000, 21, TooAnnoying}}},
        {"too far only when both far and late",
         {{1, 1000, 300001, 91, TooFar}, {2, 1000, 300001, 90, Warn}, {5, 1000, 300000, 500, Warn},
          {6, 1000, 900000, 91, TooFar}}},
        {"a too-far check still waits 15 s",
         {{1, 1000, 500000, 200, TooFar}, {1, 1010, 500000, 200, TooSoon}}},
        {"airspaces are timed each on their own",
         {{1, 1000, 100000, 30, Warn}, {2, 1001, 100000, 30, Warn}, {1, 1002, 100000, 30, TooSoon}}},
        {"across midnight",
         {{3, 86390, 100000, 30, Warn}, {3, 5, 100000, 30, TooSoon}, {3, 109, 100000, 30, TooSoon},
          {3, 110, 260000, 85, TooAnnoying}}},
        {"a next check more than 10 minutes ahead is stale (clock set back)",
         {{3, 5000, 100000, 30, Warn}, {3, 4000, 100000, 30, Warn}}},
    };
    for (const auto& seq : sequences) {
        SCOPED_TRACE(seq.what);
        CairspaceCheckHistory h;
        for (size_t i = 0; i < seq.steps.size(); ++i) {
            const Step& s = seq.steps[i];
            EXPECT_STREQ(name(run(h, s)), name(s.expected)) << "step " << i << " at " << s.now;
        }
    }
}

TEST(AirspaceHistory, TooSoonReportsHowFarAheadTheNextCheckIs) {
    CairspaceCheckHistory h;
    run(h, {7, 2000, 100000, 30, Warn});
    const auto slot = h.beginCheck(7, 2005);
    EXPECT_TRUE(slot.tooSoon);
    EXPECT_EQ(slot.tooSoonBy, -115);
}

TEST(AirspaceHistory, AFullHistoryReplacesTheEntryWarnedLongestAgo) {
    CairspaceCheckHistory h;
    constexpr int n = CairspaceCheckHistory::kMaxAirpacesToCheck;
    // Every entry warned, airspace i at 1000 + i.
    for (int i = 0; i < n; ++i) ASSERT_EQ(run(h, {i, 1000 + i, 100000, 30, Warn}), Warn);
    // A new airspace takes airspace 0's entry; the others stay timed.
    EXPECT_EQ(run(h, {100, 1050, 100000, 30, Warn}), Warn);
    EXPECT_EQ(run(h, {1, 1060, 100000, 30, TooSoon}), TooSoon);
    // Airspace 0 comes back as a new entry (replacing airspace 1's, the oldest
    // warning now) and is warned although it moved away: the history of the
    // airspace an entry held before does not carry over.
    EXPECT_EQ(run(h, {0, 1070, 290000, 95, Warn}), Warn);
    EXPECT_EQ(run(h, {2, 1080, 100000, 30, TooSoon}), TooSoon);
    EXPECT_EQ(run(h, {1, 1090, 290000, 95, Warn}), Warn);
}

TEST(AirspaceHistory, EntriesNeverWarnedGoBeforeWarnedOnes) {
    CairspaceCheckHistory h;
    constexpr int n = CairspaceCheckHistory::kMaxAirpacesToCheck;
    ASSERT_EQ(run(h, {0, 86300, 100000, 30, Warn}), Warn);  // warned late in the day
    for (int i = 1; i < n; ++i) ASSERT_EQ(run(h, {i, 10, 500000, 200, TooFar}), TooFar);
    // Just after midnight a new airspace takes an entry never warned, not
    // the warning of 86300 (200 s ago, longer than the 100 s since 0:00).
    EXPECT_EQ(run(h, {50, 100, 500000, 200, TooFar}), TooFar);
    // Airspace 0 still has its warning: moving away, it stays quiet.
    EXPECT_EQ(run(h, {0, 105, 250000, 85, TooAnnoying}), TooAnnoying);
}

TEST(AirspaceHistory, SecondsOfDayFoldAcrossMidnight) {
    EXPECT_EQ(secondsOfDayAfter(86390, 10), 20);
    EXPECT_EQ(secondsOfDayAfter(10, 86390), 86380);
    EXPECT_EQ(secondsOfDayAfter(500, 500), 0);
}

}  // namespace
