// The point page's routines: stepping through the points, the changes of a
// point's fields (each makes the point a RAM point first), deleting and
// restoring.
#include <cstring>

#include "core/debuglog.h"
#include "core/navstruc.h"
#include "core/questions.h"
#include "display/turnpoint_editing.h"
#include "display/turnpoint_editing_internal.h"
#include "display/value_format.h"
#include "navdata/point_edit_rules.h"
#include "navdata/pointdb.h"

using namespace tpe_detail;

namespace {

const MLPair kOutOfMemoryMessage = {"Out of memory. All user points are in use. Push HELP to continue.",
                                    "Kein Speicher mehr verf\xBBgbar. Dr\xBB" "cke HELP um fortzufahren. "};
const MLPair kRestoreQuestion = {
    "Restore this point as loaded\nfrom PC ?\nPress ENTER to restore. Press HELP to keep.",
    "Wiederherstellen\ndieses Punktes\nwie vom PC\ngeladen\nmit ENTER.\nAbbrechen: HELP."};
const MLPair kDeleteQuestion = {
    "Are you sure you want to delete this point? Press ENTER to delete. Press HELP to keep.",
    "Soll dieser Punkt wirklich gel\xBAscht werden?  Mit ENTER l\xBAschen, mit HELP abbrechen. "};

constexpr uint8_t kAllAttributes = PT_AIRPORT | PT_LANDABLE | PT_TURNPOINT | PT_START | PT_FINISH | PT_MARKED;
constexpr uint8_t kEveryPoint = 0xFF;  // StepPoint mask that matches every point

void dropChange(NAV_Variable* var) { clearDeltaLocked(var); }

// The first step of every point edit: the current point as a RAM point that
// may be changed (a RAM copy of a loaded point, or a new point), stored in
// currentPointID. PointID_NO_POINT when the edit must stop; the change is
// then dropped, so that the field shows what the point holds.
PointID makeCurrentPointModifiable(NAV_Variable* var) {
    if (!SiteInfo::romImageOK()) {
        dropChange(var);
        showMessage(&kSiteErasedMessage);
        return PointID_NO_POINT;
    }
    const PointID current = PointID(currentPointID.value);
    // An identifier that no longer names a point of this site is not copied.
    if (current != PointID_NO_POINT && ResolvePointID(current) != current) {
        dropChange(var);
        refreshPointPage();
        return PointID_NO_POINT;
    }
    const PointID id = SiteInfo::GetModifiablePoint(current);
    if (id == PointID_NO_POINT) {
        dropChange(var);
        showMessage(&kOutOfMemoryMessage);
        return PointID_NO_POINT;
    }
    if (id != current) setValue(&currentPointID, id);
    return id;
}

void applyChange(NAV_Variable* var) {
    DbLock lock;
    applyDelta(var);
}

uint8_t attributeMaskOf(const NAV_Variable* var) {
    if (var == &pt_isAirport) return PT_AIRPORT;
    if (var == &pt_isLandable) return PT_LANDABLE;
    if (var == &pt_isTurnport) return PT_TURNPOINT;
    if (var == &pt_isStartpoint) return PT_START;
    if (var == &pt_isFinishpoint) return PT_FINISH;
    if (var == &pt_isMarked) return PT_MARKED;
    return 0;
}

void deleteAnswer(bool yes) {
    const PointID id = st().questionPoint;
    st().questionPoint = PointID_NO_POINT;
    if (!yes || id == PointID_NO_POINT) return;
    if (!SiteInfo::siteValid() || ResolvePointID(id) != id) return;  // gone meanwhile
    if (isRAMpoint(id) && pointHidesROMpoint(id)) {
        const PointID loaded = romPointID(ramSlotOf(id)->hiddenROMindex & kPointIndexMask);
        RestoreHiddenROMpoint(IndexOfPoint(id));
        setValue(&currentPointID, loaded);
    } else {
        setValue(&currentPointID, StepPoint(1, id, kEveryPoint, true, true));
        DeletePoint(id);
    }
    refreshPointPage();
    st().duplicateName = false;
}

}  // namespace

