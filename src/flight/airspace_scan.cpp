#include "flight/airspace_scan.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int32_t kCmPerMapUnit = 4096;
constexpr int32_t kHalfMapUnit = 2048;
constexpr int32_t kShortVectorLength = 5;  // map units when the glider stands still
constexpr double kImageMetresAtScale1 = 1000.0;  // 24 columns, about one kilometre
constexpr int kMiddleByte = 1;
constexpr int kLeftByte = 0;
constexpr int kRightByte = 2;
constexpr int kLeftByteLastColumn = 7;
constexpr int kRightByteFirstColumn = 16;
constexpr int kPathHalfWidth = 4;  // columns from the glider to the edge of the middle byte
// Conic stepping: the step shift starts at 10 and falls while the extent
// needs fewer steps; a quarter turn is pi/2 in 16.16 (102944) steps of 2^-u.
constexpr int kMaxConicShift = 10;
constexpr int32_t kConicExtentStart = 804;
constexpr int64_t kQuarterTurnFixed = 102944;
constexpr int kFixedShift = 16;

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
    return int32_t(kScanRows * kImageMetresAtScale1 / (kScanColumns * scale));
}

ScanProjection makeScanProjection(int32_t expectedLengthCm, int32_t trackCentiDeg) {
    ScanProjection p{};
    p.vectorLength = int32_t((int64_t(expectedLengthCm) + kHalfMapUnit) / kCmPerMapUnit);
    if (p.vectorLength <= 0) p.vectorLength = kShortVectorLength;
    p.scale = double(kScanRows) / p.vectorLength;
    p.secondsCovered = kLookAheadSeconds;
    if (p.scale > 1.0) {
        p.secondsCovered = kLookAheadSeconds * kScanRows / p.vectorLength;
        p.scale = 1.0;
    }
    const double track = trackCentiDeg / 100.0 * M_PI / 180.0;
    p.kCos = makeRational(p.scale * std::cos(track), kScanRotationDenominator);
    p.kSin = makeRational(p.scale * std::sin(-track), kScanRotationDenominator);
    return p;
}

ImagePoint toImage(MapPoint p, MapPoint16 present, const ScanProjection& proj) {
    const int32_t dx = int32_t(p.x) - present.x;
    const int32_t dy = int32_t(p.y) - present.y;
    return ImagePoint{mulRational(dx, proj.kCos) + mulRational(dy, proj.kSin) + kGliderColumn,
                      mulRational(dy, proj.kCos) - mulRational(dx, proj.kSin)};
}

void drawScanLine(ScanBitmap& bm, ImagePoint a, ImagePoint b) {
    if (boxMissesImage(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y))) return;
    const int64_t dx = std::llabs(int64_t(b.x) - a.x), dy = std::llabs(int64_t(b.y) - a.y);
    const int sx = b.x >= a.x ? 1 : -1, sy = b.y >= a.y ? 1 : -1;
    int64_t x = a.x, y = a.y;
    if (dx >= dy) {
        int64_t err = dx / 2;
        for (int64_t i = 0; i <= dx; ++i) {
            if (insideImage(int32_t(x), int32_t(y))) bm.set(int32_t(x), int32_t(y));
            x += sx;
            err -= dy;
            if (err < 0) {
                y += sy;
                err += dx;
            }
        }
    } else {
        int64_t err = dy / 2;
        for (int64_t i = 0; i <= dy; ++i) {
            if (insideImage(int32_t(x), int32_t(y))) bm.set(int32_t(x), int32_t(y));
            y += sy;
            err -= dx;
            if (err < 0) {
                x += sx;
                err += dy;
            }
        }
    }
}

void drawScanConic(ScanBitmap& bm, ImagePoint s, ImagePoint e, ImagePoint k) {
    const int64_t cx = int64_t(s.x) + e.x - k.x, cy = int64_t(s.y) + e.y - k.y;
    int64_t ux = int64_t(k.x) - e.x, uy = int64_t(k.y) - e.y;
    int64_t vx = int64_t(k.x) - s.x, vy = int64_t(k.y) - s.y;
    const int64_t extent = (std::llabs(ux) + std::llabs(vx)) + (std::llabs(uy) + std::llabs(vy));
    int shift = kMaxConicShift;
    for (int64_t v = kConicExtentStart; shift > 0 && v > extent; v >>= 1) --shift;
    const int64_t steps = (kQuarterTurnFixed << shift) >> kFixedShift;
    ux <<= kFixedShift;
    uy <<= kFixedShift;
    vx <<= kFixedShift;
    vy <<= kFixedShift;
    const int64_t half = int64_t(1) << (kFixedShift - 1);
    bool havePrevious = false;
    int64_t px = 0, py = 0;
    for (int64_t i = 0; i <= steps; ++i) {
        const int64_t x = cx + ((ux + half) >> kFixedShift);
        const int64_t y = cy + ((uy + half) >> kFixedShift);
        if (!havePrevious || x != px || y != py) {
            if (x >= 0 && x < kScanColumns && y >= 0 && y < kScanRows) bm.set(int32_t(x), int32_t(y));
            px = x;
            py = y;
            havePrevious = true;
        }
        vx -= ux >> shift;
        vy -= uy >> shift;
        ux += vx >> shift;
        uy += vy >> shift;
    }
}

bool drawAirspaceOutline(ScanBitmap& bm, const AirspaceBlockView& block, const AirspaceEntry& entry,
                         MapPoint16 present, const ScanProjection& proj) {
    bool haveFirst = false;
    ImagePoint first{}, previous{};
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
        if (row[kMiddleByte] != 0) {
            c.hit = true;
            c.row = y;
            c.pixelsAway = y;
            return c;
        }
        if (y < kSideHitRows && (row[kLeftByte] != 0 || row[kRightByte] != 0)) {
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
            c.pixelsAway = y < g ? g + y : (y < 2 * g ? g / 2 + y : g / 4 + y);
            return c;
        }
        if (row[kLeftByte] == 0 && row[kRightByte] == 0) bm.set(kGliderColumn, y);
    }
    return c;
}

uint32_t crossingSeconds(int pixelsAway, const ScanProjection& proj) {
    return uint32_t(int64_t(pixelsAway) * proj.secondsCovered / kScanRows);
}

int32_t crossingDistanceCm(int pixelsAway, const ScanProjection& proj) {
    return int32_t(pixelsAway * kImageMetresAtScale1 / (kScanColumns * proj.scale)) * 100;
}
