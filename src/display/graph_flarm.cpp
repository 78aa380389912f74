// The FLARM pages: the collision warning with the threat's direction and
// height, and the radar of the targets around the glider.
#include <cstdlib>

#include "display/graphic_pages.h"

namespace {

// The radar circle's centre, in both x and y, and its radius in pixels.
constexpr int kCentre = 80;
constexpr int kRadius = 77;
constexpr int kTickLength = 6;
constexpr int kPinX = 200, kPinY = 84;
constexpr int kLevelLimit = 23;  // below this the threat is at about our height
constexpr int kBoxLeft = 185, kBoxTop = 71, kBoxRight = 214, kBoxBottom = 91;
constexpr int kTriangleLeft = 192, kTriangleRight = 208, kTriangleMiddle = 200;
constexpr int kDashHalf = 3;  // 7-pixel dashes
constexpr int kSelectedHalf = 5;  // 11 x 11 box

void circleAndGlider(DrawContext& dc) {
    drawEllipse(dc, kCentre, kCentre, kRadius, kRadius);
    // A 6-pixel tick at the top of the circle, flanked by two 3-pixel ticks.
    drawLine(dc, kCentre, kCentre - kRadius, kCentre, kCentre - kRadius + kTickLength);
    drawLine(dc, kCentre - 1, kCentre - kRadius, kCentre - 1, kCentre - kRadius + kTickLength / 2);
    drawLine(dc, kCentre + 1, kCentre - kRadius, kCentre + 1, kCentre - kRadius + kTickLength / 2);
    // The glider mark: a vertical stroke from 3 pixels above the centre to 7 below it.
    drawLine(dc, kCentre, kCentre - 3, kCentre, kCentre + 7);
}

}  // namespace

void drawCollisionWarning(DrawContext& dc, const FlarmWarningView& t) {
    clearPlane(dc);
    circleAndGlider(dc);
    // The threat triangle in glider-relative coordinates, with its tip 17 pixels from the centre
    // and its base on the circle. It is rotated by relativeBearing, then moved to the centre.
    int x[3] = {0, -9, 9}, y[3] = {-17, -77, -77};
    for (int i = 0; i < 3; ++i) {
        turnClockwise(x[i], y[i], t.relativeBearing);
        x[i] += kCentre;
        y[i] += kCentre;
    }
    fillTriangle(dc, x[0], y[0], x[1], y[1], x[2], y[2]);
    drawPin(dc, kPinY, kPinX);
    // Within 22 pixels vertically an empty box is drawn. Otherwise a filled triangle is drawn,
    // pointing up if the threat is above and down if it is below.
    if (std::abs(t.verticalPixels) < kLevelLimit) {
        drawLine(dc, kBoxLeft, kBoxTop, kBoxRight, kBoxTop);
        drawLine(dc, kBoxRight, kBoxTop, kBoxRight, kBoxBottom);
        drawLine(dc, kBoxRight, kBoxBottom, kBoxLeft, kBoxBottom);
        drawLine(dc, kBoxLeft, kBoxBottom, kBoxLeft, kBoxTop);
    } else if (t.verticalPixels > 0) {  // above: points up
        fillTriangle(dc, kTriangleLeft, kBoxBottom, kTriangleRight, kBoxBottom, kTriangleMiddle, kBoxTop);
    } else {
        fillTriangle(dc, kTriangleLeft, kBoxTop, kTriangleRight, kBoxTop, kTriangleMiddle, kBoxBottom);
    }
}

void drawFlarmRadar(DrawContext& dc, const FlarmRadarTarget* targets, int count) {
    clearPlane(dc);
    circleAndGlider(dc);
    for (int i = 0; i < count; ++i) {
        // Screen y grows downward, so the target's y is subtracted. A target at (10, 20) is
        // plotted at (90, 60).
        const int x = kCentre + targets[i].x, y = kCentre - targets[i].y;
        if (targets[i].selected) {
            // Clearing the box first keeps its frame readable over anything drawn underneath.
            rectClear(dc, x - kSelectedHalf, y - kSelectedHalf, x + kSelectedHalf, y + kSelectedHalf);
            drawLine(dc, x - kSelectedHalf, y - kSelectedHalf, x + kSelectedHalf, y - kSelectedHalf);
            drawLine(dc, x + kSelectedHalf, y - kSelectedHalf, x + kSelectedHalf, y + kSelectedHalf);
            drawLine(dc, x + kSelectedHalf, y + kSelectedHalf, x - kSelectedHalf, y + kSelectedHalf);
            drawLine(dc, x - kSelectedHalf, y + kSelectedHalf, x - kSelectedHalf, y - kSelectedHalf);
        }
        drawLine(dc, x - kDashHalf, y, x + kDashHalf, y);
        // A climbing target gets a vertical dash as well, making a plus.
        if (targets[i].climbing) drawLine(dc, x, y - kDashHalf, x, y + kDashHalf);
    }
}
