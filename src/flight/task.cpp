// The task module: the instrument's side of the task. The task itself is a
// TaskModel value; here it is kept in step with the taskPoints variables and
// the point database, and its outcomes become variables, messages and beeps.
#include "flight/task.h"

#include "core/beep.h"
#include "core/debuglog.h"
#include "core/navstruc.h"
#include "core/questions.h"
#include "core/scheduler.h"
#include "flight/airdata.h"
#include "flight/flight_values.h"
#include "flight/task_internal.h"
#include "links/gps_position.h"
#include "links/gps_state.h"
#include "navdata/point_variables.h"
#include "navdata/pointdb.h"

// Each MLPair holds two language texts of one message; they are handed to showMessage.
const MLPair taskNoTaskToStartMessage = {
    "There is no task to start. Add turnpoints on the task page. Push HELP to continue.",
    "Keine Aufgabe zum Starten. Wendepunkte auf der Aufgabenseite eingeben. Weiter mit HELP."};
const MLPair taskGroundStepWarning = {
    "Warning, Turn GPS off to step thru task on the ground. Press HELP to continue.",
    "Achtung: am Boden GPS ausschalten, um die Aufgabe durchzuschalten. Weiter mit HELP."};
const MLPair taskSavedSameLandingMessage = {
    "Task saved. Landing point unchanged. Finish altitude may need updating.",
    "Aufgabe gespeichert. Landepunkt unver\xC0ndert. Zielh\xBAhe pr\xBB" "fen."};
const MLPair taskSavedNewLandingMessage = {
    "Task saved. New landing point selected. Please verify finish altitude.",
    "Aufgabe gespeichert. Neuer Landepunkt gew\xC0hlt. Bitte Zielh\xBAhe pr\xBB" "fen."};
const MLPair taskNothingToRestoreMessage = {"No saved task to RESTORE.",
                                            "Keine gespeicherte Aufgabe vorhanden."};
const MLPair taskRestoredSameLandingMessage = {
    "Restored task uses the same landing point. Finish altitude may need updating.",
    "Aufgabe mit gleichem Landepunkt wiederhergestellt. Zielh\xBAhe pr\xBB" "fen."};
const MLPair taskRestoredMessage = {"Task restored including FIN (finish altitude).",
                                    "Aufgabe samt Zielh\xBAhe wiederhergestellt."};

