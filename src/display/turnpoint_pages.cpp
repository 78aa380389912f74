// The two setup pages of the point database: their refresh after every
// change of the database, the site page's routines (variation, home point,
// erase, clear edits), the leave checks and the two-seat switch.
#include <cstdint>
#include <cstring>

#include "core/debuglog.h"
#include "core/mathpak.h"
#include "core/navstruc.h"
#include "core/questions.h"
#include "core/type_catalogue.h"
#include "display/help_texts.h"
#include "display/pages.h"
#include "display/screen_memory.h"
#include "display/screenio.h"
#include "display/turnpoint_editing.h"
#include "display/turnpoint_editing_internal.h"
#include "display/value_format.h"
#include "navdata/point_edit_rules.h"
#include "navdata/pointdb.h"

namespace tpe_detail {

// Shared with the editor's other files. Each pair holds the English text first and the German text
// second.
const MLPair kSiteErasedMessage = {"The current site is erased. Load site from PC !",
                                   "Diese Datenbank ist gel\xBAscht. Lade neue Datenbank vom PC !"};
const MLPair kDuplicateNameMessage = {
    "The name you have selected is the same as an existing point. Please change it. Press HELP to continue",
    "Der eingegebene Name existiert bereits. Name \xC0ndern. Dr\xBB" "cke HELP um fortzufahren."};

}  // namespace tpe_detail

using namespace tpe_detail;

namespace {

State state;

// Shown once when the site page is left after a variation change; see tpe_siteSetupLeave.
const MLPair kVariationNotice = {
    "Variation changed but will revert when site is changed. Push HELP to continue.",
    "Variation ge\xC0ndert. Wird zur\xBB" "ckgesetzt wenn der Heimatplatz ge\xC0ndert wird. Dr\xBB"
    "cke HELP um fortzufahren."};
const MLPair kBlankNameMessage = {"Blank name not permitted.\nFill in name or delete this point.",
                                  "Namensfeld leer\nnicht erlaubt.\nTrage Namen ein,\noder l\xBAsche Feld"};
// These questions are asked through askYesNo, and their answer routines act only on yes.
const MLPair kEraseSiteQuestion = {
    "Are you sure you want to erase this site ? Press ENTER to erase, press HELP to save.",
    "Soll diese Datenbank gel\xBAscht\nwerden ?\nL\xBAschen mit ENTER, abbrechen mit HELP."};
const MLPair kClearEditsQuestion = {
    "Are you sure you want to erase all local point edits ?\nPress ENTER to erase, press HELP to save.",
    "Wollen Sie alle\nam KV42\nerfolgten Ein- gaben l\xBAschen ?\nL\xBAschen mit\nENTER. Speichern\nmit HELP"};
// refreshPointPage chooses between these two helps for the delete button. Restore is used for a
// RAM point that hides a loaded point, and delete is used otherwise.
const MLPair kRestoreHelp = {"Press ENTER \nto restore this\npoint as loaded\nfrom PC.",
                             "Dr\xBB" "cke ENTER um\nden Punkt wie\nvom PC geladen\nwiederherzu-\nstellen."};
const MLPair kDeleteHelp = {"Press ENTER to\ndelete this\npoint.",
                            "Dr\xBB" "cke ENTER um diesen Punkt zu l\xBAschen. "};

// The dip angle of the site header counts tenths of a degree, the variable hundredths.
constexpr int32_t kHundredthsPerTenth = 10;

// Texts of the two fields without a variable.
char siteDescriptionText[kDescriptionLength + 1];
// Holds "*" while the current point is a RAM point and a space otherwise. The field keeps a
// pointer to this buffer, so the buffer must outlive the page.
char ramMarkerText[2] = " ";

}  // namespace

// Returns to program start: no edit in progress, no variation notice, counters not yet taken, and
// blank texts for the two fields that have no variable.
void tpe_reset() {
    state = State{};
    std::memset(siteDescriptionText, 0, sizeof siteDescriptionText);
    std::strcpy(ramMarkerText, " ");
}

