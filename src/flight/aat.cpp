// The assigned area task in the instrument: the area table behind the AAT
// page's editing variables, the rules switch, the per-cycle step and the
// rebuild that writes each area's target point into the point database and
// the task's turnpoint slots.
#include "flight/aat.h"

#include <array>
#include <cstring>
#include <optional>

#include "core/debuglog.h"
#include "core/navstruc.h"
#include "core/questions.h"
#include "display/pages.h"
#include "flight/aat_internal.h"
#include "flight/aat_summary.h"
#include "flight/aat_targets.h"
#include "flight/flight_values.h"
#include "flight/task.h"
#include "navdata/point_variables.h"
#include "navdata/pointdb.h"

namespace aatglue {

AatState g;

std::array<bool, AAT_MaxAreas + 1> achievedSlots() {
    std::array<bool, AAT_MaxAreas + 1> achieved{};
    const TaskModel& task = task_model();
    for (int n = 1; n <= AAT_MaxAreas; ++n) achieved[size_t(n)] = task.info[n].IsAchieved();
    return achieved;
}

int areaOfSelection() {
    const int32_t wanted = aat_AreaSelect.value;
    for (int n = 1; n <= AAT_MaxAreas; ++n) {
        const AatArea& a = g.table.area(n);
        if ((a.pointId & kAatPointMask) && (a.ordinal & kAatOrdinalMask) + 1 == wanted) return n;
    }
    return 0;
}

std::optional<LatLon> referenceOf(const AatArea& a) {
    const PointID id = PointID(a.pointId & kAatPointMask);
    if (id == PointID_NO_POINT || ResolvePointID(id) == PointID_NO_POINT) return std::nullopt;
    return LatLon{pointLatitude(id), pointLongitude(id)};
}

void advanceChange() { g.changeCount = uint8_t(g.changeCount + 1); }

}  // namespace aatglue

using namespace aatglue;

