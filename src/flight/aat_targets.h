#pragma once
// What a rebuild of the area task's targets does to each task slot 1..6:
// the used areas numbered, each unachieved area's target point named, placed
// and described; the glue writes the plan into the point database and the
// task.
#include <array>
#include <optional>
#include <string>

#include "flight/aat_description.h"
#include "flight/aat_table.h"

// An area's reference point as the database has it (none: the point is gone).
struct AatReferencePoint {
    LatLon position{0, 0};
    FlatXY flat{0, 0};
    std::string name;
};

struct AatSlotPlan {
    bool used = false;          // the area has a point: the slot holds its target
    bool place = false;         // the target is (re)placed and described
    std::string pointName;      // "AAT Pt1".."AAT Pt6"
    LatLon target{0, 0};
    char description[kAatDescriptionSize + 1] = {};
};

// Slots 1..6 by area number; index 0 unused. Numbers the used areas and
// stores the reference points' flat coordinates in the table.
std::array<AatSlotPlan, AAT_MaxAreas + 1> aatPlanTargets(
    AatTable& table, const std::array<bool, AAT_MaxAreas + 1>& achieved,
    const std::array<std::optional<AatReferencePoint>, AAT_MaxAreas + 1>& references, int32_t homeLat);
