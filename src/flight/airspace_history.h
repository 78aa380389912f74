#pragma once
// The timing rules of the airspace warning: which airspaces were checked and
// warned when, so that an airspace is checked at most every 15 s, not again
// for 2 minutes after a warning, and not warned again within 8 minutes while
// the glider moves away from it. Times are GPS seconds of the day.
#include <cstdint>

constexpr int32_t kSecondsPerDay = 86400;
constexpr int32_t kRecheckSeconds = 15;         // between two checks of one airspace
constexpr int32_t kAfterWarningSeconds = 120;   // no check after a warning
constexpr int32_t kTooSoonHorizon = 600;        // a next check further ahead is stale
constexpr int32_t kRepeatWindowSeconds = 480;   // a repeat must be a worse situation
constexpr int32_t kFarDistanceCm = 300001;      // too far: this far and
constexpr uint32_t kFarSeconds = 91;            // this many seconds away
constexpr int32_t kCloseDistanceCm = 33333;     // a repeat this close is always warned
constexpr uint32_t kCloseSeconds = 20;

class CairspaceCheckHistory {
public:
    static constexpr int kMaxAirpacesToCheck = 15;

    struct Entry {
        int32_t nextAllowedCheck = 0;
        int32_t lastCheck = 0;
        int airspace = -1;  // -1: a free entry
        uint8_t warned = 0;
        uint16_t secondsAtWarning = 0;
        int32_t distanceAtWarning = 0;  // cm
        int32_t lastWarningTime = 0;
    };

    struct Slot {
        bool tooSoon = false;
        int32_t tooSoonBy = 0;  // now minus the next allowed check (negative)
        int index = -1;
        bool reused = false;
    };

    enum class Decision { TooFar, TooAnnoying, Warn };

    // Finds or takes the entry of an airspace for a check at now; unless it
    // is too soon, the entry records the check.
    Slot beginCheck(int airspace, int32_t now);
    // The decision on a crossing found by the check; a warning is recorded.
    Decision decide(const Slot& slot, int32_t now, int32_t distanceCm, uint32_t seconds);

    const Entry& entry(int i) const { return entries_[i]; }
    void clear() { *this = CairspaceCheckHistory(); }

private:
    Entry entries_[kMaxAirpacesToCheck];
};

// b - a in seconds of the day, folded into 0..86399.
int32_t secondsOfDayAfter(int32_t a, int32_t b);
