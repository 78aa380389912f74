// Where the wind module joins the scheduler and the action-routine tables.
#include "core/entry_points.h"
#include "core/navstruc.h"
#include "core/registry.h"
#include "core/routine_ids.h"
#include "flight/wind.h"

namespace {

// wind_reset runs on reset, returning the module to its program-start state.
KV42_ON_RESET(wind_reset);

KV42_ENTRY_POINT(GPSWind, wind_gpsWindStep);
KV42_ENTRY_POINT(ExpectedCruiseHeading, wind_bestHeadingStep);
KV42_ENTRY_POINT(DeadReckoningWind, wind_deadReckoningQuestion);

// The && stops at the first bind that returns false, leaving the later routines unbound; the flag
// is set during static initialisation.
const bool kWindRoutinesBound = bindChangeRoutine(CR_SET_WIND, wind_setByPilot) &&
                                bindChangeRoutine(CR_WIND_BAND_SCROLL, wind_bandScroll) &&
                                bindChangeRoutine(CR_POSITION_CORRECTION, wind_positionCorrected) &&
                                bindEnterRoutine(ER_ACCEPT_GPS_WIND, wind_acceptGpsWind);

}  // namespace
