// Binds the turnpoint editor's steps, action routines and page leave checks.
#include <initializer_list>

#include "core/entry_points.h"
#include "core/navstruc.h"
#include "core/routine_ids.h"
#include "display/pages.h"
#include "display/turnpoint_editing.h"

namespace {

// Registers each routine under its id. tpe_toggleAttribute serves all six attribute toggles twice:
// once as their change routine and once as their ENTER routine.
bool bindTurnpointEditing() {
    bindChangeRoutine(CR_POINT_STEP, tpe_stepPoint);
    bindChangeRoutine(CR_VARIATION, tpe_variationChanged);
    bindChangeRoutine(CR_POINT_POSITION, tpe_positionChanged);
    bindChangeRoutine(CR_TWO_SEAT, tpe_twoSeatChanged);
    bindChangeRoutine(CR_POINT_NAME, tpe_nameChanged);
    bindChangeRoutine(CR_HOME_POINT, tpe_homeChanged);
    bindChangeRoutine(CR_POINT_ELEVATION, tpe_elevationChanged);
    for (int r : {CR_TOGGLE_LANDABLE, CR_TOGGLE_STARTPOINT, CR_TOGGLE_AIRPORT, CR_TOGGLE_FINISHPOINT,
                  CR_TOGGLE_TURNPOINT, CR_TOGGLE_MARKED})
        bindChangeRoutine(r, tpe_toggleAttribute);
    bindChangeRoutine(CR_POINT_ICAO, tpe_icaoChanged);
    bindEnterRoutine(ER_POINT_DELETE, tpe_deleteOrRestore);
    bindEnterRoutine(ER_SITE_ERASE, tpe_eraseSite);
    for (int r : {ER_TOGGLE_LANDABLE, ER_TOGGLE_STARTPOINT, ER_TOGGLE_AIRPORT, ER_TOGGLE_FINISHPOINT,
                  ER_TOGGLE_TURNPOINT, ER_TOGGLE_MARKED})
        bindEnterRoutine(r, tpe_toggleAttribute);
    bindEnterRoutine(ER_CLEAR_POINT_EDITS, tpe_clearPointEdits);
    // Each setup page gets its own leave check; a false result keeps the pilot on that page.
    bindLeaveCheck(LeaveCheckId::SiteSetup, tpe_siteSetupLeave);
    bindLeaveCheck(LeaveCheckId::TurnpointSetup, tpe_turnpointSetupLeave);
    return true;
}
// Initialising this constant runs bindTurnpointEditing once during static initialisation. Its
// value exists only to trigger that call.
const bool kTurnpointEditingBound = bindTurnpointEditing();

}  // namespace

// Makes the navigation-cycle step and the two-seat start-up step reachable under the names
// TurnpointEditing and TwoseatInit.
KV42_ENTRY_POINT(TurnpointEditing, tpe_navigationStep);
KV42_ENTRY_POINT(TwoseatInit, tpe_twoSeatInit);
