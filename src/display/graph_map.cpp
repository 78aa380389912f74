// The moving map: airspaces, the task with its zones and areas, the
// alternates, the own glider and the north arrow, drawn from a copy of the
// map position record with points off the screen skipped.
#include <algorithm>
#include <cstdlib>

#include "core/rational.h"
#include "display/graphic_pages.h"
#include "navdata/airspace_block.h"
#include "navdata/map_info.h"

namespace {

// Screen column that the map centre projects to. project() adds it to the rotated x offset.
constexpr int kCentreX = 120;
// Screen row of the map centre in north-up mode. project() picks this row or kNoseUpCentreY
// according to m_.northUp.
constexpr int kNorthUpCentreY = 80;
constexpr int kNoseUpCentreY = 149;  // nose-up: the glider sits low on the screen
// Areas of this type are drawn as two rays plus boundary arcs. Areas of any other type are drawn
// as a full circle of maxRadius.
constexpr int kAreaTypeSector = 1;
constexpr int kTargetHalf = 5;        // the square around the area target the pilot moves
constexpr int kSymbolHalf = 5;        // alternate symbols
constexpr int kGliderStep = 45;       // north-up glider turns in 45 degree steps
// Centre of the north arrow. drawNorthArrow clears from 12 pixels left of and above this point to
// the bottom-right corner of the screen.
constexpr int kNorthArrowX = 228, kNorthArrowY = 148;

struct ScreenPoint {
    int x, y;
};

struct Box {
    int32_t minX, minY, maxX, maxY;
};

// Projects map units to screen pixels from the record m_ and forwards a drawing primitive only
// when its pixel bounding rectangle meets the screen. It holds references, so the context and
// record must outlive the painter.
class MapPainter {
public:
    MapPainter(DrawContext& dc, const NAVmapPositionInfo& m) : dc_(dc), m_(m) {}

    // Offsets the point from the map centre, then combines dx and dy with rotation[0] and
    // rotation[1]. ry is subtracted from the centre row, so a larger map y lands higher on the
    // screen. The map centre itself (dx = dy = 0) lands on (120, 80) north-up or (120, 149)
    // nose-up.
    ScreenPoint project(int32_t x, int32_t y) const {
        const int32_t dx = x - m_.centre.x, dy = y - m_.centre.y;
        const Rational16 c = m_.rotation[0], s = m_.rotation[1];
        const int32_t rx = mulRational(dx, c) + mulRational(dy, s);
        const int32_t ry = mulRational(dy, c) - mulRational(dx, s);
        return {rx + kCentreX, (m_.northUp ? kNorthUpCentreY : kNoseUpCentreY) - ry};
    }
    ScreenPoint project(MapPoint16 p) const { return project(p.x, p.y); }
    // Converts a map-unit length to pixels with the third rotation entry. Cylinder and area radii
    // use it.
    int scaled(int32_t length) const { return mulRational(length, m_.rotation[2]); }

    // Whether a map-unit box meets the view square around the map centre.
    bool inView(const Box& b) const {
        // m_.scale is half the side of the view square, in map units. A box is rejected only when
        // it lies wholly beyond one side. For example, with centre x 1000 and scale 200, a box
        // with maxX 790 is out.
        const int32_t h = m_.scale;
        return !(b.maxX < m_.centre.x - h || b.minX > m_.centre.x + h || b.maxY < m_.centre.y - h ||
                 b.minY > m_.centre.y + h);
    }
    // Normalises two corners into a min/max box, so a leg or gate is tested the same whichever way
    // it runs.
    static Box boxOf(MapPoint16 a, MapPoint16 b) {
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    }
    // Tests only the bounding rectangle, and the bounds are inclusive of GRAPH_WIDTH and
    // GRAPH_HEIGHT. A segment with both ends off screen still passes when its rectangle overlaps
    // the screen.
    static bool rectOnScreen(int x1, int y1, int x2, int y2) {
        return !(std::max(x1, x2) < 0 || std::min(x1, x2) > GRAPH_WIDTH || std::max(y1, y2) < 0 ||
                 std::min(y1, y2) > GRAPH_HEIGHT);
    }

