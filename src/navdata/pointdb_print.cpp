// Log lines and listings of points.
#include <cstring>

#include "core/debuglog.h"
#include "navdata/pointdb.h"
#include "navdata/pointdb_state.h"

using namespace pdb_detail;

void PrintPoint(PointID id) {
    if (id == PointID_NO_POINT) {
        XXXprintf("PointID_NO_POINT");
        return;
    }
    // Only an identifier that isApoint accepts is looked up, since pointRecord asserts on any
    // other.
    const PointRecord* rec = isApoint(id) ? pointRecord(id) : nullptr;
    if (!rec) {
        XXXprintf("Bogus point");
        return;
    }
    // Prints RAM or ROM, the slot or record number, the 7-character name, and " [H]" for the home
    // copy.
    XXXprintf("%s(%d) %-7.7s%s", isRAMpoint(id) ? "RAM" : "ROM", pointIndex(id), rec->shortName,
              isHomeCopy(id) ? " [H]" : "");
    if (isRAMpoint(id)) {
        const RAMslot& slot = st().ram[pointIndex(id)];
        // A RAM copy also names the ROM record it hides.
        if (slot.hidesROMpoint()) XXXprintf(" (Hides ROM %d)", slot.hiddenROMindex & kPointIndexMask);
    }
}

void LogPointIndex() {
    for (int i = 0; i < st().count; ++i) {
        XXXprintf("; local[%d] ", i);
        // One log line for each index entry, starting with the home copy at position 0.
        PrintPoint(st().index[i]);
        XXXprintf("\n");
    }
}

void FormatPointListing(PointID id, char* buffer, int len) {
    NAV_ASSERT(len >= (8 * 16) + 1);
    // Eight 16-character rows of blanks. The name starts row 1, the ICAO code is right-aligned to
    // end at column 14, and a '*' marks RAM points at column 15. Attribute letters fill columns 10
    // to 15 of row 2, with '-' when clear. The description fills rows 4 to 8.
    std::memset(buffer, ' ', 8 * 16);
    buffer[8 * 16] = 0;
    const PointRecord* rec = pointRecord(id);
    if (!rec) return;
    std::memcpy(buffer, rec->shortName, kShortNameLength);
    // strnlen stops at a terminator, so a shorter code is still right-aligned.
    int icaoLength = int(strnlen(rec->icao, kICAOLength));
    std::memcpy(buffer + 15 - icaoLength, rec->icao, size_t(icaoLength));
    if (isRAMpoint(id)) buffer[15] = '*';
    static const struct {
        uint8_t bit;
        char letter;
    } kFlags[] = {{PT_MARKED, 'M'},  {PT_FINISH, 'F'},    {PT_START, 'S'},
                  {PT_AIRPORT, 'A'}, {PT_TURNPOINT, 'T'}, {PT_LANDABLE, 'L'}};
    for (int i = 0; i < 6; ++i) buffer[26 + i] = (rec->attributes & kFlags[i].bit) ? kFlags[i].letter : '-';
    std::memcpy(buffer + 48, rec->description, kDescriptionLength);
}
