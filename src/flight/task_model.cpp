/*
 * Implements the task model's operations on its twelve slots. refreshGeometry walks the slots in
 * order, asks the caller's lookup for each point's position and measures every leg from the last
 * defined slot before it. A slot's change counter, and then the model's changeCount, advance only
 * when a record really differs. Achieved flags change only through setAchieved, which skips no-op
 * writes, so counters mark real changes. The toggle and point-change rules keep achieved slots a
 * prefix of the defined ones, and goDirect/restore keep one saved copy of the task.
 */
#include "flight/task_model.h"

namespace {

// changeCounter is left out, so a counter bump alone never counts as a change.
bool sameRecord(const TaskPointInfo& a, const TaskPointInfo& b) {
    return a.defined == b.defined && a.achieved == b.achieved && a.x == b.x && a.y == b.y &&
           a.legBearing == b.legBearing && a.legDistance == b.legDistance;
}

}  // namespace

// Undefined slots are skipped for legs: with slots 0 and 2 defined and slot 1 empty, slot 2's leg
// is measured from slot 0.
bool TaskModel::refreshGeometry(const PointPositionLookup& positionOf) {
    bool anyChanged = false;
    int previous = -1;
    for (int i = 0; i < MAX_TASK_POINTS; ++i) {
        // Starting from the stored record carries its changeCounter over to the comparison.
        TaskPointInfo next = info[i];
        std::optional<FlatXY> where;
        if (points[i] != PointID_NO_POINT) where = positionOf(points[i]);
        // A point the lookup does not know is treated like an empty slot.
        next.defined = where.has_value() ? 1 : 0;
        if (!next.defined) {
            // Undefined slots get fixed values, so repeated refreshes compare equal and do not
            // advance the counter.
            next.achieved = 0;
            next.x = next.y = 0;
            next.legBearing = BIG_AMNT;
            next.legDistance = 0;
        } else {
            next.x = where->x;
            next.y = where->y;
            // info[previous] has already been rewritten in this pass, so the leg uses the fresh
            // position of the earlier slot.
            if (previous >= 0) {
                const TaskPointInfo& p = info[previous];
                next.legDistance = flatDistance(p.x, p.y, next.x, next.y);
                next.legBearing = bearingBetween(p.y, p.x, next.y, next.x);
            } else {
                // The first defined slot has no leg.
                next.legDistance = 0;
                next.legBearing = BIG_AMNT;
            }
        }
        if (!sameRecord(next, info[i])) {
            next.changeCounter = nextChangeCount(info[i].changeCounter);
            info[i] = next;
            anyChanged = true;
        }
        if (info[i].defined) previous = i;
    }
    // changeCount also wraps 255 to 1, through nextChangeCount.
    if (anyChanged) changeCount = nextChangeCount(changeCount);
    return anyChanged;
}

// Needs a leg of at least 1 cm, so two defined slots at the same position make no legs.
bool TaskModel::hasLegs() const {
    for (const TaskPointInfo& p : info)
        if (p.defined && p.legDistance >= 1) return true;
    return false;
}

uint8_t TaskModel::nextPoint() const {
    for (int i = 0; i < MAX_TASK_POINTS; ++i)
        if (info[i].defined && !info[i].achieved) return uint8_t(i);
    return kNoNextPoint;
}

// With every defined slot achieved, or none defined, the target is slot 11.
int TaskModel::targetSlot() const {
    const uint8_t next = nextPoint();
    return next == kNoNextPoint ? kLandingSlot : next;
}

int TaskModel::previousDefined(int slot) const {
    for (int i = slot - 1; i >= 0; --i)
        if (info[i].defined) return i;
    return -1;
}

// The order of checks matters: before start gives 0 even without a start point; a started or
// finished task with every slot achieved gives 3.
uint8_t TaskModel::legStatus() const {
    if (state == C_BEFORE_START) return 0;
    if (!hasStartPoint() || state == C_SUSPENDED) return 3;
    const uint8_t next = nextPoint();
    if (next == kNoNextPoint) return 3;
    return next == kLandingSlot ? 2 : 1;
}

bool TaskModel::running() const {
    return state == C_STARTED || (state == C_SUSPENDED && saved.state == C_STARTED);
}

void TaskModel::setAchieved(int slot, bool on) {
    TaskPointInfo& p = info[slot];
    // A no-op write returns early, so the slot's counter does not move.
    if ((p.achieved != 0) == on) return;
    p.achieved = on ? 1 : 0;
    p.changeCounter = nextChangeCount(p.changeCounter);
}

// Slot 0's achieved flag follows start even when the state stays before start: on the ground with
// a start point, start=true marks slot 0 achieved but returns false. Any saved go-direct task is
// dropped.
bool TaskModel::resetOrStart(bool start, bool inFlight) {
    if (!hasStartPoint()) start = false;
    const bool started = start && hasLegs() && inFlight;
    state = started ? C_STARTED : C_BEFORE_START;
    setAchieved(kStartSlot, start);
    for (int i = 1; i < MAX_TASK_POINTS; ++i) setAchieved(i, false);
    saved.present = false;
    return started;
}

