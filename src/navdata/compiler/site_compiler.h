#pragma once
// Compiles a site: waypoints (CUP) and airspace (OpenAir) into the text of a
// navigation database file ("BRAMLONAV4") that the instrument loads, within
// the limits of a site's image.
#include <string>
#include <vector>

#include "navdata/compiler/cup_reader.h"
#include "navdata/compiler/openair_reader.h"

namespace ndbc {

struct SiteOptions {
    std::string waypointsText;
    std::string waypointsName;      // for messages and the file's comment
    bool haveAirspace = false;
    std::string airspaceText;
    std::string airspaceName;
    std::string home;               // waypoint name, code or short name; empty: first airfield
    std::string description;        // empty: from the waypoint file's name
    bool haveReference = false;     // else the home point
    GeoPoint reference;
    int site = 2;                   // the site the file is meant for (its size limits)
    double radiusKm = 0;            // airspace farther away is left out; 0: no limit
    double boxMarginKm = 5;
    bool shortNamesFromCode = false;
    std::string timezone = "u";     // h:m or u
    std::string magvar = "u";       // degrees or u
};

struct SiteResult {
    bool ok = false;
    std::string error;              // why nothing was written
    std::string ndbText;
    std::vector<std::string> messages;  // what was kept, dropped and changed
    struct KeptPoint {
        int source;                 // index in the waypoints read
        std::string shortName;
    };
    std::vector<CupWaypoint> waypoints;   // as read
    std::vector<KeptPoint> keptPoints;    // in file order
    std::vector<OpenAirSpace> airspaces;  // as read
    std::vector<int> keptAirspaces;       // indexes, in block order
    GeoPoint reference;
    std::string homeShortName;
};

SiteResult compileSite(const SiteOptions& options);

// The 7-character short names of the waypoints, unique in name order.
std::vector<std::string> makeShortNames(const std::vector<std::string>& names);

}  // namespace ndbc
