// FLARM's test behaviours, switched on by service codes in `combination`, so
// that the FLARM pages can be tried without a FLARM unit: two fixed targets
// on the targets page, or a threat that moves round the glider once a
// second (which brings up the collision page). Logging every configuration
// answer is in HandleFlarmSentence.
#include "core/navstruc.h"
#include "core/service_codes.h"
#include "links/flarm_internal.h"

namespace flarmglue {
namespace {

// The test targets: ahead right and climbing, behind left and sinking.
FlarmTarget testTarget(uint32_t id, int32_t north, int32_t east, int32_t vertical, int32_t climbTenths) {
    FlarmTarget t;
    t.id = id;
    t.relNorth = north;
    t.relEast = east;
    t.relVertical = vertical;
    t.climbRate = climbTenths;
    return t;
}

constexpr int kThreatStepDegrees = 30;      // the threat moves on this much a second
constexpr int kThreatBlocksStep = 40;       // and this many blocks up, then down again
constexpr int kBlocksStraightAbove = 200;
constexpr int kFullTurnDegrees = 360;
constexpr int kHalfTurnDegrees = 180;

uint32_t threatTick = 0;
int threatStep = 0;
bool threatRunning = false;

}  // namespace

void serviceCodeCycle() {
    const int32_t code = combination.value;
    if (code == kServiceCodeFlarmTargets) {
        enterTraffic(testTarget(0xF1A001, 1000, 500, 100, 15));
        enterTraffic(testTarget(0xF1A002, -2000, -1500, -50, -5));
    }
    if (code != kServiceCodeFlarmThreat || option_enable_FLARM_warning_page.value == 0) {
        threatRunning = false;
        return;
    }
    const uint32_t t = now();
    if (threatRunning && flarmTicksSince(int32_t(t), threatTick) < uint32_t(kTicksPerSecond)) return;
    threatRunning = true;
    threatTick = t;
    const int angle = (threatStep * kThreatStepDegrees) % kFullTurnDegrees - kHalfTurnDegrees;
    const int sweep = (threatStep * kThreatBlocksStep) % (4 * kBlocksStraightAbove);
    const int blocks = sweep <= 2 * kBlocksStraightAbove ? sweep - kBlocksStraightAbove
                                                        : 3 * kBlocksStraightAbove - sweep;
    ++threatStep;
    raiseThreat("TEST", angle, 0, blocks);
}

void resetServiceCodes() {
    threatTick = 0;
    threatStep = 0;
    threatRunning = false;
}

}  // namespace flarmglue
