/*
 * Bit-level drawing on a monochrome pixel plane: every primitive reduces to single-pixel or
 * single-raster operations through apply, which also records the touched rasters in the
 * DrawContext so a flush can send only those. Lines go through limitSegment first, so coordinates
 * many screens away are cut back before Bresenham walks them, and then through point, which skips
 * or clamps off-screen pixels depending on dc.clip. Filled shapes are built in two passes:
 * traceOutline records each raster's leftmost and rightmost x in a SpanTable, and fillSpans or
 * clearSpans then sets or clears those runs.
 */
#include "display/graphics_draw.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "core/rational.h"
#include "navdata/outline_raster.h"

namespace {

enum class Op { Set, Clear, Invert };

// No bounds check here, so callers must pass on-screen coordinates. The leftmost pixel is the high
// bit: x = 13 lands in byte 1 of the raster under mask 0x04.
inline void apply(DrawContext& dc, int x, int y, Op op) {
    uint8_t& byte = dc.image[y * DPY_BYTES_PER_RASTER + x / 8];
    const uint8_t bit = uint8_t(0x80 >> (x % 8));
    switch (op) {
        case Op::Set: byte |= bit; break;
        case Op::Clear: byte &= uint8_t(~bit); break;
        case Op::Invert: byte ^= bit; break;
    }
    dc.touch(y);
}

// A point is clamped to the nearest edge pixel, or skipped when clipping.
inline void point(DrawContext& dc, int x, int y, Op op) {
    if (!onScreen(x, y)) {
        if (dc.clip) return;
        x = std::clamp(x, 0, GRAPH_WIDTH - 1);
        y = std::clamp(y, 0, GRAPH_HEIGHT - 1);
    }
    apply(dc, x, y, op);
}

// The swap comes before the off-screen test so that reversed spans are tested the same way.
// Clamping comes after it, so a span lying wholly off either side draws nothing instead of
// collapsing onto an edge column.
void span(DrawContext& dc, int y, int x1, int x2, Op op) {
    if (y < 0 || y >= GRAPH_HEIGHT) return;
    if (x1 > x2) std::swap(x1, x2);
    if (x2 < 0 || x1 >= GRAPH_WIDTH) return;
    x1 = std::max(x1, 0);
    x2 = std::min(x2, GRAPH_WIDTH - 1);
    for (int x = x1; x <= x2; ++x) apply(dc, x, y, op);
}

// Coordinates far beyond the screen (a map object many screens away) would
// make a line walk millions of pixels; such a segment is cut back to a box
// a little larger than the screen first. Lines within the box are untouched.
constexpr int kFarLimit = 4096;
constexpr double kBoxMin = -1024, kBoxMaxX = GRAPH_WIDTH + 1024, kBoxMaxY = GRAPH_HEIGHT + 1024;

// Returns false when the segment misses the box entirely. Only segments with an endpoint beyond
// ±4096 are clipped, and rounding the clipped ends can move them by up to half a pixel.
bool limitSegment(int& x1, int& y1, int& x2, int& y2) {
    auto far = [](int v) { return v < -kFarLimit || v > kFarLimit; };
    if (!far(x1) && !far(y1) && !far(x2) && !far(y2)) return true;
    // Liang-Barsky against the box.
    const double dx = double(x2) - x1, dy = double(y2) - y1;
    double t0 = 0, t1 = 1;
    // p < 0 is an entering edge and can only raise t0; p > 0 is a leaving edge and can only lower
    // t1. p == 0 means the segment runs parallel to that edge, so it is kept only if it lies
    // inside it (q >= 0).
    auto edge = [&](double p, double q) {
        if (p == 0) return q >= 0;
        const double r = q / p;
        if (p < 0) {
            if (r > t1) return false;
            t0 = std::max(t0, r);
        } else {
            if (r < t0) return false;
            t1 = std::min(t1, r);
        }
        return true;
    };
    if (!edge(-dx, x1 - kBoxMin) || !edge(dx, kBoxMaxX - x1) || !edge(-dy, y1 - kBoxMin) ||
        !edge(dy, kBoxMaxY - y1))
        return false;
    // The start is saved because x1 and y1 are overwritten before the new end is computed from the
    // same origin.
    const double ax = x1, ay = y1;
    x1 = int(std::lround(ax + t0 * dx));
    y1 = int(std::lround(ay + t0 * dy));
    x2 = int(std::lround(ax + t1 * dx));
    y2 = int(std::lround(ay + t1 * dy));
    return true;
}

// Calls fn(x, y, index, count) for every pixel of the Bresenham line.
template <typename Fn>
void bresenham(int x1, int y1, int x2, int y2, Fn&& fn) {
    // count includes both ends. For example, (0,0) to (4,2) gives dx = 4, dy = 2 and err = 0, and
    // the loop visits (0,0), (1,0), (2,1), (3,1), (4,2).
    const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    const int count = std::max(dx, dy) + 1;
    int x = x1, y = y1;
    if (dx >= dy) {
        int err = 2 * dy - dx;
        for (int i = 0; i < count; ++i) {
            fn(x, y, i, count);
            if (err > 0) {
                y += sy;
                err -= 2 * dx;
            }
            err += 2 * dy;
            x += sx;
        }
    } else {
        int err = 2 * dx - dy;
        for (int i = 0; i < count; ++i) {
            fn(x, y, i, count);
            if (err > 0) {
                x += sx;
                err -= 2 * dy;
            }
            err += 2 * dx;
            y += sy;
        }
    }
}

// Index 0, 1, count-2 and count-1 are always drawn. With count = 8, only i = 3 and i = 5 are left
// out.
inline bool dottedGap(int i, int count) { return i >= 2 && i < count - 2 && (i % 2) == 1; }

// With clipping, a line whose box misses the screen sets nothing.
bool missesScreen(const DrawContext& dc, int x1, int y1, int x2, int y2) {
    // Without clipping nothing counts as missing, because off-screen pixels are clamped onto the
    // edge and so still appear.
    return dc.clip && (std::max(x1, x2) < 0 || std::min(x1, x2) >= GRAPH_WIDTH || std::max(y1, y2) < 0 ||
                       std::min(y1, y2) >= GRAPH_HEIGHT);
}

void thickLine(DrawContext& dc, int x1, int y1, int x2, int y2, Op op) {
    // The box is widened by one pixel, so a line just below or to the right of the screen can
    // still reach it with its extra pixel at y-1 or x-1.
    if (missesScreen(dc, x1 - 1, y1 - 1, x2 + 1, y2 + 1)) return;
    if (!limitSegment(x1, y1, x2, y2)) return;
    // This is judged after limiting, on the segment that is actually walked.
    const bool mainlyHorizontal = std::abs(x2 - x1) >= std::abs(y2 - y1);
    bresenham(x1, y1, x2, y2, [&](int x, int y, int, int) {
        point(dc, x, y, op);
        if (mainlyHorizontal)
            point(dc, x, y - 1, op);
        else
            point(dc, x - 1, y, op);
    });
}

// Each used row becomes one run from minX to maxX, which fills the shape correctly only when the
// traced outline is convex.
void spansOp(DrawContext& dc, const SpanTable& spans, Op op) {
    for (int y = 0; y < GRAPH_HEIGHT; ++y)
        if (spans.rows[y].used) span(dc, y, spans.rows[y].minX, spans.rows[y].maxX, op);
}

}  // namespace

