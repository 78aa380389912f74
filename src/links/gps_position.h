#pragma once
// The glider's best position: taken from each accepted GPS fix, dead-reckoned
// between fixes, and the navigation figures toward the next point derived
// from it (distance, cross-track offset, bearing to look, cruise heading).
#include <cstdint>

#include "core/mathpak.h"

// The next point of the task and the leg that leads to it (set by the task).
struct NavTarget {
    bool valid;
    FlatXY next;
    FlatXY previous;
    int32_t legBearing;  // 1/100 degree
    bool hasLeg;
};
void gps_setNavTarget(const NavTarget& target);

struct BestPosition {
    FlatXY best;
    int64_t bestTime;
    uint32_t changes;
    FlatXY current;
    int64_t currentTime;
    FlatXY expected;         // 150 s ahead along the track
    int32_t expectedLength;  // cm
    FlatXY reference;
    int64_t referenceTime;
    FlatXY mark;
    FlatXY airDisplacement;  // dead-reckoned air displacement since the last reference
};
const BestPosition& gpsBestPosition();

void gps_setBestPosition(FlatXY position, int64_t time);
// The position step of the navigation cycle (phase 4).
void gps_positionStep(int unused);
// Sets best, current and reference position (the GPS position and its time
// instead when valid and under 10 s old); ask: the wind module may offer its
// dead-reckoning estimate first, from the reference being replaced.
void gps_setReferencePosition(FlatXY position, bool ask);
// ENTER on GPSmarkButton: the current position becomes the mark.
void gps_markPosition();
// The position that distance_out and right_left, as corrected by the pilot,
// describe relative to the next point and its leg.
FlatXY gps_correctedPosition();
// That position becomes the best and reference position; dead reckoning
// restarts there.
void gps_positionFromCorrection();
// distance_out and right_left are editable only without GPS navigation.
void gps_navigationEditability();

// The special points of the point database follow these positions (the point
// database binds it): name "GPSmark" or "AbortPt", the description and the
// position. Returns the point's id (0 when there is none).
using SpecialPointMover = uint16_t (*)(const char* name, const char* description, FlatXY position);
void gps_setSpecialPointMover(SpecialPointMover mover);
// Moves "AbortPt" to the current position (alternates' go-direct).
uint16_t gps_abortPoint();

// Position state to program start.
void gpsPosition_reset();
// Moves (or creates) the pilot's copy of a special point such as "GPSmark".
uint16_t gps_moveSpecialPoint(const char* name, const char* description, FlatXY position);
