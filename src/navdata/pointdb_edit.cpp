// Changes of single points: RAM copies of ROM points, new points, deleting
// and restoring, keeping the index in name order, and the RAM point setters.
#include <algorithm>
#include <cstring>

#include "core/debuglog.h"
#include "core/mathpak.h"
#include "navdata/pointdb.h"
#include "navdata/pointdb_state.h"
#include "navdata/pointnames.h"

using namespace pdb_detail;

namespace {

// Lowest unused RAM slot, or -1 when all kMaxRAMpoints slots are taken.
int firstFreeRAMslot() {
    for (int slotNo = 0; slotNo < SiteInfo::kMaxRAMpoints; ++slotNo)
        if (!st().ram[slotNo].pointUsed()) return slotNo;
    return -1;
}

// The RAM slot of a point that a setter may change.
RAMslot& modifiableSlot(PointID id) {
    // Setters work only on RAM points in use. A ROM point must first pass through
    // SiteInfo::GetModifiablePoint, which gives its RAM copy.
    RAMslot* pdb = ramSlotOf(id);
    NAV_ASSERT(pdb);
    return *pdb;
}

// Negative when the name at posA sorts before the name at posB, compared over the 7-character name
// fields.
int nameOrder(int posA, int posB) {
    return ComparePointNames(pointNameField(st().index[posA]), pointNameField(st().index[posB]),
                             kShortNameLength);
}

}  // namespace

PointID SiteInfo::GetModifiablePoint(PointID id) {
    State& s = st();
    // Without a valid site neither a copy nor a new point is made.
    if (!s.siteValid) return PointID_NO_POINT;
    if (isRAMpoint(id)) return id;
    int slotNo = firstFreeRAMslot();
    if (slotNo < 0) return PointID_NO_POINT;
    // A new point needs a free index entry. A copy takes over the ROM point's own entry, so it
    // does not.
    if (id == PointID_NO_POINT && s.count >= kMaxIndexEntries) return PointID_NO_POINT;
    XXXprintf("; SiteInfo::GetModifiablePoint will use RAM slot %d\n", slotNo);
    ChangeScope change;
    RAMslot& slot = s.ram[slotNo];
    PointID newID = ramPointID(slotNo);
    if (id != PointID_NO_POINT) {
        // The home copy flag is dropped so the search finds the point's own entry and not position
        // 0.
        int localIdx = IndexOfPoint(withoutHomeCopy(id));
        NAV_ASSERT(localIdx);
        const PointRecord* rec = pointRecord(id);
        NAV_ASSERT(rec);
        // The copy starts as the ROM record. ReplaceROMpointWithRAM then hides that record and
        // puts the RAM point into its index entry. The names are equal, so name order is
        // unchanged.
        slot.rec = *rec;
        ReplaceROMpointWithRAM(localIdx, slotNo);
        XXXprintf("; SiteInfo::GetModifiablePoint returning (copy) %04x, Idx=%d\n", newID, localIdx);
        LogPointIndex();
        return newID;
    }
    // A new point has a blank name and description, the turnpoint attribute and the home point's
    // position. It is appended at the end of the index and stays out of name order until
    // SetPointName reorders it.
    std::memset(&slot, 0, sizeof slot);
    std::memset(slot.rec.shortName, ' ', kShortNameLength);
    std::memset(slot.rec.description, ' ', kDescriptionLength);
    slot.rec.attributes = PT_TURNPOINT;
    slot.rec.latitude = homeLatitude();
    slot.rec.longitude = homeLongitude();
    slot.flags = RAM_POINT_USED;
    // Every change to a slot must renew its check byte. Otherwise ramSlotUsable rejects the slot
    // and mergeRAMpoints frees it at the next rebuild.
    updateCheckByte(slot);
    insertIndexEntry(s.count, newID);
    XXXprintf("; SiteInfo::GetModifiablePoint returning new point %04x, Idx=%d\n", newID,
              s.count - 1);
    LogPointIndex();
    return newID;
}

