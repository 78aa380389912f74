// Where the alternates join the scheduler and the action-routine tables.
#include "core/entry_points.h"
#include "core/navstruc.h"
#include "core/registry.h"
#include "core/routine_ids.h"
#include "flight/alternates.h"

namespace {

// The reset routine is bound here, next to the setup and the per-cycle step below.
KV42_ON_RESET(alternates_reset);

// AlternatesSetup and Alternates are the names under which the scheduler finds the start-up
// routine and the phase-5 step.
KV42_ENTRY_POINT(AlternatesSetup, alternates_setup);
KV42_ENTRY_POINT(Alternates, alternates_step);

// Initialising this namespace-scope constant runs the bindings during dynamic initialisation. The
// && chain stops at the first bind that returns false, which leaves the routines after it unbound.
const bool kAlternatesRoutinesBound = bindChangeRoutine(CR_CONTINGENCY_ORDER, alternates_orderChanged) &&
                                      bindChangeRoutine(CR_CONTINGENCY_TURN, alternates_turnChanged) &&
                                      bindChangeRoutine(CR_MAP_ALTERNATE_SELECT, alternates_mapSelectChanged) &&
                                      bindChangeRoutine(CR_MAP_ALTERNATES_OPTION, alternates_mapOptionChanged) &&
                                      bindEnterRoutine(ER_CONTINGENCY_GO, alternates_goButton) &&
                                      bindEnterRoutine(ER_CONTINGENCY_RESTORE, alternates_restoreButton) &&
                                      bindEnterRoutine(ER_MAP_GO_DIRECT, alternates_mapGoDirect);

}  // namespace
