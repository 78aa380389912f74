#pragma once
// The declared task of an IGC flight for its replay: a small site holding the
// task's points (and the take-off and landing places when the declaration
// gives them), and the script lines that load it and set the task before
// the flight starts, as a pilot would. A pure function over values.
#include <cstdint>
#include <string>
#include <vector>

namespace ndbc {

// A place where the glider stood on the ground (the flight's first or last
// fix), whose altitude becomes the elevation of task points beside it.
struct GroundFix {
    int32_t lat = 0;  // 1/100 arc-second
    int32_t lon = 0;
    int32_t altitudeMetres = 0;
};

struct DeclaredTaskOptions {
    std::string igcText;
    std::string ndbName;               // the name by which the script's "L" finds the site
    std::vector<GroundFix> groundFixes;
};

struct DeclaredTaskResult {
    bool ok = false;
    std::string error;                  // why there is no task replay (the flight replays without)
    std::string ndbText;                // the site
    std::string scriptText;             // "L" and the task lines
    std::vector<std::string> messages;  // what was assumed or could not be carried over
};

DeclaredTaskResult declaredTaskReplay(const DeclaredTaskOptions& options);

// Points within this distance of a ground fix take its altitude as
// elevation (a finish circle lies a few kilometres from the field); the
// replay says so for each.
constexpr double kGroundFixRadiusKm = 15.0;

}  // namespace ndbc
