#pragma once
// Marks the graphic pages share: the strike through text cells and the wind
// arrow.
#include <cstdint>

#include "display/graphics_draw.h"

// Over the cells (line, column .. column + count - 1) of the text screen
// (columns from 0), rasters 20 line + 10 and + 11 become the inverse of the
// glyph's rasters 10 and 11 when on, and are cleared when off.
void strikeText(DrawContext& dc, const char* screenText, int line, int column, int count, bool on);

// A wind arrow: an arrowhead turned to where the wind blows, inside a square
// that it owns.
struct WindArrow {
    int x = 0, y = 0;       // centre
    int halfSize = 0;       // of the square the arrow owns
    int a = 0, b = 0, c = 0, d = 0;  // tip (0, a), wings (+-b, -c), notch (0, -d)
    bool ignoreHeading = false;      // north-up: the angle is the wind's compass direction
    int lastAngle = kNoArrowDrawn;   // the angle drawn last, kNoArrow for none
    static constexpr int kNoArrowDrawn = -99;
    static constexpr int kNoArrow = -1;
};

// The arrow's angle in whole degrees counter-clockwise from the nose, a
// multiple of 5 (0..355), from the wind direction and the heading (1/100
// degree); kNoArrow when either is BIG_AMNT or the direction arrow does not
// apply.
int windArrowAngle(int32_t windDirection, int32_t heading, bool ignoreHeading, bool arrowApplies);

// Redraws the arrow when its angle changed or force is set: the square is
// cleared and, for an angle, the two triangles of the arrowhead are filled.
void drawWindArrow(DrawContext& dc, WindArrow& arrow, int angle, bool force);