ToggleResult TaskModel::toggleAchieved(int slot, bool gpsHasPosition, bool inFlight) {
    ToggleResult r;
    // No warning for starting an unachieved start slot, only for other steps made with a ground
    // position.
    r.groundWarning = gpsHasPosition && !inFlight && !(slot == kStartSlot && !info[kStartSlot].achieved);
    if (!info[slot].defined) {
        r.outcome = slot == kStartSlot ? ToggleOutcome::Reset : ToggleOutcome::Nothing;
        return r;
    }
    const bool setting = !info[slot].achieved;
    // Setting needs every earlier defined slot achieved; clearing a later slot needs no later
    // defined slot achieved. With 0 achieved and 1 and 2 defined, ENTER on 2 is refused and ENTER
    // on 1 gives Achieved.
    if (setting) {
        for (int j = 0; j < slot; ++j)
            if (info[j].defined && !info[j].achieved) return ToggleResult{ToggleOutcome::Refused, r.groundWarning};
    } else if (slot > kStartSlot) {
        for (int j = slot + 1; j < MAX_TASK_POINTS; ++j)
            if (info[j].defined && info[j].achieved) return ToggleResult{ToggleOutcome::Refused, r.groundWarning};
    }
    // Slot 0's flag is not changed here; the outcome tells the caller to start or reset.
    if (slot == kStartSlot) {
        r.outcome = setting ? ToggleOutcome::Start : ToggleOutcome::Reset;
        return r;
    }
    setAchieved(slot, setting);
    r.outcome = setting ? ToggleOutcome::Achieved : ToggleOutcome::Cleared;
    return r;
}

bool TaskModel::pointChangeAllowed(int slot) const {
    for (int j = slot; j < MAX_TASK_POINTS; ++j)
        if (info[j].defined && info[j].achieved) return false;
    return true;
}

void TaskModel::setPoint(int slot, PointID point) {
    points[slot] = point;
    // Only the state comes back; the points and the saved copy are left as they are.
    if (state == C_SUSPENDED) state = saved.state;
}

bool TaskModel::finishButton() {
    switch (state) {
    case C_STARTED:
        // The landing slot is marked too, so in flight followLandingPoint then moves the state to
        // finished.
        for (int i = 0; i < MAX_TASK_POINTS; ++i)
            if (info[i].defined) setAchieved(i, true);
        return true;
    case C_FINISHED:
        state = C_STARTED;
        setAchieved(kLandingSlot, false);
        return true;
    case C_BEFORE_START:
    case C_SUSPENDED:
        return true;
    default:
        return false;
    }
}

void TaskModel::followLandingPoint(bool inFlight) {
    // On the ground the state is left as it is.
    if (!inFlight) return;
    if (state == C_STARTED && info[kLandingSlot].achieved) state = C_FINISHED;
    else if (state == C_FINISHED && !info[kLandingSlot].achieved) state = C_STARTED;
}

bool TaskModel::goDirect(PointID landing, PointID abortPoint, bool inFlight, int32_t finishAlt) {
    // Compared before slot 11 is overwritten.
    const bool sameLanding = samePoint(points[kLandingSlot], landing);
    // Only the first go-direct saves, so repeated ones keep the task as it was before any of them.
    if (!saved.present) {
        saved.present = true;
        saved.points = points;
        for (int i = 0; i < MAX_TASK_POINTS; ++i) saved.achieved[i] = info[i].achieved;
        saved.finishAlt = finishAlt;
        saved.state = state;
    }
    for (int i = 0; i < MAX_TASK_POINTS; ++i)
        if (!info[i].achieved) points[i] = PointID_NO_POINT;
    points[kLandingSlot] = landing;
    setAchieved(kLandingSlot, false);
    if (abortPoint != PointID_NO_POINT) {
        points[kLandingSlot - 1] = abortPoint;
        setAchieved(kLandingSlot - 1, false);
    }
    // On the ground the state is kept; only in flight does it become suspended.
    if (inFlight) state = C_SUSPENDED;
    return sameLanding;
}

bool TaskModel::restore(bool* sameLanding, int32_t* finishAlt) {
    if (!saved.present) return false;
    *sameLanding = samePoint(saved.points[kLandingSlot], points[kLandingSlot]);
    points = saved.points;
    // Through setAchieved, so every slot whose flag changes advances its counter.
    for (int i = 0; i < MAX_TASK_POINTS; ++i) setAchieved(i, saved.achieved[i] != 0);
    *finishAlt = saved.finishAlt;
    state = saved.state;
    saved.present = false;
    return true;
}

// The saved go-direct task is left untouched.
void TaskModel::clubTask(PointID destination) {
    state = C_BEFORE_START;
    for (int i = 0; i < kLandingSlot; ++i) {
        points[i] = PointID_NO_POINT;
        setAchieved(i, false);
    }
    points[kLandingSlot] = destination;
    setAchieved(kLandingSlot, false);
}