namespace {

// Fields without a variable are found by their help text. Returns the first match on the page, or
// nullptr, which showFieldText ignores.
Field* fieldWithHelp(int page, MLText help) {
    Field* fields = pageFields(page);
    for (int i = 0; i < pageFieldCount(page); ++i)
        if (fields[i].help == help) return &fields[i];
    return nullptr;
}
Field* fieldOfVariable(int page, const NAV_Variable* var) {
    Field* fields = pageFields(page);
    for (int i = 0; i < pageFieldCount(page); ++i)
        if (fields[i].variable == var) return &fields[i];
    return nullptr;
}

// The field keeps the pointer, so the text must stay valid. FF_REDRAW makes the next refresh draw
// the field even though no variable changed.
void showFieldText(Field* field, const char* text) {
    if (!field) return;
    field->label = text;
    field->flags |= FF_REDRAW;
}

// Writes a variable as the refresh does: shown again, no change routine.
void publish(NAV_Variable& var, int32_t value) { setValue(&var, value); }

// A change the pilot made that still waits for its change routine.
bool pendingForDispatcher(const NAV_Variable& var) { return (var.deltaChanged & CHG_DISPATCH) != 0; }

// Runs in parallel with kAttributeMasks: entry i of one array belongs to entry i of the other.
NAV_Variable* const kAttributeVariables[] = {&pt_isAirport, &pt_isLandable, &pt_isTurnport,
                                             &pt_isStartpoint, &pt_isFinishpoint, &pt_isMarked};
constexpr uint8_t kAttributeMasks[] = {PT_AIRPORT, PT_LANDABLE, PT_TURNPOINT, PT_START, PT_FINISH, PT_MARKED};

// Both coordinates are split in the step of the selected latitude unit. A negative coordinate sets
// the NS or EW part to 1.
void refreshPosition(PointID id) {
    const int32_t step = coordinateStepOfUnit(selectedUnit(ValueType::Latitude));
    const CoordinateParts lat = splitCoordinate(pointLatitude(id), step);
    const CoordinateParts lon = splitCoordinate(pointLongitude(id), step);
    publish(tpLatNS, lat.negative ? 1 : 0);
    publish(tpLatHours, lat.degrees);
    publish(tpLatMinutes, lat.rest);
    publish(tpLongEW, lon.negative ? 1 : 0);
    publish(tpLongHours, lon.degrees);
    publish(tpLongMinutes, lon.rest);
}

// Distance and bearing of a point from the home point, on the flat map.
void refreshDistanceFromHome(PointID id) {
    // Without a point record or a home point, both fields show BIG_AMNT.
    if (!pointRecord(id) || homePoint() == PointID_NO_POINT) {
        publish(tp_dist, BIG_AMNT);
        publish(tp_angle, BIG_AMNT);
        return;
    }
    const FlatXY p = latLonToFlat(LatLon{pointLatitude(id), pointLongitude(id)});
    const FlatXY h = latLonToFlat(LatLon{homeLatitude(), homeLongitude()});
    if (p.x == BIG_AMNT || p.y == BIG_AMNT || h.x == BIG_AMNT || h.y == BIG_AMNT) {
        publish(tp_dist, BIG_AMNT);
        publish(tp_angle, BIG_AMNT);
        return;
    }
    // The differences are taken in 64 bits, so coordinates of opposite sign cannot overflow. A
    // difference at or beyond ±BIG_AMNT shows as BIG_AMNT instead of being cut to 32 bits.
    const int64_t dx = int64_t(p.x) - h.x, dy = int64_t(p.y) - h.y;
    if (dx >= BIG_AMNT || dx <= -BIG_AMNT || dy >= BIG_AMNT || dy <= -BIG_AMNT) {
        publish(tp_dist, BIG_AMNT);
        publish(tp_angle, BIG_AMNT);
        return;
    }
    // Measured from the origin, so only the offset from home counts.
    publish(tp_dist, flatDistance(0, 0, int32_t(dx), int32_t(dy)));
    publish(tp_angle, bearingBetween(0, 0, int32_t(dy), int32_t(dx)));
}

// The first point in name order (the home copy when there is no other).
PointID firstPoint() { return StepPoint(2, PointID_NO_POINT, 0xFF, true, false); }

// Also puts the point page on the first point and clears the duplicate-name flag.
void refreshSitePage() {
    // A site chosen but not yet taken over keeps its pending value.
    if (!pendingForDispatcher(siteNumber) && siteNumber.delta == 0) publish(siteNumber, SiteInfo::currentSite());
    // A home point being stepped, with a delta still waiting, is not overwritten.
    if (site_homePoint.delta == 0) publish(site_homePoint, withoutHomeCopy(homePoint()));
    SiteInfo::siteDescription(siteDescriptionText);
    showFieldText(fieldWithHelp(site_setup_page, &help_site_description), siteDescriptionText);
    publish(currentPointID, firstPoint());
    const SiteHeader* header = SiteInfo::header();
    const bool imageOK = SiteInfo::romImageOK() && header;
    // The header value is read as an unsigned 16-bit count of tenths, so 123 becomes 1230
    // hundredths. Without a valid image the field shows 0.
    publish(dip_angle, imageOK ? int32_t(uint16_t(header->dipAngle)) * kHundredthsPerTenth : 0);
    publish(variation, int32_t(SiteInfo::magneticVariation()) * kHundredthsPerTenth);
    state.duplicateName = false;
}

// Runs every cycle but acts only when the latitude unit differs from the one last seen.
void adjustToLatitudeUnit() {
    const int unit = selectedUnit(ValueType::Latitude);
    if (unit == state.latUnitSeen) return;
    // The largest rest a minutes part can hold is one step short of a whole degree; with a step of
    // 10, that is kCoordinateUnitsPerDegree minus 10.
    const int32_t most = kCoordinateUnitsPerDegree - coordinateStepOfUnit(unit);
    {
        DbLock lock;
        tpLatMinutes.maxval = most;
        tpLongMinutes.maxval = most;
    }
    // The position is then split again using the new step.
    refreshPointPage();
    state.latUnitSeen = unit;
}

// HELP answers false, so the data is left alone.
void eraseSiteAnswer(bool yes) {
    if (yes) ErasePointSite();
}
void clearEditsAnswer(bool yes) {
    if (yes) ClearRAMpoints();
}

}  // namespace

