/*
 * Checks the overview map of a site's airspaces. build() turns TestAirspace descriptions into
 * block bytes, wraps them in an AirspaceBlockView and has buildNdbMap fill a 1024-pixel bitmap
 * along with the projection it used. ndbMapPixel and ndbMapUnitsAt convert between map units and
 * pixels through that projection, and the click texts come from enclosingAirspacesText,
 * airspaceDescription and unknownAirspacesText over the same view. The projection's origin is the
 * lowest corner of all boxes and its scale is 1024 divided by the larger side of their union, so y
 * at the origin falls on row 1024, just below the picture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "airspace_block_builder.h"
#include "navdata/ndb_map.h"

namespace {

// bytes owns the block that view() points into, so a view must not outlive its BuiltMap.
struct BuiltMap {
    std::vector<uint8_t> bytes;
    NdbMapBitmap bitmap;
    NdbMapProjection proj;
    AirspaceBlockView view() const { return AirspaceBlockView(bytes.data(), uint32_t(bytes.size())); }
};

BuiltMap build(const std::vector<TestAirspace>& list, bool showMOA = true) {
    BuiltMap m;
    m.bytes = buildTestAirspaceBlock(list);
    const AirspaceBlockView v = m.view();
    buildNdbMap(m.bitmap, &v, showMOA, m.proj);
    return m;
}

// Counts set pixels across the packed bitmap, eight per byte.
int setPixels(const NdbMapBitmap& bm) {
    int n = 0;
    for (uint8_t b : bm.bits) n += __builtin_popcount(b);
    return n;
}

// An airspace with a box but no boundary elements affects the projection and clicks but draws
// nothing.
TestAirspace boxOnly(MapPoint lo, MapPoint hi, const char* name = "BOX") {
    TestAirspace a;
    a.name = name;
    a.boxMin = lo;
    a.boxMax = hi;
    return a;
}

TEST(NdbMap, ProjectionFromTheBoxesOfAllAirspaces) {
    // The union runs from x −20 to 100 and from y 0 to 50, so the wider side, 120, sets the scale.
    BuiltMap m = build({boxOnly({0, 0}, {100, 50}), boxOnly({-20, 10}, {40, 30})});
    EXPECT_EQ(m.proj.originX, -20);
    EXPECT_EQ(m.proj.originY, 0);
    EXPECT_DOUBLE_EQ(m.proj.scale, 1024.0 / 120);
    const NdbMapPixel p = ndbMapPixel({0, 0}, m.proj);
    EXPECT_EQ(p.column, 170);  // trunc(20 * 1024 / 120 = 170.67)
    EXPECT_EQ(p.row, 1024);
    // No elements: nothing drawn.
    EXPECT_EQ(setPixels(m.bitmap), 0);
}

TEST(NdbMap, ProjectionTruncatesTowardZeroLeftOfTheOrigin) {
    NdbMapProjection proj;
    proj.originX = 10;
    proj.originY = 10;
    proj.scale = 0.5;
    // scale * (7 - 10) = -1.5 -> -1; row 1024 - trunc(-1.5) = 1025.
    const NdbMapPixel p = ndbMapPixel({7, 7}, proj);
    EXPECT_EQ(p.column, -1);
    EXPECT_EQ(p.row, 1025);
}

TEST(NdbMap, ExtentZeroKeepsTheScaleAndNoBlockKeepsTheProjection) {
    NdbMapBitmap bm;
    NdbMapProjection proj;
    proj.scale = 3.0;
    bm.set(5, 5);
    // A null block clears the bitmap but leaves the projection as it was.
    buildNdbMap(bm, nullptr, true, proj);
    EXPECT_EQ(setPixels(bm), 0);
    EXPECT_EQ(proj.originX, 0);
    EXPECT_DOUBLE_EQ(proj.scale, 3.0);

    // A box of zero width and height sets the origin but gives no scale, so the earlier 3.0 stays.
    const std::vector<uint8_t> bytes = buildTestAirspaceBlock({boxOnly({7, 8}, {7, 8})});
    const AirspaceBlockView v(bytes.data(), uint32_t(bytes.size()));
    buildNdbMap(bm, &v, true, proj);
    EXPECT_EQ(proj.originX, 7);
    EXPECT_EQ(proj.originY, 8);
    EXPECT_DOUBLE_EQ(proj.scale, 3.0);
    // A default projection has scale 0.2.
    EXPECT_DOUBLE_EQ(NdbMapProjection{}.scale, 0.2);
}

TEST(NdbMap, ClickConvertsPixelsBackToMapUnits) {
    NdbMapProjection proj;
    proj.originX = -20;
    proj.originY = 0;
    proj.scale = 1024.0 / 120;
    struct Case { int32_t px, py, x, y; };
    // The inverse is x = originX + trunc(px / scale) and y = originY + trunc((1024 − py) / scale);
    // pixel (512, 512) gives 512 / 8.533 = 60, hence (40, 60).
    const Case cases[] = {
        {0, 1024, -20, 0},
        {0, 0, -20, 120},
        {512, 512, 40, 60},
        {170, 1024, -1, 0},  // trunc(170 / 8.533 = 19.92) = 19
        {1023, 1, 99, 119},
    };
    for (const Case& c : cases) {
        const NdbMapUnits u = ndbMapUnitsAt(c.px, c.py, proj);
        EXPECT_EQ(u.x, c.x) << c.px << "," << c.py;
        EXPECT_EQ(u.y, c.y) << c.px << "," << c.py;
    }
}

// A square over the whole extent: left and top edges inside the picture,
// the right edge (column 1024) and bottom edge (row 1024) just outside.
TEST(NdbMap, SquareOverTheExtentClipsTheFarEdges) {
    // 1024 / 64 = 16; x = 64 maps to column 1024 and y = 0 to row 1024, both outside the 0 to 1023
    // range.
    BuiltMap m = build({polygonAirspace({{0, 0}, {0, 64}, {64, 64}, {64, 0}})});
    EXPECT_DOUBLE_EQ(m.proj.scale, 16.0);
    for (int i = 0; i < 1024; ++i) {
        EXPECT_TRUE(m.bitmap.get(0, i)) << i;  // left edge
        EXPECT_TRUE(m.bitmap.get(i, 0)) << i;  // top edge
    }
    // The left and top edges share pixel (0, 0), hence one fewer than 2048.
    EXPECT_EQ(setPixels(m.bitmap), 1024 + 1023);
}

TEST(NdbMap, OpenOutlineHasNoClosingLine) {
    TestAirspace closed = polygonAirspace({{0, 0}, {50, 100}, {100, 0}});
    closed.boxMin = {0, -100};  // room below, so the bottom edge is inside
    TestAirspace open = closed;
    // The 0x80 bit of the type byte marks an open outline, and the low bits keep the type.
    open.typeByte = 0x80 | 3;
    struct Case { TestAirspace a; bool bottomDrawn; };
    for (const Case& c : {Case{closed, true}, Case{open, false}}) {
        BuiltMap m = build({c.a});
        // Bottom edge: from (100, 0) back to (0, 0), row 512.
        const NdbMapPixel mid = ndbMapPixel({50, 0}, m.proj);
        EXPECT_EQ(mid.row, 512);
        EXPECT_EQ(m.bitmap.get(mid.column, mid.row), c.bottomDrawn);
        // The slanted sides are there either way.
        const NdbMapPixel top = ndbMapPixel({50, 100}, m.proj);
        EXPECT_TRUE(m.bitmap.get(top.column, top.row));
    }
}

TEST(NdbMap, MoaLeftOutOfThePictureWhileTheOptionIsOffButNamedOnClick) {
    TestAirspace moa = polygonAirspace({{0, 0}, {0, 100}, {100, 100}, {100, 0}});
    moa.name = "MOA A";
    moa.typeByte = kAirspaceTypeMOA;
    for (bool show : {false, true}) {
        BuiltMap m = build({moa}, show);
        // The MOA is drawn only when showMOA is set, yet the click text finds it either way.
        EXPECT_EQ(setPixels(m.bitmap) > 0, show);
        const AirspaceBlockView v = m.view();
        EXPECT_EQ(enclosingAirspacesText(&v, ndbMapUnitsAt(512, 512, m.proj)),
                  "Enclosing airspace areas: MOA A(surface-FL 95)");
    }
}

// A quarter circle of radius 100 around (0, 0), from (100, 0) to (0, 100)
// with the control point at the corner (100, 100).
TEST(NdbMap, ConicDrawsTheQuarterEllipseAndJoinsItsStart) {
    TestAirspace arc;
    arc.name = "ARC";
    arc.boxMin = {0, -20};  // room below, so the joining line is inside
    arc.boxMax = {128, 108};
    arc.typeByte = 0x80 | 1;
    // A single polyline point at (120, 0) comes before the conic, so a line runs from it to the
    // conic's start.
    arc.elements.push_back(TestElement{kElementPolyline, {{120, 0}}});
    arc.elements.push_back(TestElement{kElementConic, {{100, 0}, {0, 100}, {100, 100}}});
    BuiltMap m = build({arc});
    // The box is 128 units on each side, so 1024 / 128 = 8.
    EXPECT_DOUBLE_EQ(m.proj.scale, 8.0);
    auto near = [&](double x, double y) {
        // near() maps a map point to its pixel, shifting y by the box's −20 floor, and accepts any
        // set pixel in the 3×3 block around it.
        const long c = std::lround(8 * x), r = 1024 - std::lround(8 * (y + 20));
        for (long dc = -1; dc <= 1; ++dc)
            for (long dr = -1; dr <= 1; ++dr)
                if (m.bitmap.get(c + dc, r + dr)) return true;
        return false;
    };
    // Points every 5 degrees on the radius-100 circle must be hit within one pixel.
    for (int deg = 0; deg <= 90; deg += 5) {
        const double a = deg * M_PI / 180;
        EXPECT_TRUE(near(100 * std::cos(a), 100 * std::sin(a))) << deg;
    }
    EXPECT_TRUE(near(110, 0));  // the line from (120, 0) to the conic's start
    EXPECT_FALSE(near(70, 70)); // nothing inside the arc
    EXPECT_FALSE(near(50, 50));
}

TEST(NdbMap, ClickListsEveryEnclosingBoxInTableOrder) {
    TestAirspace a = boxOnly({0, 0}, {100, 50}, "ALPHA");
    TestAirspace b = boxOnly({-20, 10}, {40, 30}, "BRAVO");
    // The floor is kind MSL with unit 1 (metres) and value 0x03E8 = 1000, low byte first.
    b.floor[0] = ALT_MSL; b.floor[1] = 1; b.floor[2] = 0xE8; b.floor[3] = 0x03;
    b.ceiling[0] = ALT_UNLIMITED;
    const std::vector<uint8_t> bytes = buildTestAirspaceBlock({a, b});
    const AirspaceBlockView v(bytes.data(), uint32_t(bytes.size()));
    struct Case { NdbMapUnits at; const char* text; };
    const Case cases[] = {
        {{20, 20}, "Enclosing airspace areas: ALPHA(surface-FL 95), BRAVO(1000 m MSL-unlimited)"},
        {{-20, 30}, "Enclosing airspace areas: BRAVO(1000 m MSL-unlimited)"},
        {{100, 0}, "Enclosing airspace areas: ALPHA(surface-FL 95)"},
        {{101, 0}, ""},
        {{-21, 20}, ""},
        {{50, 51}, ""},
        {{40000, 20}, ""},  // beyond 16 bits: no wrap-around into a box
    };
    for (const Case& c : cases) EXPECT_EQ(enclosingAirspacesText(&v, c.at), c.text) << c.at.x << "," << c.at.y;
    EXPECT_EQ(enclosingAirspacesText(nullptr, {20, 20}), "");
}

TEST(NdbMap, DescriptionConvertsDisplayCharactersAndTrimsLimits) {
    AirspaceEntry e{};
    const char name[12] = {'A', 'L', 'P', char(0xBB), 'N', 0, 0, 0, 0, 0, 0, 0};
    std::memcpy(e.name, name, 12);
    const uint8_t floor[4] = {3, 0, 0, 0}, ceiling[4] = {2, 0, 100, 0};
    std::memcpy(e.floor, floor, 4);
    std::memcpy(e.ceiling, ceiling, 4);
    // A flight level ceiling of 100 prints as FL100, the default 95 as 'FL 95', and a metre floor
    // as '1000 m MSL'.
    EXPECT_EQ(airspaceDescription(e), "ALP\u00FCN(surface-FL100)");
    const uint8_t metres[4] = {1, 1, 0xE8, 0x03};
    std::memcpy(e.floor, metres, 4);
    EXPECT_EQ(airspaceDescription(e), "ALP\u00FCN(1000 m MSL-FL100)");

    struct Case { std::vector<uint8_t> bytes; std::string text; };
    const Case cases[] = {
        {{0xBA, 0xBB, 0xC0, 0xC1, 0xD6, 'x'}, "\u00F6\u00FC\u00E4\u00E5 x"},
        {{'A', 0, 'B'}, std::string("A\0B", 3)},   // only trailing zeros go
        {{}, std::string(1, '\0')},                 // one character stays
        {{0xE9, 0x7E}, "\u00E9~"},                  // other high bytes as Latin-1
        {{'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L'}, "ABCDEFGHIJKL"},
    };
    for (const Case& c : cases) {
        // n is 12 bytes filled with zeros, so the all-letters case leaves no terminator and still
        // yields all twelve characters.
        char n[12] = {};
        std::copy(c.bytes.begin(), c.bytes.end(), n);
        EXPECT_EQ(airspaceNameText(n), c.text);
    }
}

TEST(NdbMap, UnknownAirspacesListed) {
    TestAirspace unknown1 = boxOnly({0, 0}, {1, 1}, "U1");
    TestAirspace known = boxOnly({0, 0}, {1, 1}, "CTR");
    known.typeByte = 4;
    TestAirspace unknownOpen = boxOnly({0, 0}, {1, 1}, "U2");
    unknownOpen.typeByte = 0x80;  // type 0 with the open-outline bit
    struct Case { std::vector<TestAirspace> list; const char* text; };
    const Case cases[] = {
        {{unknown1, known, unknownOpen}, "U1(surface-FL 95)\nU2(surface-FL 95)"},
        {{known}, "-- none --"},
        {{}, "-- none --"},
    };
    for (const Case& c : cases) {
        const std::vector<uint8_t> bytes = buildTestAirspaceBlock(c.list);
        const AirspaceBlockView v(bytes.data(), uint32_t(bytes.size()));
        EXPECT_EQ(unknownAirspacesText(&v), c.text);
    }
    EXPECT_EQ(unknownAirspacesText(nullptr), "-- none --");
}

}  // namespace
