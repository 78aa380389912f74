// The area task's targets on the map: the areas the map lists, the inside
// test the area notifier asks, the pilot's drags and snaps of a target, the
// target that follows the pilot's turn, and the area detail screen.
#include <cstring>

#include "core/beep.h"
#include "core/debuglog.h"
#include "core/navstruc.h"
#include "flight/aat.h"
#include "flight/aat_internal.h"
#include "flight/task.h"
#include "links/gps_position.h"
#include "links/gps_state.h"
#include "navdata/pointdb.h"

using namespace aatglue;

namespace {

// aat_areaDetail blanks this many cells and then writes a null one past them, so its caller's
// buffer must hold 129 bytes.
constexpr int kOverlayChars = 128;

// Only the low 16 bits name the point, so bits kept above them do not make an area count as used.
bool areaUsed(const AatArea& a) { return (a.pointId & kAatPointMask) != 0; }

// Each axis is converted against the reference separately, which gives the same map units that
// aatMapArea builds the areas in, so the result can go to aatFastInside.
MapPoint16 mapPoint(FlatXY p, FlatXY reference) {
    return MapPoint16{toMapUnits(p.x, reference.x), toMapUnits(p.y, reference.y)};
}

// The target point of area n as the task holds it, or none.
PointID targetOf(int n) {
    const TaskModel& task = task_model();
    return task.info[n].defined ? task.points[n] : PointID_NO_POINT;
}

// Used by the drag and the snap; the relocation below sets the point itself and calls only
// advanceChange.
void moveTarget(PointID id, LatLon to) {
    SetPointLatLon(id, to.lat, to.lon);
    task_pointsMoved();
    advanceChange();
}

}  // namespace

std::vector<MapArea> aat_mapAreas(FlatXY reference) {
    std::vector<MapArea> out;
    // Outside rules value 1 the map gets no areas at all. Otherwise the list follows area number,
    // and each entry carries its number so aat_insideArea can find it again.
    if (competitionRules.value != 1) return out;
    for (int n = 1; n <= AAT_MaxAreas; ++n) {
        const AatArea& a = g.table.area(n);
        if (areaUsed(a)) out.push_back(aatMapArea(a, reference, uint8_t(n)));
    }
    return out;
}

// False for a number out of range, an unused area, an area whose reference point is gone, or an
// area the map does not list.
bool aat_insideArea(int n, const NAVmapPositionInfo& map, LatLon position) {
    if (n < 1 || n > AAT_MaxAreas) return false;
    const AatArea& a = g.table.area(n);
    const auto reference = referenceOf(a);
    if (!areaUsed(a) || !reference) return false;
    // Only the first map entry with this number decides. A failed fast test returns false without
    // looking at any later entry.
    for (int i = 0; i < map.areaCount; ++i) {
        if (map.areas[i].number != n) continue;
        // The quick test on map units spares the sphere most fixes; it is
        // lenient so that the exact test has the last word at the boundary.
        if (!aatFastInside(map.areas[i], map.present, true)) return false;
        return aatExactInside(a, *reference, position);
    }
    return false;
}

bool aat_relocateTarget(int slot) {
    if (slot < 1 || slot > AAT_MaxAreas) return false;
    const AatArea& a = g.table.area(slot);
    const auto reference = referenceOf(a);
    const PointID target = targetOf(slot);
    if (!areaUsed(a) || !reference || target == PointID_NO_POINT) return false;
    // The pilot's present fix must lie in the exact area, or the target stays put and the call
    // reports false.
    const LatLon here = flatToLatLon(gpsBestPosition().current);
    if (!aatExactInside(a, *reference, here)) return false;
    SetPointLatLon(target, here.lat, here.lon);
    advanceChange();
    return true;
}

