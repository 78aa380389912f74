#pragma once
// Internal state of the point database, shared by its source files.
#include <vector>

#include "navdata/pointdb.h"

namespace pdb_detail {

struct State {
    std::vector<uint8_t> images[2];  // image areas of sites 1 and 2
    uint16_t hidden[2][SiteInfo::kHiddenWords] = {};
    RAMslot ram[SiteInfo::kMaxRAMpoints] = {};
    PointID index[SiteInfo::kMaxIndexEntries] = {};
    int count = 0;  // entries of the name index, slot 0 included
    int site = 2;
    bool siteValid = false;
    bool romOK = false;
    uint8_t* image = nullptr;
    size_t areaSize = 0;
    int maxROM = SiteInfo::kMaxROMpointsSite2;
    int cachePos = 0;
    int16_t magvar = 0;
    const uint8_t* airspace = nullptr;
    uint32_t airspaceLength = 0;
    int busy = 0;
    uint16_t pointsChangeCount = 0;
    uint16_t siteChangeCount = 0;
};

State& st();

// Raises the busy counter for a change and counts it as a point change.
struct ChangeScope {
    ChangeScope() {
        ++st().busy;
        ++st().pointsChangeCount;
    }
    ~ChangeScope() { --st().busy; }
    ChangeScope(const ChangeScope&) = delete;
    ChangeScope& operator=(const ChangeScope&) = delete;
};

inline uint16_t* hiddenBitmap(int siteNo) { return st().hidden[siteNo - 1]; }
inline uint16_t hiddenMask(int record) { return uint16_t(1u << (15 - record % 16)); }
inline bool isHidden(int siteNo, int record) {
    return (hiddenBitmap(siteNo)[record / 16] & hiddenMask(record)) != 0;
}
inline void setHidden(int siteNo, int record, bool on) {
    uint16_t& word = hiddenBitmap(siteNo)[record / 16];
    word = on ? uint16_t(word | hiddenMask(record)) : uint16_t(word & ~hiddenMask(record));
}

void updateCheckByte(RAMslot& slot);
bool checkByteOK(const RAMslot& slot);
// Inserts an entry at a position of the index, shifting the rest up.
void insertIndexEntry(int position, PointID id);
// Removes an entry, shifting the rest down.
void removeIndexEntry(int position);

}  // namespace pdb_detail