namespace {

constexpr int32_t kStandardRules = 0;
constexpr int32_t kAreaRules = 1;
constexpr int kFirstTurnpointSlot = 1;
constexpr int kLastTurnpointSlot = 10;
constexpr int kSiteReloaded = 1;  // bit of the point database's change status
constexpr int kDatabaseBusy = 4;
constexpr int32_t kDefaultMaxRadius = 50000;  // cm, the factory value of aats_Max_Radius

NAV_Variable* const kGeometryVariables[] = {&aats_AreaType, &aats_Radial_1, &aats_Radial_2, &aats_Min_Radius,
                                            &aats_Max_Radius};

AatEdit editingValues() {
    AatEdit e;
    e.point = aats_Point.value;
    e.type = aats_AreaType.value;
    e.radial1 = aats_Radial_1.value;
    e.radial2 = aats_Radial_2.value;
    e.minRadius = aats_Min_Radius.value;
    e.maxRadius = aats_Max_Radius.value;
    return e;
}

// The AAT page shows the radials and the minimum radius only for sectors.
void showSectorFields(bool sector) {
    Field* fields = pageFields(AAT_setup_page);
    for (int i = 0; i < pageFieldCount(AAT_setup_page); ++i) {
        const NAV_Variable* v = fields[i].variable;
        if (v != &aats_Radial_1 && v != &aats_Radial_2 && v != &aats_Min_Radius) continue;
        if (fieldLines(fields[i]) != (sector ? 1 : 0)) setFieldLines(fields[i], sector ? 1 : 0);
    }
}

void loadArea(int n) {
    const AatEdit e = g.table.load(n);
    // A point field's "no point" is 0; the shape fields show no value.
    setValue(&aats_Point, e.empty ? 0 : e.point);
    setValue(&aats_AreaType, e.type);
    setValue(&aats_Radial_1, e.radial1);
    setValue(&aats_Radial_2, e.radial2);
    setValue(&aats_Min_Radius, e.minRadius);
    setValue(&aats_Max_Radius, e.maxRadius);
    showSectorFields(!e.empty && e.type == AatSector);
}

void storeEdits(int n) {
    g.table.store(n, editingValues());
    task_touchSlot(n);
    g.editPending = false;
    g.rebuildNeeded = true;
    advanceChange();
}

int editedArea() {
    const int32_t n = aats_AreaNo.value;
    return n >= 1 && n <= AAT_MaxAreas ? int(n) : 1;
}

// The target point of area n: the pilot's RAM copy when the site has one of
// that name, else a new RAM point.
PointID targetPoint(const std::string& name) {
    PointID id = FindOrCreatePoint(name.c_str(), true);
    if (id != PointID_NO_POINT && !isRAMpoint(id)) id = SiteInfo::GetModifiablePoint(id);
    if (id == PointID_NO_POINT) XXXprintf("& no room for the area target point %s\n", name.c_str());
    return id;
}

void rebuildTargets() {
    const auto achieved = achievedSlots();
    std::array<std::optional<AatReferencePoint>, AAT_MaxAreas + 1> references{};
    for (int n = 1; n <= AAT_MaxAreas; ++n) {
        const AatArea& a = g.table.area(n);
        const auto where = referenceOf(a);
        if (!where) continue;
        AatReferencePoint r;
        r.position = *where;
        r.flat = latLonToFlat(*where);
        char name[kShortNameBufferSize];
        pointShortName(PointID(a.pointId & kAatPointMask), name);
        r.name = name;
        references[size_t(n)] = r;
    }
    const auto plan = aatPlanTargets(g.table, achieved, references, homeLatitude());
    std::array<PointID, MAX_TASK_POINTS> slots = task_model().points;
    for (int n = 1; n <= AAT_MaxAreas; ++n) {
        const AatSlotPlan& s = plan[size_t(n)];
        if (!s.used) {
            slots[n] = PointID_NO_POINT;
            continue;
        }
        if (achieved[size_t(n)]) continue;
        const PointID id = targetPoint(s.pointName);
        slots[n] = id;
        if (id == PointID_NO_POINT || !s.place) continue;
        SetPointLatLon(id, s.target.lat, s.target.lon);
        SetPointDescription(id, s.description, kAatDescriptionSize);
    }
    for (int i = AAT_MaxAreas + 1; i <= kLastTurnpointSlot; ++i) slots[i] = PointID_NO_POINT;
    g.rebuildNeeded = false;
    advanceChange();
    task_setAreaTargets(slots);
    g.selectionSeen = false;
}

// The offer of the area task: the AAT page, the map's area mode, and the
// turnpoint slots that only the areas fill; or back to a standard task.
void applyRulesView(bool areas) {
    setPageHidden(AAT_setup_page, !areas);
    {
        DbLock lock;
        map_ModeSelect.maxval = areas ? 1 : 0;
        for (int i = kFirstTurnpointSlot; i <= kLastTurnpointSlot; ++i) {
            if (areas) taskPoints[i].flags &= uint8_t(~VF_ADJ);
            else taskPoints[i].flags |= VF_ADJ;
        }
    }
    if (!areas && map_ModeSelect.value != 0) setValue(&map_ModeSelect, 0);
    // The course page's first right-hand cell shows "**AAT**" in place of
    // slot 8, which the area task leaves empty.
    Field* fields = pageFields(course_page);
    for (int i = 0; i < pageFieldCount(course_page); ++i) {
        Field& f = fields[i];
        const bool marker = f.variable == nullptr && f.label && std::strcmp(f.label, "**AAT**") == 0;
        const int lines = marker ? (areas ? 1 : 0) : f.variable == &taskPoints[8] ? (areas ? 0 : 1) : -1;
        if (lines >= 0 && fieldLines(f) != lines) setFieldLines(f, lines);
        // The marker covers slot 8's cells: erasing them after it would wipe it.
        if (areas && f.variable == &taskPoints[8]) f.flags = uint8_t(f.flags & ~FF_REDRAW);
    }
    g.viewApplied = areas ? kAreaRules : kStandardRules;
}

// aat_AreaSelect ranges over the used areas not yet achieved.
void boundSelection() {
    const auto achieved = achievedSlots();
    uint8_t flags = 0;
    for (int n = 1; n <= AAT_MaxAreas; ++n) flags = uint8_t(flags | (achieved[size_t(n)] ? 1u << n : 0u));
    if (g.selectionSeen && flags == g.achievedSeen) return;
    g.selectionSeen = true;
    g.achievedSeen = flags;
    g.table.numberUsedAreas();
    const auto range = g.table.selectRange(achieved);
    if (!range) return;
    {
        DbLock lock;
        aat_AreaSelect.minval = range->first;
        aat_AreaSelect.maxval = range->last;
    }
    if (aat_AreaSelect.value < range->first || aat_AreaSelect.value > range->last)
        setValue(&aat_AreaSelect, range->first);
}

void showSummary() {
    const AatSummaryValues v{task_remaining_distance.value, true_mc_setting.value, alt_reserve.value,
                             est_finish_time.value, task_remaining_time.value};
    char text[kAatSummarySize + 1];
    aatSummaryText(v, text);
    showDynamicMessage(text);
}

}  // namespace

