// The drawings of the graphic pages on planes on the stack: the middle
// strips, the relative-bearing bars, the height-band histogram and the
// moving map.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "core/navstruc.h"
#include "core/rational.h"
#include "display/graphic_pages.h"
#include "links/flarm_radar.h"
#include "navdata/map_info.h"

namespace {

struct Plane {
    uint8_t image[DPY_BYTES_PER_SCREEN]{};
    DrawContext dc{image};
    bool at(int x, int y) const { return pixelAt(image, x, y); }
    bool rasterHasPixels(int y, int x1 = 0, int x2 = 239) const {
        for (int x = x1; x <= x2; ++x)
            if (at(x, y)) return true;
        return false;
    }
    int count(int x1 = 0, int y1 = 0, int x2 = 239, int y2 = 159) const {
        int n = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) n += at(x, y);
        return n;
    }
};

// The pin's base: the lowest raster where the pin's wide part (x 112..128) is dark.
int pinBase(const Plane& p) {
    for (int y = 159; y >= 0; --y)
        if (p.at(112, y) && p.at(128, y)) return y;
    return -1;
}

TEST(FinalGlideStrip, PinStandsOneRasterPerFourMetresOfReserve) {
    struct Case {
        int32_t reserve;
        int base;
    };
    const Case cases[] = {{0, 79},        {4000, 69},   {-4000, 89},      {BIG_AMNT, 159},
                          {400, 78},      {399, 79},    {100000000, 8},   {-100000000, 159},
                          {NOBIG, 159}};
    for (const Case& c : cases) {
        Plane p;
        std::memset(p.image, 0xFF, sizeof p.image);  // the strip is cleared first
        drawFinalGlideStrip(p.dc, c.reserve, false);
        EXPECT_EQ(pinBase(p), c.base) << c.reserve;
        // Dotted row on raster 79 from 109 to 131 (on top of the pin).
        for (int x = 109; x <= 131; x += 2) EXPECT_TRUE(p.at(x, 79)) << c.reserve << " x " << x;
        // Outside the strip nothing changed.
        EXPECT_TRUE(p.at(100, 40) && p.at(140, 120));
    }
}

TEST(SpeedCommandBar, ChevronsGrowFromTheCentreWithTheCommand) {
    struct Case {
        int32_t stf;
        int rasters;  // signed: up for a positive command
    };
    const Case cases[] = {{50000, 78}, {100, 0},     {-50000, -78}, {400000, 78}, {-400000, -78},
                          {BIG_AMNT, 0}, {2000, 6}, {-2000, -6},   {669, 0},     {670, 4}};
    for (const Case& c : cases) {
        EXPECT_EQ(speedCommandRasters(c.stf), c.rasters) << c.stf;
        Plane p;
        drawSpeedCommandBar(p.dc, c.stf, false, false);
        if (c.rasters == 0) {
            EXPECT_EQ(p.count(), 0) << c.stf;
            continue;
        }
        const int step = c.rasters > 0 ? -1 : 1;
        const int last = 80 + step * (std::abs(c.rasters) - 1);
        EXPECT_TRUE(p.rasterHasPixels(80, 104, 135)) << c.stf;
        EXPECT_TRUE(p.rasterHasPixels(last, 104, 135) || (std::abs(c.rasters) - 1) % 14 >= 12) << c.stf;
        EXPECT_FALSE(p.rasterHasPixels(last + step)) << c.stf;
        EXPECT_FALSE(p.rasterHasPixels(80 - step)) << c.stf;
        EXPECT_EQ(p.count(0, 0, 103, 159) + p.count(136, 0, 239, 159), 0) << c.stf;
    }
}

