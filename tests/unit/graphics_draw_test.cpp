// Drawing primitives of the graphic pages, on planes on the stack. Every
// plane sits between guard bytes, so a write outside the 240 x 160 pixels
// shows.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>
#include <utility>
#include <vector>

#include "core/navstruc.h"
#include "display/graphics_draw.h"
#include "display/graphics_marks.h"
#include "display/fonts.h"

namespace {

// Every byte outside the image holds this value, so a byte that no longer holds it after drawing
// shows a write past either end of the plane.
constexpr uint8_t kGuard = 0xA5;
// The guard on each side is 256 bytes: a stray write within 256 bytes before or after the image is
// caught, and one further away is not.
constexpr int kGuardBytes = 256;

// The constructor fills the guards with kGuard and then clears only the image, so each test starts
// from an empty plane and can check both what was drawn and whether anything was written outside
// it.
struct GuardedPlane {
    uint8_t bytes[kGuardBytes + DPY_BYTES_PER_SCREEN + kGuardBytes];
    GuardedPlane() {
        std::memset(bytes, kGuard, sizeof bytes);
        std::memset(image(), 0, DPY_BYTES_PER_SCREEN);
    }
    uint8_t* image() { return bytes + kGuardBytes; }
    // Index i checks byte i of the leading guard and byte i of the trailing guard together, and
    // any mismatch returns false.
    bool guardsIntact() const {
        for (int i = 0; i < kGuardBytes; ++i)
            if (bytes[i] != kGuard || bytes[kGuardBytes + DPY_BYTES_PER_SCREEN + i] != kGuard) return false;
        return true;
    }
    bool at(int x, int y) { return pixelAt(image(), x, y); }
    // The set pixels are collected as (x, y) pairs, so whole drawings can be compared as sets
    // whatever order they were drawn in; count is the size of this set.
    std::set<std::pair<int, int>> pixels() {
        std::set<std::pair<int, int>> out;
        for (int y = 0; y < GRAPH_HEIGHT; ++y)
            for (int x = 0; x < GRAPH_WIDTH; ++x)
                if (at(x, y)) out.insert({x, y});
        return out;
    }
    int count() { return int(pixels().size()); }
};

using Pixels = std::set<std::pair<int, int>>;

TEST(GraphicsDraw, PixelsOffTheScreenAreClampedOrSkipped) {
    struct Case {
        int x, y;
        int clampedX, clampedY;
    };
    // Each case gives the pixel expected without clipping. Each axis is clamped on its own, so
    // (240, -1) lands on (239, 0) and (-100000, 999999) lands on (0, 159).
    const Case cases[] = {{-5, 10, 0, 10},     {300, 10, 239, 10},   {10, -1, 10, 0},
                          {10, 160, 10, 159},  {-100000, 999999, 0, 159}, {239, 159, 239, 159},
                          {240, -1, 239, 0}};
    for (const Case& c : cases) {
        GuardedPlane clamped, clipped;
        // The second argument selects clipping: a draws with it off and b with it on, so the same
        // point shows both behaviours.
        DrawContext a(clamped.image(), false), b(clipped.image(), true);
        setPixel(a, c.x, c.y);
        setPixel(b, c.x, c.y);
        EXPECT_EQ(clamped.pixels(), (Pixels{{c.clampedX, c.clampedY}})) << c.x << "," << c.y;
        // The expected count of the clipped plane comes from onScreen, so clipping is held to the
        // same bounds that onScreen tests.
        const bool inside = onScreen(c.x, c.y);
        EXPECT_EQ(clipped.count(), inside ? 1 : 0) << c.x << "," << c.y;
        EXPECT_TRUE(clamped.guardsIntact() && clipped.guardsIntact());
    }
}

TEST(GraphicsDraw, SpansAreSwappedClampedOrIgnored) {
    struct Case {
        int y, x1, x2;
        int first, last;  // pixels set on raster y, first > last: none
    };
    // Reversed ends are swapped, so 20..10 sets 10..20, and ends are clamped to 0..239. A span
    // wholly off the row (240..300, or -30..-1) or on raster 160 or -1 sets nothing. In the table,
    // first > last stands for no pixels.
    const Case cases[] = {{5, 10, 20, 10, 20},  {5, 20, 10, 10, 20},   {5, -30, 3, 0, 3},
                          {5, 230, 900, 230, 239}, {5, -30, -1, 1, 0},  {5, 240, 300, 1, 0},
                          {160, 0, 239, 1, 0},  {-1, 0, 239, 1, 0},   {159, 0, 239, 0, 239}};
    for (const Case& c : cases) {
        GuardedPlane p;
        DrawContext dc(p.image());
        spanSet(dc, c.y, c.x1, c.x2);
        Pixels want;
        for (int x = c.first; x <= c.last; ++x) want.insert({x, c.y});
        EXPECT_EQ(p.pixels(), want) << c.y << ": " << c.x1 << ".." << c.x2;
        // Inverting the same span must clear exactly the pixels that spanSet set, so both calls
        // must swap and clamp alike; the count of zero checks this.
        spanInvert(dc, c.y, c.x1, c.x2);
        EXPECT_EQ(p.count(), 0);
        EXPECT_TRUE(p.guardsIntact());
    }
}

// Lines from a reference Bresenham of our own: every pixel of a line is
// within half a pixel of the ideal line along the minor axis, the ends are
// included, and there is exactly one pixel per step of the major axis.
TEST(GraphicsDraw, LinesHaveOnePixelPerMajorStepOnTheIdealLine) {
    // The cases are both diagonals, a vertical, a horizontal, a steep line with dx 3, a line drawn
    // leftward and upward, and a single point.
    const int lines[][4] = {{0, 0, 239, 159}, {239, 0, 0, 159}, {10, 10, 10, 100}, {5, 70, 200, 70},
                            {100, 50, 103, 150}, {200, 150, 20, 30}, {7, 7, 7, 7}};
    for (const auto& l : lines) {
        GuardedPlane p;
        DrawContext dc(p.image());
        drawLine(dc, l[0], l[1], l[2], l[3]);
        const int dx = std::abs(l[2] - l[0]), dy = std::abs(l[3] - l[1]);
        // There is one pixel per step of the major axis, ends included: (0,0)-(239,159) gives 240
        // pixels and (7,7)-(7,7) gives one.
        EXPECT_EQ(p.count(), std::max(dx, dy) + 1);
        EXPECT_TRUE(p.at(l[0], l[1]) && p.at(l[2], l[3]));
        for (auto [x, y] : p.pixels()) {
            // For a mostly horizontal line the ideal y is interpolated from x, and the divisor
            // guard only matters for the single point, where dx is 0. A steep line interpolates x
            // from y, and there dy > dx >= 0, so dy is never zero.
            if (dx >= dy) {
                const double ideal = l[1] + double(x - l[0]) * (l[3] - l[1]) / (dx ? (l[2] - l[0]) : 1);
                EXPECT_LE(std::abs(y - ideal), 0.5 + 1e-9) << x << "," << y;
            } else {
                const double ideal = l[0] + double(y - l[1]) * (l[2] - l[0]) / (l[3] - l[1]);
                EXPECT_LE(std::abs(x - ideal), 0.5 + 1e-9) << x << "," << y;
            }
        }
    }
}

TEST(GraphicsDraw, DottedLinesKeepTheirFirstAndLastTwoPixels) {
    GuardedPlane p;
    DrawContext dc(p.image());
    drawLine(dc, 10, 20, 19, 20, true);  // ten pixels
    // Ten pixels from x 10 to 19 keep seven: 10, 11 and 12, then 14, 16 and 18, then 19. The
    // pixels at 13, 15 and 17 are left out.
    EXPECT_EQ(p.pixels(), (Pixels{{10, 20}, {11, 20}, {12, 20}, {14, 20}, {16, 20}, {18, 20}, {19, 20}}));
}

TEST(GraphicsDraw, ThickLinesTakeThePixelAboveOrToTheLeft) {
    GuardedPlane h, v, inv;
    DrawContext a(h.image()), b(v.image()), c(inv.image());
    // From (10,20) to (14,21) the thin line has five pixels, and the thick line doubles each one
    // to ten, with every pixel's partner directly above or below it.
    drawThickLine(a, 10, 20, 14, 21);  // mainly horizontal
    for (auto [x, y] : h.pixels()) EXPECT_TRUE(h.at(x, y - 1) || h.at(x, y + 1)) << x << "," << y;
    EXPECT_EQ(h.count(), 10);
    // This line spans 11 rasters and gives 22 pixels: exactly two per raster among x 49..51, so
    // each partner lies beside its pixel on the same raster.
    drawThickLine(b, 50, 10, 51, 20);  // mainly vertical
    EXPECT_EQ(v.count(), 22);
    for (int y = 10; y <= 20; ++y) EXPECT_EQ(v.at(49, y) + v.at(50, y) + v.at(51, y), 2) << y;
    // Raster 30 is filled beforehand because inversion toggles pixels: on an empty plane both
    // rasters would come out set, while over the filled row the result tells the line's raster
    // apart from its partner.
    spanSet(c, 30, 0, 239);
    drawThickLineInvert(c, 0, 30, 239, 30);  // inverts raster 30 back and sets raster 29
    for (int x = 0; x < 240; ++x) EXPECT_TRUE(!inv.at(x, 30) && inv.at(x, 29)) << x;
}

// Far coordinates (a map object screens away) must neither write outside the
// plane nor walk for ever; with clipping the visible part is still drawn.
TEST(GraphicsDraw, FarCoordinatesStayInsideThePlane) {
    // Some ends are about four billion apart, a difference that does not fit in 32 bits. One line
    // has both ends just off opposite corners, and another is far off the plane at both ends.
    const int far[][4] = {{-2000000000, 80, 2000000000, 80}, {120, -2000000000, 120, 2000000000},
                          {-70000, -70000, 70000, 70000},     {100000, 100000, 200000, 300000},
                          {-1, -1, 240, 160},                {INT32_MIN / 2, 0, 0, INT32_MAX / 2}};
    for (bool clip : {false, true}) {
        for (const auto& l : far) {
            GuardedPlane p;
            DrawContext dc(p.image(), clip);
            // Every primitive gets the same far values. The ellipse radii and the arc's points are
            // derived from them, so these shapes reach far off the plane as well. Only the guards
            // are checked here, not what was drawn.
            drawLine(dc, l[0], l[1], l[2], l[3], true);
            drawThickLine(dc, l[0], l[1], l[2], l[3]);
            drawEllipse(dc, l[0], l[1], std::abs(l[2] / 2), std::abs(l[3] / 2));
            drawArc(dc, l[0], l[1], l[2], l[3], l[0], l[3]);
            SpanTable spans;
            traceOutline(spans, l[0], l[1], l[2], l[3]);
            traceOutline(spans, l[2], l[3], 120, 80);
            fillSpans(dc, spans);
            // drawPin takes a raster and then a column, so l[1] is passed as the raster and l[0]
            // as the column.
            drawPin(dc, l[1], l[0]);
            EXPECT_TRUE(p.guardsIntact()) << l[0] << "," << l[1] << " clip " << clip;
        }
    }
    // With clipping on, a line whose ends lie far off both sides still covers the whole visible
    // raster 80.
    GuardedPlane p;
    DrawContext dc(p.image(), true);
    drawLine(dc, -2000000000, 80, 2000000000, 80);
    for (int x = 0; x < 240; ++x) EXPECT_TRUE(p.at(x, 80)) << x;
}

TEST(GraphicsDraw, TracedTrianglesFillEveryRasterBetweenTheirEdges) {
    GuardedPlane p;
    DrawContext dc(p.image());
    // The apex is at (100,10) and the base runs from 60 to 150 on raster 90. The left edge moves
    // 40 pixels over 80 rasters and the right edge 50, so raster 50 runs from about 80 to 125.
    fillTriangle(dc, 100, 10, 60, 90, 150, 90);
    // Each raster from 10 to 90 is one solid run, whose ends lie on the edges.
    for (int y = 10; y <= 90; ++y) {
        int first = -1, last = -1, runs = 0;
        for (int x = 0; x < 240; ++x)
            if (p.at(x, y)) {
                // A run starts at the first set pixel or wherever the pixel to its left is clear,
                // so one run per raster means the triangle has no gaps.
                if (first < 0 || !p.at(x - 1, y)) ++runs;
                if (first < 0) first = x;
                last = x;
            }
        EXPECT_EQ(runs, 1) << y;
        const double left = 100 - 40.0 * (y - 10) / 80, right = 100 + 50.0 * (y - 10) / 80;
        EXPECT_NEAR(first, left, 1.0) << y;
        EXPECT_NEAR(last, right, 1.0) << y;
    }
    EXPECT_FALSE(p.at(100, 9));
    EXPECT_FALSE(p.at(100, 91));
    // Clearing the same spans leaves nothing.
    SpanTable spans;
    // The three edges are traced here with the same corners given to fillTriangle. The empty plane
    // afterwards shows that these spans cover every pixel the fill set.
    traceOutline(spans, 100, 10, 60, 90);
    traceOutline(spans, 60, 90, 150, 90);
    traceOutline(spans, 150, 90, 100, 10);
    clearSpans(dc, spans);
    EXPECT_EQ(p.count(), 0);
}

TEST(GraphicsDraw, EllipsesLieOnTheirEquationAndTouchTheirExtremes) {
    const int cases[][4] = {{120, 80, 77, 77}, {60, 40, 30, 10}, {200, 100, 5, 40}, {10, 10, 1, 1}};
    for (const auto& c : cases) {
        GuardedPlane p;
        DrawContext dc(p.image(), true);
        drawEllipse(dc, c[0], c[1], c[2], c[3]);
        const double a = c[2], b = c[3];
        // Every pixel lies within a pixel of the curve (sampled finely).
        std::vector<std::pair<double, double>> curve;
        // With 20000 samples, neighbouring curve points on the largest case are at most
        // 2π·77/20000 ≈ 0.024 pixels apart, so the distance to the nearest sample is close to the
        // distance to the curve.
        for (int k = 0; k < 20000; ++k) {
            const double t = k * 2 * M_PI / 20000;
            curve.push_back({c[0] + a * std::cos(t), c[1] + b * std::sin(t)});
        }
        for (auto [x, y] : p.pixels()) {
            double nearest = 1e9;
            for (auto [u, v] : curve) nearest = std::min(nearest, std::hypot(x - u, y - v));
            EXPECT_LE(nearest, 1.0) << x << "," << y;
        }
        // The four ends of both axes must be drawn, and only those that lie on the screen are
        // checked.
        for (auto [x, y] : {std::pair{c[0] + c[2], c[1]}, {c[0] - c[2], c[1]}, {c[0], c[1] + c[3]}, {c[0], c[1] - c[3]}})
            if (onScreen(x, y)) {
                EXPECT_TRUE(p.at(x, y)) << x << "," << y;
            }
        EXPECT_TRUE(p.guardsIntact());
    }
    GuardedPlane none;
    DrawContext dc(none.image());
    // A zero on either axis draws nothing, not even a line or a point.
    drawEllipse(dc, 100, 100, 0, 20);
    drawEllipse(dc, 100, 100, 20, 0);
    EXPECT_EQ(none.count(), 0);
}

TEST(GraphicsDraw, ArcStepsGrowWithTheSizeOfTheArc) {
    struct Case {
        int64_t extent;
        int shift, steps;
    };
    // steps = 102944 * 2^shift / 65536 (pi/2 in 16.16), shift 10 at 804 and more.
    const Case cases[] = {{0, 0, 1}, {804, 10, 1608}, {100000, 10, 1608}, {803, 9, 804}, {402, 9, 804},
                          {401, 8, 402}, {100, 7, 201}, {1, 1, 3}};
    for (const Case& c : cases) {
        int shift = -1;
        EXPECT_EQ(arcSteps(c.extent, &shift), c.steps) << c.extent;
        EXPECT_EQ(shift, c.shift) << c.extent;
    }
}

// A quarter circle given as a conic (start, end, control at the corner)
// follows the circle from start to end.
TEST(GraphicsDraw, ConicArcsFollowTheirCircle) {
    struct Case {
        int cx, cy, r;
    };
    for (const Case& c : {Case{120, 80, 60}, Case{50, 120, 10}, Case{150, 120, 100}}) {
        GuardedPlane p;
        DrawContext dc(p.image(), true);
        // The start lies right of the centre, the end straight above it, and the control at the
        // corner between them, so the conic traces the upper right quarter.
        drawArc(dc, c.cx + c.r, c.cy, c.cx, c.cy - c.r, c.cx + c.r, c.cy - c.r);
        ASSERT_GT(p.count(), 0);
        for (auto [x, y] : p.pixels()) {
            // Each pixel must lie within 1.5 of the radius. The circle at (150,120) with radius
            // 100 starts at x 250, off the screen, so it is clipped, and the end checks below skip
            // that start.
            EXPECT_NEAR(std::hypot(x - c.cx, y - c.cy), c.r, 1.5) << x << "," << y;
            EXPECT_TRUE(x >= c.cx - 1 && y <= c.cy + 1) << x << "," << y;  // the upper right quarter
        }
        if (onScreen(c.cx + c.r, c.cy)) {
            EXPECT_TRUE(p.at(c.cx + c.r, c.cy));
        }
        if (onScreen(c.cx, c.cy - c.r)) {
            // The end at the top may land one pixel to the right.
            EXPECT_TRUE(p.at(c.cx, c.cy - c.r) || p.at(c.cx + 1, c.cy - c.r));
        }
        EXPECT_TRUE(p.guardsIntact());
    }
}

TEST(GraphicsDraw, PinShapeAndItsClampedBase) {
    struct Case {
        int y, base;
    };
    // The base stays at 79. It is raised to 8 for 3 and for -40, which puts the pin's top row on
    // raster 0, and lowered to 159 for 500.
    for (const Case& c : {Case{79, 79}, Case{3, 8}, Case{500, 159}, Case{-40, 8}}) {
        GuardedPlane p;
        DrawContext dc(p.image());
        drawPin(dc, c.y, 120);
        Pixels want;
        // Counting up from the base around column 120: three rasters 17 wide, four rasters 3 wide
        // for the stem, and two rasters 7 wide for the head.
        for (int r = 0; r <= 2; ++r)
            for (int x = 112; x <= 128; ++x) want.insert({x, c.base - r});
        for (int r = 3; r <= 6; ++r)
            for (int x = 119; x <= 121; ++x) want.insert({x, c.base - r});
        for (int r = 7; r <= 8; ++r)
            for (int x = 117; x <= 123; ++x) want.insert({x, c.base - r});
        EXPECT_EQ(p.pixels(), want) << c.y;
    }
}

TEST(GraphicsDraw, TurningIsClockwiseOnTheScreen) {
    struct Case {
        int x, y, degrees, wantX, wantY;
    };
    // Screen y grows downward, so (0,-10) points straight up and 90 turns it to (10,0) on the
    // right; -90 matches 270, and 360 matches 0.
    const Case cases[] = {{0, -10, 90, 10, 0}, {0, -10, 180, 0, 10}, {0, -10, 270, -10, 0}, {0, -10, -90, -10, 0},
                          {0, -10, 0, 0, -10}, {0, -10, 360, 0, -10}, {10, 0, 90, 0, 10}};
    for (const Case& c : cases) {
        int x = c.x, y = c.y;
        turnClockwise(x, y, c.degrees);
        EXPECT_EQ(x, c.wantX) << c.degrees;
        EXPECT_EQ(y, c.wantY) << c.degrees;
    }
    int x = 0, y = -100;
    turnClockwise(x, y, 45);
    // 45 degrees on a length of 100 is checked against the exact rotation, about 70.7 on each
    // axis, to within one pixel.
    EXPECT_NEAR(x, 70.7, 1);
    EXPECT_NEAR(y, -70.7, 1);
}

TEST(GraphicsMarks, StrikeIsTheInverseOfTheGlyphsMiddleRasters) {
    char text[DPY_SCREEN_CHARS];
    std::memset(text, ' ', sizeof text);
    std::memcpy(text + 2 * DCOLS + 3, "ABC", 3);
    GuardedPlane p;
    DrawContext dc(p.image());
    strikeText(dc, text, 2, 3, 3, true);
    for (int c = 3; c < 6; ++c) {
        const uint8_t* g = glyphOf(uint8_t(text[2 * DCOLS + c]));
        for (int r = 10; r <= 11; ++r)
            for (int px = 0; px < 15; ++px) {
                // Each glyph row is two bytes, with the leftmost pixel in the high bit. On a
                // cleared plane, the strike leaves a pixel set exactly where that glyph row is
                // clear.
                const bool dark = ((unsigned(g[2 * r]) << 8 | g[2 * r + 1]) >> (15 - px)) & 1;
                EXPECT_EQ(p.at(15 * c + px, 40 + r), !dark) << c << "/" << r << "/" << px;
            }
    }
    int struck = p.count();
    EXPECT_GT(struck, 0);
    // x 44 is the last pixel of column 2 and x 90 the first of column 6, both on raster 50, which
    // is struck.
    EXPECT_FALSE(p.at(44, 50));  // column 2 untouched
    EXPECT_FALSE(p.at(90, 50));  // column 6 untouched
    // Striking again with false restores those rasters, so the plane is empty again.
    strikeText(dc, text, 2, 3, 3, false);
    EXPECT_EQ(p.count(), 0);
    // Only the guards are checked for these two calls.
    strikeText(dc, text, 2, 14, 5, true);  // past the last column: cut there
    strikeText(dc, text, 9, 0, 16, true);  // no such line
    EXPECT_TRUE(p.guardsIntact());
}

TEST(GraphicsMarks, WindArrowAngleIsTheWindSeenFromTheNose) {
    struct Case {
        int32_t wind, heading;
        bool ignoreHeading, arrow;
        int angle;
    };
    // The angle counts counter-clockwise from the nose in steps of 5 degrees. 47.6 right rounds to
    // 50, giving 360 - 50 = 310, and 47.4 rounds to 45, giving 315. With ignoreHeading the heading
    // does not count, so an east wind gives 270 under either heading. BIG_AMNT on either input, or
    // arrow false, gives kNoArrow.
    const Case cases[] = {
        {36000, 36000, false, true, 0},      // on the nose
        {36000, 9000, false, true, 90},      // heading east, wind from the north: 90 left of the nose
        {9000, 36000, false, true, 270},     // from the east while heading north
        {9000, 36000, true, true, 270},
        {9000, 18000, true, true, 270},      // north-up: the heading does not count
        {4760, 0, false, true, 310},         // 47.6 degrees right of the nose rounds to 50
        {4740, 0, false, true, 315},         // 47.4 rounds to 45 right: 315 left
        {BIG_AMNT, 0, false, true, WindArrow::kNoArrow},
        {9000, BIG_AMNT, false, true, WindArrow::kNoArrow},
        {9000, 0, false, false, WindArrow::kNoArrow},
    };
    for (const Case& c : cases)
        EXPECT_EQ(windArrowAngle(c.wind, c.heading, c.ignoreHeading, c.arrow), c.angle)
            << c.wind << " " << c.heading;
}

TEST(GraphicsMarks, WindArrowPointsDownwindAndIsRedrawnOnlyWhenItTurns) {
    struct Case {
        int angle;
        int tipX, tipY;  // offset of the tip from the centre
    };
    // At angle 0 the wind comes from the nose and blows down the screen; the
    // angle turns the arrow counter-clockwise.
    for (const Case& c : {Case{0, 0, 18}, Case{90, 18, 0}, Case{180, 0, -18}, Case{270, -18, 0}}) {
        GuardedPlane p;
        DrawContext dc(p.image());
        // The centre is (217, 29), and the check below keeps every pixel within 22 of it. The last
        // field starts as kNoArrowDrawn, and the first call in each case draws the arrow.
        WindArrow w{217, 29, 22, 20, 13, 15, 9, false, WindArrow::kNoArrowDrawn};
        drawWindArrow(dc, w, c.angle, false);
        EXPECT_TRUE(p.at(217 + c.tipX, 29 + c.tipY)) << c.angle;
        EXPECT_FALSE(p.at(217 - c.tipX, 29 - c.tipY)) << c.angle;
        for (auto [x, y] : p.pixels()) EXPECT_TRUE(std::abs(x - 217) <= 22 && std::abs(y - 29) <= 22);
        EXPECT_TRUE(p.guardsIntact());
        // The same angle again leaves the square alone, unless forced.
        spanSet(dc, 29, 195, 239);
        drawWindArrow(dc, w, c.angle, false);
        EXPECT_TRUE(p.at(196, 29));
        drawWindArrow(dc, w, c.angle, true);
        EXPECT_FALSE(p.at(196, 29));
        // kNoArrow clears the whole square, including the span, which leaves the plane empty.
        drawWindArrow(dc, w, WindArrow::kNoArrow, false);
        EXPECT_EQ(p.count(), 0);
    }
}

}  // namespace
