/*
 * Splits a circular arc into at most four pieces of up to a quarter turn each, and stores every
 * piece as a conic whose control point is where the end tangents meet. Along the way it grows a
 * bounding box over the piece ends and over any extreme points of the circle inside each piece.
 * The box starts at first, so a non-finite angle or radius returns no conics and a box of that
 * single point.
 */
#include "flight/arc_builder.h"

#include <algorithm>
#include <cmath>

#include "core/debuglog.h"

namespace {

constexpr double kQuarterTurn = M_PI / 2;
constexpr double kFullTurn = 2 * M_PI;
constexpr double kAngleEpsilon = 1e-9;  // radians: rounding left over from folding

// Clamping before the cast holds values outside the int16 range at its limits instead of
// converting them out of range.
int16_t roundCoordinate(double v) {
    const double r = std::round(v);  // half away from zero
    return int16_t(std::clamp(r, -32768.0, 32767.0));
}

MapPoint16 onCircle(MapPoint16 centre, double radius, double angle) {
    return MapPoint16{roundCoordinate(centre.x + radius * std::cos(angle)),
                      roundCoordinate(centre.y + radius * std::sin(angle))};
}

void grow(ArcConics& r, MapPoint16 p) {
    r.boxMin.x = std::min(r.boxMin.x, p.x);
    r.boxMin.y = std::min(r.boxMin.y, p.y);
    r.boxMax.x = std::max(r.boxMax.x, p.x);
    r.boxMax.y = std::max(r.boxMax.y, p.y);
}

}  // namespace

ArcConics buildArcConics(double startAngle, double endAngle, double radius, bool counterClockwise,
                         MapPoint16 centre, MapPoint16 first, MapPoint16 end) {
    ArcConics result;
    result.boxMin = result.boxMax = first;
    if (!std::isfinite(startAngle) || !std::isfinite(endAngle) || !std::isfinite(radius)) return result;
    const double dir = counterClockwise ? 1.0 : -1.0;
    double span = std::fmod(dir * (endAngle - startAngle), kFullTurn);
    if (span < 0) span += kFullTurn;
    // A span that folds to zero means equal angles, which is taken as the whole circle.
    if (span < kAngleEpsilon) span = kFullTurn;
    double done = 0;
    MapPoint16 pieceStart = first;
    while (span - done > kAngleEpsilon) {
        NAV_ASSERT_TEXT(result.conicCnt < kMaxArcConics, "result.conicCnt<=4");
        // Four quarter turns cover the full circle; the break stops a rounding leftover from
        // writing past the array.
        if (result.conicCnt >= kMaxArcConics) break;
        const double piece = std::min(kQuarterTurn, span - done);
        const double from = startAngle + dir * done;
        // A remainder within epsilon counts as finished, so this piece ends exactly at end.
        const bool last = span - done - piece <= kAngleEpsilon;
        const MapPoint16 pieceEnd = last ? end : onCircle(centre, radius, from + dir * piece);
        // The control point lies on the bisector at radius / cos(half the piece); for a quarter
        // turn that is radius times 1.414, where both end tangents meet.
        const MapPoint16 control = onCircle(centre, radius / std::cos(piece / 2), from + dir * piece / 2);
        result.conics[result.conicCnt++] = ArcConic{pieceStart, pieceEnd, control};
        grow(result, pieceStart);
        grow(result, pieceEnd);
        // The circle's extreme points at multiples of a quarter turn inside the piece.
        const double lo = std::min(from, from + dir * piece), hi = std::max(from, from + dir * piece);
        // q starts at the first multiple of pi/2 above lo. For lo 0.3 and hi 2.0 it visits only
        // 1.571, a top or side point of the circle that the piece ends miss.
        for (double q = std::floor(lo / kQuarterTurn + 1) * kQuarterTurn; q < hi - kAngleEpsilon; q += kQuarterTurn)
            if (q > lo + kAngleEpsilon) grow(result, onCircle(centre, radius, q));
        pieceStart = pieceEnd;
        done += piece;
    }
    return result;
}
