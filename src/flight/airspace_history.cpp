/*
 * Keeps a table of 15 entries that limits how often each airspace is checked and warned. For each
 * airspace, beginCheck is called first: it either refuses because the next allowed check still
 * lies ahead, or picks an entry and records the check with the next check 15 s later. The entry is
 * the airspace's own entry, else a free one, else the one warned longest ago. decide is then
 * called with that Slot and the crossing's distance and time. It either rejects the warning or
 * records it and moves the next check 120 s out. All times are seconds of the day and may wrap
 * past midnight.
 */
#include "flight/airspace_history.h"

#include "core/debuglog.h"

// The sign of % follows the dividend, so a negative difference gets one day added: a=86390, b=5
// gives -86385, then 15.
int32_t secondsOfDayAfter(int32_t a, int32_t b) {
    int32_t d = (b - a) % kSecondsPerDay;
    return d < 0 ? d + kSecondsPerDay : d;
}

CairspaceCheckHistory::Slot CairspaceCheckHistory::beginCheck(int airspace, int32_t now) {
    Slot slot;
    int freeIdx = -1;
    // The loop stops at the airspace's own entry. On the way it notes the first free entry, which
    // is used only if no own entry is found.
    for (int i = 0; i < kMaxAirpacesToCheck; ++i) {
        const Entry& e = entries_[i];
        if (e.airspace == airspace) {
            const int32_t ahead = secondsOfDayAfter(now, e.nextAllowedCheck);
            // A next check 1..600 s ahead is too soon. Ahead 0 means the time has come. A larger
            // value comes from a time already passed, folded over midnight: next 100 and now 110
            // gives 86390, so the check goes ahead.
            if (ahead >= 1 && ahead <= kTooSoonHorizon) {
                slot.tooSoon = true;
                slot.tooSoonBy = -ahead;
                slot.index = i;
                return slot;
            }
            // The airspace keeps its own entry, so the warning history survives for decide's
            // repeat test.
            slot.index = i;
            slot.reused = true;
            break;
        }
        if (e.airspace < 0 && freeIdx < 0) freeIdx = i;
    }
    int newCheckIdx = slot.index;
    if (newCheckIdx < 0) newCheckIdx = freeIdx;
    if (newCheckIdx < 0) {
        // Replace the entry warned longest ago; one never warned goes first.
        int32_t oldest = -1;
        for (int i = 0; i < kMaxAirpacesToCheck; ++i) {
            const Entry& e = entries_[i];
            // An entry never warned counts as a full day old, which is more than any folded age,
            // so it is replaced first. On ties, strict > keeps the lowest index.
            const int32_t age = e.warned ? secondsOfDayAfter(e.lastWarningTime, now) : kSecondsPerDay;
            if (age > oldest) {
                oldest = age;
                newCheckIdx = i;
            }
        }
    }
    NAV_ASSERT_TEXT(newCheckIdx >= 0 && newCheckIdx < kMaxAirpacesToCheck,
                    "newCheckIdx>=0 && newCheckIdx<CairspaceCheckHistory::kMaxAirpacesToCheck");
    Entry& e = entries_[newCheckIdx];
    if (!slot.reused) e = Entry();  // nothing of another airspace's warnings carries over
    e.lastCheck = now;
    e.airspace = airspace;
    // Wraps past midnight: now 86395 gives 10.
    e.nextAllowedCheck = (now + kRecheckSeconds) % kSecondsPerDay;
    slot.index = newCheckIdx;
    return slot;
}

CairspaceCheckHistory::Decision CairspaceCheckHistory::decide(const Slot& slot, int32_t now, int32_t distanceCm,
                                                              uint32_t seconds) {
    // Both limits must hold, 300001 cm and 91 s. The entry then keeps only the 15 s recheck set by
    // beginCheck.
    if (distanceCm >= kFarDistanceCm && seconds >= kFarSeconds) return Decision::TooFar;
    Entry& e = entries_[slot.index];
    // A repeat within 480 s is suppressed when both the distance and the time are larger than at
    // the last warning, that is, when the glider is moving away, and the crossing is still farther
    // than 33333 cm and 20 s.
    if (slot.reused && e.warned && secondsOfDayAfter(e.lastWarningTime, now) < kRepeatWindowSeconds &&
        e.distanceAtWarning < distanceCm && e.secondsAtWarning < seconds && distanceCm > kCloseDistanceCm &&
        seconds > kCloseSeconds)
        return Decision::TooAnnoying;
    e.lastWarningTime = now;
    e.nextAllowedCheck = (now + kAfterWarningSeconds) % kSecondsPerDay;
    e.distanceAtWarning = distanceCm;
    // Saturates at the 16-bit field's maximum.
    e.secondsAtWarning = uint16_t(seconds > 0xFFFF ? 0xFFFF : seconds);
    e.warned = 1;
    return Decision::Warn;
}
