#pragma once
// Reader of SeeYou CUP waypoint files: one waypoint a line with the columns
// name, code, country, lat, lon, elev, style, rwdir, rwlen[, rwwidth], freq,
// desc (named by the header line when there is one); the task section after
// "-----Related Tasks-----" is read by cup_task.h.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ndbc {

struct CupWaypoint {
    int line = 0;
    std::string name;         // as in the file (UTF-8 or code page 1252)
    std::string code;
    std::string country;
    int32_t lat = 0;          // 1/100 arc-second, north positive
    int32_t lon = 0;          // east positive
    bool hasElevation = false;
    double elevationMetres = 0;
    int style = 0;
    std::string runwayDirection;
    std::string runwayLength;
    std::string frequency;
    std::string description;
};

// CUP styles.
bool isAirfieldStyle(int style);    // grass, gliding and solid airfields
bool isOutlandingStyle(int style);

// Reads all waypoints; lines that cannot be read are skipped with a warning
// ("line N: ...").
std::vector<CupWaypoint> readCup(std::string_view text, std::vector<std::string>& warnings);

// "DDMM.mmmN" / "DDDMM.mmmE" to 1/100 arc-second; false when malformed.
bool parseCupCoordinate(std::string_view field, bool latitude, int32_t* out);

// Splits one CSV line; a field in double quotes may hold commas and "" for a quote.
std::vector<std::string> splitCsvLine(std::string_view line);

}  // namespace ndbc
