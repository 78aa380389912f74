// Where the task, the simple final glide and the map information join the
// scheduler and the action-routine tables.
#include "core/entry_points.h"
#include "core/navstruc.h"
#include "core/registry.h"
#include "core/routine_ids.h"
#include "flight/map_information.h"
#include "flight/tall_monkey.h"
#include "flight/task.h"

namespace {

// The task module, the tall page's glide and the map information are reset together through one
// KV42_ON_RESET registration.
void resetTaskModules() {
    task_resetModule();
    tallMonkey_reset();
    mapInfo_reset();
}
KV42_ON_RESET(resetTaskModules);

// Each entry point ties a scheduler name to a function that receives the scheduler's int argument;
// task.h gives the phases.
KV42_ENTRY_POINT(DataInitFlightState, task_initFlightState);
KV42_ENTRY_POINT(TaskClearPerCycle, task_clearPerCycle);
KV42_ENTRY_POINT(TaskProgress, task_progressStep);
KV42_ENTRY_POINT(MapInformation, mapInfo_step);
KV42_ENTRY_POINT(TallMonkey, tallMonkey_step);
KV42_ENTRY_POINT(PhotoStart, task_photoStart);
KV42_ENTRY_POINT(CameraTaskBookkeeping, task_proximityQuestionStep);
KV42_ENTRY_POINT(InFlightCounters, task_inFlightCounters);
KV42_ENTRY_POINT(TurnpointQuestionTimerRestart, task_restartQuestionTimer);
KV42_ENTRY_POINT(TaskResetOrStart, task_resetOrStartHook);

// The binds run during static initialisation. Because && stops at the first bind that returns
// false, every routine after it stays unbound and kTaskRoutinesBound is false.
const bool kTaskRoutinesBound = bindChangeRoutine(CR_ARRIVAL_ALT, task_arrivalAltitudeChanged) &&
                                bindChangeRoutine(CR_START_TIME_INTERVAL, task_startTimeIntervalChanged) &&
                                bindChangeRoutine(CR_TASK_MAX_TIME, task_maxTimeChanged) &&
                                bindChangeRoutine(CR_START_BUTTON, task_startButtonChanged) &&
                                bindChangeRoutine(CR_TASK_POINT, task_pointChanged) &&
                                bindChangeRoutine(CR_MONKEY_DISTANCE, tallMonkey_distanceEntered) &&
                                bindChangeRoutine(CR_MAP_SCROLL, mapInfo_scroll) &&
                                bindChangeRoutine(CR_MAP_MODE, mapInfo_modeChanged) &&
                                bindEnterRoutine(ER_FINISH_BUTTON, task_finishButton) &&
                                bindEnterRoutine(ER_TASK_POINT_TOGGLE, task_pointToggle) &&
                                bindEnterRoutine(ER_MARK_NEXT_POINT, task_markNextPoint) &&
                                bindEnterRoutine(ER_MAP_ENTER, mapInfo_enter) &&
                                // The task reads the start and finish zones; until the flight
                                // events show them in their unit, a change is simply taken.
                                bindChangeRoutine(CR_NOTIFIER_ZONE, defaultChange);

}  // namespace
