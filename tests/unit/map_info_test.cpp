// Map information: map units, the map position record built from its
// inputs, and the geometry of start and finish lines.
#include <gtest/gtest.h>

#include <cmath>

#include "core/navstruc.h"
#include "navdata/map_info.h"
#include "test_host.h"

namespace {

TEST(MapUnits, RoundHalfUpAroundTheReference) {
    struct Case {
        int32_t v, ref;
        MapXY_T expected;
    } cases[] = {
        {2048, 0, 1}, {2047, 0, 0}, {-2048, 0, 0}, {-2049, 0, -1},
        {4096 * 10 + 100, 100, 10}, {2000000000, -2000000000, INT16_MAX},
    };
    for (const Case& c : cases) EXPECT_EQ(toMapUnits(c.v, c.ref), c.expected) << c.v << " " << c.ref;
}

TEST(MapScale, UnitsPerScreen) {
    const int32_t expected[] = {144, 240, 600, 1200, 2400, 4800, 144};
    for (int s = 0; s <= 6; ++s) EXPECT_EQ(mapScaleUnits(s), expected[s]) << s;
}

using MapLines = InstrumentTest;

TEST_F(MapLines, GeometryAndSides) {
    // A line 10 units north of c, crossing a northbound leg.
    const MapPoint16 c{0, 0}, d{0, 10};
    const MapLine line = lineGeometry(c, d);
    EXPECT_EQ(line.left, (MapPoint16{-10, 10}));
    EXPECT_EQ(line.right, (MapPoint16{10, 10}));
    // Inside the wedge from c to the line's ends, and outside it.
    EXPECT_TRUE(behindTheLine(c, line, MapPoint16{0, 5}));
    EXPECT_TRUE(behindTheLine(c, line, MapPoint16{2, 30}));
    EXPECT_FALSE(behindTheLine(c, line, MapPoint16{20, 5}));
    EXPECT_FALSE(behindTheLine(c, line, MapPoint16{0, -5}));
    EXPECT_EQ(lineCrossingSide(line, MapPoint16{0, 20}), 2);   // beyond, counter-clockwise of left->right
    EXPECT_EQ(lineCrossingSide(line, MapPoint16{0, 0}), 0);
    EXPECT_EQ(lineCrossingSide(line, MapPoint16{5, 10}), 1);
    EXPECT_NE(testHost.transcript().find("; GPS Start/Finish line left<-10,10>, right<10,10>, pos<0,20>"),
              std::string::npos);
    EXPECT_NE(testHost.transcript().find("; GPS Start/Finish LINE Notifier: Inside radius, turn = Straight"),
              std::string::npos);
}

MapInputs squareTask() {
    MapInputs in;
    in.reference = {409600, 0};
    // Start at the reference, 40 km north, 40 km north-east corner, back home.
    const FlatXY pts[] = {{409600, 0}, {409600, 4000000}, {4409600, 4000000}, {409600, 0}};
    const int slots[] = {0, 1, 2, 11};
    for (int i = 0; i < 4; ++i) {
        MapInputs::TaskSlot& s = in.slots[slots[i]];
        s.defined = true;
        s.position = pts[i];
        if (i > 0) {
            const FlatXY p = pts[i - 1];
            s.legDistance = flatDistance(p.x, p.y, pts[i].x, pts[i].y);
            s.legBearing = bearingBetween(p.y, p.x, pts[i].y, pts[i].x);
        } else {
            s.legBearing = BIG_AMNT;
        }
        in.slotPoints[slots[i]] = uint16_t(100 + i);
    }
    in.slotPoints[11] = 100;  // home again
    in.targetSlot = 2;
    return in;
}

TEST(MapRecord, OrientationAndTaskPoints) {
    MapInputs in = squareTask();
    in.present = {409600 + 4096 * 5, 4096 * 7};
    in.scroll = {3, -2};
    in.headingDeg = -1;
    in.northUpChosen = false;
    NAVmapPositionInfo m = buildMapPositionInfo(in, 41);
    EXPECT_EQ(m.valid, 1);
    EXPECT_EQ(m.changeCounter, 42);
    EXPECT_EQ(m.northUp, 1);  // no heading known: north up even when nose up is chosen
    EXPECT_EQ(m.present, (MapPoint16{5, 7}));
    EXPECT_EQ(m.centre, (MapPoint16{8, 5}));
    EXPECT_EQ(m.scale, 1200);
    EXPECT_EQ(m.rotation[2].num, std::lround(16384 / 5.0));  // k = 240 / 1200
    ASSERT_EQ(m.pointCount, 4);
    EXPECT_EQ(m.points[0].legBearing, -1);
    EXPECT_EQ(m.points[1].legBearing, 0);
    EXPECT_EQ(m.points[2].legBearing, 90);
    EXPECT_EQ(m.points[3].legBearing, 225);
    EXPECT_EQ(m.points[1].y, int16_t((4000000 + 2048) >> 12));
    EXPECT_EQ(m.nextPointIndex, 2);
    // Nose up with a heading of 90 degrees: the map turns by -90.
    in.headingDeg = 90;
    m = buildMapPositionInfo(in, 0);
    EXPECT_EQ(m.northUp, 0);
    EXPECT_EQ(m.heading, 90);
    EXPECT_EQ(m.rotation[3].num, 0);                        // cos
    EXPECT_EQ(m.rotation[4].num, kRotationDenominator);     // -sin(-90)
    // map_scale 0 draws at 144 units without failing.
    in.mapScale = 0;
    EXPECT_EQ(buildMapPositionInfo(in, 0).scale, 144);
}

TEST(MapRecord, SkipsRepeatsAndZeroLegs) {
    MapInputs in = squareTask();
    in.slots[5] = in.slots[2];  // the same point again right after slot 2
    in.slotPoints[5] = in.slotPoints[2];
    in.slots[5].legDistance = 0;
    in.slots[6] = in.slots[2];  // another id on the same spot: zero leg
    in.slotPoints[6] = 555;
    in.slots[6].legDistance = 0;
    EXPECT_EQ(buildMapPositionInfo(in, 0).pointCount, 4);
}

TEST(MapRecord, Zones) {
    MapInputs in = squareTask();
    in.startType = 3;
    in.startSize = 4096 * 20;  // a 20-unit line: 10 units each side of the start
    in.tpType = 2;
    in.tpSize = int32_t(std::ceil(4096 * 10 * std::sqrt(2.0)));  // drawn radius 10 units
    in.finishType = 1;
    in.finishSize = 4096 * 3;
    NAVmapPositionInfo m = buildMapPositionInfo(in, 0);
    const MapPoint16 start{m.points[0].x, m.points[0].y};
    EXPECT_EQ(m.startZone.type, MapZoneType::Line);
    // The first leg runs north: the line runs west-east through the start.
    EXPECT_EQ(m.startZone.end1, (MapPoint16{int16_t(start.x - 10), start.y}));
    EXPECT_EQ(m.startZone.end2, (MapPoint16{int16_t(start.x + 10), start.y}));
    EXPECT_EQ(m.finishZone.type, MapZoneType::Cylinder);
    EXPECT_EQ(m.finishZone.size, 3);
    // Turnpoint 1: in on 0 degrees, out on 90: the sector lies outside the corner (315).
    EXPECT_EQ(m.turnpointZones[1].type, MapZoneType::FaiSector);
    EXPECT_EQ(m.turnpointZones[1].size, 10);
    EXPECT_EQ(m.turnpointZones[1].direction, 315);
    // Zones are not drawn for a suspended task or in club mode.
    in.zonesShown = false;
    m = buildMapPositionInfo(in, 0);
    EXPECT_EQ(m.startZone.type, MapZoneType::None);
    EXPECT_EQ(m.turnpointZones[1].type, MapZoneType::None);
}

}  // namespace