const AatTable& aat_table() { return g.table; }
uint8_t aat_changeCount() { return g.changeCount; }

void aat_reset() { g = AatState{}; }

void aat_requestRebuild() {
    if (competitionRules.value == kAreaRules) g.rebuildNeeded = true;
}

void aat_step(int) {
    const int status = PointChangeStatus(g.dbSeen);
    if (status != kDatabaseBusy && (status & kSiteReloaded)) {
        setValue(&aats_Point, 0);
        g.table.clearPoints();
        advanceChange();
        aat_requestRebuild();
    }
    const bool areas = competitionRules.value == kAreaRules;
    if (g.viewApplied != (areas ? kAreaRules : kStandardRules)) applyRulesView(areas);
    if (!areas) return;
    if (currentPage() != AAT_setup_page && (g.editPending || g.rebuildNeeded)) {
        if (g.editPending) storeEdits(editedArea());
        rebuildTargets();
    }
    boundSelection();
    if (g.summaryRequested) {
        g.summaryRequested = false;
        showSummary();
    }
}

void aat_competitionRulesChanged(NAV_Variable* var) {
    {
        DbLock lock;
        applyDelta(var);
    }
    const bool areas = var->value == kAreaRules;
    applyRulesView(areas);
    if (areas) {
        loadArea(editedArea());
        g.rebuildNeeded = true;
    }
    task_ResetOrStart(false);
}

void aat_areaNoChanged(NAV_Variable* var) {
    storeEdits(editedArea());
    {
        DbLock lock;
        applyDelta(var);
    }
    loadArea(editedArea());
}

void aat_pointChanged(NAV_Variable* var) {
    const int n = editedArea();
    const bool wasEmpty = (g.table.area(n).pointId & kAatPointMask) == 0;
    storeEdits(n);
    CommitPointVariable(var);
    AatArea& a = g.table.area(n);
    a.pointId = var->value == BIG_AMNT ? 0 : var->value & kAatPointMask;
    // A new area starts as the factory cylinder, not as the empty fields' no-value.
    if (wasEmpty && a.pointId != 0) {
        a.type = AatCylinder;
        a.radial1 = a.radial2 = 0;
        a.minRadius = 0;
        a.maxRadius = kDefaultMaxRadius;
    }
    loadArea(n);
    g.rebuildNeeded = true;
    advanceChange();
}

void aat_geometryChanged(NAV_Variable* var) {
    {
        DbLock lock;
        applyDelta(var);
    }
    g.editPending = true;
    if (var == &aats_AreaType) showSectorFields(var->value == AatSector && aats_Point.value != 0);
}
