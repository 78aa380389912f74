/*
 * Builds the snapshot of map data that the display draws from a set of map inputs.
 * buildMapPositionInfo converts positions to 16-bit map units relative to a reference point and
 * picks the scale and the rotation for north up or heading up. It then compacts the task's slots
 * into points, derives start, finish and turnpoint observation zones as line, FAI sector or
 * cylinder geometry, and copies areas and alternates up to their limits. The helpers in the
 * anonymous namespace do the unit and angle arithmetic and saturate every coordinate to 16 bits.
 * lineGeometry, behindTheLine and lineCrossingSide give a start or finish line's ends and tell
 * which side of it a position lies on.
 */
#include "navdata/map_info.h"

#include <cmath>

#include "core/debuglog.h"
#include "core/navstruc.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int32_t kScaleWidthPixels = 240;
// Map units across the display width for scales 1 to 5.
constexpr int32_t kScaleUnits[] = {144, 240, 600, 1200, 2400, 4800};
constexpr int32_t kOtherScaleUnits = 144;
// An FAI sector's drawn radius from the notifier size: size / 4096 / sqrt 2.
constexpr double kSectorRadiusNumerator = 24.4140625;
constexpr double kSectorRadiusDenominator = 141421.3562;
constexpr int kSectorHalfAngle = 45;

// Saturates instead of wrapping, so a far-off point is pinned to the edge of the 16-bit plane.
int16_t clamp16(int64_t v) {
    if (v > INT16_MAX) return INT16_MAX;
    if (v < INT16_MIN) return INT16_MIN;
    return int16_t(v);
}

// Rounds half up for non-negative sizes, then saturates.
int16_t sizeInMapUnits(int32_t cm) { return clamp16((int64_t(cm) + kCmPerMapUnit / 2) / kCmPerMapUnit); }

// Rounds centidegrees to the nearest degree and folds 360 to 0: 35960 gives 360 % 360 = 0.
int wholeDegrees(int32_t centiDegrees) { return ((centiDegrees + 50) / 100) % 360; }

// C++ % keeps the dividend's sign, hence the correction: -45 becomes 315.
int normalDegrees(int d) {
    d %= 360;
    return d < 0 ? d + 360 : d;
}

// The point at a distance (map units) along a compass direction (whole degrees).
MapPoint16 along(MapPoint16 from, int16_t distance, int degrees) {
    // x moves with sinDegrees and y with cosDegrees, so 0 degrees steps along +y and 90 along +x.
    return MapPoint16{clamp16(int64_t(from.x) + mulRational(distance, sinDegrees(degrees))),
                      clamp16(int64_t(from.y) + mulRational(distance, cosDegrees(degrees)))};
}

// size holds half the line's length, so the line spans sizeCm in all. Subtracting the half vector
// from the point gives lineGeometry a base whose sum with d is the point itself, so the line's
// middle lies on the point, at right angles to the leg.
MapZone lineZone(MapPoint16 at, int32_t sizeCm, int legDegrees) {
    MapZone z;
    z.type = MapZoneType::Line;
    z.size = sizeInMapUnits(sizeCm / 2);
    z.direction = int16_t(legDegrees);
    // The half vector along the leg ends on the point: the line crosses the leg there.
    const MapPoint16 d{clamp16(mulRational(z.size, sinDegrees(legDegrees))),
                       clamp16(mulRational(z.size, cosDegrees(legDegrees)))};
    const MapLine line = lineGeometry(MapPoint16{clamp16(at.x - d.x), clamp16(at.y - d.y)}, d);
    z.end1 = line.left;
    z.end2 = line.right;
    return z;
}

MapZone sectorZone(MapPoint16 at, int32_t sizeCm, int axisDegrees) {
    MapZone z;
    z.type = MapZoneType::FaiSector;
    // Example: 500000 cm gives 500000 × 24.4140625 / 141421.3562 ≈ 86.3, stored as 86.
    z.size = clamp16(int64_t(sizeCm * kSectorRadiusNumerator / kSectorRadiusDenominator));
    z.direction = int16_t(normalDegrees(axisDegrees));
    // The two edges lie 45 degrees either side of the axis, so the sector spans 90 degrees.
    z.end1 = along(at, z.size, normalDegrees(axisDegrees - kSectorHalfAngle));
    z.end2 = along(at, z.size, normalDegrees(axisDegrees + kSectorHalfAngle));
    return z;
}

// A cylinder gets no direction or ends; only its size is set.
MapZone cylinderZone(int32_t sizeCm) {
    MapZone z;
    z.type = MapZoneType::Cylinder;
    z.size = sizeInMapUnits(sizeCm);
    return z;
}

}  // namespace

