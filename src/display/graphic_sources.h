#pragma once
// What the graphic pages draw from modules above the display: the flight
// computation binds these when it starts. An unbound source draws nothing
// of its own (no histogram values, no map, no FLARM picture).
#include <cstdint>

struct NAVmapPositionInfo;

// One FLARM target in the glider's frame, for the radar.
struct FlarmRadarTarget {
    int x = 0, y = 0;       // pixels right of and ahead of the own glider
    bool climbing = false;
    bool selected = false;  // FLARM_TargetSelect
};

// The threat of a collision warning.
struct FlarmWarningView {
    int relativeBearing = 0;  // whole degrees clockwise from the nose
    int verticalPixels = 0;   // the height difference scaled to pixels, positive above
};

// The boundary arcs of an assigned area: outer and inner, each as up to four
// conics (start, end, control points in map units).
struct MapAreaArcs {
    struct Conic {
        int16_t x[3], y[3];
    };
    int outerCount = 0, innerCount = 0;
    Conic outer[4], inner[4];
};

struct GraphicSources {
    // The external vario unit supplies the climb data (badge in the strip).
    bool (*externalVarioInUse)();
    // The task logic marks the point of a task slot as done.
    bool (*taskPointDone)(int slot);
    // Climb (1/1000 m/s) of a height band (0..374) and column (0..2).
    int (*heightBandClimb)(int band, int column);
    // The map position record, or nullptr while there is none.
    const NAVmapPositionInfo* (*mapRecord)();
    // The arcs of the record's area i; false when none are kept.
    bool (*areaArcs)(int area, MapAreaArcs* out);
    // The collision warning to draw; false when there is none.
    bool (*flarmWarning)(FlarmWarningView* out);
    // The radar's targets (at most max); the count.
    int (*flarmTargets)(FlarmRadarTarget* out, int max);
};
void setGraphicSources(const GraphicSources& sources);
const GraphicSources& graphicSources();