bool pixelAt(const uint8_t* image, int x, int y) {
    if (!onScreen(x, y)) return false;
    // The same bit order as apply: bit 7 - x % 8 of the raster's byte x / 8.
    return (image[y * DPY_BYTES_PER_RASTER + x / 8] >> (7 - x % 8)) & 1;
}

void setPixel(DrawContext& dc, int x, int y) { point(dc, x, y, Op::Set); }
void clearPixel(DrawContext& dc, int x, int y) { point(dc, x, y, Op::Clear); }
void invertPixel(DrawContext& dc, int x, int y) { point(dc, x, y, Op::Invert); }

void spanSet(DrawContext& dc, int y, int x1, int x2) { span(dc, y, x1, x2, Op::Set); }
void spanClear(DrawContext& dc, int y, int x1, int x2) { span(dc, y, x1, x2, Op::Clear); }
void spanInvert(DrawContext& dc, int y, int x1, int x2) { span(dc, y, x1, x2, Op::Invert); }

void rectClear(DrawContext& dc, int x1, int y1, int x2, int y2) {
    if (y1 > y2) std::swap(y1, y2);
    // Only y is normalised and clamped here; span swaps and clamps x itself.
    for (int y = std::max(y1, 0); y <= std::min(y2, GRAPH_HEIGHT - 1); ++y) span(dc, y, x1, x2, Op::Clear);
}

