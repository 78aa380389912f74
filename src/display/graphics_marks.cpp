/*
 * Draws two marks shared by the graphic pages. strikeText inverts the two middle glyph rasters of
 * chosen text cells, pixel by pixel, through the plane primitives. For the wind arrow,
 * windArrowAngle first reduces the wind direction and heading to a 5-degree angle off the nose.
 * drawWindArrow then redraws the arrow only when that angle changes, rotating its four outline
 * points and filling two triangles.
 */
#include "display/graphics_marks.h"

#include "core/debuglog.h"
#include "core/navstruc.h"
#include "display/fonts.h"

namespace {
constexpr int kStrikeRaster = 10;  // glyph rasters 10 and 11: the middle of a character
constexpr int kWindRounding = 250; // 2.5 degrees: the angle is rounded to the nearest 5
constexpr int kAngleStep = 5;
}  // namespace

void strikeText(DrawContext& dc, const char* text, int line, int column, int count, bool on) {
    if (line < 0 || line >= DLINES) return;
    for (int c = column; c < column + count; ++c) {
        if (c < 0 || c >= DCOLS) continue;
        // The screen text is DLINES rows of DCOLS characters, and any code the font cannot show is
        // drawn as a space.
        const uint8_t code = uint8_t(text[line * DCOLS + c]);
        const uint8_t* glyph = isDisplayCode(code) ? glyphOf(code) : glyphOf(' ');
        for (int r = 0; r < 2; ++r) {
            const int y = line * DPY_CELL_HEIGHT + kStrikeRaster + r;
            // Each glyph raster is two bytes, with the leftmost pixel in the high bit of the first
            // byte.
            const unsigned bits = (unsigned(glyph[2 * (kStrikeRaster + r)]) << 8) | glyph[2 * (kStrikeRaster + r) + 1];
            for (int px = 0; px < DPY_CELL_WIDTH; ++px) {
                const bool glyphDark = (bits >> (15 - px)) & 1;
                const int x = c * DPY_CELL_WIDTH + px;
                if (on && !glyphDark)
                    setPixel(dc, x, y);
                else
                    clearPixel(dc, x, y);
            }
        }
    }
}

int windArrowAngle(int32_t windDirection, int32_t heading, bool ignoreHeading, bool arrowApplies) {
    if (!arrowApplies || windDirection == BIG_AMNT) return WindArrow::kNoArrow;
    if (ignoreHeading) heading = 0;
    if (heading == BIG_AMNT) return WindArrow::kNoArrow;
    // The ±250 offset rounds to the nearest 5 degrees before truncation. For example, heading 9000
    // and direction 4800 give 4450, then (40450 / 100) % 360 = 44, and 44 - 44 % 5 = 40.
    int64_t a = int64_t(heading) - windDirection + (windDirection > 0 ? kWindRounding : -kWindRounding);
    // The added 36000 makes any difference above -36000 non-negative before the truncating
    // division.
    int64_t angleLeftOffNose = ((a + 36000) / 100) % 360;
    if (angleLeftOffNose < 0) {
        // Only a direction or heading outside its range gets here.
        NAV_ASSERT_TEXT(false, "angleLeftOffNose >= 0");
        return WindArrow::kNoArrow;
    }
    return int(angleLeftOffNose - angleLeftOffNose % kAngleStep);
}

void drawWindArrow(DrawContext& dc, WindArrow& w, int angle, bool force) {
    // lastAngle caches the last drawn angle, so unchanged angles cost nothing unless force is set.
    if (angle == w.lastAngle && !force) return;
    w.lastAngle = angle;
    // The square is cleared even when no arrow follows, so kNoArrow erases an old arrow.
    rectClear(dc, w.x - w.halfSize, w.y - w.halfSize, w.x + w.halfSize, w.y + w.halfSize);
    if (angle == WindArrow::kNoArrow) return;
    // The arrow points downwind: at angle 0 (wind on the nose) down the screen;
    // the angle turns it counter-clockwise.
    int px[4] = {0, w.b, 0, -w.b};
    int py[4] = {w.a, -w.c, -w.d, -w.c};
    for (int i = 0; i < 4; ++i) {
        // Turning by -angle makes positive angles counter-clockwise. The offset to the centre is
        // added only after the turn, so the arrow rotates about its own centre.
        turnClockwise(px[i], py[i], -angle);
        px[i] += w.x;
        py[i] += w.y;
    }
    // Both triangles share the tip and the notch, so together they form an arrowhead with a notch
    // in its tail.
    fillTriangle(dc, px[0], py[0], px[1], py[1], px[2], py[2]);
    fillTriangle(dc, px[0], py[0], px[3], py[3], px[2], py[2]);
}
