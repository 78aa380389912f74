/*
 * Keeps up to ten aircraft in a fixed array ordered by a coarse distance measure: squared 32 m
 * steps north plus east. enter updates the slot with the same id, appends while room remains, and
 * with the list full replaces the slot with the largest measure unless the newcomer's is larger.
 * remove shifts later slots down, so callers adjust their 1-based selection with
 * flarmSelectionAfterRemoval.
 */
#include "links/flarm_targets.h"

#include <cstdlib>

#include "core/scheduler.h"

namespace {
constexpr int64_t kTermStep = 32;         // metres per step of the measure
constexpr int64_t kTermLimitMetres = 5792; // 181 steps: the term's largest square
constexpr uint16_t kTermMaximum = 32761;  // 181 * 181
}  // namespace

uint16_t flarmDistanceTerm(int32_t metres) {
    const int64_t magnitude = std::llabs(int64_t(metres));
    // E.g. 1000 m: 31 steps, term 961; capped terms sum to at most 65522.
    if (magnitude >= kTermLimitMetres) return kTermMaximum;
    const int64_t steps = magnitude / kTermStep;
    return uint16_t(steps * steps);
}

uint16_t flarmDistanceMeasure(int32_t relNorth, int32_t relEast) {
    return uint16_t(flarmDistanceTerm(relNorth) + flarmDistanceTerm(relEast));
}

// E.g. with selection 3: slot 2 gives 1, slot 0 gives 2, slot 4 leaves 3.
int flarmSelectionAfterRemoval(int selection, int slot) {
    if (slot + 1 == selection) return 1;
    if (slot + 1 < selection) return selection - 1;
    return selection;
}

int FlarmTargetList::furthestSlot() const {
    int furthest = 0;
    for (int k = 1; k < targetsNowTracked; ++k)
        if (slots[k].distanceMeasure > slots[furthest].distanceMeasure) furthest = k;
    return furthest;
}

FlarmEntryResult FlarmTargetList::enter(const FlarmTarget& target) {
    for (int k = 0; k < targetsNowTracked; ++k) {
        if (slots[k].id == target.id) {
            slots[k] = target;
            return {FlarmEntry::Updated, k, 0};
        }
    }
    if (targetsNowTracked < FLARM_MAX_TARGETS_TRACKED) {
        slots[targetsNowTracked] = target;
        return {FlarmEntry::Added, targetsNowTracked++, 0};
    }
    const int furthest = furthestSlot();
    // An equal measure still replaces; only a larger one is ignored.
    if (target.distanceMeasure > slots[furthest].distanceMeasure) return {FlarmEntry::Ignored, -1, 0};
    const uint32_t replaced = slots[furthest].id;
    slots[furthest] = target;
    return {FlarmEntry::Replaced, furthest, replaced};
}

void FlarmTargetList::remove(int slot) {
    if (slot < 0 || slot >= targetsNowTracked) return;
    for (int k = slot; k + 1 < targetsNowTracked; ++k) slots[k] = slots[k + 1];
    --targetsNowTracked;
}

uint32_t flarmTicksSince(int32_t now, uint32_t then) {
    int64_t age = int64_t(now) - int64_t(then);
    if (age < 0) age += TICKS_PER_DAY;
    return uint32_t(age);
}
