#pragma once
// The command lines that set a task on a compiled site the way a pilot
// does: each task point is stepped through the site's name index with the
// value knob ("-" far back, then "+" to the point), and the start, turnpoint
// and finish zones are set when the task file gives them.
#include <string>
#include <vector>

#include "sitecompiler/observation_zone.h"

namespace ndbc {

struct TaskScriptInput {
    std::vector<std::string> siteShortNames;  // every point of the compiled site
    std::vector<std::string> taskShortNames;  // start, turnpoints, finish
    InstrumentZones zones;
    std::vector<AreaZone> areas;  // an area task: one per turnpoint
    int32_t taskTimeSeconds = 0;  // an area task's minimum time, 0 none given
};

struct TaskScript {
    bool ok = false;
    std::string error;
    std::string text;  // the lines, each ending in a line feed
};

constexpr int kMaxTaskTurnpoints = 10;

TaskScript makeTaskScript(const TaskScriptInput& input);

}  // namespace ndbc

namespace ndbc {

struct SiteResult;
struct CupTask;

// The script that loads the compiled site (as ndbName) and sets a CUP task
// on it; task points are found by waypoint name (or code).
TaskScript cupTaskScript(const SiteResult& site, const CupTask& task, const std::string& ndbName);

}  // namespace ndbc
