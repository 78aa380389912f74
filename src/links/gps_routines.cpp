// The action routines of the GPS settings and the mark button.
#include "core/navstruc.h"
#include "core/routine_ids.h"
#include "links/gps_position.h"
#include "links/gps_state.h"

namespace {

void gpsTypeChanged(NAV_Variable* var) {
    {
        DbLock lock;
        applyDelta(var);
    }
    gps_typeInUseChanged();
}

void baudRateChanged(NAV_Variable* var) {
    {
        DbLock lock;
        applyDelta(var);
    }
    if (gpsTypeInUse.value != 0) gps_requestInit();
}

void markPressed(NAV_Variable*) { gps_markPosition(); }

const bool routinesBound = bindChangeRoutine(CR_GPS_TYPE, gpsTypeChanged) &&
                           bindChangeRoutine(CR_NMEA_BAUD_RATE, baudRateChanged) &&
                           bindEnterRoutine(ER_GPS_MARK, markPressed);

}  // namespace
