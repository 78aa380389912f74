#pragma once
// State and helpers shared by the files of the area task's glue.
#include <array>
#include <cstdint>
#include <optional>

#include "flight/aat_table.h"
#include "navdata/pointdb.h"

namespace aatglue {

struct AatState {
    AatTable table;
    bool editPending = false;     // the AAT page changed the shape of the edited area
    bool rebuildNeeded = false;   // the targets are to be placed again
    bool summaryRequested = false;
    int viewApplied = -1;         // the rules the pages and slots were set up for
    bool selectionSeen = false;   // aat_AreaSelect bounded for achievedSeen
    uint8_t achievedSeen = 0;     // bit n: task slot n achieved
    uint8_t changeCount = 0;
    PointChangeCounters dbSeen;
};
extern AatState g;

// Slot n of the result: task slot n (area n) is achieved.
std::array<bool, AAT_MaxAreas + 1> achievedSlots();
// The area whose place among the used areas aat_AreaSelect names; 0 none.
int areaOfSelection();
// Where the area's reference point is; nothing when the point is gone.
std::optional<LatLon> referenceOf(const AatArea& a);
void advanceChange();

}  // namespace aatglue
