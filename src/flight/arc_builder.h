#pragma once
// Arcs of circles as conic segments: an arc is cut into pieces of at most a
// quarter turn, each stored as start, end and control point (the meeting
// point of the tangents at its ends), the form in which outlines are drawn.
#include <cstdint>

#include "core/mathpak.h"

constexpr int kMaxArcConics = 4;

struct ArcConic {
    MapPoint16 start, end, control;
};

struct ArcConics {
    int conicCnt = 0;
    ArcConic conics[kMaxArcConics] = {};
    MapPoint16 boxMin{0, 0}, boxMax{0, 0};
};

// The arc from startAngle to endAngle (radians, mathematical sense: counter-
// clockwise from east) around centre, counter-clockwise when the flag is
// set, else clockwise. The span is folded into (0, 2pi], so equal angles
// give the full circle. Pieces start at first; each full quarter ends on the
// circle (rounded half away from zero), the last piece ends at end.
ArcConics buildArcConics(double startAngle, double endAngle, double radius, bool counterClockwise,
                         MapPoint16 centre, MapPoint16 first, MapPoint16 end);
