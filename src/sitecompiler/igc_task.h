#pragma once
// The task a flight recorder declared: the C records of an IGC file (a
// header line, then take-off, start, turnpoints, finish and landing) and the
// observation-zone lines some recorders add ("LSEEYOU OZ=", "LXCMOZ=",
// "LLXVOZ="). Lines that cannot be read are reported.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sitecompiler/observation_zone.h"

namespace ndbc {

struct TaskPlace {
    std::string name;  // as declared, trailing blanks removed
    int32_t lat = 0;   // 1/100 arc-second, north positive
    int32_t lon = 0;   // east positive
};

struct IgcDeclaredTask {
    bool present = false;                  // a usable declaration was found
    std::optional<TaskPlace> takeoff;      // when the declaration gives a position
    std::optional<TaskPlace> landing;
    std::vector<TaskPlace> points;         // start, turnpoints, finish
    std::vector<ObservationZone> zones;    // -1 the start, 0.. turnpoints, then the finish
    bool areaTask = false;                 // a zone is marked as an assigned area
    std::optional<int32_t> taskTimeSeconds;  // an area task's minimum time ("TaskTime=")
    std::vector<std::string> problems;     // "line N: ..."
};

IgcDeclaredTask readIgcTask(std::string_view text);

// The instrument's zones for the declared task.
InstrumentZones igcTaskZones(const IgcDeclaredTask& task);
// The assigned areas of an area task, one per turnpoint (empty otherwise).
std::vector<AreaZone> igcTaskAreas(const IgcDeclaredTask& task, std::vector<std::string>& notes);

// "TaskTime=9000s" or "TaskTime=03:30:00" in seconds; nothing when malformed.
std::optional<int32_t> parseTaskTime(std::string_view value);

// "DDMMmmmN" / "DDDMMmmmE" (thousandths of a minute) to 1/100 arc-second;
// nothing when malformed.
std::optional<int32_t> parseIgcCoordinate(std::string_view field, bool latitude);

}  // namespace ndbc
