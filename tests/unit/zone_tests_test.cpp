// The notifiers' zone tests in map units: squared distances and the 90-degree
// FAI sector around its axis, including its edges and the wrap at north.
#include <gtest/gtest.h>

#include "navdata/zone_tests.h"

namespace {

TEST(ZoneTestsTest, FaiSectorAroundItsAxis) {
    const MapPoint16 p{100, 100};
    struct Case {
        int axis;
        int16_t x, y;
        bool inside;
    };
    const Case cases[] = {
        {0, 100, 150, true},     // due north on a north axis
        {0, 149, 150, true},     // 44.4 degrees off
        {0, 151, 150, false},    // 45.6 degrees off
        {0, 100, 50, false},     // behind
        {350, 90, 150, true},    // axis west of north, position just west of north
        {350, 140, 150, false},  // 38.7 degrees east: 48.7 off the axis
        {180, 100, 20, true},    // due south on a south axis
        {90, 100, 100, true},    // the point itself
    };
    for (const Case& c : cases)
        EXPECT_EQ(zones::insideFaiSector(p, c.axis, MapPoint16{c.x, c.y}), c.inside)
            << "axis " << c.axis << " at " << c.x << "," << c.y;
}

TEST(ZoneTestsTest, SquaredDistanceDoesNotOverflow) {
    EXPECT_EQ(zones::squaredDistance(MapPoint16{-32768, -32768}, MapPoint16{32767, 32767}),
              2LL * 65535 * 65535);
    EXPECT_EQ(zones::squaredDistance(MapPoint16{3, 4}, MapPoint16{0, 0}), 25);
}

}  // namespace