namespace taskglue {

// The module's single state: the TaskModel, the leg table, the area hooks and what publishTarget
// last published. task_resetModule resets all of it together.
TaskModuleState g;

bool inFlight() { return airData.inFlight; }

// Returns nullopt when the id does not resolve, otherwise flat coordinates from its latitude and
// longitude; refreshGeometry uses it as the position lookup.
std::optional<FlatXY> pointPosition(PointID id) {
    if (ResolvePointID(id) == PointID_NO_POINT) return std::nullopt;
    return latLonToFlat(LatLon{pointLatitude(id), pointLongitude(id)});
}

FlatXY slotPosition(int slot) { return FlatXY{g.task.info[slot].x, g.task.info[slot].y}; }

// Every change to g.task.points is followed by this call, so the taskPoints variables match the
// model.
void writePointVariables() {
    for (int i = 0; i < MAX_TASK_POINTS; ++i) publish(taskPoints[i], g.task.points[i]);
}

void refreshGeometry() {
    g.task.refreshGeometry(pointPosition);
    // The same flag that task_clearPerCycle raises on every cycle.
    g.legTableForced = true;
}

void publishState() { publish(task_in_progress, g.task.state); }

void publishTarget() {
    const int t = g.task.targetSlot();
    const TaskPointInfo& info = g.task.info[t];
    publish(nextDestinationPt, info.defined ? g.task.points[t] : PointID_NO_POINT);
    NavTarget nt{};
    nt.valid = info.defined != 0;
    nt.next = slotPosition(t);
    const int previous = g.task.previousDefined(t);
    // With no defined earlier point the leg starts at the target itself, so hasLeg is false and
    // legBearing is BIG_AMNT. A zero-length leg is also treated as having no leg.
    nt.previous = previous >= 0 ? slotPosition(previous) : nt.next;
    nt.hasLeg = previous >= 0 && (nt.previous.x != nt.next.x || nt.previous.y != nt.next.y);
    nt.legBearing = nt.hasLeg ? info.legBearing : BIG_AMNT;
    const uint8_t status = g.task.legStatus();
    // targetChangeCounter advances only when the target slot, the leg status or the task's change
    // count differ from the last publish.
    if (t != g.targetSlot || status != g.legStatus || g.task.changeCount != g.targetTaskChange) {
        g.targetSlot = t;
        g.legStatus = status;
        g.targetTaskChange = g.task.changeCount;
        g.targetChangeCounter = nextChangeCount(g.targetChangeCounter);
    }
    gps_setNavTarget(nt);
}

void setReference(int slot, bool confirmed) {
    if (g.task.info[slot].defined) gps_setReferencePosition(slotPosition(slot), confirmed);
}

int slotOf(const NAV_Variable* var) {
    // Matches by address into taskPoints; any other variable gives -1, which callers ignore.
    for (int i = 0; i < MAX_TASK_POINTS; ++i)
        if (var == &taskPoints[i]) return i;
    return -1;
}

// The first point in name order that may be a turnpoint, other than home.
PointID firstDefaultTurnpoint() {
    const PointID home = homePoint();
    // Scans from index position 1 and returns PointID_NO_POINT when no entry qualifies.
    for (int pos = 1; pos < SiteInfo::indexCount(); ++pos) {
        const PointID id = SiteInfo::indexEntry(pos);
        if (!samePoint(id, home) && pointHasAttribute(id, PT_TURNPOINT)) return id;
    }
    return PointID_NO_POINT;
}

void toggleSlot(int slot) {
    const ToggleResult r = g.task.toggleAchieved(slot, gpsPublished().positionValid, inFlight());
    // The ground warning is shown before the outcome is handled, whatever that outcome is. A
    // refusal beeps and returns without publishing.
    if (r.groundWarning) showMessage(&taskGroundStepWarning);
    switch (r.outcome) {
    case ToggleOutcome::Nothing: return;
    case ToggleOutcome::Refused: beep(ERROR_BEEP); return;
    case ToggleOutcome::Reset: task_ResetOrStart(false); break;
    case ToggleOutcome::Start:
        // In flight a task without legs cannot run: say so, as the start button does.
        if (inFlight() && !g.task.hasLegs()) {
            showMessage(&taskNoTaskToStartMessage);
            task_ResetOrStart(false);
        } else {
            task_ResetOrStart(true);
        }
        break;
    case ToggleOutcome::Achieved:
        // Under area rules the pilot turns where he is: the area's target
        // moves there when he is inside the area.
        if (competitionRules.value == 1 && slot != kStartSlot && slot != kLandingSlot && inFlight() &&
            g.areaHooks.relocateTarget && g.areaHooks.relocateTarget(slot))
            refreshGeometry();
        setReference(slot, true);
        break;
    case ToggleOutcome::Cleared: break;
    }
    const TaskPointInfo& p = g.task.info[slot];
    // In flight, the start slot must not be achieved while the task is still before its start.
    NAV_ASSERT_TEXT((slot != 0) || (!p.IsAchieved()) || (g.task.state != C_BEFORE_START) || (!inFlight()),
                    "(pointIdx!=0) || (!thisPointInfo.IsAchieved()) || "
                    "(((uint8_t)task_in_progress.value)!=C_BEFORE_START) || (!in_flight)");
    publishState();
    publishTarget();
}

}  // namespace taskglue

using namespace taskglue;

const TaskModel& task_model() { return g.task; }
const std::array<LegFigures, MAX_TASK_POINTS>& task_legTable() { return g.legs; }
bool task_isRunning() { return g.task.running(); }

void task_resetCounters(int32_t n) {
    // sti_remaining is updated only when both it and the interval are known.
    if (hasValue(sti_remaining) && hasValue(start_time_interval)) publish(sti_remaining, start_time_interval.value - n);
    publish(task_remaining_time, valueOr0(task_max_time) - n);
    publish(task_start_time,
            hasValue(time_of_day) ? (time_of_day.value - n % TICKS_PER_DAY + TICKS_PER_DAY) % TICKS_PER_DAY : BIG_AMNT);
    publish(time_on_course, n);
    publish(time_circling, 0);
    g.taskClimb = 0;
    const GPSPublished& gps = gpsPublished();
    // UTC seconds of the day less the n ticks already flown; 0 when GPS time is not valid.
    g.task.saved.startGpsSeconds = gps.timeValid ? (gps.utcSeconds % 86400) - n / TICKS_PER_SECOND : 0;
}

