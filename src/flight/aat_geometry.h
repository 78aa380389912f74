#pragma once
// Geometry of the assigned area task: the area record, the quick inside test
// on map units, the exact inside test on latitude/longitude, where a sector's
// target starts, how a dragged target moves and where a snapped target goes.
#include <cstdint>

#include "core/mathpak.h"
#include "navdata/map_info.h"

constexpr int AAT_MaxAreas = 6;

enum AatAreaType : int32_t { AatCylinder = 0, AatSector = 1 };

// One area as the area table keeps it (nine 32-bit words).
struct AatArea {
    int32_t pointId = 0;    // low 16 bits; 0 = no area
    int32_t type = AatCylinder;
    int32_t ordinal = 0;    // low byte: place among the used areas
    int32_t minRadius = 0;  // cm
    int32_t maxRadius = 0;  // cm
    int32_t radial1 = 0;    // 1/100 degree; the sector runs clockwise
    int32_t radial2 = 0;    // from radial1 to radial2
    int32_t flatX = 0, flatY = 0;  // reference point, cm
};

// Map-unit square below which a narrow sector lets a lenient test pass: near
// the reference point the ray end points are too coarse to judge the sides.
constexpr int32_t kAatLenientNearSquare = 134109;
// A lenient test only waves through sectors narrower than this (degrees).
constexpr int32_t kAatLenientNarrowSpanDeg = 90;

// The area's record for the quick test: centre, radii and the ends of its
// radials at both radii in map units around the map's reference (flat cm),
// radials in whole degrees.
MapArea aatMapArea(const AatArea& area, FlatXY reference, uint8_t number);

// Quick test on map units; lenient accepts points close to a narrow sector's
// reference point and points on its rays.
bool aatFastInside(const MapArea& area, MapPoint16 p, bool lenient);

// Exact test on the sphere around the area's reference point; logs the
// distance, the radial and the verdict.
bool aatExactInside(const AatArea& area, LatLon reference, LatLon position);

// Where a sector's target starts: on the bisector of its radials at the
// minimum radius (a cylinder's target is its reference point).
LatLon aatInitialTarget(const AatArea& area, LatLon reference, int32_t homeLat);

// A target moved by (dx, dy) map steps of the map's scroll offsets.
LatLon aatDraggedTarget(LatLon target, int32_t dx, int32_t dy, int32_t homeLat);

// Snap: the next target halfway between the present position and the far
// point where the course line from the previous point leaves the area's
// maximum-radius circle.
enum class AatSnapResult { Moved, TooClose, NoIntersection };
struct AatSnap {
    AatSnapResult result = AatSnapResult::TooClose;
    FlatXY target{0, 0};
};
// Under this distance flown from the previous point (cm) nothing is snapped.
constexpr double kAatSnapMinLegCm = 100000.0;
AatSnap aatSnapTarget(FlatXY previous, FlatXY present, FlatXY centre, int32_t maxRadius,
                      int areaIndex);