void tpe_stepPoint(NAV_Variable* var) {
    if (!SiteInfo::romImageOK()) {
        dropChange(var);
        showMessage(&kSiteErasedMessage);
        return;
    }
    if (st().duplicateName) {
        dropChange(var);
        showMessage(&kDuplicateNameMessage);
        return;
    }
    if (nameCheckRefuses()) {
        dropChange(var);
        return;
    }
    if (pointEditPending()) {  // step once the edit is stored
        DbLock lock;
        setDeltaChanged(var, CHG_ALL);
        return;
    }
    PointID next = StepPoint(var->delta, PointID(var->value), kEveryPoint, true, true);
    // The home point's copy in slot 0 is edited through its own entry.
    if (next != PointID_NO_POINT && isHomePoint(next)) next = StepPoint(1, next, kEveryPoint, true, true);
    setValue(var, next);
    refreshPointPage();
}

void tpe_positionChanged(NAV_Variable* var) {
    const PointID id = makeCurrentPointModifiable(var);
    if (id == PointID_NO_POINT) return;
    if (isHomePoint(id)) {
        dropChange(var);
        return;
    }
    applyChange(var);
    SetPointLatLon(id, joinCoordinate(tpLatNS.value == 1, tpLatHours.value, tpLatMinutes.value),
                   joinCoordinate(tpLongEW.value == 1, tpLongHours.value, tpLongMinutes.value));
}

void tpe_nameChanged(NAV_Variable* var) {
    const PointID id = makeCurrentPointModifiable(var);
    if (id == PointID_NO_POINT) return;
    applyChange(var);
    char name[kShortNameLength + 1];
    bool blank = true;
    for (int i = 0; i < kShortNameLength; ++i) {
        name[i] = characterOfIndex(tp_name[i].value);
        if (name[i] != ' ') blank = false;
    }
    name[kShortNameLength] = 0;
    if (!blank) SetPointName(id, name);
    char stored[kShortNameLength + 1];
    std::memcpy(stored, pointNameField(id), kShortNameLength);
    stored[kShortNameLength] = 0;
    int position = 0;
    st().duplicateName = FindPointByName(stored, id, &position);
}

void tpe_elevationChanged(NAV_Variable* pVar) {
    NAV_ASSERT_TEXT(pVar == &tp_elevation, "pVar==&tp_elevation");
    // The Value knob and ":" start a variable without value from 0.
    const bool fromNone = pVar->value == BIG_AMNT || (st().elevationNone && pVar->value == 0);
    const PointID id = makeCurrentPointModifiable(pVar);
    if (id == PointID_NO_POINT) return;
    const int32_t elevation = editedElevation(fromNone, pVar->value, pVar->delta);
    setValue(pVar, elevation);
    st().elevationNone = elevation == BIG_AMNT;
    if (elevation == BIG_AMNT)
        SetPointElevation(id, false, 0);
    else
        SetPointElevation(id, true, elevation);
}

void tpe_toggleAttribute(NAV_Variable* var) {
    const uint8_t attMask = attributeMaskOf(var);
    NAV_ASSERT_TEXT(attMask != 0, "attMask");
    const PointID id = makeCurrentPointModifiable(var);
    if (id == PointID_NO_POINT) return;
    const int32_t newValue = var->value ? 0 : 1;
    setValue(var, newValue);
    XXXprintf("; ptui_togglePointAttribute: attMask=%02x, new value=%02x\n", attMask, unsigned(newValue));
    SetPointAttributes(id, attMask, newValue != 0);
    // A point keeps at least one attribute: without any it would be dropped.
    if (!pointHasAttribute(id, kAllAttributes)) SetPointAttributes(id, PT_MARKED, true);
}

void tpe_icaoChanged(NAV_Variable* var) {
    const long charIdx = var - pt_icao;
    NAV_ASSERT_TEXT(charIdx >= 0 && charIdx < kICAOLength, "charIdx<DIM(pt_icao)");
    const PointID id = makeCurrentPointModifiable(var);
    if (id == PointID_NO_POINT) return;
    applyChange(var);
    SetPointICAOchar(id, int(charIdx), characterOfIndex(var->value));
}

void tpe_deleteOrRestore(NAV_Variable*) {
    st().questionPoint = PointID(currentPointID.value);
    askYesNo(tp_delete_button.value == 1 ? &kRestoreQuestion : &kDeleteQuestion, deleteAnswer);
}
