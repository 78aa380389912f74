// The site's airspaces on the moving map: outlines projected like every map
// object, closed unless marked open, arcs through their three points, MOAs
// only when wanted, entries whose box misses the view left out.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "airspace_block_builder.h"
#include "core/rational.h"
#include "display/graphic_pages.h"
#include "navdata/map_info.h"

namespace {

struct Plane {
    uint8_t image[DPY_BYTES_PER_SCREEN]{};
    DrawContext dc{image, true};
    bool at(int x, int y) const { return pixelAt(image, x, y); }
    // Any dark pixel within one pixel of (x, y): the two rasterisers may put
    // a pixel of a slanted line on either side of the ideal line.
    bool near(double x, double y) const {
        const int cx = int(std::lround(x)), cy = int(std::lround(y));
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (at(cx + dx, cy + dy)) return true;
        return false;
    }
    int count(int x1, int y1, int x2, int y2) const {
        int n = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) n += at(x, y);
        return n;
    }
};

constexpr int kCentreX = 1000, kCentreY = 2000;  // the glider, in map units

// North-up or nose-up at heading whole degrees, k pixels per map unit; the
// glider's own symbol and the north arrow sit at (120, 80) or (120, 149) and
// in the bottom-right corner, away from where the cases look.
NAVmapPositionInfo record(bool northUp, int heading, double k = 1.0) {
    NAVmapPositionInfo m;
    m.valid = 1;
    m.northUp = northUp;
    m.scale = int16_t(240 / k);
    const double theta = northUp ? 0 : -heading * M_PI / 180;
    m.rotation = {makeRational(k * std::cos(theta), 16384), makeRational(k * std::sin(theta), 16384),
                  makeRational(k, 16384), makeRational(std::cos(theta), 16384),
                  makeRational(-std::sin(theta), 16384)};
    m.present = {kCentreX, kCentreY};
    m.centre = m.present;
    m.heading = int16_t(heading);
    return m;
}

// Where a point dx east, dy north of the glider lies on the screen: the
// projection worked out here with floating point, not with the rationals.
struct Screen {
    double x, y;
};
Screen expected(const NAVmapPositionInfo& m, double k, double dx, double dy) {
    const double theta = m.northUp ? 0 : -m.heading * M_PI / 180;
    const double c = k * std::cos(theta), s = k * std::sin(theta);
    return {120 + dx * c + dy * s, (m.northUp ? 80 : 149) - (dy * c - dx * s)};
}

MapPoint at(int dx, int dy) { return MapPoint{int16_t(kCentreX + dx), int16_t(kCentreY + dy)}; }

// A square 60 units wide whose south-west corner is dx, dy from the glider.
TestAirspace square(int dx, int dy, uint8_t typeByte = 0) {
    TestAirspace a = polygonAirspace({at(dx, dy), at(dx + 60, dy), at(dx + 60, dy + 60), at(dx, dy + 60)});
    a.typeByte = typeByte;
    return a;
}

Plane draw(const NAVmapPositionInfo& m, const std::vector<TestAirspace>& airspaces, bool (*stop)() = nullptr) {
    const std::vector<uint8_t> block = buildTestAirspaceBlock(airspaces);
    Plane p;
    drawMovingMap(p.dc, m, block.data(), uint32_t(block.size()), nullptr, stop);
    return p;
}

// The midpoint of each side of the square (south, east, north, west).
bool sideDrawn(const Plane& p, const NAVmapPositionInfo& m, double k, int dx, int dy, int side) {
    const double mx[4] = {dx + 30.0, dx + 60.0, dx + 30.0, dx + 0.0};
    const double my[4] = {dy + 0.0, dy + 30.0, dy + 60.0, dy + 30.0};
    const Screen s = expected(m, k, mx[side], my[side]);
    return p.near(s.x, s.y);
}

TEST(MovingMapAirspace, OutlinesFollowTheProjection) {
    struct Case {
        bool northUp;
        int heading;
        double k;
        int dx, dy;  // south-west corner of the square from the glider
    };
    // North-up, nose-up flying east (an eastern square lies ahead, above the
    // glider), nose-up flying south-west, and twice the scale.
    for (const Case& c : {Case{true, 0, 1.0, -90, 10}, Case{true, 200, 1.0, 20, -70}, Case{false, 90, 1.0, 30, -30},
                          Case{false, 225, 1.0, -80, -80}, Case{true, 0, 0.5, -150, 30}}) {
        const NAVmapPositionInfo m = record(c.northUp, c.heading, c.k);
        const Plane p = draw(m, {square(c.dx, c.dy)});
        for (int side = 0; side < 4; ++side)
            EXPECT_TRUE(sideDrawn(p, m, c.k, c.dx, c.dy, side))
                << "heading " << c.heading << " north-up " << c.northUp << " side " << side;
        // Nothing in the square's middle: an outline, not a fill.
        const Screen mid = expected(m, c.k, c.dx + 30, c.dy + 30);
        EXPECT_FALSE(p.near(mid.x, mid.y)) << c.heading;
    }
}