MapXY_T toMapUnits(int32_t v, int32_t ref) {
    // Takes the offset from the reference, adds half of kCmPerMapUnit before the right shift by
    // kMapUnitShift, then saturates to 16 bits.
    return clamp16((int64_t(v) - ref + kCmPerMapUnit / 2) >> kMapUnitShift);
}

int32_t mapScaleUnits(int32_t mapScale) {
    // The range test never chooses index 0; scale 0 falls through to kOtherScaleUnits.
    if (mapScale >= 1 && mapScale <= 5) return kScaleUnits[mapScale];
    return kOtherScaleUnits;
}

// The middle is c + d, and the ends are the middle plus and minus d turned a quarter turn.
// Example: c = (0,0) and d = (10,0) give a middle of (10,0), left (10,10) and right (10,-10).
MapLine lineGeometry(MapPoint16 c, MapPoint16 d) {
    const int32_t mx = int32_t(c.x) + d.x, my = int32_t(c.y) + d.y;
    return MapLine{MapPoint16{clamp16(int64_t(mx) - d.y), clamp16(int64_t(my) + d.x)},
                   MapPoint16{clamp16(int64_t(mx) + d.y), clamp16(int64_t(my) - d.x)}};
}

// pos must be clockwise of the ray from c to left and counterclockwise of the ray from c to right.
bool behindTheLine(MapPoint16 c, const MapLine& line, MapPoint16 pos) {
    return turnDirection(c, line.left, pos) == Clockwise && turnDirection(c, line.right, pos) == CounterClockwise;
}

// Tells which side of the directed line from left to right pos lies on: 0 clockwise, 1 on the
// line, 2 counterclockwise. Any other turn value asserts and answers 1.
int lineCrossingSide(const MapLine& line, MapPoint16 pos) {
    XXXprintf("; GPS Start/Finish line left<%d,%d>, right<%d,%d>, pos<%d,%d>\n", line.left.x, line.left.y,
              line.right.x, line.right.y, pos.x, pos.y);
    const TurnDirection turn = turnDirection(line.left, line.right, pos);
    XXXprintf("; GPS Start/Finish LINE Notifier: Inside radius, turn = %s\n", turnDirectionName(turn));
    switch (turn) {
    case Clockwise: return 0;
    case Straight: return 1;
    case CounterClockwise: return 2;
    }
    NAV_ASSERT_TEXT(false, "0");
    return 1;
}

