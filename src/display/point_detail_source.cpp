// The point database as the detail screens see a point: description,
// position and elevation.
#include <cstring>

#include "display/help.h"
#include "navdata/pointdb.h"

namespace {

// Only identifiers that can name a point are looked up; anything else in a
// point variable shows an empty detail screen.
bool namesAPoint(PointID id) {
    if (id == PointID_NO_POINT || !isApoint(id) || (id & 0xC000)) return false;
    return !isRAMpoint(id) || pointIndex(id) < SiteInfo::kMaxRAMpoints;
}

}  // namespace

bool pointDetailData(uint16_t pointNumber, PointDetailData* out) {
    const PointID id = PointID(pointNumber);
    if (!namesAPoint(id) || !pointRecord(id)) return false;
    pointDescription(id, out->description);
    out->latitude = pointLatitude(id);
    out->longitude = pointLongitude(id);
    if (!pointElevation(id, &out->elevation)) out->elevation = 0;
    return true;
}