void task_ResetOrStart(bool start) {
    XXXprintf("; task_ResetOrStart: %s\n", start ? "START task" : "RESET to 'before-start'");
    // Without a start point a start request becomes a reset.
    if (!g.task.hasStartPoint()) {
        XXXprintf("; ...no start point, RESET forced\n");
        start = false;
    } else {
        setReference(kStartSlot);
    }
    task_resetCounters(0);
    const bool started = g.task.resetOrStart(start, inFlight());
    // The start time is cleared when the model did not start.
    if (!started) publish(task_start_time, BIG_AMNT);
    publish(start_button, start ? 1 : 0);
    // Area targets go back to their starting places only on a reset.
    if (!start && g.areaHooks.targetsReset) g.areaHooks.targetsReset();
    publishState();
    publishTarget();
}

void task_recomputeFinishAltitude() {
    // The arrival height is raised to the minimum, and it is forced to the minimum whenever club
    // mode is off.
    if (alt_AGL_arrival.value < kMinimumArrivalHeight || clubModeEnabled_option.value == 0)
        publish(alt_AGL_arrival, kMinimumArrivalHeight);
    NAV_ASSERT_TEXT(alt_AGL_arrival.value != BIG_AMNT, "arrivalAltAGL_MS!=BIG_AMNT");
    int32_t elevation = 0;
    const PointID landing = g.task.points[kLandingSlot];
    // Example: an arrival height of 30000 over a landing elevation of 45000 gives a finish
    // altitude of 75000; an unknown landing elevation gives BIG_AMNT.
    const bool known = landing != PointID_NO_POINT && ResolvePointID(landing) != PointID_NO_POINT &&
                       pointElevation(landing, &elevation);
    publish(finish_alt_MSL, known ? truncToInt(double(alt_AGL_arrival.value) + elevation) : BIG_AMNT);
}

void ResetToDefaultTask() {
    XXXprintf("; ResetToDefaultTask\n");
    const PointID home = homePoint();
    g.task.points[kStartSlot] = home;
    g.task.points[kLandingSlot] = home;
    // The landing slot is set first because the recompute reads points[kLandingSlot].
    task_recomputeFinishAltitude();
    g.task.points[1] = firstDefaultTurnpoint();
    for (int i = 2; i < kLandingSlot; ++i) g.task.points[i] = PointID_NO_POINT;
    writePointVariables();
    refreshGeometry();
    task_ResetOrStart(false);
}

void task_setAreaTargets(const std::array<PointID, MAX_TASK_POINTS>& points) {
    // Only the turnpoint slots between start and landing are copied.
    for (int i = kStartSlot + 1; i < kLandingSlot; ++i) g.task.points[i] = points[i];
    writePointVariables();
    refreshGeometry();
    publishState();
    publishTarget();
}

void task_pointsMoved() {
    refreshGeometry();
    publishTarget();
}

void task_touchSlot(int slot) {
    // Out-of-range slots are ignored. Both counters advance so that the next publishTarget sees a
    // change.
    if (slot < 0 || slot >= MAX_TASK_POINTS) return;
    TaskPointInfo& info = g.task.info[slot];
    info.changeCounter = nextChangeCount(info.changeCounter);
    g.task.changeCount = nextChangeCount(g.task.changeCount);
}

void task_setAreaHooks(const TaskAreaHooks& hooks) { g.areaHooks = hooks; }

void task_markNextPointAchieved() {
    const uint8_t next = g.task.nextPoint();
    if (next != kNoNextPoint) toggleSlot(next);
}

void task_goDirect(PointID landing) {
    const PointID abort = gps_abortPoint();
    // The model reports whether the landing point stayed the same, which chooses the message. The
    // finish altitude is then recomputed for the landing point.
    const bool same = g.task.goDirect(landing, abort, inFlight(), finish_alt_MSL.value);
    writePointVariables();
    task_recomputeFinishAltitude();
    refreshGeometry();
    publishState();
    publishTarget();
    showMessage(same ? &taskSavedSameLandingMessage : &taskSavedNewLandingMessage);
}

void task_restore() {
    bool same = false;
    int32_t finishAlt = BIG_AMNT;
    if (!g.task.restore(&same, &finishAlt)) {
        showMessage(&taskNothingToRestoreMessage);
        return;
    }
    writePointVariables();
    // The restored finish altitude is published as restored, not recomputed.
    publish(finish_alt_MSL, finishAlt);
    refreshGeometry();
    publishState();
    publishTarget();
    showMessage(same ? &taskRestoredSameLandingMessage : &taskRestoredMessage);
}