    void line(ScreenPoint a, ScreenPoint b, bool dotted = false) {
        if (rectOnScreen(a.x, a.y, b.x, b.y)) drawLine(dc_, a.x, a.y, b.x, b.y, dotted);
    }
    void outline(ScreenPoint a, ScreenPoint b) {
        if (rectOnScreen(a.x, a.y, b.x, b.y)) drawOutlineLine(dc_, a.x, a.y, b.x, b.y);
    }
    void thick(ScreenPoint a, ScreenPoint b) {
        if (rectOnScreen(a.x, a.y, b.x, b.y)) drawThickLine(dc_, a.x, a.y, b.x, b.y);
    }
    // The control point k is part of the bounding rectangle because the curve bends toward it.
    void arc(ScreenPoint s, ScreenPoint e, ScreenPoint k) {
        const int minX = std::min({s.x, e.x, k.x}), maxX = std::max({s.x, e.x, k.x});
        const int minY = std::min({s.y, e.y, k.y}), maxY = std::max({s.y, e.y, k.y});
        if (rectOnScreen(minX, minY, maxX, maxY)) drawArc(dc_, s.x, s.y, e.x, e.y, k.x, k.y);
    }

    void airspaces(const uint8_t* block, uint32_t length, bool (*stop)());
    void zone(const MapZone& z, MapPoint16 at);
    void task();
    void areas(bool (*arcs)(int, MapAreaArcs*));
    void alternates();

private:
    DrawContext& dc_;
    const NAVmapPositionInfo& m_;
};

// Walks the block's entries in order. It skips MOAs unless showMOA is set, and skips entries whose
// stored box is out of view. It then traces each boundary as one pen path of outline segments and
// arcs.
void MapPainter::airspaces(const uint8_t* block, uint32_t length, bool (*stop)()) {
    if (!block) return;
    const AirspaceBlockView view(block, length);
    for (int i = 0; i < view.count(); ++i) {
        // Checked before every entry, so a page change can cut off a long airspace pass.
        if (stop && stop()) return;
        AirspaceEntry e;
        // An entry that cannot be read is skipped, and the following entries are still drawn.
        if (!view.entry(i, &e)) continue;
        if (e.type() == kAirspaceTypeMOA && !m_.showMOA) continue;
        if (!inView(Box{e.boxMin.x, e.boxMin.y, e.boxMax.x, e.boxMax.y})) continue;
        if (m_.testFlag) {
            const ScreenPoint c[4] = {project(e.boxMin.x, e.boxMin.y), project(e.boxMax.x, e.boxMin.y),
                                      project(e.boxMax.x, e.boxMax.y), project(e.boxMin.x, e.boxMax.y)};
            for (int k = 0; k < 4; ++k) line(c[k], c[(k + 1) % 4]);
        }
        // started, first and previous form the pen. first is kept for closing the outline, and
        // previous is where the next segment begins.
        bool started = false;
        MapPoint first{0, 0}, previous{0, 0};
        // The first point only places the pen. Each later point draws an outline segment from the
        // pen to that point.
        auto to = [&](MapPoint p) {
            if (!started) {
                started = true;
                first = p;
            } else {
                outline(project(previous.x, previous.y), project(p.x, p.y));
            }
            previous = p;
        };
        // Polyline elements feed each of their points to the pen. Only conic elements with exactly
        // three points draw an arc, from point 0 to point 1 shaped by point 2. Any other element
        // is ignored.
        view.forEachElement(e, [&](const BoundaryElement& el) {
            if (el.kind == kElementPolyline) {
                for (int k = 0; k < el.count; ++k) to(el.point(k));
            } else if (el.kind == kElementConic && el.count == 3) {
                const MapPoint s = el.point(0), en = el.point(1), k = el.point(2);
                // The pen moves to the arc's start only when it is not already there. A conic that
                // continues the outline therefore adds no zero-length segment, while a gap before
                // it is bridged by a straight segment.
                if (!started || previous.x != s.x || previous.y != s.y) to(s);
                arc(project(s.x, s.y), project(en.x, en.y), project(k.x, k.y));
                // The arc already reaches its end, so the pen jumps there without a line.
                previous = en;
            }
        });
        // Closes the outline back to its first point unless the entry is open or already ends
        // there. For example, a four-point square gets its fourth side here, but a fifth point
        // repeating the first adds nothing.
        if (started && !e.openOutline() && (previous.x != first.x || previous.y != first.y))
            outline(project(previous.x, previous.y), project(first.x, first.y));
    }
}

// Draws one observation zone at a task point. A cylinder is a circle of scaled(size). A FAI sector
// is two rays to end1 and end2. A line is a dotted gate through the point to both ends. None draws
// nothing.
void MapPainter::zone(const MapZone& z, MapPoint16 at) {
    const ScreenPoint p = project(at);
    switch (z.type) {
        case MapZoneType::Cylinder: {
            const int r = scaled(z.size);
            if (rectOnScreen(p.x - r, p.y - r, p.x + r, p.y + r)) drawEllipse(dc_, p.x, p.y, r, r);
            break;
        }
        case MapZoneType::FaiSector: {
            const ScreenPoint a = project(z.end1), b = project(z.end2);
            // The sector is drawn only when at least one of its three projected corners is on
            // screen.
            if (!onScreen(p.x, p.y) && !onScreen(a.x, a.y) && !onScreen(b.x, b.y)) break;
            line(p, a);
            line(p, b);
            break;
        }
        case MapZoneType::Line:
            if (inView(boxOf(z.end1, z.end2))) {
                line(p, project(z.end1), true);
                line(p, project(z.end2), true);
            }
            break;
        case MapZoneType::None: break;
    }
}

// n is clamped to the record's array size. Legs and inner zones are drawn in one pass, and the
// start and finish zones after it.
void MapPainter::task() {
    const int n = std::min<int>(m_.pointCount, kMaxMapTaskPoints);
    if (n == 0) return;
    auto at = [&](int i) { return MapPoint16{m_.points[i].x, m_.points[i].y}; };
    for (int i = 0; i < n; ++i) {
        // A leg ends at every point but the first. A one-point task instead gets a leg from the
        // present position.
        const bool hasLeg = i > 0 || n == 1;
        if (hasLeg) {
            const MapPoint16 from = n == 1 ? m_.present : at(i - 1);
            if (inView(boxOf(from, at(i)))) {
                // The current leg ends at nextPointIndex. When nextPointIndex is 0, it is the leg
                // to point 1. While an alternate is selected no leg is thick, since alternates()
                // draws that line. For example, with n = 4 and nextPointIndex 2, only leg 1→2 is
                // thick.
                const bool current = (i == m_.nextPointIndex || (m_.nextPointIndex == 0 && i == 1)) && !m_.alternateSelected;
                if (current)
                    thick(project(from), project(at(i)));
                else
                    line(project(from), project(at(i)), true);
            }
        }
        // Only inner points get turnpoint zones here. With a single point, at(0) later receives
        // both the start and the finish zone.
        if (i > 0 && i < n - 1) zone(m_.turnpointZones[i], at(i));
        const ScreenPoint p = project(at(i));
        // selectedArea 0 means no selection, so point 0 can never carry the target square.
        if (m_.selectedArea != 0 && m_.selectedArea == i && onScreen(p.x, p.y)) {
            const ScreenPoint c[4] = {{p.x - kTargetHalf, p.y - kTargetHalf}, {p.x + kTargetHalf, p.y - kTargetHalf},
                                      {p.x + kTargetHalf, p.y + kTargetHalf}, {p.x - kTargetHalf, p.y + kTargetHalf}};
            for (int k = 0; k < 4; ++k) line(c[k], c[(k + 1) % 4]);
        }
    }
    zone(m_.startZone, at(0));
    zone(m_.finishZone, at(n - 1));
}

// Areas are skipped when the square around their maxRadius circle misses the screen. Sectors show
// two rays and, when the callback supplies them, up to four outer and four inner arcs each.
void MapPainter::areas(bool (*arcs)(int, MapAreaArcs*)) {
    const int n = std::min<int>(m_.areaCount, kMaxMapAreas);
    for (int i = 0; i < n; ++i) {
        const MapArea& a = m_.areas[i];
        const ScreenPoint c = project(a.x, a.y);
        const int r = scaled(a.maxRadius);
        if (!rectOnScreen(c.x - r, c.y - r, c.x + r, c.y + r)) continue;
        if (a.type == kAreaTypeSector) {
            line(project(a.rayMin1), project(a.rayMax1));
            line(project(a.rayMin2), project(a.rayMax2));
            MapAreaArcs conics;
            // With no callback, or when it returns false, a sector shows only its rays.
            if (arcs && arcs(i, &conics)) {
                auto draw = [&](const MapAreaArcs::Conic* list, int count) {
                    for (int k = 0; k < std::min(count, 4); ++k)
                        arc(project(list[k].x[0], list[k].y[0]), project(list[k].x[1], list[k].y[1]),
                            project(list[k].x[2], list[k].y[2]));
                };
                draw(conics.outer, conics.outerCount);
                draw(conics.inner, conics.innerCount);
            }
        } else {
            drawEllipse(dc_, c.x, c.y, r, r);
        }
    }
}

// The thick line to the selected alternate is drawn only when its index is within the clamped
// count. Symbols then follow for each alternate whose position is on screen.
void MapPainter::alternates() {
    const int n = std::min<int>(m_.alternateCount, kMaxMapAlternates);
    if (m_.alternateSelected && m_.alternateIndex < n) {
        const MapAlternate& a = m_.alternates[m_.alternateIndex];
        thick(project(m_.present), project(a.x, a.y));
    }
    // Symbols run from x - h to x + h - 1, so each is 10 pixels wide with h = 5. Reachability
    // values other than 0, 1 and 2 draw nothing.
    constexpr int h = kSymbolHalf;
    for (int i = 0; i < n; ++i) {
        const ScreenPoint p = project(m_.alternates[i].x, m_.alternates[i].y);
        if (!onScreen(p.x, p.y)) continue;
        const int x = p.x, y = p.y;
        switch (m_.alternates[i].reachability) {
            case 0:  // elevation unknown: a cup
                drawThickLine(dc_, x - h, y - h, x - h, y + h - 1);
                drawThickLine(dc_, x + h - 1, y - h, x + h - 1, y + h - 1);
                drawThickLine(dc_, x - h, y + h - 1, x + h - 1, y + h - 1);
                break;
            case 1:  // reachable: a plus
                drawThickLine(dc_, x, y - h, x, y + h - 1);
                drawThickLine(dc_, x - h, y, x + h - 1, y);
                break;
            case 2:  // not reachable: a dash
                drawThickLine(dc_, x - h, y, x + h - 1, y);
                break;
            default: break;
        }
    }
}

}  // namespace

