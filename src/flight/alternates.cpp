// Alternates in the instrument: the sorted list follows the point database
// and the glider's position; the contingency slots and the map alternates
// are published into their variables.
#include "flight/alternates.h"

#include "core/beep.h"
#include "core/debuglog.h"
#include "core/navstruc.h"
#include "display/pages.h"
#include "flight/airdata.h"
#include "flight/flight_values.h"
#include "flight/polar.h"
#include "flight/task.h"
#include "links/gps_position.h"
#include "navdata/pointdb.h"

const MLPair contingencyArrivalRelativeHelp = {
    "Final glide surplus or deficit, for finish altitude of 150 Meters above ground at this point.",
    "Endanflug-\xBE" "berschuss oder Fehlh\xBAhe f\xBBr 150 Meter \xBB" "ber Grund an diesem Platz."};
const MLPair contingencyArrivalMslHelp = {
    "A final glide to this field will arrive at this altitude\n===============\nABOVE SEA LEVEL\n===============",
    "Ein Endanflug zu diesem Platz kommt in dieser H\xBAhe an\n===============\n\xBB" "BER MEER\n==============="};
const MLPair mapArrivalRelativeHelp = {
    "Altitude ++above\nor --below glide\nto alternate\nselected on map,\narriving 150M\nabove ground",
    "H\xBAhe ++\xBB" "ber oder\n--unter Gleitpfad\nzum Ausweichplatz\nauf der Karte,\nAnkunft 150M\n\xBB" "ber Grund"};
const MLPair mapArrivalClubHelp = {
    "Altitude ++above\nor --below glide\nto alternate\nselected on map,\narriving *ARV*\nabove ground",
    "H\xBAhe ++\xBB" "ber oder\n--unter Gleitpfad\nzum Ausweichplatz\nauf der Karte,\nAnkunft *ARV*\n\xBB" "ber Grund"};
const MLPair mapArrivalMslHelp = {"Arrival altitude\nMSL at alternate\nselected on map",
                                  "Ankunftsh\xBAhe\n\xBB" "ber Meer am\nAusweichplatz"};

