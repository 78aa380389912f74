#pragma once
// The task as a value: twelve slots of points (start, ten turnpoints,
// landing point) with their achieved flags and leg geometry, the task state
// (before start, started, finished, suspended) and the task saved when the
// pilot goes direct to an alternate. Its operations carry the ordering rules
// of the instrument and report what happened; the instrument glue turns the
// outcomes into variables, messages, beeps and log lines.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "core/navstruc.h"
#include "core/mathpak.h"
#include "flight/task_glide.h"
#include "navdata/pointid.h"

constexpr int MAX_TASK_POINTS = kTaskSlots;
constexpr int kStartSlot = 0;
constexpr uint8_t kNoNextPoint = 255;

// task_in_progress
enum TaskState : uint8_t {
    C_BEFORE_START = 0,
    C_STARTED = 1,
    C_FINISHED = 2,
    C_SUSPENDED = 3,
};

struct TaskPointInfo {
    uint8_t defined = 0;
    uint8_t achieved = 0;
    int32_t x = 0, y = 0;            // flat position, cm
    int32_t legBearing = BIG_AMNT;   // from the previous defined slot
    int32_t legDistance = 0;         // from the previous defined slot; 0 for the first
    uint8_t changeCounter = 0;       // 0 only when never changed; wraps 255 -> 1
    bool IsAchieved() const { return achieved != 0; }
};

struct SavedTask {
    bool present = false;
    std::array<PointID, MAX_TASK_POINTS> points{};
    std::array<uint8_t, MAX_TASK_POINTS> achieved{};
    int32_t finishAlt = BIG_AMNT;
    uint8_t state = C_BEFORE_START;
    int32_t startGpsSeconds = 0;  // start time in GPS seconds of day, 0 when unknown
};

// What the pilot's ENTER on a task slot comes to.
enum class ToggleOutcome {
    Nothing,   // an empty turnpoint slot
    Refused,   // out of order: error beep, task unchanged
    Reset,     // slot 0 back to before start (also ENTER on an empty slot 0)
    Start,     // slot 0 starts the task
    Achieved,  // a turnpoint or the landing point reached
    Cleared,   // a turnpoint or the landing point no longer reached
};

struct ToggleResult {
    ToggleOutcome outcome = ToggleOutcome::Nothing;
    // GPS has a position on the ground: the pilot is warned to switch it off
    // to step through the task (the toggle still happens).
    bool groundWarning = false;
};

// Where a point is, or nothing when the database does not know it.
using PointPositionLookup = std::function<std::optional<FlatXY>(PointID)>;

class TaskModel {
public:
    std::array<PointID, MAX_TASK_POINTS> points{};
    std::array<TaskPointInfo, MAX_TASK_POINTS> info{};
    uint8_t state = C_BEFORE_START;
    SavedTask saved;
    uint8_t changeCount = 0;  // advanced when any slot record changed

    // Recomputes positions, leg distances and bearings from the database.
    // True when any record changed.
    bool refreshGeometry(const PointPositionLookup& positionOf);

    bool hasLegs() const;
    bool hasStartPoint() const { return info[kStartSlot].defined != 0; }
    // The first defined, not achieved slot; kNoNextPoint when none is left.
    uint8_t nextPoint() const;
    // The slot the pilot navigates to: the next point, the landing slot when none is left.
    int targetSlot() const;
    // The last defined slot before a slot, or -1.
    int previousDefined(int slot) const;
    // 0 no task running, 1 on a turnpoint leg, 2 on the final leg, 3 nothing to fly.
    uint8_t legStatus() const;
    // Started, or suspended from a started task.
    bool running() const;

    // task_ResetOrStart without the counters: returns whether the task started
    // (false also when it was reset for want of a start point).
    bool resetOrStart(bool start, bool inFlight);
    ToggleResult toggleAchieved(int slot, bool gpsHasPosition, bool inFlight);
    // Can the pilot change the point of a slot? Not when it or a later slot is achieved.
    bool pointChangeAllowed(int slot) const;
    // A slot's point changed (the geometry is refreshed by the caller).
    void setPoint(int slot, PointID point);
    // The finish button: marks every remaining point achieved when started,
    // reopens the landing point when finished. False for a state outside 0..3.
    bool finishButton();
    // While in flight the state follows the landing point's achieved flag.
    void followLandingPoint(bool inFlight);

    // Going direct to landing point L: saves the task (once), keeps only the
    // achieved points, lands at L (via abortPoint when there is one). True
    // when L is the old landing point.
    bool goDirect(PointID landing, PointID abortPoint, bool inFlight, int32_t finishAlt);
    // Puts the saved task back; false when there is none. sameLanding tells
    // whether the saved landing point is the present one.
    bool restore(bool* sameLanding, int32_t* finishAlt);
    // The club-mode task: only the destination D.
    void clubTask(PointID destination);

private:
    void setAchieved(int slot, bool on);
};

// Advances a change counter: 1..255, never 0 again once changed.
inline uint8_t nextChangeCount(uint8_t c) { return c == 255 ? 1 : uint8_t(c + 1); }
