/*
 * Turns airspace boundaries in map units into a 24×128 one-bit picture aligned with the track,
 * then finds the nearest boundary pixel on or beside the path. makeScanProjection computes the
 * scale and the rotation rationals once per fix. toImage uses them to place each map point
 * relative to the glider. drawAirspaceOutline sends the polyline and conic elements through
 * drawScanLine and drawScanConic, which clip pixel by pixel. scanForCrossing walks the rows away
 * from the glider. crossingSeconds and crossingDistanceCm turn its pixel count back into time and
 * distance with the same projection.
 */
#include "flight/airspace_scan.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "navdata/outline_raster.h"

namespace {

constexpr int32_t kCmPerMapUnit = 4096;
// Half a map unit, used to round centimetres to the nearest unit.
constexpr int32_t kHalfMapUnit = 2048;
constexpr int32_t kShortVectorLength = 5;  // map units when the glider stands still
constexpr double kImageMetresAtScale1 = 1000.0;  // 24 columns, about one kilometre
constexpr int kMiddleByte = 1;
constexpr int kLeftByte = 0;
constexpr int kRightByte = 2;
constexpr int kLeftByteLastColumn = 7;
constexpr int kRightByteFirstColumn = 16;
constexpr int kPathHalfWidth = 4;  // columns from the glider to the edge of the middle byte

bool insideImage(int32_t x, int32_t y) { return x >= 0 && x < kScanColumns && y >= 0 && y < kScanRows; }

bool boxMissesImage(int32_t minX, int32_t minY, int32_t maxX, int32_t maxY) {
    return maxX < 0 || minX >= kScanColumns || maxY < 0 || minY >= kScanRows;
}

}  // namespace

void ScanBitmap::clear() {
    for (auto& row : rows) std::fill(std::begin(row), std::end(row), uint8_t(0));
}

void ScanBitmap::set(int32_t x, int32_t y) {
    if (!insideImage(x, y)) return;
    // Column 0 is the top bit of byte 0: x=10 lands in byte 1 with mask 0x20.
    rows[y][x / 8] |= uint8_t(0x80 >> (x % 8));
}

bool ScanBitmap::get(int32_t x, int32_t y) const {
    return insideImage(x, y) && (rows[y][x / 8] & (0x80 >> (x % 8))) != 0;
}

std::string ScanBitmap::rowText(int y) const {
    std::string s(kScanColumns, ' ');
    for (int x = 0; x < kScanColumns; ++x)
        if (get(x, y)) s[size_t(x)] = '*';
    return s;
}

int32_t ScanProjection::imageHeightMetres() const {
    // At scale 1 this gives 128 × 1000 / 24, that is 5333 m.
    return int32_t(kScanRows * kImageMetresAtScale1 / (kScanColumns * scale));
}

ScanProjection makeScanProjection(int32_t expectedLengthCm, int32_t trackCentiDeg) {
    ScanProjection p{};
    // Rounds to the nearest map unit: 600000 cm gives (600000 + 2048) / 4096 = 146. Zero or less,
    // as when the glider stands still, becomes 5.
    p.vectorLength = int32_t((int64_t(expectedLengthCm) + kHalfMapUnit) / kCmPerMapUnit);
    if (p.vectorLength <= 0) p.vectorLength = kShortVectorLength;
    p.scale = double(kScanRows) / p.vectorLength;
    p.secondsCovered = kLookAheadSeconds;
    // When the look-ahead covers fewer than 128 units, the scale is capped at 1 and the rows stand
    // for more time: a vectorLength of 64 covers 150 × 128 / 64 = 300 s. A vectorLength of 146
    // keeps 150 s at scale 0.877.
    if (p.scale > 1.0) {
        p.secondsCovered = kLookAheadSeconds * kScanRows / p.vectorLength;
        p.scale = 1.0;
    }
    // Track in centidegrees to radians. The rotation is stored as 16384-denominator rationals, so
    // toImage works in integers.
    const double track = trackCentiDeg / 100.0 * M_PI / 180.0;
    p.kCos = makeRational(p.scale * std::cos(track), kScanRotationDenominator);
    p.kSin = makeRational(p.scale * std::sin(-track), kScanRotationDenominator);
    return p;
}

ImagePoint toImage(MapPoint p, MapPoint16 present, const ScanProjection& proj) {
    const int32_t dx = int32_t(p.x) - present.x;
    const int32_t dy = int32_t(p.y) - present.y;
    // The glider itself maps to column 12, row 0.
    return ImagePoint{mulRational(dx, proj.kCos) + mulRational(dy, proj.kSin) + kGliderColumn,
                      mulRational(dy, proj.kCos) - mulRational(dx, proj.kSin)};
}

// Only pixels on the picture are set; outlines run far beyond it.
static void setInScan(ScanBitmap& bm, int64_t x, int64_t y) {
    if (x >= 0 && x < kScanColumns && y >= 0 && y < kScanRows) bm.set(int32_t(x), int32_t(y));
}

