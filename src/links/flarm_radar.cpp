#include "links/flarm_radar.h"

namespace {
constexpr int64_t kFixedOne = 16384;  // the copy's rotation: 16384 = 1

// A fixed-point product back to whole pixels, to the nearest.
int pixels(int64_t product) {
    return int(product >= 0 ? (product + kFixedOne / 2) / kFixedOne : -((-product + kFixedOne / 2) / kFixedOne));
}
}  // namespace

int flarmRadarPoints(const FlarmDisplayCopy& copy, FlarmRadarPoint* out, int max) {
    int n = 0;
    for (int k = 0; k < copy.list.targetsNowTracked && n < max; ++k) {
        const FlarmTarget& t = copy.list.slots[k];
        // (east, north) turned by -heading: the heading points up.
        const int64_t x = int64_t(t.relEast) * copy.cosRotation + int64_t(t.relNorth) * copy.sinRotation;
        const int64_t y = int64_t(t.relNorth) * copy.cosRotation - int64_t(t.relEast) * copy.sinRotation;
        out[n++] = FlarmRadarPoint{pixels(x), pixels(y), t.climbRate > 0, k == copy.selectedSlot};
    }
    return n;
}