namespace {

// PointChangeStatus results: 4 while the database is busy, bit 1 when the site changed, and any
// non-zero value means the points changed.
constexpr int kDatabaseBusy = 4;
constexpr int kSiteChanged = 1;
// wind_speed is held in 1/10000 m/s; glideRatioBounds gets m/s.
constexpr double kSpeedUnitsPerMps = 10000.0;

// A contingency slot's variables: turn holds the PointID and order its 1-based ordinal in the
// list.
struct Slot {
    NAV_Variable* order;
    NAV_Variable* turn;
    NAV_Variable* bearing;
    NAV_Variable* distance;
    NAV_Variable* arrival;
};
const Slot kSlots[2] = {
    {&contingencyOrder1, &contingencyTurn1, &contingencyBearing1, &contingencyDistance1, &contingencyArrival1},
    {&contingencyOrder2, &contingencyTurn2, &contingencyBearing2, &contingencyDistance2, &contingencyArrival2},
};

// dbSeen is compared by PointChangeStatus to detect changes. The map selection is held as a
// PointID so that it survives reordering. The bounds are cached together with the polar version
// and the wind they were made from.
struct AlternatesState {
    ContingencyList list;
    bool listValid = false;
    bool slotsFromFirst = false;  // a reload: both slots take the first landable point
    PointChangeCounters dbSeen;
    std::array<MapAlternateSlot, MapAlternatesAllocated> map{};
    int mapCount = 0;
    uint8_t mapChangeCounter = 0;
    PointID selectedMapPoint = PointID_NO_POINT;
    GlideRatioBounds bounds;
    bool boundsSeen = false;
    uint8_t seenPolarVersion = 0;
    int32_t seenWindDirection = 0, seenWindSpeed = 0;
    AlternatesClubLink club;
};
AlternatesState s;

// The club hook is optional, so it is tested before it is called.
bool clubModeActive() { return s.club.active && s.club.active(); }

FlatXY present() { return gpsBestPosition().current; }

FlatXY pointPosition(PointID id) { return latLonToFlat(LatLon{pointLatitude(id), pointLongitude(id)}); }

ArrivalInputs arrivalInputs() {
    ArrivalInputs in;
    in.energyAltitude = airData.energyAltitude;
    in.arrivalHeight = valueOr0(alt_AGL_arrival);
    in.variation = valueOr0(variation);
    in.polar = task_glidePolar();
    in.wind = task_windVector();
    return in;
}

Arrival arrivalFor(PointID id, FlatXY point) {
    int32_t elevation = 0;
    const bool known = pointElevation(id, &elevation);
    return arrivalAt(present(), point, known, elevation, arrivalInputs());
}

// A variable's value and redraw: the ranges of the ordinals follow the list.
void setRange(NAV_Variable& var, int32_t maxval) {
    DbLock lock;
    var.maxval = maxval;
}

// The help says whether the arrival is above the field's arrival height or above sea level.
void showArrivalAs(NAV_Variable& var, bool relative, MLText relativeHelp, MLText mslHelp) {
    setFieldHelp(&var, relative ? relativeHelp : mslHelp);
}

// ---- the list

void buildList() {
    // StepPoint is walked forward from the previous point. The walk ends on no point, on the same
    // id coming back, on a point that is not landable, or when add refuses.
    s.list.clear();
    const FlatXY here = present();
    const PointID home = homePoint();
    bool homeListed = false;
    PointID previous = PointID_NO_POINT;
    for (;;) {
        const PointID id = StepPoint(1, previous, PT_LANDABLE, true, false);
        if (id == PointID_NO_POINT || id == previous) break;
        previous = id;
        if (!pointHasAttribute(id, PT_LANDABLE)) break;  // no landable point at all
        // The home point stands in the index twice (its copy in slot 0).
        if (home != PointID_NO_POINT && samePoint(id, home)) {
            // The home point's second appearance in the index is skipped.
            if (homeListed) continue;
            homeListed = true;
        }
        if (!s.list.add(id, pointPosition(id), here)) break;
    }
    // A new list starts in order; from then on each cycle keeps it so.
    s.list.sortAll(home);
    // The ranges are at least 1 even when the list is empty.
    const int32_t range = s.list.count() > 0 ? s.list.count() : 1;
    setRange(contingencyOrder1, range);
    setRange(contingencyOrder2, range);
    setRange(club_alternateOrdinal, range);
    s.listValid = true;
}

// False while the database is being changed.
bool followDatabase() {
    // While busy the whole step is skipped, list and slots alike.
    const int status = PointChangeStatus(s.dbSeen);
    if (status == kDatabaseBusy) return false;
    // A site change makes both slots start over at the first landable point on this step.
    if (status & kSiteChanged) s.slotsFromFirst = true;
    if (status != 0) s.listValid = false;
    if (!s.listValid) buildList();
    return true;
}

// ---- contingency slots

bool ordinalBeingEdited() {
    // While the pilot is turning an ordinal (a delta pending or a dispatch flag), the slots are
    // left alone so the edit is not overwritten.
    for (const Slot& slot : kSlots)
        if (slot.order->delta != 0 || (slot.order->deltaChanged & CHG_DISPATCH)) return true;
    return false;
}

void takeFirstLandablePoint() {
    // Ordinals are 1-based. An empty list gives no point and the order BIG_AMNT.
    const PointID first = s.list.count() > 0 ? s.list.atOrdinal(1).id : PointID_NO_POINT;
    for (const Slot& slot : kSlots) {
        publish(*slot.turn, first);
        publish(*slot.order, s.list.ordinalOf(first) > 0 ? s.list.ordinalOf(first) : BIG_AMNT);
    }
}

// The ordinals follow the slots' points through the list.
void rederiveOrdinals() {
    for (const Slot& slot : kSlots) {
        const PointID point = PointID(slot.turn->value);
        const int32_t ordinal = slot.order->value;
        // An ordinal that still names the slot's point is kept. Otherwise the point is looked up
        // again, and BIG_AMNT, when it is no longer listed, makes computeSlots clear the figures.
        if (ordinal >= 1 && ordinal <= s.list.count() && point != PointID_NO_POINT &&
            samePoint(s.list.atOrdinal(ordinal).id, point))
            continue;
        const int found = s.list.ordinalOf(point);
        publish(*slot.order, found > 0 ? found : BIG_AMNT);
    }
}

void clearSlotFigures(const Slot& slot) {
    publish(*slot.bearing, BIG_AMNT);
    publish(*slot.distance, BIG_AMNT);
    publish(*slot.arrival, BIG_AMNT);
}

void computeSlots() {
    for (const Slot& slot : kSlots) {
        const int32_t ordinal = slot.order->value;
        const PointID point = PointID(slot.turn->value);
        // BIG_AMNT, no point or an ordinal outside 1..count blanks bearing, distance and arrival.
        if (ordinal == BIG_AMNT || point == PointID_NO_POINT || ordinal < 1 || ordinal > s.list.count()) {
            clearSlotFigures(slot);
            continue;
        }
        NAV_ASSERT(ordinal);
        const ContingencyEntry& e = s.list.atOrdinal(ordinal);
        NAV_ASSERT_TEXT(samePoint(point, e.id), "pointID == pThisAlternate->pointID");
        const Arrival a = arrivalFor(e.id, FlatXY{e.x, e.y});
        // With a known elevation the arrival is relative to the field, otherwise above sea level;
        // the help text follows.
        showArrivalAs(*slot.arrival, a.elevationKnown, &contingencyArrivalRelativeHelp, &contingencyArrivalMslHelp);
        publish(*slot.bearing, a.bearing);
        publish(*slot.distance, a.distance);
        publish(*slot.arrival, a.arrival);
    }
}

void contingencySlots() {
    // The reload request is consumed once, before the edit check.
    if (s.slotsFromFirst) {
        s.slotsFromFirst = false;
        takeFirstLandablePoint();
    }
    if (ordinalBeingEdited()) return;
    rederiveOrdinals();
    // The figures are computed only while the contingency page is shown.
    if (currentPage() == contingency_page) computeSlots();
}

// ---- map alternates

void refreshBounds() {
    const uint8_t version = polar.version;
    // The first call always computes. After that, only a new polar version or a changed wind
    // direction or speed recomputes.
    if (s.boundsSeen && version == s.seenPolarVersion && wind_direction.value == s.seenWindDirection &&
        wind_speed.value == s.seenWindSpeed)
        return;
    s.boundsSeen = true;
    s.seenPolarVersion = version;
    s.seenWindDirection = wind_direction.value;
    s.seenWindSpeed = wind_speed.value;
    s.bounds = glideRatioBounds(polar.mcSpeed, polar.sinkAtMcSpeed, valueOr0(wind_speed) / kSpeedUnitsPerMps);
}

void publishMapSelection() {
    const int select = map_AlternateSelect.value;
    // select is 1-based. 0 or beyond mapCount hides the fields and publishes blanks.
    const bool shown = select >= 1 && select <= s.mapCount;
    showFieldsOfVariable(&map_AlternateName, shown);
    showFieldsOfVariable(&map_AlternateArrival, shown);
    if (!shown) {
        publish(map_AlternateName, PointID_NO_POINT);
        publish(map_AlternateArrival, BIG_AMNT);
        return;
    }
    const MapAlternateSlot& m = s.map[select - 1];
    // An unknown reach shows the MSL help. Club mode switches the relative help text.
    const bool relative = m.reach != kReachUnknown;
    showArrivalAs(map_AlternateArrival, relative, clubModeActive() ? &mapArrivalClubHelp : &mapArrivalRelativeHelp,
                  &mapArrivalMslHelp);
    publish(map_AlternateName, m.id);
    publish(map_AlternateArrival, m.arrival);
}

void setMapSelection(int select) {
    // The selection is stored by point. An out-of-range select clears it and publishes 0.
    s.selectedMapPoint = select >= 1 && select <= s.mapCount ? s.map[select - 1].id : PointID_NO_POINT;
    publish(map_AlternateSelect, s.selectedMapPoint == PointID_NO_POINT ? 0 : select);
}

void mapAlternates() {
    // Runs only with the option on, on the map page, and with landable points listed.
    if (option_enable_moving_map_alternates.value == 0 || currentPage() != map_page || s.list.count() == 0) return;
    refreshBounds();
    const FlatXY here = present();
    const ArrivalInputs in = arrivalInputs();
    // The first min(count, MapAlternatesAllocated) entries of the sorted list, in list order.
    s.mapCount = s.list.count() < MapAlternatesAllocated ? s.list.count() : MapAlternatesAllocated;
    int selected = 0;
    for (int k = 0; k < s.mapCount; ++k) {
        const ContingencyEntry& e = s.list.atOrdinal(k + 1);
        MapAlternateSlot& m = s.map[k];
        m = MapAlternateSlot{e.id, e.x, e.y, BIG_AMNT, false, kReachUnknown};
        int32_t elevation = 0;
        // The margin needs both the field's elevation and an energy altitude.
        const bool known = pointElevation(e.id, &elevation) && in.energyAltitude != BIG_AMNT;
        // estimateReachability may call this when its estimate needs the exact arrival. computed
        // records that it ran.
        auto exact = [&] {
            m.arrival = arrivalAt(here, FlatXY{e.x, e.y}, true, elevation, in).arrival;
            m.computed = true;
            return m.arrival;
        };
        // Height left over at the field: energy altitude minus elevation minus arrival height,
        // e.g. 120000 − 30000 − 15000 = 75000.
        const double margin = known ? double(in.energyAltitude) - elevation - in.arrivalHeight : 0;
        m.reach = estimateReachability(known, margin, double(e.x) - here.x, double(e.y) - here.y, s.bounds, exact);
        if (s.selectedMapPoint != PointID_NO_POINT && samePoint(e.id, s.selectedMapPoint)) {
            selected = k + 1;
            // The selected point always gets an exact arrival, so publishMapSelection has a figure
            // to show.
            if (!m.computed) {
                m.arrival = arrivalAt(here, FlatXY{e.x, e.y}, known, elevation, in).arrival;
                m.computed = true;
            }
        }
    }
    // An 8-bit count of map passes that wraps at 256.
    s.mapChangeCounter = uint8_t(s.mapChangeCounter + 1);
    setRange(map_AlternateSelect, s.mapCount);
    // Finds the selected point's new position in the list. If it is no longer among the shown
    // entries, selected stays 0 and the selection is cleared.
    if (s.selectedMapPoint != PointID_NO_POINT) setMapSelection(selected);
    publishMapSelection();
}

void showMapSelectionField() {
    showFieldsOfVariable(&map_AlternateSelect, option_enable_moving_map_alternates.value != 0);
}

}  // namespace

