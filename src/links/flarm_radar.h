#pragma once
// The radar picture of the targets page: the aircraft of the display copy
// turned into the glider's frame and scaled to pixels (77 pixels: 4 km).
#include "links/flarm.h"

struct FlarmRadarPoint {
    int x;          // pixels right of the own glider
    int y;          // pixels ahead
    bool climbing;  // a vertical dash as well
    bool selected;  // drawn in a box
};

// The points of the copy's aircraft (at most max); returns their count.
int flarmRadarPoints(const FlarmDisplayCopy& copy, FlarmRadarPoint* out, int max);