void task_clubTask(PointID destination) {
    g.task.clubTask(destination);
    writePointVariables();
    task_recomputeFinishAltitude();
    refreshGeometry();
    publishState();
    publishTarget();
}

// ---- action routines

void task_arrivalAltitudeChanged(NAV_Variable* var) {
    int32_t d;
    {
        DbLock lock;
        d = applyDelta(var);
    }
    // The finish altitude moves by the same change as the arrival height; for example +5000 raises
    // it by 5000.
    if (hasValue(finish_alt_MSL) && d != 0) publish(finish_alt_MSL, truncToInt(double(finish_alt_MSL.value) + d));
}

void task_startTimeIntervalChanged(NAV_Variable* var) {
    const int32_t before = sti_remaining.value;
    int32_t d;
    {
        DbLock lock;
        d = applyDelta(var);
    }
    if (var->value == 0) publish(sti_remaining, BIG_AMNT);
    else if (d != 0) publish(sti_remaining, before == BIG_AMNT ? d : truncToInt(double(before) + d));
}

void task_maxTimeChanged(NAV_Variable* var) {
    int32_t d;
    {
        DbLock lock;
        d = applyDelta(var);
    }
    if (hasValue(task_remaining_time) && d != 0)
        publish(task_remaining_time, truncToInt(double(task_remaining_time.value) + d));
}

void task_startButtonChanged(NAV_Variable* var) {
    {
        DbLock lock;
        applyDelta(var);
    }
    // While a saved task exists, any change of the button restores that task.
    if (g.task.saved.present) {
        task_restore();
        return;
    }
    if (var->value != 1) return;
    if (!g.task.hasLegs()) {
        showMessage(&taskNoTaskToStartMessage);
        task_ResetOrStart(false);
        return;
    }
    task_ResetOrStart(true);
}

void task_pointChanged(NAV_Variable* var) {
    const int slot = slotOf(var);
    if (slot < 0) return;
    if (!g.task.pointChangeAllowed(slot)) {
        beep(ERROR_BEEP);
        // A refused change is undone by clearing the pending delta under the lock.
        DbLock lock;
        clearDelta(var);
        return;
    }
    // Any pending delta is committed before var->value is read.
    if (var->delta != 0) CommitPointVariable(var);
    g.task.setPoint(slot, PointID(var->value));
    refreshGeometry();
    if (slot == kLandingSlot) task_recomputeFinishAltitude();
    // Before the start, a new start point also moves the reference position.
    if (slot == kStartSlot && g.task.state == C_BEFORE_START) setReference(kStartSlot);
    publishState();
    publishTarget();
}

void task_finishButton(NAV_Variable*) {
    const uint8_t state = g.task.state;
    // States above C_SUSPENDED are logged and ignored. The assertions require that the landing
    // slot's achievement agrees with the state.
    if (state > C_SUSPENDED) {
        XXXprintf("& unexpected value for task_in_progress %ld.\n", long(task_in_progress.value));
        return;
    }
    if (state == C_STARTED)
        NAV_ASSERT_TEXT(!g.task.info[kLandingSlot].IsAchieved(), "! taskPointInfo[MAX_TASK_POINTS-1].IsAchieved()");
    if (state == C_FINISHED)
        NAV_ASSERT_TEXT(g.task.info[kLandingSlot].IsAchieved(), "taskPointInfo[MAX_TASK_POINTS-1].IsAchieved()");
    g.task.finishButton();
    if (g.task.info[kLandingSlot].IsAchieved()) setReference(kLandingSlot);
    publishState();
    publishTarget();
}

void task_pointToggle(NAV_Variable* var) {
    const int slot = slotOf(var);
    if (slot >= 0) toggleSlot(slot);
}

void task_markNextPoint(NAV_Variable*) { task_markNextPointAchieved(); }

// ---- start-up and resets

void task_resetOrStartHook(int start) { task_ResetOrStart(start != 0); }

void task_initFlightState(int) {
    // Cold start: a fresh model is published, and the rest of g is kept.
    g.task = TaskModel{};
    publishState();
}

void task_clearPerCycle(int) { g.legTableForced = true; }

// Everything goes back to defaults, the area hooks included.
void task_resetModule() { g = TaskModuleState{}; }
