// Point names and sequence numbers for the value formatting of fields.
#include <cstring>

#include "core/navstruc.h"
#include "display/value_format.h"
#include "navdata/pointdb.h"

namespace {

// A variable may hold anything; only identifiers that name a point are looked up.
bool plausibleID(int32_t value) {
    if (value < 0 || value > 0xFFFF) return false;
    PointID id = PointID(value);
    if (id == PointID_NO_POINT) return true;
    if (!isApoint(id) || (id & 0xC000)) return false;
    return !isRAMpoint(id) || pointIndex(id) < SiteInfo::kMaxRAMpoints;
}

}  // namespace

bool pointNameText(int32_t value, char* out, int size) {
    if (!plausibleID(value) || size < kShortNameBufferSize) return false;
    pointShortName(PointID(value), out);
    return true;
}

// Position in the name index of the point that value and its pending steps
// name; the entry after the last point stands for a new point.
int32_t pointSequenceNumber(int32_t value, int32_t delta) {
    if (!plausibleID(value)) return BIG_AMNT;
    PointID id = PointID(value);
    if (delta != 0) id = StepPoint(delta, id, 0xFF, true, true);
    if (id == PointID_NO_POINT) return SiteInfo::indexCount();
    return IndexOfPoint(withoutHomeCopy(id));
}
