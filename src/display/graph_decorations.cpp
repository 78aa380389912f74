// Field decorations: the relative-bearing bar beside a bearing field and the
// strike through a task point that is done.
#include <algorithm>
#include <cstdlib>

#include "core/debuglog.h"
#include "core/navstruc.h"
#include "display/graphic_pages.h"
#include "display/pages.h"
#include "display/screen_memory.h"
#include "display/value_format.h"

namespace {

constexpr int kBearingFieldWidth = 7;
constexpr int kBarAreaWidth = 104;  // pixels right of the field's first one
constexpr int kBarRightStart = 76;  // a turn to the right starts here
constexpr int kBarLeftEnd = 29;     // a turn to the left ends here
constexpr int kBarMaxReach = 28;    // the longest bar less half its height
constexpr int kSingleRasters = 11, kSingleCentre = 9;   // around raster 20 line + 9
constexpr int kDoubleRasters = 19, kDoubleCentre = 2;   // around raster 20 line + 2

int barHalfHeight(bool doubleHeight) { return (doubleHeight ? kDoubleRasters : kSingleRasters) / 2; }
int barCentre(int line, bool doubleHeight) {
    return DPY_CELL_HEIGHT * line + (doubleHeight ? kDoubleCentre : kSingleCentre);
}

bool isTaskPointVariable(const NAV_Variable* v, int* slot) {
    for (int i = 0; i < 12; ++i)
        if (v == &taskPoints[i]) {
            *slot = i;
            return true;
        }
    return false;
}

}  // namespace

int relativeBarLength(int32_t bearing, int32_t track, bool doubleHeight) {
    if (bearing == BIG_AMNT || track == BIG_AMNT) return 0;
    int32_t angle = (bearing - track) % 36000;
    if (angle > 18000) angle -= 36000;
    if (angle < -18000) angle += 36000;
    const int degrees = std::abs(angle) / 100;
    if (degrees < 1) return 0;
    const int length = std::min(degrees / 2 + 2, kBarMaxReach - barHalfHeight(doubleHeight));
    return angle < 0 ? -length : length;
}

void drawRelativeBar(DrawContext& dc, int line, int column, bool doubleHeight, int length) {
    const int x = DPY_CELL_WIDTH * (column - 1);
    const int half = barHalfHeight(doubleHeight);
    const int centre = barCentre(line, doubleHeight);
    rectClear(dc, x, centre - half, x + kBarAreaWidth, centre + half);
    if (length == 0) return;
    const int n = std::abs(length);
    for (int y = centre - half; y <= centre + half; ++y) {
        // The outermost rasters are unshifted; the centre raster reaches
        // furthest, so the bar ends in an arrowhead pointing the way to turn.
        const int shift = half - std::abs(y - centre);
        if (length > 0)
            spanSet(dc, y, x + kBarRightStart + shift, x + kBarRightStart + shift + n - 1);
        else
            spanSet(dc, y, x + kBarLeftEnd - shift - n + 1, x + kBarLeftEnd - shift);
    }
}

void drawFieldDecorations(DrawContext& dc, int page) {
    const ValueTextSources& text = valueTextSources();
    const bool arrow = text.directionArrowShown && text.directionArrowShown();
    const int32_t track = text.magneticGroundTrack ? text.magneticGroundTrack() : BIG_AMNT;
    const GraphicSources& src = graphicSources();
    Field* fields = pageFields(page);
    for (int i = 0; i < pageFieldCount(page); ++i) {
        const Field& f = fields[i];
        if (fieldLines(f) <= 0 || !f.variable) continue;
        if (f.variable->type == ValueType::Bearing && fieldWidth(f) == kBearingFieldWidth) {
            const bool big = (f.flags & FF_BIG) != 0;
            NAV_ASSERT_TEXT(!big || fieldLine(f) >= 1, "y>=1");
            if (big && fieldLine(f) < 1) continue;
            const int length = arrow ? relativeBarLength(f.variable->value, track, big) : 0;
            drawRelativeBar(dc, fieldLine(f), fieldColumn(f), big, length);
        }
        int slot = 0;
        if (page == course_page && isTaskPointVariable(f.variable, &slot)) {
            const bool done = src.taskPointDone && src.taskPointDone(slot);
            strikeText(dc, screenText, fieldLine(f), fieldColumn(f) - 1, fieldWidth(f), done);
        }
    }
}
