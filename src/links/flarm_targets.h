#pragma once
// The FLARM target list: the ten nearest aircraft that FLARM reports, as a
// value. Entering a report updates the aircraft's slot, appends it, or, with
// the list full, replaces the furthest aircraft unless the new one is
// further still; aircraft not heard from for a while are dropped.
#include <cstdint>

constexpr int FLARM_MAX_TARGETS_TRACKED = 10;

struct FlarmTarget {
    uint32_t id = 0;           // FLARM id
    int32_t relNorth = 0;      // metres north of own position
    int32_t relEast = 0;       // metres east
    int32_t relVertical = 0;   // metres above
    int32_t climbRate = 0;     // 1/10 m/s (0 when not sent)
    bool turning = false;      // turn rate above 15 in magnitude
    uint32_t heardTick = 0;    // time_of_day of the last report
    uint16_t distanceMeasure = 0;
};

// One term of the distance measure: (|v| / 32)^2, or 32761 (181^2) from
// 5792 m on, so that the sum of two terms fits 16 bits.
uint16_t flarmDistanceTerm(int32_t metres);
// The measure by which the list orders aircraft: the north and east terms summed.
uint16_t flarmDistanceMeasure(int32_t relNorth, int32_t relEast);

// What entering a report did.
enum class FlarmEntry { Updated, Added, Ignored, Replaced };
struct FlarmEntryResult {
    FlarmEntry what;
    int slot;             // the slot written (-1 when ignored)
    uint32_t replacedId;  // the aircraft replaced (Replaced only)
};

// The selection (1-based) after slot k (0-based) was removed or replaced:
// the selected aircraft itself falls back to 1, a later one moves down.
int flarmSelectionAfterRemoval(int selection, int slot);

struct FlarmTargetList {
    int targetsNowTracked = 0;
    FlarmTarget slots[FLARM_MAX_TARGETS_TRACKED];

    // Enters a report (its distanceMeasure already computed).
    FlarmEntryResult enter(const FlarmTarget& target);
    // Removes slot k, the later slots moving down.
    void remove(int slot);
    void clear() { targetsNowTracked = 0; }
    // The first slot with the largest distance measure (list not empty).
    int furthestSlot() const;
};

// Ticks from then to now on the time of day, across midnight.
uint32_t flarmTicksSince(int32_t now, uint32_t then);
