#pragma once
// The datalogger's rules as pure functions: when a fix is due, how long it
// is since the last one, how full the flight memory is, and how the
// instrument's units become the recorder's.
#include <cstddef>
#include <cstdint>

namespace datalog {

enum LoggerMode : int {
    Datalogger_off = 0,
    Datalogger_basic4s = 1,     // basic fixes every 4 s
    Datalogger_basic2s = 2,     // basic fixes every 2 s
    Datalogger_engineering = 3, // engineering fixes every 2 s
    Datalogger_compass = 4,     // compass engineering fixes every 2 s
};
const char* modeName(int mode);  // "Off", "4 second", "1 second", "Engineer", "Compass"

constexpr long kSlowFixInterval = 4;  // s, mode 1
constexpr long kFixInterval = 2;      // s, the other modes
constexpr long kUnknownInterval = 5;  // s, taken when the clock ran backwards

// Seconds since the last logged fix: by GPS time when it is valid, else by
// the instrument's ticks; a negative interval counts as 5 s.
long intervalSinceLastFix(bool gpsTimeValid, long utcSeconds, long lastUtcSeconds, long timeOfDay,
                          long lastTick);

// Whether this GPS fix is written: by the mode's interval, or at once when
// an event happened in the cycle and time has moved on.
bool fixDue(int mode, long interval, bool eventHappened);

// Flight memory used, 0..100000 (100000 = 100 %).
int32_t percentFull(size_t freeBytes, size_t memorySize);

// 1/100 arc-second (1/6000 minute) to thousandths of a minute, rounded.
int32_t thousandthsOfMinute(int32_t hundredthsOfArcSecond);

// Notifier sizes (cm) in map units of 4096 cm: the radius of a cylinder or
// FAI sector, and the half length of a line.
int32_t mapRadius(int32_t sizeCm);
int32_t mapHalfLine(int32_t sizeCm);

}  // namespace datalog