namespace tpe_detail {

State& st() { return state; }

// These are the point page's editable fields. A change waiting in any of them makes
// refreshPointPage skip its work.
NAV_Variable* const kPointFields[] = {
    &tp_name[0], &tp_name[1], &tp_name[2], &tp_name[3], &tp_name[4], &tp_name[5], &tp_name[6],
    &tpLatHours, &tpLatMinutes, &tpLatNS, &tpLongHours, &tpLongMinutes, &tpLongEW, &tp_elevation,
    &pt_icao[0], &pt_icao[1], &pt_icao[2], &pt_icao[3], &pt_icao[4],
    &pt_isAirport, &pt_isLandable, &pt_isTurnport, &pt_isStartpoint, &pt_isFinishpoint, &pt_isMarked};

bool pointEditPending() {
    for (const NAV_Variable* var : kPointFields)
        if (pendingForDispatcher(*var)) return true;
    return false;
}

void refreshPointPage() {
    if (pointEditPending()) return;  // a pending edit is not overwritten
    PointID id = PointID(currentPointID.value);
    // Changed elsewhere: a RAM copy stands in for the point, or it is gone.
    if (id != PointID_NO_POINT && ResolvePointID(id) != id) {
        id = ResolvePointID(id);
        // A point that is gone falls back to the first point in name order.
        if (id == PointID_NO_POINT) id = firstPoint();
        publish(currentPointID, id);
    }
    {
        DbLock lock;
        // Marks the point selector for display, so its field is drawn again even when the id is
        // unchanged.
        currentPointID.valueChanged |= CHG_DISPLAY;
    }
    refreshPosition(id);
    std::strcpy(ramMarkerText, isRAMpoint(id) ? "*" : " ");
    showFieldText(fieldWithHelp(turnpoint_setup_page, &help_point_ram_marker), ramMarkerText);

    // Each toggle shows 1 when the point has the matching mask bit.
    for (size_t i = 0; i < sizeof kAttributeMasks; ++i)
        publish(*kAttributeVariables[i], pointHasAttribute(id, kAttributeMasks[i]) ? 1 : 0);
    int32_t elevation = 0;
    state.elevationNone = !pointElevation(id, &elevation);
    // A point without an elevation shows BIG_AMNT, and elevationNone records this.
    publish(tp_elevation, state.elevationNone ? BIG_AMNT : elevation);

    char icao[kICAOLength + 1];
    pointICAO(id, icao);
    // The ICAO code and the name are published as one character index per variable. Nulls, and
    // positions past the name's end, show as spaces; a three-letter name fills three variables and
    // leaves the rest as spaces.
    for (int i = 0; i < kICAOLength; ++i) publish(pt_icao[i], indexOfCharacter(icao[i] ? icao[i] : ' '));
    char name[kShortNameBufferSize];
    pointShortName(id, name);
    const size_t length = std::strlen(name);
    for (int i = 0; i < kShortNameLength; ++i)
        publish(tp_name[i], size_t(i) < length ? indexOfCharacter(name[i]) : indexOfCharacter(' '));

    refreshDistanceFromHome(id);

    // A value of 1 turns the button into restore: the point is a RAM copy that hides a loaded
    // point.
    const bool restores = isRAMpoint(id) && pointHidesROMpoint(id);
    publish(tp_delete_button, restores ? 1 : 0);
    if (Field* field = fieldOfVariable(turnpoint_setup_page, &tp_delete_button)) {
        field->help = restores ? &kRestoreHelp : &kDeleteHelp;
        field->flags |= FF_REDRAW;
    }
}

// A duplicate name refuses first. Otherwise a name made only of spaces refuses, but only when the
// ROM image is valid and a point is current.
bool nameCheckRefuses() {
    if (state.duplicateName) {
        showMessage(&kDuplicateNameMessage);
        return true;
    }
    if (!SiteInfo::romImageOK() || currentPointID.value == PointID_NO_POINT) return false;
    for (const NAV_Variable& c : tp_name)
        if (c.value != indexOfCharacter(' ')) return false;
    showMessage(&kBlankNameMessage);
    return true;
}

}  // namespace tpe_detail

