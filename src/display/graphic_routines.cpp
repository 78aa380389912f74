// The page routines of the graphic pages: each reads the instrument's
// variables and the sources of the modules above, draws into screenGraphics
// and names the rasters it wrote for the graphics flush.
#include <cstring>

#include "core/debuglog.h"
#include "core/navstruc.h"
#include "display/graphic_pages.h"
#include "display/pages.h"
#include "display/screen_memory.h"
#include "display/value_format.h"
#include "navdata/map_info.h"
#include "navdata/pointdb.h"

namespace {

// 75 ticks per second × 86400 seconds. It is used to unwrap time_of_day across midnight.
constexpr int kTicksPerDay = 6480000;
constexpr int kTicksPerSecond = 75;

// Filled by setGraphicSources. Every pointer is checked before use, so an unbound source simply
// draws nothing.
GraphicSources sources;

// The wind pages' arrow and the map's.
constexpr WindArrow kWindPageArrow{217, 29, 22, 20, 13, 15, 9, false, WindArrow::kNoArrowDrawn};
constexpr WindArrow kMapArrow{225, 116, 14, 12, 8, 11, 5, false, WindArrow::kNoArrowDrawn};

// All module state, put back to these initial values by graphicPages_reset.
struct GraphicPagesState {
    WindArrow windPageArrow = kWindPageArrow;
    WindArrow mapArrow = kMapArrow;
    // Copied under DbLock, so one redraw works on a single snapshot of the record.
    NAVmapPositionInfo mapCopy;       // the map is drawn from its own copy
    // Starts at -1, so the first valid record is drawn unless its counter also equals -1.
    int mapDrawnCounter = -1;         // change counter of the record drawn last
    int testLine = 0;
    // Negative until graph_lineTest runs for the first time.
    int32_t testCycleStart = -1;      // time_of_day when the cycle began
};
GraphicPagesState s;

// False while the source is unbound.
bool externalVario() { return sources.externalVarioInUse && sources.externalVarioInUse(); }

int windAngle(bool ignoreHeading) {
    const ValueTextSources& text = valueTextSources();
    const bool arrow = text.directionArrowShown && text.directionArrowShown();
    return windArrowAngle(gpsWind_curDirection.value, bestHeading.value, ignoreHeading, arrow);
}

// Decorations go into the same context, so their rasters are flushed together with the strip's.
void finalGlideStrip(const NAV_Variable& reserve, bool decorations, int page) {
    drawOnScreen(false, [&](DrawContext& dc) {
        drawFinalGlideStrip(dc, reserve.value, externalVario());
        if (decorations) drawFieldDecorations(dc, page);
    });
}

}  // namespace

void setGraphicSources(const GraphicSources& src) { sources = src; }
const GraphicSources& graphicSources() { return sources; }

DrawContext screenContext(bool clip) { return DrawContext(screenGraphics, clip); }

// lastRaster below firstRaster means nothing was written. Otherwise whole rasters are marked: for
// example, rasters 10..12 give offset 10 × DPY_BYTES_PER_RASTER and a length of 3 rasters.
void markContextWritten(const DrawContext& dc) {
    if (dc.lastRaster < dc.firstRaster) return;
    markGraphicsWritten(dc.firstRaster * DPY_BYTES_PER_RASTER,
                        (dc.lastRaster - dc.firstRaster + 1) * DPY_BYTES_PER_RASTER);
}

void graph_finalGlideAndDecorations(bool) { finalGlideStrip(alt_reserve, true, currentPage()); }

// The tall page uses the monkey reserve and draws no field decorations.
void graph_tallFinalGlide(bool) { finalGlideStrip(monkey_alt_reserve, false, currentPage()); }

void graph_speedCommandAndDecorations(bool) {
    drawOnScreen(false, [](DrawContext& dc) {
        drawSpeedCommandBar(dc, stf_vario.value, variosInClimbMode.value != 0, externalVario());
        drawFieldDecorations(dc, currentPage());
    });
}

void graph_fieldDecorations(bool) {
    drawOnScreen(false, [](DrawContext& dc) { drawFieldDecorations(dc, currentPage()); });
}

void graph_windArrow(bool pageChanged) {
    drawOnScreen(false, [&](DrawContext& dc) { drawWindArrow(dc, s.windPageArrow, windAngle(false), pageChanged); });
}

void graph_heightband(bool) {
    // pageChangeSignalled is passed as the stop test, so the histogram can abort when the page
    // changes.
    HeightbandView view{sources.heightBandClimb, altitude.value, alt_reserve.value, pageChangeSignalled};
    drawOnScreen(false, [&](DrawContext& dc) { drawHeightband(dc, view); });
}

