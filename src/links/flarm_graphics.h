#pragma once
// The FLARM pages' pictures from the FLARM logic's copies.
#include "display/graphic_sources.h"

// The collision page's threat; false while FLARM reported none.
bool flarm_warningView(FlarmWarningView* out);
// The radar's targets from the display copy (at most max); the count.
int flarm_radarTargets(FlarmRadarTarget* out, int max);
