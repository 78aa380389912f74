// Look-ups of the point database: point data by identifier, positions in the
// name index, stepping through the index, and the change status.
#include <cstdlib>
#include <cstring>

#include "core/debuglog.h"
#include "navdata/pointdb.h"
#include "navdata/pointdb_state.h"
#include "navdata/pointnames.h"

using namespace pdb_detail;

namespace {
// The name field given to points without a record.
const char kBlankName[kShortNameLength + 1] = "       ";
}

const PointRecord* pointRecord(PointID id) {
    // No point has no record. A RAM identifier addresses its slot directly; a ROM identifier is
    // read from the image only while the last image check passed.
    if (id == PointID_NO_POINT) return nullptr;
    NAV_ASSERT_TEXT(isApoint(id), "p.isApoint");
    int idx = pointIndex(id);
    if (isRAMpoint(id)) {
        NAV_ASSERT_TEXT(idx < SiteInfo::kMaxRAMpoints, "idx < SiteInfo::kMaxRAMpoints");
        return &st().ram[idx].rec;
    }
    return st().romOK ? SiteInfo::romRecord(idx) : nullptr;
}

RAMslot* ramSlotOf(PointID id) {
    if (!isRAMpoint(id)) return nullptr;
    int RAMidx = pointIndex(id);
    NAV_ASSERT(RAMidx < SiteInfo::kMaxRAMpoints);
    RAMslot* pRAMpt = &st().ram[RAMidx];
    // Freed slots assert here, so callers must only pass RAM points that are in use.
    NAV_ASSERT(pRAMpt->pointUsed());
    return pRAMpt;
}

const char* pointNameField(PointID id) {
    const PointRecord* rec = pointRecord(id);
    // Not terminated: callers read exactly kShortNameLength characters.
    return rec ? rec->shortName : kBlankName;
}

void pointShortName(PointID id, char* out) {
    if (id == PointID_NO_POINT) {
        out[0] = 0;
        return;
    }
    const PointRecord* rec = pointRecord(id);
    if (!rec) {
        std::strcpy(out, "?Unknown?");
        return;
    }
    std::memcpy(out, rec->shortName, kShortNameLength);
    out[kShortNameLength] = 0;
}

int32_t pointLatitude(PointID id) {
    const PointRecord* rec = pointRecord(id);
    return rec ? rec->latitude : 0;
}

int32_t pointLongitude(PointID id) {
    const PointRecord* rec = pointRecord(id);
    return rec ? rec->longitude : 0;
}

bool pointElevation(PointID id, int32_t* centimetres) {
    const PointRecord* rec = pointRecord(id);
    int32_t metres = rec ? rec->elevation : 0;
    *centimetres = metres * 100;
    // A stored 0 means unknown and gives false with 0 cm. A stored 12 gives 1200 cm and true.
    return metres != 0;
}

void pointDescription(PointID id, char* out81) {
    const PointRecord* rec = pointRecord(id);
    if (rec)
        std::memcpy(out81, rec->description, kDescriptionLength);
    else
        std::memset(out81, ' ', kDescriptionLength);
    out81[kDescriptionLength] = 0;
}

void pointICAO(PointID id, char* out6) {
    const PointRecord* rec = pointRecord(id);
    // Cleared first, so the result is terminated even when all kICAOLength characters are filled.
    std::memset(out6, 0, kICAOLength + 1);
    if (rec) std::memcpy(out6, rec->icao, kICAOLength);
}

bool pointHasAttribute(PointID id, uint8_t mask) {
    const PointRecord* rec = pointRecord(id);
    return rec && (rec->attributes & mask) != 0;
}

bool pointHidesROMpoint(PointID id) {
    const RAMslot* slot = ramSlotOf(id);
    return slot && slot->hidesROMpoint();
}

// Position 0 holds the home point, with its home copy flag, whenever the index is not empty.
PointID homePoint() { return st().count > 0 ? st().index[0] : PointID_NO_POINT; }
int32_t homeLatitude() { return pointLatitude(homePoint()); }
int32_t homeLongitude() { return pointLongitude(homePoint()); }

// Compared with the flagged entry at position 0, so the home copy identifier matches but the plain
// identifier of the same point does not. An empty index counts any point as home.
bool isHomePoint(PointID id) { return st().count == 0 || id == st().index[0]; }