void drawScanLine(ScanBitmap& bm, ImagePoint a, ImagePoint b) {
    // A line whose box lies wholly outside the picture is not rasterised. Lines that cross it are
    // still clipped pixel by pixel.
    if (boxMissesImage(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y))) return;
    outline_raster::line(a.x, a.y, b.x, b.y, [&](int64_t x, int64_t y) { setInScan(bm, x, y); });
}

void drawScanConic(ScanBitmap& bm, ImagePoint s, ImagePoint e, ImagePoint k) {
    outline_raster::conic(s.x, s.y, e.x, e.y, k.x, k.y, [&](int64_t x, int64_t y) { setInScan(bm, x, y); });
}

bool drawAirspaceOutline(ScanBitmap& bm, const AirspaceBlockView& block, const AirspaceEntry& entry,
                         MapPoint16 present, const ScanProjection& proj) {
    bool haveFirst = false;
    ImagePoint first{}, previous{};
    // Joins each point to the one before. The first point is kept for closing the outline.
    auto joinTo = [&](ImagePoint p) {
        if (haveFirst) {
            drawScanLine(bm, previous, p);
        } else {
            first = p;
            haveFirst = true;
        }
        previous = p;
    };
    const bool whole = block.forEachElement(entry, [&](const BoundaryElement& el) {
        if (el.kind == kElementPolyline) {
            for (int i = 0; i < el.count; ++i) joinTo(toImage(el.point(i), present, proj));
        } else if (el.kind == kElementConic && el.count == 3) {
            const ImagePoint s = toImage(el.point(0), present, proj);
            const ImagePoint e = toImage(el.point(1), present, proj);
            const ImagePoint k = toImage(el.point(2), present, proj);
            // The arc's start is joined by a straight line to the previous point. Its end then
            // becomes the previous point, so the next element continues from it. Other kinds, and
            // conics without exactly 3 points, draw nothing.
            joinTo(s);
            // The arc stays inside the triangle of its three points.
            if (!boxMissesImage(std::min({s.x, e.x, k.x}), std::min({s.y, e.y, k.y}), std::max({s.x, e.x, k.x}),
                                std::max({s.y, e.y, k.y})))
                drawScanConic(bm, s, e, k);
            previous = e;
        }
    });
    if (haveFirst && !entry.openOutline()) drawScanLine(bm, previous, first);
    return whole;
}

ScanCrossing scanForCrossing(ScanBitmap& bm) {
    ScanCrossing c;
    for (int y = 0; y < kScanRows; ++y) {
        const uint8_t* row = bm.rows[y];
        // Columns 8..15 lie within 4 of the glider's column 12. A pixel there counts as a direct
        // hit, with pixelsAway equal to the row.
        if (row[kMiddleByte] != 0) {
            c.hit = true;
            c.row = y;
            c.pixelsAway = y;
            return c;
        }
        if (y < kSideHitRows && (row[kLeftByte] != 0 || row[kRightByte] != 0)) {
            // Byte 0 holds columns 0..7, so a set pixel is found there. gap is the nearest pixel's
            // distance from column 7 or from column 16.
            int gap = kScanColumns;
            for (int x = kLeftByteLastColumn; x >= 0; --x)
                if (bm.get(x, y)) {
                    gap = std::min(gap, kLeftByteLastColumn - x);
                    break;
                }
            for (int x = kRightByteFirstColumn; x < kScanColumns; ++x)
                if (bm.get(x, y)) {
                    gap = std::min(gap, x - kRightByteFirstColumn);
                    break;
                }
            const int g = gap + kPathHalfWidth;
            c.hit = true;
            c.side = true;
            c.row = y;
            c.gap = gap;
            // Side hits are pushed further away the wider they lie. Example: a pixel in column 5
            // of row 2 gives gap 2 and g 6; since 2 < 6, pixelsAway is 8.
            c.pixelsAway = y < g ? g + y : (y < 2 * g ? g / 2 + y : g / 4 + y);
            return c;
        }
        // Marks the path only in rows that are empty on all sides. The scan has already passed
        // those rows, so the marks never cause a hit.
        if (row[kLeftByte] == 0 && row[kRightByte] == 0) bm.set(kGliderColumn, y);
    }
    return c;
}

uint32_t crossingSeconds(int pixelsAway, const ScanProjection& proj) {
    // Pixels scaled to time: 64 of the 128 rows with 150 s covered gives 75 s.
    return uint32_t(int64_t(pixelsAway) * proj.secondsCovered / kScanRows);
}

int32_t crossingDistanceCm(int pixelsAway, const ScanProjection& proj) {
    // Truncated to whole metres before ×100. At scale 1, 64 pixels gives 2666 m, that is 266600
    // cm.
    return int32_t(pixelsAway * kImageMetresAtScale1 / (kScanColumns * proj.scale)) * 100;
}
