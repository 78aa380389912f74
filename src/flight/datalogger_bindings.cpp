// Where the datalogger joins the instrument: its start-up and cycle steps,
// the action routines of the recorder's variables, its reset.
#include "core/entry_points.h"
#include "core/navstruc.h"
#include "core/registry.h"
#include "core/routine_ids.h"
#include "flight/airspace_warning.h"
#include "flight/datalogger.h"
#include "flight/flight_notifiers.h"

namespace {

using namespace datalog_routines;

KV42_ENTRY_POINT(RecorderSetup, datalog_setup);
KV42_ENTRY_POINT(FlightEvents, FlightEventsCycle);
// The turnpoint, start and finish notifiers, then the airspace check.
bool allNotifiers() {
    bool event = flightNotifiers();
    if (airspace_checkFix()) event = true;
    return event;
}
void resetFlightEvents() {
    datalog_reset();
    flightNotifiers_reset();
    airspace_reset();
    datalog_setNotifiers(allNotifiers);
}
KV42_ON_RESET(resetFlightEvents);
const bool notifiersInstalled = (datalog_setNotifiers(allNotifiers), true);

const bool routinesBound = bindEnterRoutine(ER_DATALOG_START_STOP, startStopPressed) &&
                           bindEnterRoutine(ER_DATALOG_RESET, resetPressed) &&
                           bindEnterRoutine(ER_DUMP_IGC, dumpPressed) &&
                           bindChangeRoutine(CR_DATALOG_DEBUG_MODE, debugModeChanged) &&
                           bindChangeRoutine(CR_DATALOG_PILOT_ID, pilotOrIdChanged) &&
                           bindChangeRoutine(CR_NOTICE_UNITS, noticeUnitsChanged) &&
                           bindChangeRoutine(CR_NOTIFIER_ZONE, notifierZoneChanged);

}  // namespace
