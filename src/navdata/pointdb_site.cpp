// Sites: image areas, the image check, making a site current (rebuilding the
// name index), the home point, erasing and clearing.
#include <cstring>
#include <new>

#include "core/debuglog.h"
#include "core/navstruc.h"
#include "core/mathpak.h"
#include "navdata/heapsort.h"
#include "navdata/pointdb.h"
#include "navdata/pointdb_state.h"
#include "navdata/pointnames.h"

using namespace pdb_detail;

namespace {

// The one database state; other files reach it through pdb_detail::st().
State state;

}  // namespace

// Replaces the whole state with a default-constructed State, image areas included.
void pointdb_reset() { state = State{}; }

void pointdb_initStep(int warmBoot) {
    // Only a cold start runs pointdb_init; a warm boot leaves the bitmaps and the current site as
    // they are.
    if (!warmBoot) pointdb_init();
}

namespace {

// Laid out in 16-character rows; siteDescription pads it with blanks to kDescriptionLength.
const char kErasedDescription[] =
    "                This site is    ERASED and readyto load from    your PC";

// Latitude limits of a usable RAM point: 65 degrees south to 70 degrees north.
constexpr int32_t kMinRAMlatitude = -23400000;
constexpr int32_t kMaxRAMlatitude = 25200000;
// 180 degrees either side, in 1/360000 degree.
constexpr int32_t kMaxLongitude = 64800000;

// A RAM slot may join the index only with a correct check byte, a non-blank name, a position
// within these limits and at least one attribute.
bool ramSlotUsable(const RAMslot& slot) {
    if (!checkByteOK(slot)) return false;
    if (std::memcmp(slot.rec.shortName, "       ", kShortNameLength) == 0) return false;
    int32_t lat = slot.rec.latitude, lon = slot.rec.longitude;
    if (lat < kMinRAMlatitude || lat > kMaxRAMlatitude) return false;
    if (lon < -kMaxLongitude || lon > kMaxLongitude) return false;
    return slot.rec.attributes != 0;
}

void takeAirspaceBlock() {
    const SiteHeader* hdr = SiteInfo::header();
    // The airspace block follows the point records, and at least its 8-byte head must lie inside
    // the area.
    size_t start = kSiteHeaderSize + size_t(hdr->pointCount) * kPointRecordSize;
    if (start + 8 > state.areaSize) return;
    const uint8_t* block = state.image + start;
    uint16_t magic = uint16_t(block[0] | (block[1] << 8));
    uint32_t length;
    // The length at offset 4 is copied in host byte order; the magic is read little-endian.
    std::memcpy(&length, block + 4, 4);
    // The length must cover the head and stay inside the area, and the block's XOR with
    // kAirspaceCheckSeed must come to 0.
    if (magic != kAirspaceMagic || length < 8 || length > state.areaSize - start) return;
    if (imageXor(block, length, kAirspaceCheckSeed) != 0) return;
    state.airspace = block;
    state.airspaceLength = length;
}

void addROMpoints() {
    const SiteHeader* hdr = SiteInfo::header();
    // Position 0 is reserved for the home copy, which SetHomePoint fills later, so ROM records
    // enter from position 1.
    state.count = 1;
    state.index[0] = PointID_NO_POINT;
    for (int r = 0; r < hdr->pointCount; ++r) {
        // Records beyond kMaxIndexEntries entries are left out.
        if (state.count >= SiteInfo::kMaxIndexEntries) break;
        if (isHidden(state.site, r)) continue;
        // Hidden records (deleted or copied to RAM) and records flagged PT_NOT_INDEXED are not
        // entered.
        if (SiteInfo::romRecord(r)->attributes & PT_NOT_INDEXED) continue;
        state.index[state.count++] = romPointID(r);
    }
    XXXprintf("; PointDB: Start PointID sort...");
    {
        C_Heapsort_Points_Wrapper sorter(state.index, state.count);
        sorter.sortIndex();
    }
    XXXprintf(" sort complete!\n");
    XXXprintf("; %d ROM points added to site\n", state.count - 1);
}

// The loaded record that a RAM point of this name stands in for: a record of
// the same name that the hidden-ROM bitmap keeps out of the index (the RAM
// copy was made on this site before a rebuild). -1 when there is none.
int hiddenRecordNamed(const char* name) {
    // A linear search over all records of the image.
    const SiteHeader* hdr = SiteInfo::header();
    for (int r = 0; r < hdr->pointCount; ++r)
        if (isHidden(state.site, r) &&
            ComparePointNames(SiteInfo::romRecord(r)->shortName, name, kShortNameLength) == 0)
            return r;
    return -1;
}

void mergeRAMpoints() {
    for (int slotNo = 0; slotNo < SiteInfo::kMaxRAMpoints; ++slotNo) {
        if (state.count >= SiteInfo::kMaxIndexEntries) break;
        RAMslot& slot = state.ram[slotNo];
        if (!slot.pointUsed()) continue;
        // An unusable slot is freed, with its check byte renewed, and does not enter the index.
        if (!ramSlotUsable(slot)) {
            slot.flags &= uint8_t(~RAM_POINT_USED);
            updateCheckByte(slot);
            continue;
        }
        int k = 0;
        // The ROM entries are sorted by now, so this gives either the match or the insert
        // position.
        bool found = FindPointByName(slot.rec.shortName, PointID_NO_POINT, &k);
        // A ROM point of the same name: the RAM point takes over its entry, and the ROM record is
        // hidden.
        if (found && !isRAMpoint(state.index[k])) {
            slot.flags |= RAM_HIDES_ROM_POINT;
            slot.hiddenROMindex = uint16_t(pointIndex(state.index[k]));
            updateCheckByte(slot);
            ReplaceROMpointWithRAM(k, slotNo);
            continue;
        }
        if (found) {
            // Two RAM points of one name: both stay, the later slot after the earlier.
            XXXprintf("; RAM slot %d has the name of RAM slot %d; both kept\n", slotNo,
                      pointIndex(state.index[k]));
            // Inserted just after the earlier RAM point of that name.
            ++k;
        }
        // Still a copy of a loaded point of this site: it keeps offering the
        // loaded point back.
        const int hiddenRecord = found ? -1 : hiddenRecordNamed(slot.rec.shortName);
        if (hiddenRecord >= 0) {
            slot.flags |= RAM_HIDES_ROM_POINT;
            slot.hiddenROMindex = uint16_t(hiddenRecord);
        } else {
            // With no hidden record to stand in for, the hide flag and record number are cleared,
            // so the point offers nothing to restore.
            slot.flags &= uint8_t(~RAM_HIDES_ROM_POINT);
            slot.hiddenROMindex = 0;
        }
        updateCheckByte(slot);
        // Inserting at the name position keeps the index in order.
        insertIndexEntry(k, ramPointID(slotNo));
    }
}

// The flat coordinates of every module count from the site's reference point.
void publishReference() {
    // Called after every site and home change, because the reference may come from the home point.
    LatLon ref{};
    SiteInfo::referenceLatLon(&ref.lat, &ref.lon);
    setFlatReference(ref);
}

// These prefixes are compared over 7 or 6 characters, and names matching them are passed over when
// a fallback home is chosen.
bool reservedName(const char* name) {
    return std::memcmp(name, "AbortPt", 7) == 0 || std::memcmp(name, "GPSmark", 7) == 0 ||
           std::memcmp(name, "AAT Pt", 6) == 0;
}

PointID chooseHome() {
    const SiteHeader* hdr = SiteInfo::header();
    int k = 0;
    // The home name in the site header is used when it is in the index.
    if (FindPointByName(hdr->homeName, PointID_NO_POINT, &k)) return state.index[k];
    XXXprintf("; Home point %7.7s not found\n", hdr->homeName);
    // With only position 0 there is no home.
    if (state.count < 2) return PointID_NO_POINT;
    // Otherwise the first point in name order that is not reserved, or the first point when all of
    // them are reserved.
    for (int pos = 1; pos < state.count; ++pos) {
        const char* name = pointNameField(state.index[pos]);
        XXXprintf("; check valid home point: %7.7s ?\n", name);
        if (!reservedName(name)) return state.index[pos];
    }
    return state.index[1];
}

}  // namespace

