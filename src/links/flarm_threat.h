#pragma once
// Where the collision page points: the threat's direction seen from the
// glider's nose and its height as blocks of the vertical indicator.
#include <cstdint>

// Whole degrees between the glider's heading and its ground track (1/100
// degree each), folded into -180..180; 0 when either is unknown (BIG_AMNT).
int flarmCrabDegrees(int32_t heading, int32_t track);
// The threat's height relative to its distance as -200..200 blocks (200 =
// straight above); 0 for the same level. At distance 0 a threat above or
// below counts as straight above or below.
int flarmBlocksAbove(long relVertical, long relDistance);
