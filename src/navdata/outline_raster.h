#pragma once
// Line and conic rasterising for airspace outlines, independent of the
// bitmap: each pixel goes to a setter that decides whether it lies inside.
// Lines by Bresenham along the longer axis, both end points included; a
// conic segment (start S, end E, control K) as the quarter ellipse with
// centre S + E - K and conjugate half-axes K - E and K - S, stepped in 16.16
// fixed point with a step shift chosen from its extent, each pixel passed
// once per change of position.
#include <cstdint>
#include <cstdlib>

namespace outline_raster {

constexpr int kMaxConicShift = 10;
constexpr int64_t kConicExtentStart = 804;
constexpr int64_t kQuarterTurnFixed = 102944;  // pi/2 in 16.16
constexpr int kFixedShift = 16;

template <typename SetPixel>
void line(int64_t ax, int64_t ay, int64_t bx, int64_t by, SetPixel&& set) {
    const int64_t dx = std::llabs(bx - ax), dy = std::llabs(by - ay);
    const int sx = bx >= ax ? 1 : -1, sy = by >= ay ? 1 : -1;
    int64_t x = ax, y = ay;
    const bool alongX = dx >= dy;
    const int64_t longer = alongX ? dx : dy, shorter = alongX ? dy : dx;
    int64_t err = longer / 2;
    for (int64_t i = 0; i <= longer; ++i) {
        set(x, y);
        if (alongX) x += sx; else y += sy;
        err -= shorter;
        if (err < 0) {
            if (alongX) y += sy; else x += sx;
            err += longer;
        }
    }
}

// The step shift for a conic of this extent (|U| + |V|, both components):
// one less for each halving of the start value that still exceeds it, so
// small arcs take few steps.
inline int conicShift(int64_t extent) {
    int shift = kMaxConicShift;
    for (int64_t v = kConicExtentStart; shift > 0 && v > extent; v >>= 1) --shift;
    return shift;
}
// Rotation steps of a quarter turn at that shift.
inline int64_t conicSteps(int shift) { return (kQuarterTurnFixed << shift) >> kFixedShift; }

template <typename SetPixel>
void conic(int64_t sx, int64_t sy, int64_t ex, int64_t ey, int64_t kx, int64_t ky, SetPixel&& set) {
    const int64_t cx = sx + ex - kx, cy = sy + ey - ky;
    int64_t ux = kx - ex, uy = ky - ey;
    int64_t vx = kx - sx, vy = ky - sy;
    const int shift = conicShift(std::llabs(ux) + std::llabs(vx) + std::llabs(uy) + std::llabs(vy));
    const int64_t steps = conicSteps(shift);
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
            set(x, y);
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

}  // namespace outline_raster
