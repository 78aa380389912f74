// What the FLARM pages draw: the threat of the collision page and the
// targets of the radar, turned into the glider's frame, from the copies the
// FLARM logic keeps for the display.
#include "links/flarm_graphics.h"

#include <algorithm>

#include "links/flarm.h"

namespace {

constexpr int32_t kFixedOne = 16384;
constexpr int kPixelsPerBlocks = 58;  // the indicator's full travel for 200 blocks
constexpr int kFullBlocks = 200;

}  // namespace

bool flarm_warningView(FlarmWarningView* out) {
    const FlarmThreat& t = flarm_threat();
    if (t.counter == 0) return false;  // no warning yet
    out->relativeBearing = -t.angleLeftOfNose;
    out->verticalPixels = t.blocksAbove * kPixelsPerBlocks / kFullBlocks;
    return true;
}

int flarm_radarTargets(FlarmRadarTarget* out, int max) {
    const FlarmDisplayCopy& copy = flarm_displayCopy();
    int n = 0;
    for (int i = 0; i < copy.list.targetsNowTracked && i < FLARM_MAX_TARGETS_TRACKED && n < max; ++i) {
        out[n] = flarmRadarPoint(copy.list.slots[i], copy.sinRotation, copy.cosRotation);
        out[n].selected = i == copy.selectedSlot;
        ++n;
    }
    return n;
}

FlarmRadarTarget flarmRadarPoint(const FlarmTarget& t, int32_t sinRotation, int32_t cosRotation) {
    // Turned like the map's points: x' = x c + y s, y' = y c - x s.
    const int64_t x = (int64_t(t.relEast) * cosRotation + int64_t(t.relNorth) * sinRotation) / kFixedOne;
    const int64_t y = (int64_t(t.relNorth) * cosRotation - int64_t(t.relEast) * sinRotation) / kFixedOne;
    constexpr int64_t kFar = 1 << 20;  // far beyond the screen either way
    FlarmRadarTarget p;
    p.x = int(std::clamp(x, -kFar, kFar));
    p.y = int(std::clamp(y, -kFar, kFar));
    p.climbing = t.climbRate > 0;
    return p;
}
