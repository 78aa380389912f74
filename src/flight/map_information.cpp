/*
 * Builds the moving map's position record from GPS, task, area, alternate and option values.
 * gatherInputs collects everything into a MapInputs value; mapInfo_step rebuilds the record only
 * when that value differs from the last one, and rebuilds sector arcs only when the areas changed.
 * The scroll and ENTER handlers move or reset the pilot's scroll and north-up choice, or in area
 * mode move area targets instead. All state lives in s, which mapInfo_reset clears.
 */
#include "flight/map_information.h"

#include "core/debuglog.h"
#include "core/navstruc.h"
#include "core/service_codes.h"
#include "flight/aat.h"
#include "flight/alternates.h"
#include "flight/arc_builder.h"
#include "flight/flight_values.h"
#include "flight/task.h"
#include "flight/wind.h"
#include "links/gps_position.h"
#include "links/gps_state.h"
#include "navdata/pointdb.h"

namespace {

constexpr int kAreaMode = 1;

struct MapState {
    NAVmapPositionInfo record;
    MapInputs lastInputs;
    bool built = false;
    bool northUpChosen = false;  // nose up until the pilot turns it
    // An accumulated scroll offset in map units, rotated into map axes when applied.
    MapPoint16 scroll{0, 0};
    // Indexed like the record's areas, so area i's arcs are at s.arcs[i].
    std::array<MapAreaArcs, kMaxMapAreas> arcs{};  // beside the record's areas
};
MapState s;

constexpr double kPi = 3.14159265358979323846;
constexpr int kCompassToMathDeg = 90;  // a compass radial r lies at 90 - r degrees from east

FlatXY mapReference() {
    LatLon ref{0, 0};
    if (SiteInfo::siteValid()) SiteInfo::referenceLatLon(&ref.lat, &ref.lon);
    // Without a valid site the reference is the origin.
    return SiteInfo::siteValid() ? latLonToFlat(ref) : FlatXY{0, 0};
}

// One boundary arc of a sector, clockwise from the first radial's ray end
// to the second's.
int arcConics(const MapArea& a, int16_t radius, MapPoint16 first, MapPoint16 end, MapAreaArcs::Conic* out) {
    // A non-positive radius yields no conics, so the count stays 0.
    if (radius <= 0) return 0;
    // Compass radials run clockwise from north and math angles counter-clockwise from east: radial
    // 0 gives 90 degrees, radial 90 gives 0.
    const double from = (kCompassToMathDeg - a.radial1) * kPi / 180.0;
    const double to = (kCompassToMathDeg - a.radial2) * kPi / 180.0;
    const ArcConics c = buildArcConics(from, to, radius, false, MapPoint16{a.x, a.y}, first, end);
    for (int k = 0; k < c.conicCnt; ++k) {
        // Drawn from start to end with the tangents meeting at the control point.
        const MapPoint16 p[3] = {c.conics[k].start, c.conics[k].end, c.conics[k].control};
        for (int j = 0; j < 3; ++j) {
            out[k].x[j] = p[j].x;
            out[k].y[j] = p[j].y;
        }
    }
    return c.conicCnt;
}

void buildAreaArcs(const NAVmapPositionInfo& m) {
    for (int i = 0; i < m.areaCount; ++i) {
        const MapArea& a = m.areas[i];
        MapAreaArcs& arcs = s.arcs[size_t(i)];
        // Cleared first, so non-sector areas report zero outer and inner conics.
        arcs = MapAreaArcs{};
        if (a.type != AatSector) continue;
        arcs.outerCount = arcConics(a, a.maxRadius, a.rayMax1, a.rayMax2, arcs.outer);
        arcs.innerCount = arcConics(a, a.minRadius, a.rayMin1, a.rayMin2, arcs.inner);
    }
}

MapInputs gatherInputs() {
    MapInputs in;
    in.reference = mapReference();
    const BestPosition& pos = gpsBestPosition();
    in.present = pos.current;
    in.expected = pos.expected;
    in.scroll = s.scroll;
    const GPSPublished& gps = gpsPublished();
    // The heading flown: the GPS wind's estimate, else the ground track.
    const int32_t estimated = gpsWind_estimatedTrueHeading();
    // Adding 50 before dividing by 100 rounds: 35960 gives 360, which folds to 0. Without any
    // heading the value is -1.
    if (estimated != BIG_AMNT) in.headingDeg = ((estimated + 50) / 100) % 360;
    else in.headingDeg = gps.positionValid && gps.track != BIG_AMNT ? ((gps.track + 50) / 100) % 360 : -1;
    in.northUpChosen = s.northUpChosen;
    in.mapScale = map_scale.value;
    in.testFlag = combination.value == kServiceCodeTestFlight;
    in.showMOA = option_enable_MOA.value != 0;
    const TaskModel& task = task_model();
    for (int i = 0; i < MAX_TASK_POINTS; ++i) {
        const TaskPointInfo& p = task.info[i];
        in.slots[i] = MapInputs::TaskSlot{p.defined != 0, FlatXY{p.x, p.y}, p.legDistance, p.legBearing};
        in.slotPoints[i] = task.points[i];
    }
    in.targetSlot = task.targetSlot();
    // Zones are hidden in club mode or while the task is suspended.
    in.zonesShown = clubModeEnabled_option.value == 0 && task.state != C_SUSPENDED;
    in.areaRules = competitionRules.value == 1;
    in.startType = datalog_startNotifyType.value;
    in.startSize = valueOr0(datalog_startNotifySize);
    in.tpType = datalog_TPnotifyType.value;
    in.tpSize = valueOr0(datalog_TPnotifySize);
    in.finishType = datalog_finishNotifyType.value;
    in.finishSize = valueOr0(datalog_finishNotifySize);
    // Area 0 unless the map is in area mode under rules value 1.
    in.selectedArea = (map_ModeSelect.value == kAreaMode && in.areaRules) ? uint8_t(aat_AreaSelect.value) : 0;
    if (in.areaRules) in.areas = aat_mapAreas(in.reference);
    if (option_enable_moving_map_alternates.value != 0) {
        for (int k = 0; k < alternates_mapCount(); ++k) {
            const MapAlternateSlot& a = alternates_mapSlot(k);
            // Alternate positions are made relative to the map reference.
            in.alternates.push_back(MapAlternate{toMapUnits(a.x, in.reference.x), toMapUnits(a.y, in.reference.y),
                                                 a.reach});
        }
    }
    in.alternateSelect = map_AlternateSelect.value;
    return in;
}

}  // namespace

