#pragma once
// State and helpers shared by the files of the task module.
#include <array>
#include <optional>

#include "core/navstruc.h"
#include "flight/task_glide.h"
#include "flight/task.h"
#include "flight/task_model.h"
#include "navdata/pointdb.h"

namespace taskglue {

constexpr int32_t kMinimumArrivalHeight = 15000;      // cm, 150 m
constexpr int32_t kStiWarningTicks = 45000;           // 10 minutes
constexpr int32_t kProximityQuestionTicks = 18000;    // 4 minutes between questions
constexpr int32_t kPhotoMinimumMove = 999999;         // cm, |dx| + |dy| from the last reference

struct TaskModuleState {
    TaskModel task;
    std::array<LegFigures, MAX_TASK_POINTS> legs{};
    bool legTableForced = true;
    bool legInputsSeen = false;
    uint8_t seenPolarVersion = 0, seenWindDirection = 0, seenWindSpeed = 0;
    PointChangeCounters dbSeen;           // the point database changes taken so far
    int targetSlot = -1;
    uint8_t legStatus = 0;
    uint8_t targetTaskChange = 0;
    uint8_t targetChangeCounter = 0;
    int32_t taskClimb = 0;            // cm climbed while the task ran
    int32_t previousAltitude = BIG_AMNT;
    bool stiWarned = false;
    bool proximityAsked = false;
    int32_t proximityAskedAt = 0;     // time_of_day
    TaskAreaHooks areaHooks;
};
extern TaskModuleState g;

bool inFlight();
std::optional<FlatXY> pointPosition(PointID id);
void writePointVariables();
void refreshGeometry();
void publishState();
void publishTarget();
// The slot's point becomes the reference position; confirmed: a turnpoint
// was reached (the wind module may offer its dead-reckoning estimate).
void setReference(int slot, bool confirmed = false);
void toggleSlot(int slot);

}  // namespace taskglue
