// The simple final glide of the tall page and the pilot's map controls in
// the running instrument.
#include <cmath>

#include "core/navstruc.h"
#include "flight/airdata.h"
#include "flight/map_information.h"
#include "flight/polar.h"
#include "flight/tall_monkey.h"
#include "flight_fixture.h"

namespace {

TEST(MonkeyAltitudeNeeded, HeadAndTailWind) {
    // 10 km at 30 m/s sinking 1 m/s: 333 m in calm air.
    EXPECT_EQ(monkeyAltitudeNeeded(1000000, 0, 30, 1), 33333);
    // 10 m/s of headwind on the way out: 500 m; a distance behind the goal
    // (flown back with the wind) is measured with the wind behind: 250 m.
    EXPECT_EQ(monkeyAltitudeNeeded(1000000, 10, 30, 1), 50000);
    EXPECT_EQ(monkeyAltitudeNeeded(-1000000, 10, 30, 1), 25000);
    // A headwind as fast as the glider: no estimate.
    EXPECT_EQ(monkeyAltitudeNeeded(1000000, 30, 30, 1), BIG_AMNT);
}

using TallMonkeyTest = FlightTest;

TEST_F(TallMonkeyTest, CountsDownTheAirDistanceAndUpTheHeadwind) {
    setIndicatedKmh(100);
    airData.inFlight = true;
    cycle();
    setValue(&monkey_finish_alt, 30000);  // the pilot's finish height
    enter(monkey_distance_out, 2000000);  // 20 km to go
    cycle();
    EXPECT_EQ(monkey_distance_out.value, 2000000);
    const int32_t tas = true_airspeed.value;
    cycle(60);
    // A minute through the air at the true airspeed.
    EXPECT_NEAR(monkey_distance_out.value, 2000000 - tas * 60 / 100, 2);
    // With a headwind the goal recedes by the wind's share.
    setValue(&monkey_headwind, 50000);  // 5 m/s
    cycle(60);
    EXPECT_NEAR(monkey_distance_out.value, 2000000 - tas * 120 / 100 + 5 * 120 * 100, 2);
    // The reserve: altitude and energy less finish, glide and MacCready energy.
    const double v = polar.mcSpeed, s = polar.sinkAtMcSpeed;
    const double needed = monkey_distance_out.value * s / (v - 5);
    const double energy = (airData.trueAirspeedMps * airData.trueAirspeedMps - v * v) / (2 * 9.80665) * 100;
    EXPECT_NEAR(monkey_alt_reserve.value, altitude.value + energy - 30000 - needed, 0.005 * needed + 5);
    // A further entry moves the distance by the change.
    enter(monkey_distance_out, monkey_distance_out.value + 100000);
    const int32_t before = monkey_distance_out.value + 100000;
    cycle();
    EXPECT_NEAR(monkey_distance_out.value, before, 2);
}

using MapControlsTest = FlightTest;

TEST_F(MapControlsTest, NorthUpToggleAndScroll) {
    cycle();
    EXPECT_EQ(mapPositionInfo().valid, 1);
    EXPECT_EQ(mapPositionInfo().northUp, 1);  // no heading known
    const uint8_t counter = mapPositionInfo().changeCounter;
    cycle();
    EXPECT_EQ(mapPositionInfo().changeCounter, counter);  // nothing changed: not rebuilt
    mapInfo_enter(&map_scale);
    EXPECT_TRUE(testHost.hasLine("; map to North-up"));
    mapInfo_enter(&map_scale);
    EXPECT_TRUE(testHost.hasLine("; map to Nose-up"));
    // Two steps east, one south: 24 map units each, north up.
    enter(map_scrollOffset_X, 2);
    enter(map_scrollOffset_Y, -1);
    cycle();
    EXPECT_EQ(map_scrollOffset_X.value, 0);
    EXPECT_EQ(map_scrollOffset_Y.value, 0);
    const NAVmapPositionInfo& m = mapPositionInfo();
    EXPECT_EQ(m.centre.x - m.present.x, 48);
    EXPECT_EQ(m.centre.y - m.present.y, -24);
    // The north-up toggle brings the map back to the glider.
    mapInfo_enter(&map_scale);
    cycle();
    EXPECT_EQ(mapPositionInfo().centre, mapPositionInfo().present);
}

}  // namespace
