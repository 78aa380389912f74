// The look-ahead bitmap of the airspace warning: projection, drawing of lines
// and conics, the scan for the first crossing, and the arc builder.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "flight/arc_builder.h"
#include "flight/airspace_scan.h"

namespace {

// ---- projection

struct ProjectionCase {
    int32_t lengthCm;
    int32_t vectorLength;
    double scale;
    int32_t seconds;
};

// For 100 km/h, (416667 + 2048) / 4096 = 102 and 128 / 102 is above 1. The scale is therefore held
// at 1 and the time shrinks to 150 * 128 / 102 = 188 s. For 180 km/h, 752048 / 4096 = 183, so the
// scale is 128 / 183 and the time stays at 150 s. Lengths of zero or below give a vector length of
// 5.
TEST(AirspaceScan, ProjectionScaleAndSecondsCovered) {
    // L = (length + 2048) / 4096; k = 128 / L; above 1 the time shrinks instead.
    const ProjectionCase cases[] = {
        {0, 5, 1.0, 150 * 128 / 5},                // standing still
        {-100000, 5, 1.0, 150 * 128 / 5},          // no sensible length
        {416667, 102, 1.0, 150 * 128 / 102},       // 100 km/h
        {128 * 4096, 128, 1.0, 150},               // exactly the image
        {750000, 183, 128.0 / 183, 150},           // 180 km/h
        {2000000, 488, 128.0 / 488, 150},          // 480 km/h
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lengthCm);
        // A track of 36000 is 360 degrees.
        const ScanProjection p = makeScanProjection(c.lengthCm, 36000);
        EXPECT_EQ(p.vectorLength, c.vectorLength);
        EXPECT_DOUBLE_EQ(p.scale, c.scale);
        EXPECT_EQ(p.secondsCovered, c.seconds);
        // 128 rows at 24 pixels per 1000 m. At scale 1 this gives 128000 / 24 = 5333 m.
        EXPECT_EQ(p.imageHeightMetres(), int32_t(128000 / (24 * c.scale)));
    }
}

struct RotationCase {
    int32_t track;  // 1/100 degree
    MapPoint offset;
    ImagePoint image;
};

TEST(AirspaceScan, MapPointsTurnWithTheTrack) {
    // Rows run along the track, columns across it with the right side growing.
    const RotationCase cases[] = {
        {36000, {0, 10}, {12, 10}},  {36000, {10, 0}, {22, 0}},   {36000, {-10, 0}, {2, 0}},
        {9000, {10, 0}, {12, 10}},   {9000, {0, 10}, {2, 0}},     {9000, {0, -10}, {22, 0}},
        {18000, {0, -10}, {12, 10}}, {18000, {10, 0}, {2, 0}},    {27000, {-10, 0}, {12, 10}},
        {27000, {0, 10}, {22, 0}},   {4500, {10, 10}, {12, 14}},  {36000, {0, -10}, {12, -10}},
    };
    // The present position maps to row 0, column 12. At track 36000, an offset of 10 map units
    // north lands 10 rows ahead in column 12. At 4500, the offset (10, 10) lies about 14.1 units
    // straight ahead, giving row 14.
    const MapPoint16 present{1000, -2000};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.track << " " << c.offset.x << "," << c.offset.y);
        // A length of 0 keeps the scale at 1, so one map unit is one pixel in every case here.
        const ScanProjection p = makeScanProjection(0, c.track);
        const ImagePoint ip =
            toImage(MapPoint{int16_t(present.x + c.offset.x), int16_t(present.y + c.offset.y)}, present, p);
        EXPECT_EQ(ip.x, c.image.x);
        EXPECT_EQ(ip.y, c.image.y);
    }
}

TEST(AirspaceScan, FarPointsKeepTheirPlaceBeyond16Bits) {
    const ScanProjection p = makeScanProjection(0, 36000);
    // The difference of 60000 does not fit in 16 bits. The image point keeps it whole: row 60000,
    // and column 12 + 60000.
    const ImagePoint ip = toImage(MapPoint{30000, 30000}, MapPoint16{-30000, -30000}, p);
    EXPECT_EQ(ip.x, 60012);
    EXPECT_EQ(ip.y, 60000);
}

// ---- drawing

std::set<std::pair<int, int>> pixelsOf(const ScanBitmap& bm) {
    // Collects every set pixel of the 24 by 128 image as (column, row).
    std::set<std::pair<int, int>> s;
    for (int y = 0; y < kScanRows; ++y)
        for (int x = 0; x < kScanColumns; ++x)
            if (bm.get(x, y)) s.insert({x, y});
    return s;
}