namespace pdb_detail {

State& st() { return state; }

void updateCheckByte(RAMslot& slot) {
    // The check byte covers the first kRAMslotCheckedBytes bytes of the slot; checkByteOK
    // recomputes the XOR and compares.
    slot.checkByte = imageXor(reinterpret_cast<const uint8_t*>(&slot), kRAMslotCheckedBytes);
}

bool checkByteOK(const RAMslot& slot) {
    return imageXor(reinterpret_cast<const uint8_t*>(&slot), kRAMslotCheckedBytes) ==
           slot.checkByte;
}

void insertIndexEntry(int position, PointID id) {
    // Entries from position onward move up by one. The caller must pick the position that keeps
    // name order.
    NAV_ASSERT(state.count < SiteInfo::kMaxIndexEntries);
    std::memmove(&state.index[position + 1], &state.index[position],
                 size_t(state.count - position) * sizeof(PointID));
    state.index[position] = id;
    ++state.count;
}

void removeIndexEntry(int position) {
    std::memmove(&state.index[position], &state.index[position + 1],
                 size_t(state.count - position - 1) * sizeof(PointID));
    --state.count;
    // A cached position past the new end is dropped. One within range is still compared with the
    // identifier before IndexOfPoint uses it.
    if (state.cachePos >= state.count) state.cachePos = 0;
}

}  // namespace pdb_detail

