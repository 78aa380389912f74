#pragma once
// Drawing primitives of the graphic pages: pure functions over a pixel plane
// of 240 x 160 pixels in the display's plane format (pixel (x, y) is bit
// 7 - x % 8 of byte 30 y + x / 8; a set bit is dark). Nothing here ever
// writes outside the plane: coordinates are clamped to the edge or skipped,
// as the context says.
#include <cstdint>

#include "display/dpyemu.h"

constexpr int GRAPH_WIDTH = 240;
constexpr int GRAPH_HEIGHT = DPY_RASTERS_PER_SCREEN;

struct DrawContext {
    uint8_t* image;     // DPY_BYTES_PER_SCREEN bytes
    bool clip = false;  // set: points off the screen are skipped; clear: clamped to the edge
    // Rasters written so far (first > last: none), for the graphics flush.
    int firstRaster = GRAPH_HEIGHT;
    int lastRaster = -1;

    explicit DrawContext(uint8_t* plane, bool clipped = false) : image(plane), clip(clipped) {}
    void touch(int y) {
        if (y < firstRaster) firstRaster = y;
        if (y > lastRaster) lastRaster = y;
    }
    void touchAll() {
        firstRaster = 0;
        lastRaster = GRAPH_HEIGHT - 1;
    }
};

bool pixelAt(const uint8_t* image, int x, int y);  // false off the screen
inline bool onScreen(int x, int y) { return x >= 0 && x < GRAPH_WIDTH && y >= 0 && y < GRAPH_HEIGHT; }

void setPixel(DrawContext& dc, int x, int y);
void clearPixel(DrawContext& dc, int x, int y);
void invertPixel(DrawContext& dc, int x, int y);

// Pixels x1..x2 of raster y (swapped when reversed, clamped to 0..239); a
// raster outside 0..159 or a span wholly off the screen is ignored.
void spanSet(DrawContext& dc, int y, int x1, int x2);
void spanClear(DrawContext& dc, int y, int x1, int x2);
void spanInvert(DrawContext& dc, int y, int x1, int x2);
// The same over rasters y1..y2.
void rectClear(DrawContext& dc, int x1, int y1, int x2, int y2);
void rectSet(DrawContext& dc, int x1, int y1, int x2, int y2);
// The whole plane cleared.
void clearPlane(DrawContext& dc);

// Bresenham line of single pixels, both ends included; a dotted line leaves
// out every second pixel except the first two and the last two.
void drawLine(DrawContext& dc, int x1, int y1, int x2, int y2, bool dotted = false);
// A single line of an airspace outline, by the outline rasteriser the site's
// map and the airspace look-ahead share (its pixels may differ from
// drawLine's where the line passes between two).
void drawOutlineLine(DrawContext& dc, int x1, int y1, int x2, int y2);
// Two pixels wide: each step also takes the pixel above (mainly horizontal
// lines) or to the left (otherwise).
void drawThickLine(DrawContext& dc, int x1, int y1, int x2, int y2);
void drawThickLineInvert(DrawContext& dc, int x1, int y1, int x2, int y2);

// Per raster the smallest and largest x that outlines traced into it; used
// to fill convex outlines.
struct SpanTable {
    struct Row {
        bool used = false;
        int16_t minX = 0, maxX = 0;
    };
    Row rows[GRAPH_HEIGHT];
    void reset() {
        for (Row& r : rows) r.used = false;
    }
};
// Records a line's pixels (rasters off the screen are left out).
void traceOutline(SpanTable& spans, int x1, int y1, int x2, int y2, bool dotted = false);
void fillSpans(DrawContext& dc, const SpanTable& spans);
void clearSpans(DrawContext& dc, const SpanTable& spans);
// Traces the triangle and fills it (the table is reset first).
void fillTriangle(DrawContext& dc, int x1, int y1, int x2, int y2, int x3, int y3);

// Midpoint ellipse outline around (cx, cy); nothing for a zero radius.
void drawEllipse(DrawContext& dc, int cx, int cy, int rx, int ry);
// The arc of a conic from start (x1, y1) to end (x2, y2) whose tangents
// meet at the control point (x3, y3): a quarter of the ellipse with centre
// S + E - K and conjugate half-axes K - E and K - S, stepped by incremental
// rotation in 16.16 fixed point. Consecutive equal pixels are drawn once.
void drawArc(DrawContext& dc, int x1, int y1, int x2, int y2, int x3, int y3);
// Number of rotation steps drawArc takes for an extent |U| + |V| (both
// components): 102944 * 2^shift / 65536, the shift 10 less one for each
// halving of 804 that still exceeds the extent.
int arcSteps(int64_t extent, int* shift = nullptr);

// The final-glide marker at column x with its base on raster y (clamped to
// 8..159): rasters y..y-2 inverted over x-8..x+8, y-3..y-6 over x-1..x+1,
// y-7..y-8 over x-3..x+3.
void drawPin(DrawContext& dc, int y, int x);

// Points of a shape turned clockwise on the screen (y downward) by whole
// degrees with the rationals of the integer-degree table.
void turnClockwise(int& x, int& y, int degrees);
