#pragma once
// The emulated real-time clock (BCD registers) and the date/Unix-time helpers.
#include <cstdint>

// Sets the clock registers to the current date and time plus the given
// seconds (used by the T command when a step reaches midnight).
void rtc_advanceSeconds(int32_t seconds);
// time_of_day and the date variables from the clock registers.
void rtc_readClock();