NAVmapPositionInfo buildMapPositionInfo(const MapInputs& in, uint8_t previousChangeCounter) {
    NAVmapPositionInfo m;
    // Orientation.
    m.scale = int16_t(mapScaleUnits(in.mapScale));
    // k turns map units into pixels: at scale 2 (600 units), k = 240 / 600 = 0.4.
    const double k = double(kScaleWidthPixels) / m.scale;
    m.present = MapPoint16{toMapUnits(in.present.x, in.reference.x), toMapUnits(in.present.y, in.reference.y)};
    m.centre = MapPoint16{clamp16(int32_t(m.present.x) + in.scroll.x), clamp16(int32_t(m.present.y) + in.scroll.y)};
    m.heading = in.headingDeg >= 0 ? in.headingDeg : 0;
    // A negative heading means no heading is known; the map then stays north up with heading 0.
    m.northUp = (in.northUpChosen || in.headingDeg < 0) ? 1 : 0;
    // Heading up rotates by minus the heading; north up leaves theta at 0, so the five entries
    // become k, 0, k, 1, 0.
    const double theta = m.northUp ? 0.0 : -m.heading * kPi / 180.0;
    const double values[5] = {k * std::cos(theta), k * std::sin(theta), k, std::cos(theta), -std::sin(theta)};
    for (int i = 0; i < 5; ++i) m.rotation[i] = makeRational(values[i], kRotationDenominator);
    m.testFlag = in.testFlag ? 1 : 0;
    m.expected = MapPoint16{toMapUnits(in.expected.x, in.reference.x), toMapUnits(in.expected.y, in.reference.y)};
    m.showMOA = in.showMOA ? 1 : 0;

    // Task points: no empty slots, no repeats, no zero-length legs after the first.
    int previousSlot = -1;
    // Slots are compacted into points in slot order, and a skipped slot takes no index. A repeat
    // is compared only with the last kept slot, so two equal points with another point between
    // them both stay.
    for (int slot = 0; slot < kMaxMapTaskPoints; ++slot) {
        const MapInputs::TaskSlot& s = in.slots[slot];
        if (!s.defined) continue;
        if (previousSlot >= 0 && in.slotPoints[slot] == in.slotPoints[previousSlot]) continue;
        if (m.pointCount > 0 && s.legDistance == 0) continue;
        MapTaskPoint& p = m.points[m.pointCount];
        p.x = toMapUnits(s.position.x, in.reference.x);
        p.y = toMapUnits(s.position.y, in.reference.y);
        // The first kept point has no incoming leg, and BIG_AMNT marks a bearing that isn't known;
        // both give -1.
        p.legBearing = int16_t(m.pointCount == 0 || s.legBearing == BIG_AMNT ? -1 : wholeDegrees(s.legBearing));
        // If the target slot is skipped, nextPointIndex keeps its default.
        if (slot == in.targetSlot) m.nextPointIndex = m.pointCount;
        ++m.pointCount;
        previousSlot = slot;
    }

    // Observation zones.
    if (in.zonesShown && m.pointCount > 0) {
        const int last = m.pointCount - 1;
        auto pointAt = [&](int e) { return MapPoint16{m.points[e].x, m.points[e].y}; };
        // The bearing kept with a point is used as the bearing of the leg ending there: point 1
        // gives the first leg and the last point gives the final leg.
        int firstLeg = m.pointCount >= 2 ? m.points[1].legBearing : -1;
        int lastLeg = m.pointCount >= 2 ? m.points[last].legBearing : -1;
        // Under area rules the legs that count run from the start to the first area and from the
        // last area to the finish, so their bearings replace the task's.
        if (in.areaRules && m.pointCount > 2 && !in.areas.empty()) {
            const MapArea& first = in.areas.front();
            const MapArea& final = in.areas.back();
            const int32_t b1 = bearingBetween(m.points[0].y, m.points[0].x, first.y, first.x);
            const int32_t b2 = bearingBetween(final.y, final.x, m.points[last].y, m.points[last].x);
            firstLeg = b1 == BIG_AMNT ? -1 : wholeDegrees(b1);
            lastLeg = b2 == BIG_AMNT ? -1 : wholeDegrees(b2);
        }
        // Lines need a known leg and sectors a known axis, and both need at least two points;
        // otherwise the zone stays default. Cylinders need only their size.
        auto zoneAt = [&](int e, int32_t type, int32_t size, int legDegrees, int sectorAxis) -> MapZone {
            switch (MapZoneType(type)) {
            case MapZoneType::Cylinder: return cylinderZone(size);
            case MapZoneType::Line:
                if (m.pointCount >= 2 && legDegrees >= 0) return lineZone(pointAt(e), size, legDegrees);
                return MapZone{};
            case MapZoneType::FaiSector:
                if (m.pointCount >= 2 && sectorAxis >= 0) return sectorZone(pointAt(e), size, sectorAxis);
                return MapZone{};
            default: return MapZone{};
            }
        };
        // The start sector opens backwards, opposite the first leg, so a leg of 30 gives an axis
        // of 210; the finish sector opens along the final leg.
        m.startZone = zoneAt(0, in.startType, in.startSize, firstLeg, firstLeg >= 0 ? firstLeg + 180 : -1);
        if (last > 0) m.finishZone = zoneAt(last, in.finishType, in.finishSize, lastLeg, lastLeg);
        if (!in.areaRules) {
            for (int e = 1; e < last; ++e) {
                if (in.tpType == int32_t(MapZoneType::Line)) continue;  // turnpoints have no lines
                const int a = m.points[e].legBearing, b = m.points[e + 1].legBearing;
                int axis = -1;
                // Example: in on 0 and out on 90 gives (0 + 90) / 2 = 45, minus 180 because 0 <
                // 90, plus 90, which is -45 and normalizes to 315. In on 90 and out on 0 gives 45
                // + 90 = 135.
                if (a >= 0 && b >= 0) {
                    axis = (a + b) / 2;
                    if (a < b) axis -= 180;
                    axis = normalDegrees(axis + 90);
                }
                m.turnpointZones[e] = zoneAt(e, in.tpType, in.tpSize, -1, axis);
            }
        }
    }

    // Areas and alternates as their owners give them.
    m.selectedArea = in.selectedArea;
    // Only the first kMaxMapAreas areas are kept, while the zone bearings above used the whole
    // list.
    for (const MapArea& a : in.areas) {
        if (m.areaCount >= kMaxMapAreas) break;
        m.areas[m.areaCount++] = a;
    }
    for (const MapAlternate& a : in.alternates) {
        if (m.alternateCount >= kMaxMapAlternates) break;
        m.alternates[m.alternateCount++] = a;
    }
    // alternateSelect counts from 1: 0 or less selects nothing and leaves index 0, while 3 gives
    // index 2.
    m.alternateSelected = in.alternateSelect > 0 ? 1 : 0;
    m.alternateIndex = uint8_t(in.alternateSelect > 0 ? in.alternateSelect - 1 : 0);

    m.valid = 1;
    // The counter wraps through uint8_t, so 255 becomes 0.
    m.changeCounter = uint8_t(previousChangeCounter + 1);
    return m;
}
