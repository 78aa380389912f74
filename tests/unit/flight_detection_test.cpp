// The in-flight decision on plain values: runs of cycles above and below
// flying speed, and the one threshold every "in flight" test uses.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/navstruc.h"
#include "core/scheduler.h"
#include "flight/flight_detection.h"

namespace {

// 138850 is 50 × 2777, the fixture's scale for one km/h of indicated speed, and still counts as
// slow; one unit more is fast. Negative speeds and BIG_AMNT, the unset value, are slow.
TEST(FlightDetectionTest, FlyingSpeedIsAbove50Kmh) {
    const std::pair<int32_t, bool> cases[] = {
        {138850, false}, {138851, true}, {0, false}, {-200000, false}, {BIG_AMNT, false}, {400000, true},
    };
    for (const auto& [cas, fast] : cases) EXPECT_EQ(aboveFlyingSpeed(cas), fast) << cas;
}

TEST(FlightDetectionTest, TakeoffAfter30SecondsFastLandingAfterMoreThan70Slow) {
    struct Case {
        const char* what;
        bool inFlight;  // at the start
        std::vector<std::pair<int32_t, bool>> cycles;  // time_of_day, above flying speed
        FlightTransition last;  // on the last cycle; none on the ones before
        // The start of the decided run, reported with a transition; it is only checked where a
        // transition is expected, and BIG_AMNT fills the other cases.
        int32_t since;
    };
    constexpr auto None = FlightTransition::None;
    constexpr auto Takeoff = FlightTransition::Takeoff;
    constexpr auto Landing = FlightTransition::Landing;
    // Times are ticks, 75 per second as the fixture advances them. A 30 s fast run is 2250 ticks
    // (1000 to 3250), and 3249 falls one short. A landing needs more than 70 s, 5250 ticks, so a
    // slow run from 1000 to 6250 stays in flight and 6251 lands.
    const Case cases[] = {
        {"29.99 s fast is not yet flying", false, {{1000, true}, {3249, true}}, None, BIG_AMNT},
        {"30 s fast: take-off at the start of the run", false, {{1000, true}, {2000, true}, {3250, true}}, Takeoff,
         1000},
        {"a slow cycle restarts the run", false,
         {{1000, true}, {3000, true}, {3100, false}, {3200, true}, {5449, true}, {5450, true}}, Takeoff, 3200},
        {"the clock set back restarts the run", false, {{5000, true}, {100, true}, {2349, true}, {2350, true}}, Takeoff,
         100},
        {"slow on the ground", false, {{0, false}, {100000, false}}, None, BIG_AMNT},
        {"70 s slow is still flying", true, {{1000, false}, {6250, false}}, None, BIG_AMNT},
        {"more than 70 s slow: landing at the start of the run", true, {{1000, false}, {6251, false}}, Landing, 1000},
        {"a fast cycle restarts the slow run", true,
         {{1000, false}, {6000, true}, {6100, false}, {11350, false}, {11351, false}}, Landing, 6100},
        {"the clock set back restarts the slow run", true, {{9000, false}, {200, false}, {5451, false}}, Landing, 200},
        {"fast in flight", true, {{0, true}, {100000, true}}, None, BIG_AMNT},
    };
    for (const Case& c : cases) {
        // Both run starts begin at BIG_AMNT, meaning no run is under way; each step's returned
        // state feeds the next call.
        FlightDetection state{c.inFlight, BIG_AMNT, BIG_AMNT};
        FlightDetectionStep step{};
        for (size_t i = 0; i < c.cycles.size(); ++i) {
            step = detectFlight(state, c.cycles[i].first, c.cycles[i].second);
            if (i + 1 < c.cycles.size()) {
                EXPECT_EQ(step.transition, None) << c.what << ", cycle " << i;
            }
            state = step.next;
        }
        EXPECT_EQ(step.transition, c.last) << c.what;
        if (c.last != None) {
            EXPECT_EQ(step.since, c.since) << c.what;
        }
        // The expected state after the run: flying if a take-off was decided, or if already flying
        // and no landing was.
        const bool flying = c.last == Takeoff || (c.inFlight && c.last != Landing);
        EXPECT_EQ(state.inFlight, flying) << c.what;
        // A decided run is over: the next one starts afresh.
        if (c.last != None) {
            EXPECT_EQ(c.last == Takeoff ? state.fastSince : state.slowSince, BIG_AMNT) << c.what;
        }
    }
}

}  // namespace
