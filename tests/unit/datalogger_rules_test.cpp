// The datalogger's rules: when a fix is written in each mode, the interval
// since the last one, the memory percentage, units and notifier sizes.
#include <gtest/gtest.h>

#include "navdata/datalogger_rules.h"

namespace {

using namespace datalog;

TEST(DataloggerRulesTest, FixDecisionPerMode) {
    struct Case {
        int mode;
        long interval;
        bool event;
        bool due;
    };
    const Case cases[] = {
        {Datalogger_basic4s, 3, false, false}, {Datalogger_basic4s, 4, false, true},
        {Datalogger_basic2s, 1, false, false}, {Datalogger_basic2s, 2, false, true},
        {Datalogger_engineering, 2, false, true}, {Datalogger_compass, 1, false, false},
        // An event writes a fix at once, when time has moved on at all.
        {Datalogger_basic4s, 1, true, true}, {Datalogger_engineering, 0, true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fixDue(c.mode, c.interval, c.event), c.due) << modeName(c.mode) << " " << c.interval;
}

TEST(DataloggerRulesTest, IntervalByGpsTimeOrTicks) {
    EXPECT_EQ(intervalSinceLastFix(true, 36002, 36000, 0, 0), 2);
    EXPECT_EQ(intervalSinceLastFix(false, 0, 36000, 75 * 103, 75 * 100), 3);
    EXPECT_EQ(intervalSinceLastFix(false, 0, 0, 75 * 100 + 74, 75 * 100), 0);
    // Over midnight, or a clock set back: 5 s, so a fix is written.
    EXPECT_EQ(intervalSinceLastFix(true, 2, 86399, 0, 0), 5);
    EXPECT_EQ(intervalSinceLastFix(false, 0, 0, 10, 7500), 5);
}

TEST(DataloggerRulesTest, MemoryPercentage) {
    EXPECT_EQ(percentFull(200000, 200000), 0);
    EXPECT_EQ(percentFull(100000, 200000), 50000);
    EXPECT_EQ(percentFull(199, 200000), 100000);  // 0.1 % steps
    EXPECT_EQ(percentFull(200, 200000), 99900);
    EXPECT_EQ(percentFull(0, 0), 0);
}

TEST(DataloggerRulesTest, CoordinatesAndNotifierSizes) {
    // 1/100 arc-second to 1/1000 minute: 6 units each, rounded.
    EXPECT_EQ(thousandthsOfMinute((48 * 60 + 7) * 6000 + 228), 2887038);
    EXPECT_EQ(thousandthsOfMinute(-((11 * 60 + 31) * 6000 + 3)), -691001);
    EXPECT_EQ(thousandthsOfMinute(2), 0);
    // The instrument's defaults: start cylinder 804670 cm is 195 map units,
    // a finish line of that length has a half length of 98, and the
    // turnpoint cylinder of 50000 cm is 11.
    EXPECT_EQ(mapRadius(804670), 195);
    EXPECT_EQ(mapHalfLine(804670), 98);
    EXPECT_EQ(mapRadius(50000), 11);
}

}  // namespace
