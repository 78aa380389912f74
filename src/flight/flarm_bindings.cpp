// Where FLARM traffic joins the instrument: its start-up and cycle steps, the
// routines of its page variables, the NMEA reader's PFLA sentences, and what
// it asks of the flight computation (in flight, task changed).
#include "core/entry_points.h"
#include "core/navstruc.h"
#include "core/registry.h"
#include "core/routine_ids.h"
#include "flight/airdata.h"
#include "flight/task.h"
#include "links/flarm.h"
#include "links/nmea_read.h"

namespace {

bool flying() { return airData.inFlight; }
uint8_t taskChanges() { return task_model().changeCount; }

void connectFlarm() {
    NMEA_setFlarmHandler(HandleFlarmSentence);
    flarm_setFlightQueries(FlarmFlightQueries{flying, taskChanges});
}

void resetFlarm() {
    flarm_reset();
    connectFlarm();
}
KV42_ON_RESET(resetFlarm);
const bool flarmConnected = (connectFlarm(), true);

KV42_ENTRY_POINT(FLARMInit, FlarmInit);
KV42_ENTRY_POINT(FLARM, FlarmCycle);

const bool routinesBound = bindChangeRoutine(CR_FLARM_TARGET_SELECT, flarm_targetSelectChanged) &&
                           bindEnterRoutine(ER_FLARM_ACK, flarm_acknowledgeAlert);

}  // namespace
