// Battery-voltage watch: a warning at most every 20 minutes while the
// voltage is low.
#include "flight/battery_watch.h"

#include "core/navstruc.h"
#include "core/questions.h"

namespace {

// Thresholds are in the 1/1000 V units of voltage.value. At 11.2 V or less the warning starts, and
// below 11.0 V it becomes the very-low text.
constexpr int32_t kLowVoltage = 11200;      // 1/1000 V
constexpr int32_t kVeryLowVoltage = 11000;
// Counted in time_of_day ticks. Since 1200 s is the 20 minutes between warnings, there are 75
// ticks per second here.
constexpr int32_t kRepeatTicks = 1200 * 75;
constexpr int32_t kFirstWarningDelay = 60 * 75;

const MLPair kLow = {"Battery voltage is low. Change battery if possible. Press HELP to continue.", nullptr};
const MLPair kVeryLow = {
    "Battery voltage is very low. Check the battery and the electrical wiring. Press HELP to continue.", nullptr};
const MLPair kLowGps = {"Battery voltage is low. Change battery if possible.\nPress HELP to continue", nullptr};
const MLPair kVeryLowGps = {
    "Battery voltage is very low. Check the battery and the wiring.\nPress HELP to continue.", nullptr};

int32_t g_lastWarning = 0;  // time_of_day of the last warning

}  // namespace

void batteryWatch_reset() { g_lastWarning = 0; }

void batteryWatch(int) {
    int32_t v = voltage.value;
    // BIG_AMNT means there is no reading, so no warning is given.
    if (v == BIG_AMNT || v > kLowVoltage) return;
    int32_t now = time_of_day.value;
    // If the last warning lies ahead of the clock, `now - g_lastWarning` would stay negative and
    // hold back every warning. Pulling it back to now restarts the wait from here.
    if (g_lastWarning > now) g_lastWarning = now;
    if (now - g_lastWarning < kRepeatTicks) return;
    g_lastWarning = now;
    bool gps = gpsTypeInUse.value != 0 && gpsTypeInUse.value != BIG_AMNT;
    if (v >= kVeryLowVoltage)
        showMessage(gps ? &kLowGps : &kLow);
    else
        showMessage(gps ? &kVeryLowGps : &kVeryLow);
}

// This backdates the last warning so that only kFirstWarningDelay ticks remain. The difference
// starts at 1200*75 - 60*75 and reaches kRepeatTicks after 60 s more.
void servicesInit(int) { g_lastWarning = time_of_day.value - (kRepeatTicks - kFirstWarningDelay); }