void ReplaceROMpointWithRAM(int indexEntry, int slotNo) {
    State& s = st();
    PointID ptID = s.index[indexEntry];
    NAV_ASSERT_TEXT(!isRAMpoint(ptID), "! ptID.p.isRAMpoint");
    ChangeScope change;
    int romIndex = pointIndex(ptID);
    // The ROM record is marked in the site's hidden bitmap, so addROMpoints leaves it out of later
    // rebuilds.
    setHidden(s.site, romIndex, true);
    RAMslot& slot = s.ram[slotNo];
    slot.flags |= RAM_POINT_USED | RAM_HIDES_ROM_POINT;
    slot.hiddenROMindex = uint16_t(romIndex);
    updateCheckByte(slot);
    // The new entry keeps the home copy flag of the old one, so replacing position 0 keeps it the
    // home entry.
    PointID newID = PointID(ramPointID(slotNo) | (ptID & kPointIsHomeCopy));
    s.index[indexEntry] = newID;
    // When position 0 holds the same point as the replaced entry, the home is moved to the RAM
    // copy. Otherwise position 0 would still name the now hidden ROM record.
    if (indexEntry != 0 && s.count > 0 && samePoint(s.index[0], ptID)) {
        SiteInfo::SetHomePoint(withoutHomeCopy(newID));
        XXXprintf("; === Home point fixup required in ReplaceROMpointWithRAM ===\n");
        LogPointIndex();
    }
}

void DeletePoint(PointID id) {
    if (id == PointID_NO_POINT) return;
    State& s = st();
    // A home copy would make IndexOfPoint return 0, so the plain identifier is searched.
    PointID target = withoutHomeCopy(id);
    int idx = IndexOfPoint(target);
    NAV_ASSERT(idx);
    ChangeScope change;
    // The entry leaves the index first. A RAM point then frees its slot; a ROM point is hidden in
    // the bitmap so that rebuilds leave it out.
    removeIndexEntry(idx);
    if (isRAMpoint(target)) {
        RAMslot& slot = s.ram[pointIndex(target)];
        slot.flags &= uint8_t(~RAM_POINT_USED);
        updateCheckByte(slot);
    } else {
        setHidden(s.site, pointIndex(target), true);
    }
    // Deleting the home point makes the first remaining point in name order the new home, or no
    // point when only position 0 is left.
    if (samePoint(s.index[0], target)) {
        SiteInfo::SetHomePoint(s.count > 1 ? s.index[1] : PointID_NO_POINT);
        XXXprintf("; === Home point fixup required in DeletePoint ===\n");
    }
    XXXprintf("; === End of DeletePoint ===\n");
    LogPointIndex();
}

void RestoreHiddenROMpoint(int indexEntry) {
    State& s = st();
    int idx = indexEntry;
    // Position 0 holds the home copy and is rejected here.
    NAV_ASSERT(idx);
    PointID ptID = s.index[idx];
    NAV_ASSERT_TEXT(isRAMpoint(ptID), "ptID.p.isRAMpoint");
    RAMslot* pdb = ramSlotOf(ptID);
    NAV_ASSERT_TEXT(pdb->hidesROMpoint(), "pdb->hidesROMpoint");
    ChangeScope change;
    // kPointIndexMask keeps only the record number from the stored value.
    int romIndex = pdb->hiddenROMindex & kPointIndexMask;
    PointID restored = romPointID(romIndex);
    // The home copy flag of the replaced entry carries over to the restored ROM entry.
    s.index[idx] = PointID(restored | (ptID & kPointIsHomeCopy));
    pdb->flags &= uint8_t(~(RAM_POINT_USED | RAM_HIDES_ROM_POINT));
    updateCheckByte(*pdb);
    // The restored point stays in the site when the index is rebuilt later.
    setHidden(s.site, romIndex, false);
    // If the RAM point was the home, the home follows to the restored record.
    if (samePoint(s.index[0], ptID)) {
        SiteInfo::SetHomePoint(restored);
        XXXprintf("; === Home point fixup required in RestoreHiddenROMpoint ===\n");
    }
    // The restored record may be named differently from the RAM point it replaces, so its entry is
    // moved into name order.
    SiteInfo::ReorderPoint(restored);
}