const ContingencyList& alternates_list() { return s.list; }
int alternates_mapCount() { return s.mapCount; }
const MapAlternateSlot& alternates_mapSlot(int index) { return s.map[index]; }
uint8_t alternates_mapChangeCounter() { return s.mapChangeCounter; }
uint16_t alternates_selectedMapPoint() { return s.selectedMapPoint; }
void alternates_setClubLink(const AlternatesClubLink& link) { s.club = link; }

void alternates_reset() {
    // The club link survives the reset; all other state returns to its defaults.
    const AlternatesClubLink club = s.club;
    s = AlternatesState{};
    s.club = club;
}

void alternates_setup(int warmBoot) {
    // A warm boot keeps the state but still rebuilds the list on the next step.
    if (!warmBoot) alternates_reset();
    s.listValid = false;
    setRange(map_AlternateSelect, s.mapCount);
    showMapSelectionField();
    publishMapSelection();
}

// The database is followed first, so the incremental sort, the slots and the map all work on a
// current list.
void alternates_step(int) {
    if (!followDatabase()) return;
    s.list.sortStep(present(), homePoint());
    contingencySlots();
    mapAlternates();
    publish(contingencyRestoreButton, task_model().saved.present ? 1 : 0);
}

// ---- action routines

namespace {
const Slot* slotOf(const NAV_Variable* var) {
    for (const Slot& slot : kSlots)
        if (var == slot.order || var == slot.turn) return &slot;
    return nullptr;
}
}  // namespace