// Rotates a five-corner outline and three strokes by angle. It traces the outline into spans and
// clears those spans, then draws the strokes over the cleared spans. The strokes are a vertical
// stroke, a wide horizontal one and a short one below it.
void drawOwnGlider(DrawContext& dc, int X, int Y, int angle) {
    int px[5] = {0, -13, -7, 7, 13}, py[5] = {-5, -2, 9, 9, -2};
    int lx[6] = {0, 0, -11, 11, -5, 5}, ly[6] = {-3, 7, 0, 0, 7, 7};
    for (int i = 0; i < 5; ++i) turnClockwise(px[i], py[i], angle);
    for (int i = 0; i < 6; ++i) turnClockwise(lx[i], ly[i], angle);
    SpanTable spans;
    for (int i = 0; i < 5; ++i) traceOutline(spans, X + px[i], Y + py[i], X + px[(i + 1) % 5], Y + py[(i + 1) % 5]);
    clearSpans(dc, spans);
    for (int i = 0; i < 6; i += 2) drawLine(dc, X + lx[i], Y + ly[i], X + lx[i + 1], Y + ly[i + 1]);
}

// Clears the arrow's corner block, then draws a shaft from (0, 11) to the tip (0, -11) and fills
// the triangle tip–centre–(7, 0), giving a half head on the right. North-up, the arrow always
// points straight up.
void drawNorthArrow(DrawContext& dc, int heading, bool northUp) {
    rectClear(dc, kNorthArrowX - 12, kNorthArrowY - 12, GRAPH_WIDTH - 1, GRAPH_HEIGHT - 1);
    int x[3] = {0, 0, 7}, y[3] = {-11, 11, 0};
    // Nose-up, north lies heading degrees to the left of straight up.
    if (!northUp)
        for (int i = 0; i < 3; ++i) turnClockwise(x[i], y[i], -heading);
    drawLine(dc, kNorthArrowX + x[1], kNorthArrowY + y[1], kNorthArrowX + x[0], kNorthArrowY + y[0]);
    fillTriangle(dc, kNorthArrowX, kNorthArrowY, kNorthArrowX + x[0], kNorthArrowY + y[0], kNorthArrowX + x[2],
                 kNorthArrowY + y[2]);
}