TEST(AirspaceScan, BitmapLayoutColumnsInBitsOfTheirByte) {
    ScanBitmap bm;
    bm.set(0, 0);
    bm.set(12, 1);
    bm.set(23, 127);
    bm.set(24, 0);    // outside
    bm.set(-1, 5);    // outside
    bm.set(3, 128);   // outside
    // Column x is stored in byte x / 8 at bit 7 - x % 8. So column 0 is 0x80 in byte 0, column 12
    // is 0x08 in byte 1, and column 23 is 0x01 in byte 2. The three out-of-range calls set
    // nothing.
    EXPECT_EQ(bm.rows[0][0], 0x80);
    EXPECT_EQ(bm.rows[1][1], 0x08);
    EXPECT_EQ(bm.rows[127][2], 0x01);
    EXPECT_EQ(pixelsOf(bm).size(), 3u);
    // rowText gives one character per column: '*' for a set pixel and a space otherwise.
    EXPECT_EQ(bm.rowText(1), "            *           ");
}

TEST(AirspaceScan, LinesIncludeBothEndsAndAreClipped) {
    struct Case {
        ImagePoint a, b;
        std::set<std::pair<int, int>> pixels;
    };
    std::set<std::pair<int, int>> row3, diagonal, steep;
    for (int x = 0; x < 24; ++x) row3.insert({x, 3});
    for (int i = 0; i <= 5; ++i) diagonal.insert({i, i});
    // The cases cover a row clipped to columns 0 to 23, a diagonal drawn in either direction
    // giving the same pixels, and a zero-length line giving one pixel. The last two lines lie
    // wholly outside the image and draw nothing.
    const Case cases[] = {
        {{-5, 3}, {30, 3}, row3},
        {{0, 0}, {5, 5}, diagonal},
        {{5, 5}, {0, 0}, diagonal},
        {{7, 9}, {7, 9}, {{7, 9}}},
        {{-100, -100}, {-1, 200}, {}},           // wholly left of the image
        {{30, 0}, {40, 127}, {}},
    };
    for (const auto& c : cases) {
        ScanBitmap bm;
        drawScanLine(bm, c.a, c.b);
        EXPECT_EQ(pixelsOf(bm), c.pixels) << c.a.x << "," << c.a.y << " " << c.b.x << "," << c.b.y;
    }
    // A steep line: one pixel per row, ends included.
    ScanBitmap bm;
    // The line spans 10 rows but only 2 columns, so it is steep. It takes one pixel per row, 11
    // pixels with both ends.
    drawScanLine(bm, {12, 0}, {14, 10});
    const auto px = pixelsOf(bm);
    EXPECT_EQ(px.size(), 11u);
    EXPECT_TRUE(px.count({12, 0}) && px.count({14, 10}));
    for (int y = 0; y <= 10; ++y) {
        int inRow = 0;
        for (int x = 0; x < 24; ++x) inRow += bm.get(x, y);
        EXPECT_EQ(inRow, 1) << y;
    }
}

// Every pixel of a quarter circle lies on the circle within a pixel, both
// ends are drawn and no row between them is skipped.
void expectQuarterCircle(ImagePoint s, ImagePoint e, ImagePoint k, double cx, double cy, double r, int fromRow,
                         int toRow) {
    ScanBitmap bm;
    drawScanConic(bm, s, e, k);
    const auto px = pixelsOf(bm);
    ASSERT_FALSE(px.empty());
    for (auto [x, y] : px) EXPECT_NEAR(std::hypot(x - cx, y - cy), r, 1.0) << x << "," << y;
    // An end must be set exactly when it lies inside the image.
    EXPECT_EQ(bm.get(s.x, s.y), s.x >= 0 && s.x < 24 && s.y >= 0 && s.y < 128);
    EXPECT_EQ(bm.get(e.x, e.y), e.x >= 0 && e.x < 24 && e.y >= 0 && e.y < 128);
    for (int y = fromRow; y <= toRow; ++y) {
        bool any = false;
        for (int x = 0; x < 24; ++x) any = any || bm.get(x, y);
        EXPECT_TRUE(any) << "row " << y;
    }
}

TEST(AirspaceScan, ConicsAreQuarterEllipses) {
    // A quarter circle of radius 10 around (12, 60), both directions.
    expectQuarterCircle({22, 60}, {12, 70}, {22, 70}, 12, 60, 10, 60, 70);
    expectQuarterCircle({12, 70}, {22, 60}, {22, 70}, 12, 60, 10, 60, 70);
    // Radius 40 around (-20, 40): only the part inside the image (up to
    // dy = 34, where the circle leaves column 0) is drawn.
    expectQuarterCircle({-20, 80}, {20, 40}, {20, 80}, -20, 40, 40, 40, 74);
    // Radius 90 around (-80, 60), the finest steps: inside the image from
    // row 60 to where the circle leaves column 0 (dy = 41).
    expectQuarterCircle({10, 60}, {-80, 150}, {10, 150}, -80, 60, 90, 60, 101);
    // Radius 2: coarse steps still reach the end.
    expectQuarterCircle({14, 5}, {12, 7}, {14, 7}, 12, 5, 2, 5, 7);
}