TEST(MovingMapAirspace, WhichEntriesAndSidesAreDrawn) {
    struct Case {
        const char* what;
        uint8_t typeByte;
        bool showMOA;
        bool boxFarAway;  // the entry's box lies beyond the view square
        bool drawn;
        bool closingSide;  // the west side, from the last corner back to the first
    };
    const Case cases[] = {
        {"closed polygon", 3, false, false, true, true},
        {"open outline", uint8_t(3 | kAirspaceOpenOutline), false, false, true, false},
        {"MOA not wanted", kAirspaceTypeMOA, false, false, false, false},
        {"MOA wanted", kAirspaceTypeMOA, true, false, true, true},
        {"box off the view", 3, false, true, false, false},
    };
    for (const Case& c : cases) {
        NAVmapPositionInfo m = record(true, 0);
        m.showMOA = c.showMOA;
        TestAirspace a = square(-90, 10, c.typeByte);
        if (c.boxFarAway) {
            a.boxMin = at(1000, 1000);
            a.boxMax = at(1100, 1100);
        }
        const Plane p = draw(m, {a});
        EXPECT_EQ(sideDrawn(p, m, 1, -90, 10, 0), c.drawn) << c.what;
        EXPECT_EQ(sideDrawn(p, m, 1, -90, 10, 3), c.closingSide) << c.what;
    }
}

TEST(MovingMapAirspace, ConicsAreArcsJoinedToTheOutline) {
    // A quarter circle of radius 50 around (-60, 0) from the glider, from its
    // east point to its north point, after a polyline that ends 20 units
    // short of the arc's start: the gap is closed by a line, and the
    // outline goes on from the arc's end and back to the first point.
    const NAVmapPositionInfo m = record(true, 0);
    TestAirspace a;
    a.elements.push_back(TestElement{kElementPolyline, {at(-60, -40), at(-10, -20)}});
    a.elements.push_back(TestElement{kElementConic, {at(-10, 0), at(-60, 50), at(-10, 50)}});
    a.boxMin = at(-60, -40);
    a.boxMax = at(-10, 50);
    const Plane p = draw(m, {a});
    for (double deg : {10.0, 45.0, 80.0}) {
        const double r = deg * M_PI / 180;
        const Screen s = expected(m, 1, -60 + 50 * std::cos(r), 50 * std::sin(r));
        EXPECT_TRUE(p.near(s.x, s.y)) << deg << " degrees on the arc";
    }
    const Screen control = expected(m, 1, -10, 50);
    EXPECT_FALSE(p.near(control.x, control.y)) << "the control point is not on the arc";
    const Screen gap = expected(m, 1, -10, -10);
    EXPECT_TRUE(p.near(gap.x, gap.y)) << "the line from the polyline's end to the arc's start";
    const Screen closing = expected(m, 1, -60, 5);
    EXPECT_TRUE(p.near(closing.x, closing.y)) << "the line from the arc's end back to the first point";
}

TEST(MovingMapAirspace, TestFlagDrawsTheBoxAndFarOutlinesStayOnThePlane) {
    NAVmapPositionInfo m = record(true, 0);
    m.testFlag = 1;
    // A triangle inside a wider box: the box's corners are drawn too.
    TestAirspace a = polygonAirspace({at(-80, 20), at(-40, 20), at(-60, 50)}, 10);
    Plane p = draw(m, {a});
    const Screen corner = expected(m, 1, -90, 60);
    EXPECT_TRUE(p.near(corner.x, corner.y));
    // An outline whose corners lie many screens away but whose sides cross
    // the screen: the visible parts are drawn and nothing goes astray.
    m.testFlag = 0;
    TestAirspace big = polygonAirspace({at(-30000, -30), at(30000, -30), at(30000, 20000), at(-30000, 20000)});
    p = draw(m, {big});
    EXPECT_TRUE(p.near(10, 110) && p.near(230, 110)) << "the southern side across the screen";
    EXPECT_EQ(p.count(0, 0, 239, 60), 0);
}

bool stopAtOnce() { return true; }

TEST(MovingMapAirspace, APageChangeStopsTheDrawing) {
    const NAVmapPositionInfo m = record(true, 0);
    const Plane p = draw(m, {square(-90, 10)}, stopAtOnce);
    EXPECT_EQ(p.count(0, 0, 239, 159), 0);
}

}  // namespace
