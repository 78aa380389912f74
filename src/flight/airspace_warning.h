#pragma once
// The airspace warning: with each new GPS fix in flight, the airspaces whose
// boxes hold the glider are drawn into the look-ahead bitmap; a boundary on
// the path less than 3 km or 90 s ahead is warned with a full-screen
// message (ENTER opens the map page) and an event of the flight recorder.
#include <cstdint>

#include "core/mathpak.h"

// One check of the airspaces at the present position; true when a warning
// was given (the flight events' airspace notifier).
bool airspace_checkFix();
// Whether a warning is waiting for the pilot's answer.
bool airspace_warningOnScreen();
void airspace_reset();

// What the check is given, gathered by airspace_checkFix from the instrument.
struct AirspaceCheckInputs {
    const uint8_t* block;
    uint32_t blockLength;
    MapPoint16 present;      // map units
    MapPoint16 expected;     // map units, 150 s ahead
    int32_t expectedLength;  // cm
    int32_t track;           // 1/100 degree true
    int32_t now;             // GPS seconds of the day
    bool includeMOA;
};
// The check itself; the index of the warned airspace, or -1.
int airspace_check(const AirspaceCheckInputs& in);