// The delta is applied under the database lock before the value is read.
void alternates_orderChanged(NAV_Variable* var) {
    {
        DbLock lock;
        applyDelta(var);
    }
    const Slot* slot = slotOf(var);
    if (!slot) return;
    int32_t ordinal = var->value;
    // An ordinal outside 1..count wraps to 1. An empty list publishes BIG_AMNT and no point.
    if (ordinal < 1 || ordinal > s.list.count()) ordinal = 1;
    publish(*var, s.list.count() > 0 ? ordinal : BIG_AMNT);
    publish(*slot->turn, s.list.count() > 0 ? s.list.atOrdinal(ordinal).id : PointID_NO_POINT);
    rederiveOrdinals();
    if (currentPage() == contingency_page) computeSlots();
}

void alternates_turnChanged(NAV_Variable* var) {
    // The knob steps through landable points by delta. The ordinal is then derived again from the
    // new point.
    if (var->delta != 0) setValueConsuming(var, StepPoint(var->delta, PointID(var->value), PT_LANDABLE, false, false),
                                           var->delta);
    rederiveOrdinals();
    if (currentPage() == contingency_page) computeSlots();
}

void alternates_goButton(NAV_Variable* var) {
    // Any button other than the second one acts for slot 1.
    const Slot& slot = kSlots[var == &contingencyGoButton2 ? 1 : 0];
    const PointID point = PointID(slot.turn->value);
    if (point == PointID_NO_POINT) {
        beep(ERROR_BEEP);
        return;
    }
    task_goDirect(point);
    // After going direct, the restore button shows whether a saved task exists.
    publish(contingencyRestoreButton, task_model().saved.present ? 1 : 0);
}