void graph_flarmWarning(bool) {
    FlarmWarningView threat;
    // Nothing is drawn or marked when the source is unbound or reports no warning.
    if (!sources.flarmWarning || !sources.flarmWarning(&threat)) return;
    drawOnScreen(false, [&](DrawContext& dc) { drawCollisionWarning(dc, threat); });
}

void graph_flarmRadar(bool) {
    constexpr int kMaxTargets = 20;
    FlarmRadarTarget targets[kMaxTargets];
    // A negative count from the source is treated as 0, and a count above 20 is cut to the array
    // size.
    const int n = sources.flarmTargets ? sources.flarmTargets(targets, kMaxTargets) : 0;
    // Aircraft beyond the screen are left out rather than piled up on its edge.
    drawOnScreen(true, [&](DrawContext& dc) { drawFlarmRadar(dc, targets, n < 0 ? 0 : n > kMaxTargets ? kMaxTargets : n); });
}

// A full redraw happens only on a page change or a new change counter. Otherwise only the wind
// arrow and the field backgrounds are redone over the previous map.
void graph_movingMap(bool pageChanged) {
    const NAVmapPositionInfo* record = sources.mapRecord ? sources.mapRecord() : nullptr;
    if (!record || !record->valid) return;
    const bool redraw = pageChanged || record->changeCounter != s.mapDrawnCounter;
    drawOnScreen(true, [&](DrawContext& dc) {
        if (redraw) {
            {
                DbLock lock;
                s.mapCopy = *record;
            }
            s.mapDrawnCounter = s.mapCopy.changeCounter;
            uint32_t length = 0;
            const uint8_t* airspaces = SiteInfo::siteValid() ? SiteInfo::airspaceBlock(&length) : nullptr;
            drawMovingMap(dc, s.mapCopy, airspaces, length, sources.areaArcs, pageChangeSignalled);
            // When the page changed during drawing, the arrow and the clears are skipped.
            if (pageChangeSignalled()) return;
        }
        const NAVmapPositionInfo& m = s.mapCopy;
        // North-up, the arrow ignores the heading.
        s.mapArrow.ignoreHeading = m.northUp != 0;
        // The map is drawn clipped, but the arrow and the background clears that follow are drawn
        // unclipped.
        dc.clip = false;
        drawWindArrow(dc, s.mapArrow, windAngle(s.mapArrow.ignoreHeading), redraw);
        // The page's text fields stand on a light background.
        rectClear(dc, 0, 140, 31, 159);
        // The area field's background is cleared only when the record has areas.
        rectClear(dc, 0, 120, 15, 139);
        if (m.areaCount > 0) rectClear(dc, 0, 100, 15, 119);
        // With an alternate selected, the whole top band is cleared rather than the small corner.
        if (option_enable_moving_map_alternates.value != 0) {
            if (m.alternateSelected)
                rectClear(dc, 0, 0, GRAPH_WIDTH - 1, 19);
            else
                rectClear(dc, 0, 0, 15, 19);
        }
    });
}

// Draws one line per call. After GRAPH_WIDTH + GRAPH_HEIGHT lines it logs how long the cycle took
// and starts timing the next one.
void graph_lineTest(bool) {
    drawOnScreen(false, [](DrawContext& dc) { drawTestLine(dc, s.testLine); });
    if (s.testCycleStart < 0) s.testCycleStart = time_of_day.value;
    if (++s.testLine >= kTestLinesPerCycle) {
        s.testLine = 0;
        int32_t ticks = time_of_day.value - s.testCycleStart;
        // A cycle that runs past midnight is unwrapped: from 6,479,925 to 75 gives -6,479,850 +
        // 6,480,000 = 150 ticks, so 2 seconds.
        if (ticks < 0) ticks += kTicksPerDay;
        XXXprintf(";graph_DrawTestGraphic: One line-draw cycle took %ld seconds\n", long(ticks / kTicksPerSecond));
        s.testCycleStart = time_of_day.value;
    }
}

// n is reduced into one cycle, negatives included. Each line runs from its start to the point
// mirrored through the screen centre: n = GRAPH_WIDTH + 5 goes from (0, 5) to (GRAPH_WIDTH - 1,
// GRAPH_HEIGHT - 6).
void drawTestLine(DrawContext& dc, int n) {
    n %= kTestLinesPerCycle;
    if (n < 0) n += kTestLinesPerCycle;
    clearPlane(dc);
    // The start walks along the top edge, then down the left edge.
    const int x = n < GRAPH_WIDTH ? n : 0;
    const int y = n < GRAPH_WIDTH ? 0 : n - GRAPH_WIDTH;
    drawLine(dc, x, y, GRAPH_WIDTH - 1 - x, GRAPH_HEIGHT - 1 - y);
}

void graphicPages_reset() { s = GraphicPagesState{}; }