void tpe_navigationStep(int) {
    // On the first call, the counters compared against start from zero.
    if (!state.countersTaken) {
        state.seen = PointChangeCounters{};
        state.countersTaken = true;
    }
    // Statuses 1 and 3 refresh both pages, 2 refreshes only the point page, and any other value
    // refreshes neither. The latitude unit is checked afterwards in every case except 4.
    switch (PointChangeStatus(state.seen)) {
    case 4: return;  // a change is in progress
    case 1:
    case 3:
        refreshSitePage();
        refreshPointPage();
        break;
    case 2: refreshPointPage(); break;
    default: break;
    }
    adjustToLatitudeUnit();
}

void tpe_variationChanged(NAV_Variable* pVar) {
    NAV_ASSERT_TEXT(pVar == &variation, "pVar == &variation");
    // Flagged here so that leaving the site page shows the notice.
    state.variationChanged = true;
    {
        DbLock lock;
        applyDelta(pVar);
    }
    // The site stores tenths, with integer division cutting toward zero: 1234 hundredths become
    // 123, and -1235 become -123.
    SiteInfo::setMagneticVariation(int16_t(variation.value / kHundredthsPerTenth));
}

void tpe_homeChanged(NAV_Variable* var) {
    NAV_ASSERT_TEXT(var == &site_homePoint, "var==&site_homePoint");
    if (!SiteInfo::siteValid()) {  // no points to choose from
        clearDeltaLocked(var);
        return;
    }
    // Steps from the current home point by the pending delta, and a home copy is replaced by its
    // point. The site's home point changes only when setValueConsuming returns true.
    const int32_t delta = var->delta;
    const PointID chosen = withoutHomeCopy(StepPoint(delta, PointID(var->value), 0xFF, false, false));
    if (setValueConsuming(var, chosen, delta)) SiteInfo::SetHomePoint(chosen);
}

void tpe_eraseSite(NAV_Variable* var) {
    NAV_ASSERT_TEXT(var == &siteEraseButton, "var==&siteEraseButton");
    // Only asks the question; the erase happens in eraseSiteAnswer when ENTER answers yes.
    askYesNo(&kEraseSiteQuestion, eraseSiteAnswer);
}

void tpe_clearPointEdits(NAV_Variable*) { askYesNo(&kClearEditsQuestion, clearEditsAnswer); }

// The notice appears once per variation change and never keeps the pilot on the page.
bool tpe_siteSetupLeave() {
    if (state.variationChanged) {
        showMessage(&kVariationNotice);
        state.variationChanged = false;
    }
    return true;
}

bool tpe_turnpointSetupLeave() { return !nameCheckRefuses(); }

void tpe_twoSeatChanged(NAV_Variable* var) {
    // As a change routine, the pending delta is applied under the lock. With a null var, the value
    // is already set and no delta is applied.
    if (var) {
        DbLock lock;
        applyDelta(var);
    }
    state.mirrorAttached = two_seat_option.value != 0;
    scr_setMirrorAttached(state.mirrorAttached);
    // Attaching resyncs the mirror and asks for a full redisplay without the title page; detaching
    // only clears the flag.
    if (state.mirrorAttached) {
        scr_resyncMirror();
        requestRedisplay();
    }
}

void tpe_twoSeatInit(int) {
    // Start-up always leaves the option off.
    setValue(&two_seat_option, 0);
    tpe_twoSeatChanged(nullptr);
}
