#pragma once
// The task module of the instrument: keeps the task (a TaskModel) in step
// with the taskPoints variables and the point database, runs the task state,
// the start and finish buttons, the counters above flying speed, and each
// navigation cycle the bookkeeping, the leg table and the final glide.
#include <cstdint>

#include "core/mltext.h"
#include "flight/task_glide.h"
#include "flight/task_model.h"

struct NAV_Variable;

// The task as the instrument holds it (for the map and the tests).
const TaskModel& task_model();
const std::array<LegFigures, MAX_TASK_POINTS>& task_legTable();

// Starts the task (start) or puts it back to before start.
void task_ResetOrStart(bool start);
// Counters back to the start of the task, offset by n ticks already flown.
void task_resetCounters(int32_t offsetTicks);
// Home as start and landing, the database's first turnpoint, reset.
void ResetToDefaultTask();
// The next point not yet achieved becomes achieved (ENTER on the question).
void task_markNextPointAchieved();
// Going direct to an alternate (the landing point becomes L) and back.
void task_goDirect(PointID landing);
void task_restore();
// The club-mode task to one destination.
void task_clubTask(PointID destination);
// Started, or suspended while started.
bool task_isRunning();
// The polar figures and the set wind the glides are computed with.
GlidePolar task_glidePolar();
WindVector task_windVector();
// Recomputes finish_alt_MSL from the landing point and alt_AGL_arrival.
void task_recomputeFinishAltitude();

// ---- the assigned area task's use of the task
// The area task puts its target points into the turnpoint slots 1..10
// (points[0] and points[11] are ignored); the geometry follows.
void task_setAreaTargets(const std::array<PointID, MAX_TASK_POINTS>& points);
// Target points moved in the database: geometry and navigation target again.
void task_pointsMoved();
// An area's shape changed: the slot's record counts as changed (the PDA
// link sends it again) even where its target stayed.
void task_touchSlot(int slot);
// What the area task does when the task is reset (targets back to their
// starting places) and when a turnpoint slot becomes achieved in flight
// (the target moves to the present position when the glider is inside the
// area; true when it moved).
struct TaskAreaHooks {
    void (*targetsReset)() = nullptr;
    bool (*relocateTarget)(int slot) = nullptr;
};
void task_setAreaHooks(const TaskAreaHooks& hooks);

// ---- navigation-cycle steps and hooks (argument as the scheduler gives it)
void task_clearPerCycle(int unused);
void task_progressStep(int unused);            // phase 4
void task_photoStart(int presses);             // phase 4, camera button
void task_proximityQuestionStep(int unused);   // phase 6
void task_inFlightCounters(int ticks);         // periodic update above flying speed
void task_restartQuestionTimer(int unused);    // the time of day was set
void task_resetOrStartHook(int start);
void task_initFlightState(int unused);         // cold start
void task_resetModule();

// ---- action routines
void task_arrivalAltitudeChanged(NAV_Variable* var);
void task_startTimeIntervalChanged(NAV_Variable* var);
void task_maxTimeChanged(NAV_Variable* var);
void task_startButtonChanged(NAV_Variable* var);
void task_pointChanged(NAV_Variable* var);
void task_finishButton(NAV_Variable* var);
void task_pointToggle(NAV_Variable* var);
void task_markNextPoint(NAV_Variable* var);

// The pilot's messages of the task, for tests and the help pages.
extern const MLPair taskNoTaskToStartMessage;
extern const MLPair taskGroundStepWarning;
extern const MLPair taskSavedSameLandingMessage;
extern const MLPair taskSavedNewLandingMessage;
extern const MLPair taskNothingToRestoreMessage;
extern const MLPair taskRestoredSameLandingMessage;
extern const MLPair taskRestoredMessage;
extern const MLPair taskStiTenMinutesMessage;
extern const MLPair taskCloseToTurnpointQuestion;
extern const MLPair taskPhotoOnGroundMessage;
