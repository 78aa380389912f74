#pragma once
// Compiles a site: waypoints (CUP) and airspace (OpenAir) into the text of a
// navigation database file ("BRAMLONAV4") that the instrument loads, within
// the limits of the site it is meant for.
#include <string>
#include <vector>

#include "sitecompiler/cup_reader.h"
#include "sitecompiler/openair_reader.h"
#include "sitecompiler/short_names.h"
#include "navdata/pointdb.h"
#include "navdata/pointrecord.h"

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
    int site = SiteInfo::kStartUpSite;  // the site the file is meant for (its size limits)
    double radiusKm = 0;            // airspace farther away is left out; 0: no limit
    double boxMarginKm = 5;
    ShortNameSource shortNames = ShortNameSource::Auto;
    std::string timezone = "u";     // h:m or u
    std::string magvar = "u";       // degrees or u
};

struct SiteResult {
    bool ok = false;
    std::string error;              // why nothing was written
    std::string ndbText;
    std::vector<std::string> messages;  // what was changed or could not be read, and the totals
    std::vector<std::string> details;   // each point and airspace left out to fit the site
    struct KeptPoint {
        int source;                 // index in the waypoints read
        std::string shortName;
    };
    std::vector<CupWaypoint> waypoints;   // as read
    std::vector<KeptPoint> keptPoints;    // in file order
    std::vector<PointRecord> records;     // of the kept points, as the file means them to be loaded
    std::vector<OpenAirSpace> airspaces;  // as read
    std::vector<int> keptAirspaces;       // indexes, in block order
    int site = 0;
    int pointsLeftOut = 0;                // to fit the site
    int airspacesLeftOut = 0;             // to fit the site
    size_t airspaceBytes = 0;
    GeoPoint reference;
    std::string homeShortName;
};

SiteResult compileSite(const SiteOptions& options);

}  // namespace ndbc
