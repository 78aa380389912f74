#pragma once
// The graphic routines of the pages and the drawings they are made of. The
// drawings are pure functions over a pixel plane; the page routines read the
// instrument's variables and sources, draw into screenGraphics and name the
// rasters they wrote for the graphics flush.
#include <cstdint>

#include "display/graphic_sources.h"
#include "display/graphics_draw.h"
#include "display/graphics_marks.h"

struct Field;

// ---- the middle strip of the flight pages (pixels 104..135)
constexpr int STRIP_LEFT = 104;
constexpr int STRIP_RIGHT = 135;
constexpr int VERTICAL_CENTER = 80;

// Final-glide strip: pixels 112..128 of every raster cleared, the pin at x 120
// with its base 79 - reserve / 400 (one raster per 4 m; BIG_AMNT at the
// bottom), a dotted row on raster 79, the badge when the external vario is in use.
void drawFinalGlideStrip(DrawContext& dc, int32_t reserveCm, bool externalVario);
// Speed-command bar: the strip cleared; in cruise a column of chevrons from
// raster 80 up (speed up) or down for stf_vario, in climb a fixed pattern.
void drawSpeedCommandBar(DrawContext& dc, int32_t stfVario, bool climbMode, bool externalVario);
// Rasters of the chevron column for a speed command: 0 for none, else the
// signed count of rasters from the centre (|d| + 3 with d the scaled command).
int speedCommandRasters(int32_t stfVario);
// The 32 x 16 badge in rasters 0..15 of the strip.
void drawExternalVarioBadge(DrawContext& dc);

// ---- field decorations
// Length in pixels of the relative-bearing bar for a bearing and a ground
// track (1/100 degree), negative for a turn to the left; 0 below 1 degree.
int relativeBarLength(int32_t bearing, int32_t track, bool doubleHeight);
// Clears the field's bar area (line, column from 1) and draws the bar.
void drawRelativeBar(DrawContext& dc, int line, int column, bool doubleHeight, int length);
// Bars for the bearing fields and strikes for done task points of a page.
void drawFieldDecorations(DrawContext& dc, int page);

// ---- height-band histogram
struct HeightbandView {
    int (*climb)(int band, int column);  // nullptr: no values
    int32_t altitudeCm;
    int32_t reserveCm;  // BIG_AMNT when unknown
    bool (*stop)();     // a page change is signalled
};
void drawHeightband(DrawContext& dc, const HeightbandView& view);

// ---- the moving map (drawn from a copy of the record)
void drawMovingMap(DrawContext& dc, const NAVmapPositionInfo& m, const uint8_t* airspaces,
                   uint32_t airspaceLength, bool (*areaArcs)(int, MapAreaArcs*), bool (*stop)());
// Own glider and north arrow, for their tests.
void drawOwnGlider(DrawContext& dc, int x, int y, int angleDegrees);
void drawNorthArrow(DrawContext& dc, int headingDegrees, bool northUp);

// ---- FLARM
void drawCollisionWarning(DrawContext& dc, const FlarmWarningView& threat);
void drawFlarmRadar(DrawContext& dc, const FlarmRadarTarget* targets, int count);

// ---- line-drawing test: the n-th line of the cycle (n from 0); the count of
// lines in one cycle.
void drawTestLine(DrawContext& dc, int n);
constexpr int kTestLinesPerCycle = GRAPH_WIDTH + GRAPH_HEIGHT;

// ---- the page routines (graphic routine column of the page table)
void graph_finalGlideAndDecorations(bool pageChanged);  // course and cruise pages
void graph_tallFinalGlide(bool pageChanged);            // tall page
void graph_heightband(bool pageChanged);
void graph_speedCommandAndDecorations(bool pageChanged);  // club cruise page
void graph_fieldDecorations(bool pageChanged);            // GPS and contingency pages
void graph_windArrow(bool pageChanged);                   // club wind and wind measurement pages
void graph_flarmWarning(bool pageChanged);
void graph_flarmRadar(bool pageChanged);
void graph_movingMap(bool pageChanged);
void graph_lineTest(bool pageChanged);

// Draws into screenGraphics with a context whose written rasters are named
// to the graphics flush afterwards.
template <typename Fn>
void drawOnScreen(bool clip, Fn&& fn);
void markContextWritten(const DrawContext& dc);
DrawContext screenContext(bool clip);
template <typename Fn>
void drawOnScreen(bool clip, Fn&& fn) {
    DrawContext dc = screenContext(clip);
    fn(dc);
    markContextWritten(dc);
}

// Module state back to program start.
void graphicPages_reset();