TEST(SpeedCommandBar, ClimbPatternFillsTheStripAndTheBadgeGoesOnTop) {
    Plane p;
    std::memset(p.image, 0xFF, sizeof p.image);
    drawSpeedCommandBar(p.dc, 50000, true, true);
    // The climb pattern repeats every 20 rasters below the badge.
    for (int y = 20; y < 140; ++y)
        for (int x = 104; x <= 135; ++x) EXPECT_EQ(p.at(x, y), p.at(x, y + 20)) << x << "," << y;
    EXPECT_GT(p.count(104, 16, 135, 159), 0);
    // The badge's frame.
    for (int x = 104; x <= 135; ++x) EXPECT_TRUE(p.at(x, 0) && p.at(x, 15)) << x;
    for (int y = 0; y <= 15; ++y) EXPECT_TRUE(p.at(104, y) && p.at(135, y)) << y;
    EXPECT_TRUE(p.at(103, 50) && p.at(136, 50));
}

TEST(RelativeBearingBar, LengthFollowsTheAngleOffTheTrack) {
    struct Case {
        int32_t bearing, track;
        bool doubleHeight;
        int length;
    };
    const Case cases[] = {
        {9000, 9000, false, 0},      // straight on: no bar
        {9050, 9000, false, 0},      // half a degree
        {9100, 9000, false, 2},      // one degree: 1/2 + 2
        {10000, 9000, false, 7},     // ten degrees right
        {8000, 9000, false, -7},     // ten degrees left
        {0 + 9000, 18000, false, -23},  // ninety left asks for 47: at most 28 - 5
        {0 + 9000, 18000, true, -19},   // double height: 28 - 9
        {100, 35900, false, 3},      // across north: two degrees right
        {35900, 100, false, -3},
        {27000, 9000, false, 23},    // straight behind counts as a right turn
        {BIG_AMNT, 9000, false, 0},
        {9000, BIG_AMNT, false, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(relativeBarLength(c.bearing, c.track, c.doubleHeight), c.length) << c.bearing << " " << c.track;
}

TEST(RelativeBearingBar, BarEndsInAnArrowheadTowardTheTurn) {
    Plane p;
    std::memset(p.image, 0xFF, sizeof p.image);
    drawRelativeBar(p.dc, 4, 1, false, 5);  // rasters 84..94 around 89, field from x 0
    for (int y = 84; y <= 94; ++y) {
        const int shift = 5 - std::abs(y - 89);
        for (int x = 0; x <= 104; ++x) {
            const bool inBar = x >= 76 + shift && x <= 80 + shift;
            EXPECT_EQ(p.at(x, y), inBar) << x << "," << y;
        }
    }
    EXPECT_TRUE(p.at(10, 83) && p.at(10, 95) && p.at(105, 89));  // outside the field's area
    Plane left;
    drawRelativeBar(left.dc, 5, 10, true, -3);  // double height: rasters 93..111 around 102
    const int x0 = 15 * 9;
    EXPECT_TRUE(left.at(x0 + 27, 93) && left.at(x0 + 29, 93) && !left.at(x0 + 26, 93));
    EXPECT_TRUE(left.at(x0 + 18, 102) && left.at(x0 + 20, 102) && !left.at(x0 + 21, 102));
    EXPECT_EQ(left.count(), 3 * 19);
}

TEST(Heightband, BarsScaleToTheLargestClimbAndThePinMarksTheGlider) {
    static int climbs[375][3];
    std::memset(climbs, 0, sizeof climbs);
    climbs[100][0] = 2000;  // 2 m/s: the full length
    climbs[110][0] = 1000;  // half
    climbs[110][1] = 2000;  // a mark at the full length
    HeightbandView view{[](int b, int c) { return climbs[b][c]; }, 100 * 1600 + 800, BIG_AMNT, nullptr};
    Plane p;
    drawHeightband(p.dc, view);
    // Bands 100..163 (widened to 64 bands): 2 rasters each, band 100 on 158..159.
    for (int y : {158, 159}) {
        for (int x = 31; x <= 165; ++x) EXPECT_TRUE(p.at(x, y)) << x << "," << y;
        EXPECT_FALSE(p.at(166, y));
    }
    const int y110 = 159 - 10 * 160 / 64;  // 134
    EXPECT_TRUE(p.at(31, y110) && p.at(97, y110));
    EXPECT_FALSE(p.at(99, y110));
    EXPECT_TRUE(p.at(165, y110) && p.at(166, y110));  // the older flight's mark
    // The pin's wide part at x 20 on the glider's band, the scale at x 30.
    EXPECT_TRUE(p.at(12, 159) && p.at(28, 159) && p.at(20, 151));
    EXPECT_TRUE(p.at(30, 155) && p.at(30, 151) && !p.at(30, 153));
}

TEST(Heightband, FinalGlideBandGetsAnArrowOnlyWhereItFits) {
    HeightbandView view{nullptr, 200 * 1600, 30 * 1600, nullptr};
    Plane p;
    drawHeightband(p.dc, view);
    // Bands 170 to 233 (64): the glider at 200, the final glide band at 170
    // (the bottom raster: too low for the arrow).
    EXPECT_FALSE(p.rasterHasPixels(159, 12, 18));
    HeightbandView higher{nullptr, 200 * 1600, 10 * 1600, nullptr};
    Plane q;
    drawHeightband(q.dc, higher);  // band 190, lowest 190 as well: still at the bottom
    EXPECT_FALSE(q.rasterHasPixels(159, 12, 18));
    static int one[375][3];
    one[150][0] = 500;
    HeightbandView withData{[](int b, int c) { return one[b][c]; }, 200 * 1600, 10 * 1600, nullptr};
    Plane r;
    drawHeightband(r.dc, withData);  // bands 150..213: the final glide band 190 well inside
    const int y = 159 - (190 - 150) * 160 / 64;
    EXPECT_TRUE(r.at(12, y) && r.at(28, y)) << y;
}

// A record like the map information builds: north-up or nose-up, scale k.
NAVmapPositionInfo mapRecord(bool northUp, int headingDeg, double k) {
    NAVmapPositionInfo m;
    m.valid = 1;
    m.northUp = northUp;
    m.scale = int16_t(240 / k);
    const double theta = northUp ? 0 : -headingDeg * M_PI / 180;
    m.rotation = {makeRational(k * std::cos(theta), 16384), makeRational(k * std::sin(theta), 16384),
                  makeRational(k, 16384), makeRational(std::cos(theta), 16384),
                  makeRational(-std::sin(theta), 16384)};
    m.present = {1000, 2000};
    m.centre = m.present;
    m.heading = headingDeg;
    return m;
}

TEST(MovingMap, TaskLegsFollowTheProjection) {
    struct Case {
        bool northUp;
        int heading;
        int px, py;  // where a point 50 units east of the glider lands
    };
    // North-up the glider is at (120, 80); nose-up at (120, 149) with the
    // track straight up: flying east puts an eastern point ahead.
    for (const Case& c : {Case{true, 0, 170, 80}, Case{false, 90, 120, 99}, Case{false, 270, 120, 199}}) {
        NAVmapPositionInfo m = mapRecord(c.northUp, c.heading, 1.0);
        m.pointCount = 2;
        m.points[0] = {1000, 2000, -1, 0};
        m.points[1] = {1050, 2000, 90, 0};
        m.nextPointIndex = 1;
        Plane p;
        p.dc.clip = true;
        drawMovingMap(p.dc, m, nullptr, 0, nullptr, nullptr);
        if (c.py < 160) {
            EXPECT_TRUE(p.at(c.px, c.py)) << c.heading;
            // The current leg is thick: the pixel beside the middle of the leg.
            const int mx = (120 + c.px) / 2, my = ((c.northUp ? 80 : 149) + c.py) / 2;
            EXPECT_TRUE(c.northUp ? p.at(mx, my - 1) : p.at(mx - 1, my)) << c.heading;
        } else {
            EXPECT_EQ(p.count(0, 0, 239, 135), 0) << "a point behind the glider is off the screen";
        }
    }
}

TEST(MovingMap, OwnGliderPointsAlongTheHeadingWhenNorthUp) {
    struct Case {
        int heading;  // whole degrees
        int tailX, tailY;  // offset of the tail line's middle from the glider
    };
    // The tail line (-5, 7)..(5, 7) lies behind the glider.
    for (const Case& c : {Case{0, 0, 7}, Case{90, -7, 0}, Case{180, 0, -7}, Case{270, 7, 0}, Case{100, -7, 0}}) {
        NAVmapPositionInfo m = mapRecord(true, c.heading, 1.0);
        Plane p;
        p.dc.clip = true;
        drawMovingMap(p.dc, m, nullptr, 0, nullptr, nullptr);
        EXPECT_TRUE(p.at(120 + c.tailX, 80 + c.tailY)) << c.heading;
        EXPECT_TRUE(p.at(120 + c.tailX + (c.tailY ? 4 : 0), 80 + c.tailY + (c.tailX ? 4 : 0))) << c.heading;
        EXPECT_FALSE(p.at(120 - c.tailX, 80 - c.tailY)) << c.heading;
    }
}

TEST(MovingMap, NorthArrowPointsNorth) {
    struct Case {
        bool northUp;
        int heading;
        int dx, dy;  // unit vector toward north on the screen
    };
    for (const Case& c : {Case{true, 90, 0, -1}, Case{false, 0, 0, -1}, Case{false, 90, -1, 0},
                          Case{false, 180, 0, 1}, Case{false, 270, 1, 0}}) {
        Plane p;
        drawNorthArrow(p.dc, c.heading, c.northUp);
        // The shaft from tail to tip, and the half arrowhead on the right of
        // the tip's half (clockwise of north), not of the tail's.
        EXPECT_TRUE(p.at(228 + 11 * c.dx, 148 + 11 * c.dy)) << c.heading;
        EXPECT_TRUE(p.at(228 - 11 * c.dx, 148 - 11 * c.dy)) << c.heading;
        const int rx = -c.dy, ry = c.dx;
        EXPECT_TRUE(p.at(228 + 5 * c.dx + 2 * rx, 148 + 5 * c.dy + 2 * ry)) << c.heading;
        EXPECT_FALSE(p.at(228 - 5 * c.dx + 2 * rx, 148 - 5 * c.dy + 2 * ry)) << c.heading;
        EXPECT_FALSE(p.at(228 + 5 * c.dx - 2 * rx, 148 + 5 * c.dy - 2 * ry)) << c.heading;
    }
}

TEST(MovingMap, ZonesAndAlternates) {
    NAVmapPositionInfo m = mapRecord(true, 0, 1.0);
    m.pointCount = 3;
    m.points[0] = {1000, 2000, -1, 0};
    m.points[1] = {1040, 2030, 53, 0};
    m.points[2] = {1000, 2000, 233, 0};
    m.nextPointIndex = 2;
    m.turnpointZones[1] = MapZone{MapZoneType::Cylinder, 10, 0, {0, 0}, {0, 0}};
    m.startZone = MapZone{MapZoneType::Line, 20, 53, {984, 2012}, {1016, 1988}};
    m.alternateCount = 3;
    m.alternates[0] = {980, 2020, 0};   // cup
    m.alternates[1] = {1060, 2000, 1};  // plus
    m.alternates[2] = {900, 1900, 2};   // off the screen north-up at (20, 180)
    Plane p;
    p.dc.clip = true;
    drawMovingMap(p.dc, m, nullptr, 0, nullptr, nullptr);
    // The cylinder around the turnpoint at (160, 50): radius 10.
    EXPECT_TRUE(p.at(170, 50) && p.at(150, 50) && p.at(160, 40) && p.at(160, 60));
    EXPECT_FALSE(p.at(160, 45) && p.at(165, 50));
    // The start line through (120, 80) as two dotted lines to its ends
    // (beyond the light patch under the glider).
    EXPECT_TRUE(p.at(104, 68) && p.at(105, 69) && p.at(136, 92) && p.at(135, 91));
    // The cup's left side and bottom, the plus's bars.
    EXPECT_TRUE(p.at(95, 55) && p.at(95, 64) && p.at(104, 64) && !p.at(100, 55));
    EXPECT_TRUE(p.at(180, 75) && p.at(180, 84) && p.at(175, 80) && p.at(184, 80));
    EXPECT_EQ(p.count(0, 150, 50, 159), 0);
}

}  // namespace

namespace {

// The radar's rotation as the FLARM logic keeps it: sine and cosine of
// -heading times 0.01925 pixels per metre, 16384 = 1.
FlarmRadarTarget radarPoint(int32_t north, int32_t east, double headingDeg) {
    const double a = -headingDeg * M_PI / 180, k = 0.01925 * 16384;
    FlarmDisplayCopy copy{};
    copy.list.targetsNowTracked = 1;
    copy.list.slots[0].relNorth = north;
    copy.list.slots[0].relEast = east;
    copy.sinRotation = int32_t(std::lround(std::sin(a) * k));
    copy.cosRotation = int32_t(std::lround(std::cos(a) * k));
    copy.selectedSlot = -1;
    FlarmRadarPoint p[1];
    EXPECT_EQ(flarmRadarPoints(copy, p, 1), 1);
    return FlarmRadarTarget{p[0].x, p[0].y, p[0].climbing, p[0].selected};
}

TEST(FlarmRadar, TargetsTurnWithTheHeading) {
    struct Case {
        int32_t north, east;
        double heading;
        int x, y;  // pixels right of and ahead of the glider
    };
    const Case cases[] = {
        {2000, 0, 0, 0, 38},     // ahead when flying north
        {2000, 0, 90, -38, 0},   // flying east: north lies to the left
        {0, 2000, 90, 0, 38},    // and east ahead
        {0, 2000, 180, -38, 0},  // flying south: east on the left
        {2000, 0, 270, 38, 0},   // flying west: north on the right
    };
    for (const Case& c : cases) {
        const FlarmRadarTarget p = radarPoint(c.north, c.east, c.heading);
        EXPECT_NEAR(p.x, c.x, 1) << c.north << "," << c.east << " heading " << c.heading;
        EXPECT_NEAR(p.y, c.y, 1) << c.north << "," << c.east << " heading " << c.heading;
    }
    // Drawn at (80 + x, 80 - y), a climbing one with a vertical dash too.
    FlarmRadarTarget targets[2] = {radarPoint(0, 2000, 90), radarPoint(2000, 0, 90)};
    targets[1].climbing = true;
    Plane p;
    drawFlarmRadar(p.dc, targets, 2);
    EXPECT_TRUE(p.at(77, 42) && p.at(83, 42) && !p.at(80, 39));
    EXPECT_TRUE(p.at(39, 80) && p.at(45, 80) && p.at(42, 77) && p.at(42, 83));
}

TEST(FlarmWarning, TriangleTowardTheThreatAndTheHeightIndicator) {
    struct Case {
        int bearing;      // clockwise from the nose
        int vertical;     // pixels, positive above
        int tipX, tipY;   // a point inside the triangle's wide end
    };
    for (const Case& c : {Case{0, 0, 84, 12}, Case{90, 40, 148, 84}, Case{180, -40, 76, 148}, Case{270, 10, 12, 76}}) {
        Plane p;
        drawCollisionWarning(p.dc, FlarmWarningView{c.bearing, c.vertical});
        EXPECT_TRUE(p.at(c.tipX, c.tipY)) << c.bearing;
        EXPECT_FALSE(p.at(160 - c.tipX, 160 - c.tipY)) << c.bearing;
        const bool level = std::abs(c.vertical) < 23;
        // The empty box from (185, 71) to (214, 91), or a filled triangle
        // with its tip at the top (threat above) or at the bottom.
        EXPECT_EQ(p.at(185, 80) && p.at(214, 80), level) << c.bearing;
        EXPECT_EQ(p.at(193, 90), c.vertical > 0 && !level) << c.bearing;
        EXPECT_EQ(p.at(193, 72), c.vertical < 0 && !level) << c.bearing;
        EXPECT_TRUE(p.at(200, 71) || !level) << c.bearing;
    }
}

}  // namespace