int IndexOfPoint(PointID id) {
    State& s = st();
    // The cached position is tried first. It must be above 0, so the home copy is never found
    // through the cache.
    if (s.cachePos > 0 && s.cachePos < s.count && s.index[s.cachePos] == id) return s.cachePos;
    // Both no point and home copies give 0, and 0 also means not found.
    if (id == PointID_NO_POINT || isHomeCopy(id)) return 0;
    for (int pos = 1; pos < s.count; ++pos) {
        if (s.index[pos] == id) {
            s.cachePos = pos;
            return pos;
        }
    }
    return 0;
}

// A linear scan from position 1 that relies on name order. The first name not below the search
// name is where the point is, or where it would be inserted. Example: [home, B, D, F] searched for
// C gives position 2 and false.
bool FindPointByName(const char* name, PointID excluded, int* position) {
    State& s = st();
    for (int pos = 1; pos < s.count; ++pos) {
        if (s.index[pos] == excluded) continue;
        int order = ComparePointNames(pointNameField(s.index[pos]), name, kShortNameLength);
        if (order >= 0) {
            s.cachePos = pos;
            *position = pos;
            return order == 0;
        }
    }
    // Past the end, so inserting at s.count appends.
    s.cachePos = s.count;
    *position = s.count;
    return false;
}

PointID ResolvePointID(PointID id) {
    State& s = st();
    if (id == PointID_NO_POINT) return id;
    // A home copy resolves to whatever position 0 holds now.
    if (isHomeCopy(id)) return homePoint();
    if (IndexOfPoint(id) > 0) return id;
    // A ROM identifier no longer in the index may have been replaced by a RAM copy. The slot
    // hiding that record is returned in its place.
    if (isApoint(id) && !isRAMpoint(id)) {
        for (int slotNo = 0; slotNo < SiteInfo::kMaxRAMpoints; ++slotNo) {
            const RAMslot& slot = s.ram[slotNo];
            if (slot.pointUsed() && slot.hidesROMpoint() &&
                (slot.hiddenROMindex & kPointIndexMask) == pointIndex(id))
                return ramPointID(slotNo);
        }
    }
    return PointID_NO_POINT;
}

PointID StepPoint(int steps, PointID current, uint8_t attributeMask, bool withNone,
                  bool noneAtEnd) {
    NAV_ASSERT(attributeMask != 0);
    State& s = st();
    // Zero steps or an empty index return the current point unchanged.
    if (steps == 0 || s.count == 0) return current;
    const int d = steps > 0 ? 1 : -1;
    int pos = IndexOfPoint(current);
    bool examineStart = false;
    // From no point, with withNone set, a step toward the none end stays at none. Otherwise the
    // search begins at position 0, or at the last position when none lies at the end and the step
    // is backward. examineStart makes the search examine that position itself before moving on.
    if (current == PointID_NO_POINT) {
        if (withNone && d < 0 && !noneAtEnd) return PointID_NO_POINT;
        if (withNone && d > 0 && noneAtEnd) return PointID_NO_POINT;
        pos = (noneAtEnd && d < 0) ? s.count - 1 : 0;
        examineStart = true;
    }
    int candidate = pos;
    // Each move goes one position, and only points sharing a bit with the mask count as steps.
    // Example: 2 steps from position 3, with matches at 4 and 6, ends at 6.
    for (int remaining = std::abs(steps); remaining > 0;) {
        if (examineStart)
            examineStart = false;
        else
            pos += d;
        // Running off an end gives no point when none lies at that end. Otherwise the search stops
        // at the last match found, or at the starting position when nothing matched.
        if (pos < 0) {
            if (withNone && !noneAtEnd) return PointID_NO_POINT;
            break;
        }
        if (pos >= s.count) {
            if (withNone && noneAtEnd) return PointID_NO_POINT;
            break;
        }
        const PointRecord* rec = pointRecord(s.index[pos]);
        if (rec && (rec->attributes & attributeMask)) {
            candidate = pos;
            --remaining;
        }
    }
    s.cachePos = candidate;
    return s.index[candidate];
}

int PointChangeStatus(PointChangeCounters& seen) {
    State& s = st();
    // While busy, the caller's counters are left alone, so the change is still reported once it
    // ends.
    if (s.busy > 0) return 4;
    int status = 0;
    // Bit 1 means the site counter moved and bit 2 the points counter. The caller's copy is then
    // updated, so each change is reported only once.
    if (seen.site != s.siteChangeCount) status |= 1;
    if (seen.points != s.pointsChangeCount) status |= 2;
    seen.site = s.siteChangeCount;
    seen.points = s.pointsChangeCount;
    return status;
}