int SiteInfo::maxROMpoints(int siteNo) {
    return siteNo == 1 ? kMaxROMpointsSite1 : kMaxROMpointsSite2;
}

void SiteInfo::SetROMinfo(int siteNo) {
    NAV_ASSERT(siteNo == 1 || siteNo == 2);
    XXXprintf("; SiteInfo::SetROMinfo(%d):\n", siteNo);
    state.maxROM = maxROMpoints(siteNo);
    std::vector<uint8_t>& area = state.images[siteNo - 1];
    if (area.empty()) {
        // Allocation is tried at the full size and halved after each failure, down to the header
        // size. A smaller area makes ROMimageOK reject images that do not fit in it.
        size_t asked = siteNo == 1 ? kImageSizeSite1 : kImageSizeSite2;
        for (size_t size = asked; size >= kSiteHeaderSize; size /= 2) {
            try {
                area.assign(size, 0);
                break;
            } catch (const std::bad_alloc&) {
            }
        }
        bool p = !area.empty();
        NAV_ASSERT(p);
        if (area.size() != asked)
            XXXprintf("; !! Could not allocate %ld DB simulation area, only allocated %ld\n",
                      long(asked), long(area.size()));
    }
    // An area that is already allocated is reused with its contents, so a loaded image survives
    // switching sites.
    state.image = area.data();
    state.areaSize = area.size();
}

bool SiteInfo::ROMimageOK() {
    const SiteHeader* hdr = header();
    bool good = false;
    // Accepted only with 2 to maxROM points, all records inside the area, and an XOR of header and
    // records equal to 0.
    if (hdr && hdr->pointCount >= 2 && hdr->pointCount <= state.maxROM) {
        size_t length = kSiteHeaderSize + size_t(hdr->pointCount) * kPointRecordSize;
        if (length <= state.areaSize) {
            uint8_t ck = imageXor(state.image, length);
            XXXprintf("; SiteInfo::ROMchecksumOK ck=%02XX\n", ck);
            good = ck == 0;
        }
    }
    XXXprintf("; SiteInfo::ROMimageOK ? %s.\n", good ? "Yes" : "NO");
    state.romOK = good;
    return good;
}

void SiteInfo::SetCurSite(int siteNo) {
    NAV_ASSERT(siteNo == 1 || siteNo == 2);
    XXXprintf("; SiteInfo::SetCurSite(%d):\n", siteNo);
    ChangeScope change;
    // The site counter moves before the check, so watchers see a change even when the image is
    // rejected.
    ++state.siteChangeCount;
    SetROMinfo(siteNo);
    state.site = siteNo;
    state.siteValid = false;
    state.airspace = nullptr;
    state.airspaceLength = 0;
    state.count = 0;  // no entry may outlive the image it refers to
    state.cachePos = 0;
    // A rejected image leaves an invalid site with an empty index. The published reference then
    // falls back to the empty home and so becomes 0/0.
    if (!ROMimageOK()) {
        publishReference();
        return;
    }
    // Order matters: ROM entries are sorted first, RAM points are merged by name into that order,
    // and the home is chosen from the full index.
    takeAirspaceBlock();
    addROMpoints();
    mergeRAMpoints();
    SetHomePoint(chooseHome());
    state.magvar = header()->magvarTenths;
    state.siteValid = true;
    // Published again once siteValid is set. airspaceBlock returns nothing before that, so the
    // reference published by SetHomePoint came from the home point.
    publishReference();
    XXXprintf("; === End of SiteInfo::SetCurSite ===\n");
    LogPointIndex();
}

void SiteInfo::SetHomePoint(PointID id) {
    ChangeScope change;
    ++state.siteChangeCount;
    // An empty index gets its position 0 so that the home entry exists.
    if (state.count == 0) state.count = 1;
    // The stored entry carries kPointIsHomeCopy, so the same point also keeps its own entry in
    // name order.
    state.index[0] = id == PointID_NO_POINT ? PointID_NO_POINT : PointID(id | kPointIsHomeCopy);
    XXXprintf("; SiteInfo::SetHomePoint to ");
    PrintPoint(state.index[0]);
    XXXprintf("\n");
    publishReference();
}

