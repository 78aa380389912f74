// What the FLARM pages draw: the threat of the collision page and the
// targets of the radar in the glider's frame, from the copies the FLARM logic
// keeps for the display.
#include "links/flarm_graphics.h"

#include "links/flarm.h"
#include "links/flarm_radar.h"

namespace {
constexpr int kPixelsPerBlocks = 58;  // the indicator's full travel for 200 blocks
constexpr int kFullBlocks = 200;
}  // namespace

bool flarm_warningView(FlarmWarningView* out) {
    const FlarmThreatRecord& t = flarm_threat();
    if (t.counter == 0) return false;  // no warning yet
    out->relativeBearing = -t.angleLeftOfNose;
    out->verticalPixels = t.blocksAbove * kPixelsPerBlocks / kFullBlocks;
    return true;
}

int flarm_radarTargets(FlarmRadarTarget* out, int max) {
    FlarmRadarPoint points[FLARM_MAX_TARGETS_TRACKED];
    const int n = flarmRadarPoints(flarm_displayCopy(), points, max < FLARM_MAX_TARGETS_TRACKED ? max : FLARM_MAX_TARGETS_TRACKED);
    for (int i = 0; i < n; ++i) out[i] = FlarmRadarTarget{points[i].x, points[i].y, points[i].climbing, points[i].selected};
    return n;
}
