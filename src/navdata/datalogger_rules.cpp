// The datalogger's pure rules.
#include "navdata/datalogger_rules.h"

namespace datalog {
namespace {
constexpr long kTicksPerSecond = 75;
constexpr int32_t kCmPerMapUnit = 4096;
}  // namespace

const char* modeName(int mode) {
    static const char* const names[] = {"Off", "4 second", "1 second", "Engineer", "Compass"};
    return mode >= 0 && mode <= Datalogger_compass ? names[mode] : "?";
}

long intervalSinceLastFix(bool gpsTimeValid, long utcSeconds, long lastUtcSeconds, long timeOfDay,
                          long lastTick) {
    const long interval = gpsTimeValid ? utcSeconds - lastUtcSeconds : (timeOfDay - lastTick) / kTicksPerSecond;
    return interval < 0 ? kUnknownInterval : interval;
}

bool fixDue(int mode, long interval, bool eventHappened) {
    const long wanted = mode == Datalogger_basic4s ? kSlowFixInterval : kFixInterval;
    return interval >= wanted || (eventHappened && interval > 0);
}

int32_t percentFull(size_t freeBytes, size_t memorySize) {
    const long long permille = memorySize == 0 ? 1000 : (long long)freeBytes * 1000 / (long long)memorySize;
    return int32_t(100000 - 100 * permille);
}

int32_t thousandthsOfMinute(int32_t v) { return v >= 0 ? (v + 3) / 6 : -((-v + 3) / 6); }

int32_t mapRadius(int32_t sizeCm) { return (sizeCm + kCmPerMapUnit / 2) / kCmPerMapUnit - 1; }
int32_t mapHalfLine(int32_t sizeCm) { return (sizeCm / 2 + kCmPerMapUnit / 2) / kCmPerMapUnit; }

}  // namespace datalog
