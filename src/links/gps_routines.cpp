// The action routines of the GPS settings and the mark button.
#include "core/navstruc.h"
#include "core/routine_ids.h"
#include "links/gps_position.h"
#include "links/gps_state.h"

void gps_typeChanged(NAV_Variable* var) {
    {
        DbLock lock;
        applyDelta(var);
    }
    gps_typeInUseChanged();
}

void gps_baudRateChanged(NAV_Variable* var) {
    {
        DbLock lock;
        applyDelta(var);
    }
    if (gpsTypeInUse.value != 0) gps_requestInit();
}

void gps_markPressed(NAV_Variable*) { gps_markPosition(); }