TEST(AirspaceScan, DegenerateConicIsOnePixel) {
    ScanBitmap bm;
    // All three points coincide.
    drawScanConic(bm, {5, 5}, {5, 5}, {5, 5});
    EXPECT_EQ(pixelsOf(bm), (std::set<std::pair<int, int>>{{5, 5}}));
}

TEST(AirspaceScan, ConicWhollyOutsideDrawsNothing) {
    ScanBitmap bm;
    // Every point has a column of 100 or more, right of column 23.
    drawScanConic(bm, {100, 0}, {140, 40}, {140, 0});
    EXPECT_TRUE(pixelsOf(bm).empty());
}

// ---- scan

struct ScanCase {
    const char* what;
    std::vector<ImagePoint> pixels;
    bool hit;
    bool side;
    int row;
    int pixelsAway;
};

// Columns 8 to 15 are the path, and a hit there is as many pixels away as its row. Side pixels
// count only in rows 0 to 4. Their gap is measured from column 7 or 16, and they are mostly 4 +
// gap + row away; for example, (20, 3) gives 4 + 4 + 3 = 11. When both occur in one row, the path
// wins.
TEST(AirspaceScan, FirstCrossingOnOrBesideThePath) {
    const ScanCase cases[] = {
        {"nothing", {}, false, false, 0, 0},
        {"on the path", {{10, 40}}, true, false, 40, 40},
        {"edge of the middle byte", {{15, 0}}, true, false, 0, 0},
        {"left, next to the path", {{7, 2}}, true, true, 2, 4 + 2},
        {"right, gap 4", {{20, 3}}, true, true, 3, 8 + 3},
        {"far left, gap 7", {{0, 4}}, true, true, 4, 11 + 4},
        {"row 4 at gap 0: y >= g", {{7, 4}}, true, true, 4, 4 / 2 + 4},
        {"nearest side wins", {{5, 1}, {17, 1}}, true, true, 1, 5 + 1},
        {"side beyond row 4 ignored", {{23, 30}, {0, 5}}, false, false, 0, 0},
        {"side beyond row 4, then the path", {{23, 30}, {9, 60}}, true, false, 60, 60},
        {"middle and side in one row", {{20, 3}, {9, 3}}, true, false, 3, 3},
        {"side first, path later", {{2, 2}, {12, 50}}, true, true, 2, 9 + 2},
        {"last row", {{8, 127}}, true, false, 127, 127},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScanBitmap bm;
        for (auto p : c.pixels) bm.set(p.x, p.y);
        const ScanCrossing r = scanForCrossing(bm);
        EXPECT_EQ(r.hit, c.hit);
        if (!c.hit) continue;
        EXPECT_EQ(r.side, c.side);
        EXPECT_EQ(r.row, c.row);
        EXPECT_EQ(r.pixelsAway, c.pixelsAway);
    }
}

TEST(AirspaceScan, EmptyRowsShowThePathUpToTheHit) {
    ScanBitmap bm;
    bm.set(9, 6);
    bm.set(22, 3);  // a side pixel in row 3: counted, so the scan stops there
    ScanBitmap plain;
    plain.set(9, 6);
    // The scan writes into the bitmap. Each empty row before the hit gets column 12 set, and rows
    // from the hit on are left as they were.
    scanForCrossing(bm);
    scanForCrossing(plain);
    EXPECT_EQ(plain.rowText(0), "            *           ");
    EXPECT_EQ(plain.rowText(5), "            *           ");
    EXPECT_EQ(plain.rowText(6), "         *              ");
    EXPECT_EQ(plain.rowText(7), std::string(24, ' '));
    EXPECT_EQ(bm.rowText(2), "            *           ");
    EXPECT_EQ(bm.rowText(3), "                      * ");
    EXPECT_EQ(bm.rowText(4), std::string(24, ' '));
}

TEST(AirspaceScan, SecondsAndDistanceOfACrossing) {
    struct Case {
        int pixels;
        int32_t lengthCm;
        uint32_t seconds;
        int32_t distanceCm;
    };
    // Seconds are pixels * secondsCovered / 128. Distance is pixels * 1000 / (24 * scale) metres,
    // truncated, times 100. For example, 73 pixels at scale 1 give 3041.67 m, so 304100 cm. 64
    // pixels at scale 128 / 183 give 64 * 150 / 128 = 75 s.
    const Case cases[] = {
        {24, 0, 24 * 3840 / 128, 100000},              // 24 pixels are 1000 m at scale 1
        {72, 416667, 72 * 188 / 128, 300000},
        {73, 416667, 73 * 188 / 128, 304100},          // 3041.67 m, truncated to the metre
        {64, 750000, 75, int32_t(64 * 1000 / (24 * (128.0 / 183))) * 100},
        {0, 750000, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pixels);
        const ScanProjection p = makeScanProjection(c.lengthCm, 36000);
        EXPECT_EQ(crossingSeconds(c.pixels, p), c.seconds);
        EXPECT_EQ(crossingDistanceCm(c.pixels, p), c.distanceCm);
    }
}

