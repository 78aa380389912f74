// The GPS module and the point database: the home point is the position
// without a fix, "GPSmark" and "AbortPt" follow the marked and the current
// position, and a reloaded site re-initialises the GPS while not navigating.
#include <cstring>

#include "core/mathpak.h"
#include "links/gps_position.h"
#include "links/gps_state.h"
#include "navdata/pointdb.h"

namespace {

PointChangeCounters seenChanges;

}  // namespace

void gpsPointdb_reset() { seenChanges = {}; }

bool gps_homeFromPointdb(FlatXY* home) {
    if (homePoint() == PointID_NO_POINT) return false;
    *home = latLonToFlat(LatLon{homeLatitude(), homeLongitude()});
    return true;
}

// A site may carry a point of the special name itself: the pilot's copy of it
// (a RAM point standing in for the loaded one) is what moves.
uint16_t gps_moveSpecialPoint(const char* name, const char* description, FlatXY position) {
    PointID id = FindOrCreatePoint(name, true);
    if (id != PointID_NO_POINT && !isRAMpoint(id)) id = SiteInfo::GetModifiablePoint(id);
    if (id == PointID_NO_POINT) return PointID_NO_POINT;
    SetPointDescription(id, description, int(std::strlen(description)));
    const LatLon p = flatToLatLon(position);
    SetPointLatLon(id, p.lat, p.lon);
    return id;
}

bool gps_siteReloaded() { return (PointChangeStatus(seenChanges) & 1) != 0; }