void rectSet(DrawContext& dc, int x1, int y1, int x2, int y2) {
    if (y1 > y2) std::swap(y1, y2);
    for (int y = std::max(y1, 0); y <= std::min(y2, GRAPH_HEIGHT - 1); ++y) span(dc, y, x1, x2, Op::Set);
}

void clearPlane(DrawContext& dc) {
    std::memset(dc.image, 0, DPY_BYTES_PER_SCREEN);
    // Every raster is marked for the flush, since all of them changed.
    dc.touchAll();
}

void drawLine(DrawContext& dc, int x1, int y1, int x2, int y2, bool dotted) {
    // The cheap screen test runs before limitSegment so that lines clearly off-screen are dropped
    // without any floating-point work.
    if (missesScreen(dc, x1, y1, x2, y2)) return;
    if (!limitSegment(x1, y1, x2, y2)) return;
    bresenham(x1, y1, x2, y2, [&](int x, int y, int i, int count) {
        if (!dotted || !dottedGap(i, count)) point(dc, x, y, Op::Set);
    });
}

void drawOutlineLine(DrawContext& dc, int x1, int y1, int x2, int y2) {
    if (missesScreen(dc, x1, y1, x2, y2)) return;
    if (!limitSegment(x1, y1, x2, y2)) return;
    // The rasteriser reports int64 positions; after limitSegment they stay within a few thousand,
    // so the casts to int keep their values.
    outline_raster::line(x1, y1, x2, y2, [&](int64_t x, int64_t y) { point(dc, int(x), int(y), Op::Set); });
}

void drawThickLine(DrawContext& dc, int x1, int y1, int x2, int y2) { thickLine(dc, x1, y1, x2, y2, Op::Set); }
void drawThickLineInvert(DrawContext& dc, int x1, int y1, int x2, int y2) {
    thickLine(dc, x1, y1, x2, y2, Op::Invert);
}

void traceOutline(SpanTable& spans, int x1, int y1, int x2, int y2, bool dotted) {
    // There is no DrawContext here, so rasters off the screen are skipped one pixel at a time
    // instead of being clamped, and x is saturated to the int16 range of the table. The table is
    // not reset, so successive calls merge their outlines.
    if (std::max(y1, y2) < 0 || std::min(y1, y2) >= GRAPH_HEIGHT) return;
    if (!limitSegment(x1, y1, x2, y2)) return;
    bresenham(x1, y1, x2, y2, [&](int x, int y, int i, int count) {
        if (y < 0 || y >= GRAPH_HEIGHT || (dotted && dottedGap(i, count))) return;
        SpanTable::Row& r = spans.rows[y];
        const int16_t v = int16_t(std::clamp(x, -32768, 32767));
        if (!r.used) {
            r.used = true;
            r.minX = r.maxX = v;
        } else {
            r.minX = std::min(r.minX, v);
            r.maxX = std::max(r.maxX, v);
        }
    });
}

void fillSpans(DrawContext& dc, const SpanTable& spans) { spansOp(dc, spans, Op::Set); }
void clearSpans(DrawContext& dc, const SpanTable& spans) { spansOp(dc, spans, Op::Clear); }

void fillTriangle(DrawContext& dc, int x1, int y1, int x2, int y2, int x3, int y3) {
    // A freshly constructed SpanTable starts with every row unused through its member
    // initialisers.
    SpanTable spans;
    traceOutline(spans, x1, y1, x2, y2);
    traceOutline(spans, x2, y2, x3, y3);
    traceOutline(spans, x3, y3, x1, y1);
    fillSpans(dc, spans);
}