int SiteInfo::currentSite() { return state.site; }
bool SiteInfo::siteValid() { return state.siteValid; }
bool SiteInfo::romImageOK() { return state.romOK; }
uint8_t* SiteInfo::image() { return state.image; }
size_t SiteInfo::imageAreaSize() { return state.areaSize; }
int SiteInfo::maxROMpoints() { return state.maxROM; }
uint16_t SiteInfo::pointsChangeCount() { return state.pointsChangeCount; }
uint16_t SiteInfo::siteChangeCount() { return state.siteChangeCount; }
bool SiteInfo::busy() { return state.busy > 0; }
int SiteInfo::indexCount() { return state.count; }

PointID SiteInfo::indexEntry(int position) {
    return position >= 0 && position < state.count ? state.index[position] : PointID_NO_POINT;
}

bool SiteInfo::romRecordHidden(int siteNo, int record) {
    return record >= 0 && record < maxROMpoints(siteNo) && isHidden(siteNo, record);
}

const SiteHeader* SiteInfo::header() {
    return state.image ? reinterpret_cast<const SiteHeader*>(state.image) : nullptr;
}

const PointRecord* SiteInfo::romRecord(int record) {
    const SiteHeader* hdr = header();
    if (!hdr || record < 0 || record >= hdr->pointCount) return nullptr;
    size_t offset = kSiteHeaderSize + size_t(record) * kPointRecordSize;
    // The header's record count may reach beyond the allocated area, and such records give
    // nullptr.
    if (offset + kPointRecordSize > state.areaSize) return nullptr;
    return reinterpret_cast<const PointRecord*>(state.image + offset);
}

int16_t SiteInfo::magneticVariation() { return state.magvar; }

void SiteInfo::setMagneticVariation(int16_t tenths) {
    state.magvar = tenths;
    ++state.siteChangeCount;
}

const uint8_t* SiteInfo::airspaceBlock(uint32_t* length) {
    // An airspace block is reported only while the site is valid.
    const uint8_t* block = state.siteValid ? state.airspace : nullptr;
    if (length) *length = block ? state.airspaceLength : 0;
    return block;
}

void SiteInfo::referenceLatLon(int32_t* lat, int32_t* lon) {
    if (const uint8_t* block = airspaceBlock()) {
        // The reference point sits at offsets 8 and 12 of the block and is copied in host byte
        // order.
        std::memcpy(lat, block + 8, 4);
        std::memcpy(lon, block + 12, 4);
        return;
    }
    *lat = homeLatitude();
    *lon = homeLongitude();
}

void SiteInfo::siteDescription(char* out81) {
    const SiteHeader* hdr = header();
    if (state.siteValid && hdr) {
        std::memcpy(out81, hdr->description, kDescriptionLength);
    } else {
        std::memset(out81, ' ', kDescriptionLength);
        std::memcpy(out81, kErasedDescription, sizeof kErasedDescription - 1);
    }
    out81[kDescriptionLength] = 0;
}

void ErasePointSite() {
    ChangeScope change;
    ++state.siteChangeCount;
    state.romOK = false;
    state.siteValid = false;
    // Only the current site's hidden bitmap and image area are dropped; RAM slots are kept. The
    // next SetROMinfo allocates a fresh zero-filled area.
    std::memset(hiddenBitmap(state.site), 0, sizeof state.hidden[0]);
    state.images[state.site - 1] = std::vector<uint8_t>();
    state.image = nullptr;
    state.areaSize = 0;
    state.airspace = nullptr;
    state.airspaceLength = 0;
    state.count = 0;
    state.cachePos = 0;
}

void ClearRAMpoints() {
    {
        ChangeScope change;
        state.pointsChangeCount += 1;
        state.siteChangeCount += 2;
        // The bitmaps of both sites are cleared. With every RAM slot freed, no ROM record stays
        // hidden, and the rebuild brings them all back.
        std::memset(state.hidden, 0, sizeof state.hidden);
        for (RAMslot& slot : state.ram) {
            slot.flags = 0;
            updateCheckByte(slot);
        }
    }
    SiteInfo::SetCurSite(state.site);
}

void ClearDeleteFlags() {
    {
        ChangeScope change;
        state.pointsChangeCount += 1;
        state.siteChangeCount += 1;
        // Deleted ROM points return with the rebuild. RAM points whose name matches an indexed ROM
        // point hide it again in mergeRAMpoints.
        std::memset(state.hidden, 0, sizeof state.hidden);
    }
    SiteInfo::SetCurSite(state.site);
}

void pointdb_init() {
    std::memset(state.hidden, 0, sizeof state.hidden);
    // Any siteNumber other than 1 selects site 2.
    SiteInfo::SetCurSite(siteNumber.value == 1 ? 1 : 2);
}