void SiteInfo::ReorderPoint(PointID id) {
    State& s = st();
    const PointRecord* pdb = pointRecord(id);
    NAV_ASSERT(pdb);
    int startIdx = IndexOfPoint(withoutHomeCopy(id));
    NAV_ASSERT(startIdx);
    ChangeScope change;
    int pos = startIdx;
    // Only this entry is out of order, so it moves down while its next neighbour sorts before it,
    // then up while its previous neighbour sorts after it. Example: index [home, B, D, F] with B
    // renamed E swaps past D, stops before F, and ends at position 2. Position 0 is never passed.
    while (pos + 1 < s.count && nameOrder(pos + 1, pos) < 0) {
        std::swap(s.index[pos], s.index[pos + 1]);
        ++pos;
    }
    while (pos > 1 && nameOrder(pos - 1, pos) > 0) {
        std::swap(s.index[pos], s.index[pos - 1]);
        --pos;
    }
    // The final position is cached for the next IndexOfPoint.
    s.cachePos = pos;
    XXXprintf("; === Finished with SiteInfo::ReorderPoint ===\n");
    LogPointIndex();
}

PointID FindOrCreatePoint(const char* name, bool create) {
    int pos = 0;
    // An existing point of that name, ROM or RAM, is returned. Otherwise a blank new RAM point
    // gets the name and is moved into order.
    if (FindPointByName(name, PointID_NO_POINT, &pos)) return st().index[pos];
    if (!create) return PointID_NO_POINT;
    PointID id = SiteInfo::GetModifiablePoint(PointID_NO_POINT);
    if (id != PointID_NO_POINT) SetPointName(id, name);
    return id;
}

void SetPointName(PointID id, const char* text) {
    RAMslot& slot = modifiableSlot(id);
    {
        ChangeScope change;
        // Names longer than kShortNameLength are cut; shorter names are padded with blanks.
        size_t length = std::min(std::strlen(text), size_t(kShortNameLength));
        std::memset(slot.rec.shortName, ' ', kShortNameLength);
        std::memcpy(slot.rec.shortName, text, length);
        updateCheckByte(slot);
    }
    // Reordering compares the stored names, so it runs after the new name is written.
    SiteInfo::ReorderPoint(id);
}

void SetPointAttributes(PointID id, uint8_t mask, bool on) {
    RAMslot& slot = modifiableSlot(id);
    ChangeScope change;
    slot.rec.attributes = on ? uint8_t(slot.rec.attributes | mask) : uint8_t(slot.rec.attributes & ~mask);
    updateCheckByte(slot);
}

void SetPointElevation(PointID id, bool present, int32_t centimetres) {
    RAMslot& slot = modifiableSlot(id);
    ChangeScope change;
    // Stored in whole metres, truncated toward zero and clamped to int16. Zero means unknown, so a
    // known value that truncates to 0 is stored as 1 m. Example: 50 cm gives 0 and is stored as 1;
    // -150 cm gives -1.
    int32_t metres = std::clamp(centimetres / 100, int32_t(-32768), int32_t(32767));
    slot.rec.elevation = int16_t(present ? (metres == 0 ? 1 : metres) : 0);
    updateCheckByte(slot);
}

void SetPointDescription(PointID id, const char* text, int length) {
    RAMslot& slot = modifiableSlot(id);
    ChangeScope change;
    std::memset(slot.rec.description, ' ', kDescriptionLength);
    // length is clamped to 0..kDescriptionLength, and the rest of the field stays blank.
    std::memcpy(slot.rec.description, text, size_t(std::clamp(length, 0, kDescriptionLength)));
    updateCheckByte(slot);
}

void SetPointLatLon(PointID id, int32_t latitude, int32_t longitude) {
    RAMslot& slot = modifiableSlot(id);
    ChangeScope change;
    slot.rec.latitude = latitude;
    slot.rec.longitude = longitude;
    updateCheckByte(slot);
}

void SetPointXY(PointID id, int32_t mapX, int32_t mapY) {
    // Map units count 4096 cm from the database's reference point.
    LatLon ref{};
    SiteInfo::referenceLatLon(&ref.lat, &ref.lon);
    // The product is formed in 64 bits before narrowing. Example: mapX 100 gives 409600 cm on the
    // flat X axis.
    LatLon pos = flatToLatLon(FlatXY{int32_t(int64_t(mapX) * 4096), int32_t(int64_t(mapY) * 4096)}, ref);
    SetPointLatLon(id, pos.lat, pos.lon);
}

void SetPointICAOchar(PointID id, int position, char c) {
    RAMslot& slot = modifiableSlot(id);
    // position must lie within 0..kICAOLength-1.
    NAV_ASSERT(position >= 0 && position < kICAOLength);
    ChangeScope change;
    slot.rec.icao[position] = c;
    updateCheckByte(slot);
}
