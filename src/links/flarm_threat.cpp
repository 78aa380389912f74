/*
 * Computes what the collision page draws: the crab angle between heading and ground track in whole
 * degrees, folded into ±180, and the threat's elevation as indicator blocks clipped to ±200.
 */
#include "links/flarm_threat.h"

#include "core/navstruc.h"

namespace {
constexpr int kBlocksStraightAbove = 200;
constexpr int32_t kHundredthsPerDegree = 100;
constexpr int kHalfTurnDegrees = 180;
constexpr int kFullTurnDegrees = 360;
}  // namespace

int flarmCrabDegrees(int32_t heading, int32_t track) {
    if (heading == BIG_AMNT || track == BIG_AMNT) return 0;
    int crab = int((int64_t(heading) - track) / kHundredthsPerDegree);
    while (crab > kHalfTurnDegrees) crab -= kFullTurnDegrees;
    while (crab < -kHalfTurnDegrees) crab += kFullTurnDegrees;
    return crab;
}

int flarmBlocksAbove(long relVertical, long relDistance) {
    if (relVertical == 0) return 0;
    if (relDistance == 0) return relVertical > 0 ? kBlocksStraightAbove : -kBlocksStraightAbove;
    // E.g. 50 m above at 100 m gives 100 blocks; 300 m above clips to 200.
    const int64_t blocks = int64_t(relVertical) * kBlocksStraightAbove / relDistance;
    if (blocks > kBlocksStraightAbove) return kBlocksStraightAbove;
    if (blocks < -kBlocksStraightAbove) return -kBlocksStraightAbove;
    return int(blocks);
}