// Draws in a fixed order, each layer over the earlier ones: clear, airspaces, test marker, task,
// areas, alternates, own glider, north arrow.
void drawMovingMap(DrawContext& dc, const NAVmapPositionInfo& m, const uint8_t* airspaces, uint32_t airspaceLength,
                   bool (*areaArcs)(int, MapAreaArcs*), bool (*stop)()) {
    MapPainter map(dc, m);
    clearPlane(dc);
    map.airspaces(airspaces, airspaceLength, stop);
    // A page change during the airspace pass leaves the map half drawn and skips the rest.
    if (stop && stop()) return;
    if (m.testFlag) {
        const ScreenPoint e = map.project(m.expected);
        // A 3 x 3 block at the expected position, drawn only in test mode.
        for (int k = -1; k <= 1; ++k) drawLine(dc, e.x - 1, e.y + k, e.x + 1, e.y + k);
    }
    map.task();
    map.areas(areaArcs);
    map.alternates();
    const ScreenPoint me = map.project(m.present);
    if (onScreen(me.x, me.y)) {
        // North-up, the heading is rounded to the nearest 45 degrees: 67 gives 89 / 45 = 1, so 45;
        // 22 gives 0; 350 gives 360. Nose-up, the glider always points up.
        const int angle = m.northUp ? ((m.heading + 22) / kGliderStep) * kGliderStep : 0;
        drawOwnGlider(dc, me.x, me.y, angle);
    }
    drawNorthArrow(dc, m.heading, m.northUp);
}