// ---- arc builder

void expectPoint(MapPoint16 p, int x, int y) {
    EXPECT_EQ(p.x, x);
    EXPECT_EQ(p.y, y);
}

TEST(ArcBuilder, QuarterArcIsOneConicWithItsTangentsMeeting) {
    // The arguments are start angle, end angle, radius, direction, centre, first point and end
    // point. The control point is where the tangents at (100, 0) and (0, 100) meet, at (100, 100).
    // The box covers only the quarter drawn.
    const ArcConics r = buildArcConics(0, M_PI / 2, 100, true, {0, 0}, {100, 0}, {0, 100});
    ASSERT_EQ(r.conicCnt, 1);
    expectPoint(r.conics[0].start, 100, 0);
    expectPoint(r.conics[0].end, 0, 100);
    expectPoint(r.conics[0].control, 100, 100);
    expectPoint(r.boxMin, 0, 0);
    expectPoint(r.boxMax, 100, 100);
}

TEST(ArcBuilder, ClockwiseQuarter) {
    // A false direction runs clockwise from 0 to 3π/2. That is one quarter, ending at (50, -50),
    // with its tangents meeting at (150, -50).
    const ArcConics r = buildArcConics(0, 3 * M_PI / 2, 100, false, {50, 50}, {150, 50}, {50, -50});
    ASSERT_EQ(r.conicCnt, 1);
    expectPoint(r.conics[0].end, 50, -50);
    expectPoint(r.conics[0].control, 150, -50);
}

TEST(ArcBuilder, FullCircleIsFourConics) {
    // Equal start and end angles make a whole circle. It is drawn as four quarters, each with its
    // control point at a corner of the square around the circle.
    const ArcConics r = buildArcConics(0, 0, 100, true, {0, 0}, {100, 0}, {100, 0});
    ASSERT_EQ(r.conicCnt, 4);
    expectPoint(r.conics[0].end, 0, 100);
    expectPoint(r.conics[1].end, -100, 0);
    expectPoint(r.conics[2].end, 0, -100);
    expectPoint(r.conics[3].end, 100, 0);
    expectPoint(r.conics[3].control, 100, -100);
    expectPoint(r.boxMin, -100, -100);
    expectPoint(r.boxMax, 100, 100);
}

TEST(ArcBuilder, PiecesOfAtMostAQuarterAndTheBoxOfTheCircle) {
    // 100 degrees across east: a quarter, then 10 degrees; the box reaches
    // the circle's east point, which neither piece starts or ends on.
    const double a = -50 * M_PI / 180, b = 50 * M_PI / 180;
    // At -50 degrees and radius 1000, the first point is about (643, -766), and the end mirrors it
    // across the x axis.
    const MapPoint16 first{int16_t(std::lround(1000 * std::cos(a))), int16_t(std::lround(1000 * std::sin(a)))};
    const MapPoint16 end{first.x, int16_t(-first.y)};
    const ArcConics r = buildArcConics(a, b, 1000, true, {0, 0}, first, end);
    ASSERT_EQ(r.conicCnt, 2);
    expectPoint(r.conics[0].end, int(std::lround(1000 * std::cos(40 * M_PI / 180))),
                int(std::lround(1000 * std::sin(40 * M_PI / 180))));
    // The second piece spans 40 to 50 degrees. Its tangents meet on the 45-degree line at r /
    // cos(5°) ≈ 1003.8.
    const double d = 1000 / std::cos(5 * M_PI / 180);
    expectPoint(r.conics[1].control, int(std::lround(d * std::cos(45 * M_PI / 180))),
                int(std::lround(d * std::sin(45 * M_PI / 180))));
    expectPoint(r.conics[1].end, end.x, end.y);
    expectPoint(r.boxMin, first.x, first.y);
    // Both ends share x, which sets the box minimum. The arc passes 0 degrees, which pushes the
    // box maximum x to the full radius.
    expectPoint(r.boxMax, 1000, end.y);
    // 270 degrees: three conics.
    EXPECT_EQ(buildArcConics(0, 3 * M_PI / 2, 10, true, {0, 0}, {10, 0}, {0, -10}).conicCnt, 3);
}

}  // namespace
