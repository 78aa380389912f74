#pragma once
// The FLARM pages' pictures from the FLARM logic's copies.
#include "display/graphic_sources.h"
#include "links/flarm_targets.h"

// A target in the radar's frame: turned by the copy's rotation (sine and
// cosine of -heading times the radar scale, 16384 = 1), x to the right of
// the nose and y ahead, in pixels.
FlarmRadarTarget flarmRadarPoint(const FlarmTarget& target, int32_t sinRotation, int32_t cosRotation);
// The collision page's threat; false while FLARM reported none.
bool flarm_warningView(FlarmWarningView* out);
// The radar's targets from the display copy (at most max); the count.
int flarm_radarTargets(FlarmRadarTarget* out, int max);
