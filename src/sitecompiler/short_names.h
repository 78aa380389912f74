#pragma once
// The 7-character short names a site gives its points: the waypoint's code
// where it fits, else its name, without a prefix that every waypoint of the
// file carries (a running number, a common word), unique in name order.
#include <string>
#include <vector>

#include "sitecompiler/cup_reader.h"

namespace ndbc {

enum class ShortNameSource {
    Auto,  // the code when it fits into 7 characters and is not taken, else the name
    Name,  // always the name
    Code,  // the code (cut to 7 characters) where there is one, else the name
};

// Short names of all waypoints, in their order; each padded to 7 characters.
std::vector<std::string> shortNamesOf(const std::vector<CupWaypoint>& waypoints, ShortNameSource source);

// Unique 7-character names from the given texts (cut, and numbered where
// the cut makes them equal), in their order.
std::vector<std::string> makeShortNames(const std::vector<std::string>& names);

}  // namespace ndbc
