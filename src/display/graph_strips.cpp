// The middle strip of the flight pages: the final-glide pin and the
// speed-command bar, and the badge of the external vario.
#include <algorithm>
#include <cstdlib>

#include "core/debuglog.h"
#include "core/navstruc.h"
#include "display/graphic_pages.h"

namespace {

constexpr int kPinX = 120;
constexpr int kPinClearLeft = 112, kPinClearRight = 128;
constexpr int kReserveRow = 79;        // the pin's base at zero reserve
constexpr int kCmPerRaster = 400;      // one raster per 4 m of reserve
constexpr int kDottedLeft = 109, kDottedRight = 131;

constexpr int32_t kMaxCommand = 50000;  // 5 m/s
constexpr int kMaxChevronRasters = 75;
constexpr int kChevronTail = 3;         // rasters drawn beyond the command
constexpr int kChevronRepeat = 14;
constexpr int kChevronRasters = 12;     // then two blank rasters
constexpr int kChevronArm = 6;          // arm thickness once fully grown
constexpr int kClimbPatternRasters = 20;

constexpr int kBadgeRasters = 16;
constexpr int kBadgeBytes = 4;
constexpr int kStripFirstByte = STRIP_LEFT / 8;

// A framed "EV" (external vario), 32 x 16 pixels.
constexpr const char* kBadgePicture[kBadgeRasters] = {
    "################################",
    "#..............................#",
    "#..............................#",
    "#.....#######....##......##....#",
    "#.....##.........##......##....#",
    "#.....##.........##......##....#",
    "#.....##..........##....##.....#",
    "#.....######......##....##.....#",
    "#.....##...........##..##......#",
    "#.....##...........##..##......#",
    "#.....##............####.......#",
    "#.....#######........##........#",
    "#..............................#",
    "#..............................#",
    "#..............................#",
    "################################",
};

// The climb pattern of the strip: an upward arrowhead over a gap.
constexpr const char* kClimbPattern[kClimbPatternRasters] = {
    "...............##...............",
    "..............####..............",
    ".............######.............",
    "............###..###............",
    "...........###....###...........",
    "..........###......###..........",
    ".........###........###.........",
    "........###..........###........",
    ".......###............###.......",
    "......###..............###......",
    ".....###................###.....",
    "....###..................###....",
    "...###....................###...",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
};

void copyPicture(DrawContext& dc, const char* const* rows, int count, int firstRaster) {
    for (int r = 0; r < count; ++r) {
        const int y = firstRaster + r;
        if (y < 0 || y >= GRAPH_HEIGHT) continue;
        for (int x = 0; x < 32; ++x)
            if (rows[r][x] == '#')
                setPixel(dc, STRIP_LEFT + x, y);
            else
                clearPixel(dc, STRIP_LEFT + x, y);
    }
}

// One raster of a chevron pointing away from the centre: k counts the
// rasters of the repetition from the inner side. Two arms come together
// toward the tip; each arm starts as a narrow stroke that grows one pixel per
// raster on its inner edge while the outer edge closes in.
void chevronRaster(DrawContext& dc, int y, int k) {
    if (k >= kChevronRasters) return;
    const int thickness = std::min(k + 1, kChevronArm);
    const int outer = STRIP_LEFT + 2 + k;  // the left arm's outer edge moves in
    const int left1 = outer, left2 = std::min(outer + thickness - 1, kPinX - 1);
    const int right1 = 2 * kPinX - 1 - left2, right2 = 2 * kPinX - 1 - left1;
    spanSet(dc, y, left1, left2);
    spanSet(dc, y, right1, right2);
}

}  // namespace

void drawExternalVarioBadge(DrawContext& dc) { copyPicture(dc, kBadgePicture, kBadgeRasters, 0); }

void drawFinalGlideStrip(DrawContext& dc, int32_t reserveCm, bool externalVario) {
    for (int y = 0; y < GRAPH_HEIGHT; ++y) spanClear(dc, y, kPinClearLeft, kPinClearRight);
    int y = GRAPH_HEIGHT - 1;
    if (reserveCm != BIG_AMNT) {
        const int64_t row = kReserveRow - int64_t(reserveCm) / kCmPerRaster;
        y = int(std::clamp<int64_t>(row, 0, GRAPH_HEIGHT - 1));
    }
    drawPin(dc, y, kPinX);
    for (int x = kDottedLeft; x <= kDottedRight; x += 2) setPixel(dc, x, kReserveRow);
    if (externalVario) drawExternalVarioBadge(dc);
}

int speedCommandRasters(int32_t stfVario) {
    if (stfVario == BIG_AMNT) return 0;
    const int32_t v = std::clamp(stfVario, -kMaxCommand, kMaxCommand);
    const int d = std::clamp(int(v / 5 * 75 / 10000), -kMaxChevronRasters, kMaxChevronRasters);
    if (d == 0) return 0;
    return d > 0 ? d + kChevronTail : d - kChevronTail;
}

void drawSpeedCommandBar(DrawContext& dc, int32_t stfVario, bool climbMode, bool externalVario) {
    for (int y = 0; y < GRAPH_HEIGHT; ++y) spanClear(dc, y, STRIP_LEFT, STRIP_RIGHT);
    if (climbMode) {
        for (int y = 0; y < GRAPH_HEIGHT; y += kClimbPatternRasters)
            copyPicture(dc, kClimbPattern, kClimbPatternRasters, y);
    } else {
        const int h = speedCommandRasters(stfVario);
        if (h != 0) {
            NAV_ASSERT(VERTICAL_CENTER >= std::abs(h));
            const int step = h > 0 ? -1 : 1;  // up for a faster command
            const int endRaster = VERTICAL_CENTER + step * (std::abs(h) - 1);
            NAV_ASSERT(endRaster < DPY_RASTERS_PER_SCREEN);
            for (int k = 0; k < std::abs(h); ++k) chevronRaster(dc, VERTICAL_CENTER + step * k, k % kChevronRepeat);
        }
    }
    if (externalVario) drawExternalVarioBadge(dc);
}