void aat_dragTarget(int32_t dx, int32_t dy, FlatXY reference) {
    // areaOfSelection returns 0 when no used area sits at the selected place.
    const int n = areaOfSelection();
    if (n == 0) {
        XXXprintf("& Didn't find TP that matches drag-selection choice\n");
        return;
    }
    const PointID target = targetOf(n);
    // An area already achieved keeps its target where it was flown, and an area without a defined
    // task point has nothing to drag. Both refuse the drag with an error beep.
    if (task_model().info[n].IsAchieved() || target == PointID_NO_POINT) {
        beep(ERROR_BEEP);
        return;
    }
    const LatLon moved =
        aatDraggedTarget(LatLon{pointLatitude(target), pointLongitude(target)}, dx, dy, homeLatitude());
    const MapArea area = aatMapArea(g.table.area(n), reference, uint8_t(n));
    // The dragged position is checked only with the lenient map-unit test against the area's
    // shape. A drag that leaves the area beeps and moves nothing.
    if (!aatFastInside(area, mapPoint(latLonToFlat(moved), reference), true)) {
        beep(ERROR_BEEP);
        return;
    }
    moveTarget(target, moved);
}

bool aat_snapNextTarget(bool showSummary, bool beepOnFailure, FlatXY reference) {
    XXXprintf("; Try to snap next AAT point to a 'better' location...\n");
    const TaskModel& task = task_model();
    const uint8_t next = task.nextPoint();
    const int previous = next == kNoNextPoint ? -1 : task.previousDefined(next);
    bool moved = false;
    // Snapping needs a next area that is neither the start nor the landing slot, an earlier
    // defined point, and a leg of nonzero length from that point.
    if (next != kNoNextPoint && next != kStartSlot && next != kLandingSlot && previous >= 0 &&
        (task.info[next].x != task.info[previous].x || task.info[next].y != task.info[previous].y)) {
        const FlatXY from{task.info[previous].x, task.info[previous].y};
        const FlatXY present = gpsBestPosition().current;
        // The next slot indexes the area table, which holds only slots 1..AAT_MaxAreas.
        NAV_ASSERT_TEXT(next >= 1 && next <= AAT_MaxAreas,
                        "NAVmapPositionInfo.nextPointIdx>=1 && NAVmapPositionInfo.nextPointIdx<=AAT_MaxAreas");
        const AatArea& a = g.table.area(next);
        const AatSnap snap = aatSnapTarget(from, present, FlatXY{a.flatX, a.flatY}, a.maxRadius, next);
        // This early return skips the failure beep, even when beepOnFailure is set.
        if (snap.result == AatSnapResult::TooClose) return false;  // not far enough along the leg yet
        if (snap.result == AatSnapResult::Moved) {
            const MapArea area = aatMapArea(a, reference, uint8_t(next));
            // The snapped target must still pass the fast inside test. Otherwise it is only logged
            // and counts as a failed snap.
            if (aatFastInside(area, mapPoint(snap.target, reference), true)) {
                moveTarget(targetOf(next), flatToLatLon(snap.target));
                if (showSummary) g.summaryRequested = true;
                moved = true;
            } else {
                XXXprintf("; Ooops - New TP is outside the AAT area\n");
            }
        }
    }
    // Any other outcome that leaves the target where it was also beeps, including no next point, a
    // rejected leg and a snap that did not move.
    if (!moved && beepOnFailure) beep(ERROR_BEEP);
    return moved;
}

void aat_areaDetail(char* out) {
    // The whole overlay is blanked first, so text shorter than 128 cells leaves spaces, and
    // out[128] ends the string.
    std::memset(out, ' ', kOverlayChars);
    out[kOverlayChars] = 0;
    const int n = areaOfSelection();
    // No selection, or a selected area without a defined target, shows the fixed message in the
    // first cells.
    const PointID target = n ? targetOf(n) : PointID_NO_POINT;
    if (target == PointID_NO_POINT) {
        static const char kNone[] = "No area selected";
        std::memcpy(out, kNone, sizeof kNone - 1);
        return;
    }
    char description[81];
    pointDescription(target, description);
    const size_t length = std::strlen(description);
    // At most 80 characters of the description are copied, and its null is not, so the rest of the
    // overlay stays blank.
    std::memcpy(out, description, length < 80 ? length : 80);
}