// Uses int64 because a2 * y reaches about 2^45 at the 32767 radius limit. Each computed point is
// mirrored into four quadrants; pixels on the axes are set twice, which has no effect beyond
// setting them once.
void drawEllipse(DrawContext& dc, int cx, int cy, int rx, int ry) {
    rx = std::abs(rx);
    ry = std::abs(ry);
    if (rx == 0 || ry == 0) return;
    // Larger than any screen: the outline cannot be told from the edge.
    if (rx > 32767 || ry > 32767) return;
    if (dc.clip && (cx + rx < 0 || cx - rx >= GRAPH_WIDTH || cy + ry < 0 || cy - ry >= GRAPH_HEIGHT)) return;
    auto four = [&](int64_t x, int64_t y) {
        setPixel(dc, int(cx + x), int(cy + y));
        setPixel(dc, int(cx - x), int(cy + y));
        setPixel(dc, int(cx + x), int(cy - y));
        setPixel(dc, int(cx - x), int(cy - y));
    };
    const int64_t a2 = int64_t(rx) * rx, b2 = int64_t(ry) * ry;
    int64_t x = 0, y = ry;
    int64_t ddx = 0, ddy = 2 * a2 * y;
    // Region 1 (slope below 1 in magnitude); decision values times 4.
    int64_t d1 = 4 * b2 - 4 * a2 * ry + a2;
    // Region 1 runs while 2 b² x < 2 a² y, that is, while the outline is flatter than 45 degrees;
    // ddx and ddy track those two terms incrementally.
    while (ddx < ddy) {
        four(x, y);
        ++x;
        ddx += 2 * b2;
        if (d1 < 0) {
            d1 += 4 * (ddx + b2);
        } else {
            --y;
            ddy -= 2 * a2;
            d1 += 4 * (ddx - ddy + b2);
        }
    }
    // Region 2.
    int64_t d2 = b2 * (2 * x + 1) * (2 * x + 1) + 4 * a2 * (y - 1) * (y - 1) - 4 * a2 * b2;
    // Region 2 steps y down to 0 inclusive, so the points on the x axis are drawn.
    while (y >= 0) {
        four(x, y);
        --y;
        ddy -= 2 * a2;
        if (d2 > 0) {
            d2 += 4 * (a2 - ddy);
        } else {
            ++x;
            ddx += 2 * b2;
            d2 += 4 * (ddx - ddy + a2);
        }
    }
}

// shiftOut may be null when only the step count is wanted.
int arcSteps(int64_t extent, int* shiftOut) {
    const int shift = outline_raster::conicShift(extent);
    if (shiftOut) *shiftOut = shift;
    return int(outline_raster::conicSteps(shift));
}

// The conic rasteriser the airspace outlines of the site's map and the
// look-ahead use, so that the map shows the same outline.
void drawArc(DrawContext& dc, int x1, int y1, int x2, int y2, int x3, int y3) {
    outline_raster::conic(x1, y1, x2, y2, x3, y3, [&](int64_t px, int64_t py) {
        // Pixels beyond the int range are dropped before the cast, whatever the clip mode.
        if (px < INT32_MIN || px > INT32_MAX || py < INT32_MIN || py > INT32_MAX) return;
        if (!dc.clip || onScreen(int(px), int(py))) setPixel(dc, int(px), int(py));
    });
}

void drawPin(DrawContext& dc, int y, int x) {
    constexpr int kPinHeight = 8;
    // The clamp keeps the top raster y - 8 at 0 or below the screen's bottom edge. Because every
    // raster is inverted, drawing the pin twice at the same place erases it.
    y = std::clamp(y, kPinHeight, GRAPH_HEIGHT - 1);
    for (int r = y; r >= y - 2; --r) spanInvert(dc, r, x - 8, x + 8);
    for (int r = y - 3; r >= y - 6; --r) spanInvert(dc, r, x - 1, x + 1);
    for (int r = y - 7; r >= y - 8; --r) spanInvert(dc, r, x - 3, x + 3);
}

void turnClockwise(int& x, int& y, int degrees) {
    // Degrees are normalised to 0..359, so -90 becomes 270. A zero turn returns early and leaves
    // the point untouched rather than passing it through rational rounding.
    degrees %= 360;
    if (degrees < 0) degrees += 360;
    if (degrees == 0) return;
    const Rational16 c = cosDegrees(degrees), s = sinDegrees(degrees);
    // This is the standard rotation; with y pointing down, a positive angle appears clockwise on
    // the screen.
    const int nx = mulRational(x, c) - mulRational(y, s);
    const int ny = mulRational(x, s) + mulRational(y, c);
    x = nx;
    y = ny;
}
