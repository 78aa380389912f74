#pragma once
// Reader of the task section of a SeeYou CUP file: after the line
// "-----Related Tasks-----" each task is a line of quoted names (the task's
// description, the take-off place, start, turnpoints, finish, the landing
// place), followed by its "Options" and "ObsZone=n,..." lines.
#include <string>
#include <string_view>
#include <vector>

#include "sitecompiler/observation_zone.h"

namespace ndbc {

struct CupTask {
    int line = 0;
    std::string description;
    std::string takeoff;               // waypoint name, empty when not given
    std::string landing;
    std::vector<std::string> points;   // start, turnpoints, finish
    std::vector<ObservationZone> zones;  // ObsZone 0 is the start
};

// The tasks of the file in order (none when it has no task section); lines
// that cannot be read are skipped with a warning ("line N: ...").
std::vector<CupTask> readCupTasks(std::string_view text, std::vector<std::string>& warnings);

// The instrument's zones for a CUP task.
InstrumentZones cupTaskZones(const CupTask& task);

}  // namespace ndbc