const NAVmapPositionInfo& mapPositionInfo() { return s.record; }

void mapInfo_reset() { s = MapState{}; }

bool mapInfo_areaArcs(int area, MapAreaArcs* out) {
    if (area < 0 || area >= s.record.areaCount || s.record.areas[size_t(area)].type != AatSector) return false;
    *out = s.arcs[size_t(area)];
    return true;
}

void mapInfo_step(int) {
    // Nothing is built while the site data is busy.
    if (SiteInfo::busy()) return;
    const MapInputs in = gatherInputs();
    // Identical inputs leave the record as it is. The old change counter is passed on, so the
    // rebuilt record can continue its count.
    if (s.built && in == s.lastInputs) return;
    // Must be computed before lastInputs is overwritten below.
    const bool areasChanged = !s.built || in.areas != s.lastInputs.areas;
    s.record = buildMapPositionInfo(in, s.record.changeCounter);
    if (areasChanged) buildAreaArcs(s.record);
    s.lastInputs = in;
    s.built = true;
}

void mapInfo_scroll(NAV_Variable*) {
    if (map_ModeSelect.value == kAreaMode) {
        // In area mode the knobs move the selected area's target instead.
        const int32_t dx = valueOr0(map_scrollOffset_X) + map_scrollOffset_X.delta;
        const int32_t dy = valueOr0(map_scrollOffset_Y) + map_scrollOffset_Y.delta;
        // A target is dragged only when the knobs actually moved.
        if (competitionRules.value == 1 && (dx != 0 || dy != 0)) aat_dragTarget(dx, dy, mapReference());
        setValue(&map_scrollOffset_X, 0);
        setValue(&map_scrollOffset_Y, 0);
        return;
    }
    int16_t x = int16_t(valueOr0(map_scrollOffset_X) + map_scrollOffset_X.delta) * kMapScrollStep;
    int16_t y = int16_t(valueOr0(map_scrollOffset_Y) + map_scrollOffset_Y.delta) * kMapScrollStep;
    const NAVmapPositionInfo& m = s.record;
    // Rotated by the record's rotation values, but only when the record is valid.
    if (m.valid) rotateByRationals(x, y, m.rotation[3], m.rotation[4]);
    // Adds to the accumulated scroll, which is 16-bit.
    s.scroll.x = int16_t(s.scroll.x + x);
    s.scroll.y = int16_t(s.scroll.y + y);
    setValue(&map_scrollOffset_X, 0);
    setValue(&map_scrollOffset_Y, 0);
}

void mapInfo_modeChanged(NAV_Variable* var) {
    // The delta is applied while the DbLock is held.
    DbLock lock;
    applyDelta(var);
}

void mapInfo_enter(NAV_Variable*) {
    if (map_ModeSelect.value == kAreaMode) {
        if (competitionRules.value == 1) aat_snapNextTarget(true, true, mapReference());
        return;
    }
    // Switching between nose-up and north-up also clears the scroll.
    s.northUpChosen = !s.northUpChosen;
    XXXprintf("; map to %s-up\n", s.northUpChosen ? "North" : "Nose");
    s.scroll = MapPoint16{0, 0};
}