void alternates_restoreButton(NAV_Variable*) {
    task_restore();
    publish(contingencyRestoreButton, task_model().saved.present ? 1 : 0);
}

void alternates_mapSelectChanged(NAV_Variable* var) {
    {
        DbLock lock;
        applyDelta(var);
    }
    const int select = var->value;
    NAV_ASSERT_TEXT(select <= s.mapCount, "mapAlt<=ClosestMapAlternatePts.NumEntries()");
    setMapSelection(select);
    publishMapSelection();
}

void alternates_mapGoDirect(NAV_Variable*) {
    const int select = map_AlternateSelect.value;
    // Needs both a selected point and a select of at least 1, otherwise an error beep.
    if (s.selectedMapPoint == PointID_NO_POINT || select < 1) {
        beep(ERROR_BEEP);
        return;
    }
    // In club mode with a handler, the 1-based select goes to it instead of going direct to the
    // point. Either way the selection is cleared afterwards.
    if (clubModeActive() && s.club.goToAlternate) {
        s.club.goToAlternate(select);
    } else {
        task_goDirect(s.selectedMapPoint);
    }
    setMapSelection(0);
    publishMapSelection();
}

void alternates_mapOptionChanged(NAV_Variable* var) {
    {
        DbLock lock;
        applyDelta(var);
    }
    // Turning the option off drops the selection. The select field's visibility follows the
    // option.
    if (var->value == 0) setMapSelection(0);
    showMapSelectionField();
    publishMapSelection();
}
