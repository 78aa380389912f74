/*
 * Computes the assigned-area geometry in two coordinate systems. aatMapArea turns an area into a
 * map-unit record with precomputed ray ends, which aatFastInside uses for a cheap test.
 * aatExactInside works on latitude/longitude with a spherical distance and bearing. The target
 * helpers place a sector's starting target, move a dragged target and snap a target onto the
 * course line in flat centimetres. Latitude and longitude are in 1/100 arc-second, 360000 per
 * degree.
 */
#include "flight/aat_geometry.h"

#include <algorithm>
#include <cmath>

#include "core/debuglog.h"

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kCmPerKm = 100000.0;
constexpr double kKmPerStatuteMile = 1.609344;
constexpr double kCmPerNauticalMile = 185200.0;
constexpr double kLatUnitsPerNauticalMile = 6000.0;  // 1/100 arc-second per arc-minute
// Longitude units shrink with latitude, so this equator value is always multiplied by cos(home
// latitude) before use.
constexpr double kEquatorCmPerLonUnit = 30.88747963798928;
constexpr double kLatUnitsPerMapStep = 132.0;
// Map steps are 1/4096 of the map scale; one unit of scale is 100000 cm / 1000.
constexpr double kMapStepScale = 24.4140625;
constexpr int32_t kFullCircleHundredths = 36000;
constexpr int32_t kFullCircleDeg = 360;

double degToRad(double deg) { return deg * kPi / 180.0; }
double latToRad(int32_t lat) { return degToRad(lat / 360000.0); }

int64_t square(int64_t v) { return v * v; }

// Clockwise angle from a to b in 1/100 degree, 0..35999.
int32_t clockwiseHundredths(int32_t a, int32_t b) {
    // In C++ the remainder keeps the dividend's sign, so a negative result is wrapped; a=35000,
    // b=1000 gives -34000, which becomes 2000.
    int32_t d = (b - a) % kFullCircleHundredths;
    return d < 0 ? d + kFullCircleHundredths : d;
}
}  // namespace

namespace {
int16_t clampMapUnits(double v) {
    // Clamping before rounding keeps the int16 conversion in range, so a far-off area is pinned to
    // the map edge.
    return int16_t(std::lround(std::max(double(INT16_MIN), std::min(double(INT16_MAX), v))));
}
// The end of a ray of radius r (map units) along a compass radial.
MapPoint16 rayEnd(MapPoint16 centre, int32_t radialHundredths, int32_t r) {
    double th = degToRad(radialHundredths / 100.0);
    // Compass radials put 0 on +y (north) and 90° on +x (east), hence sin for x and cos for y;
    // radial 9000 with r=100 gives (x+100, y).
    return {clampMapUnits(centre.x + r * std::sin(th)), clampMapUnits(centre.y + r * std::cos(th))};
}
}  // namespace

MapArea aatMapArea(const AatArea& area, FlatXY reference, uint8_t number) {
    MapArea m;
    m.type = area.type;
    m.number = number;
    m.x = toMapUnits(area.flatX, reference.x);
    m.y = toMapUnits(area.flatY, reference.y);
    // The map record keeps whole degrees only, while the exact test uses hundredths.
    m.radial1 = int16_t(area.radial1 / 100);
    m.radial2 = int16_t(area.radial2 / 100);
    m.minRadius = clampMapUnits(double(area.minRadius) / kCmPerMapUnit);
    m.maxRadius = clampMapUnits(double(area.maxRadius) / kCmPerMapUnit);
    const MapPoint16 c{m.x, m.y};
    m.rayMax1 = rayEnd(c, area.radial1, m.maxRadius);
    m.rayMax2 = rayEnd(c, area.radial2, m.maxRadius);
    m.rayMin1 = rayEnd(c, area.radial1, m.minRadius);
    m.rayMin2 = rayEnd(c, area.radial2, m.minRadius);
    return m;
}

bool aatFastInside(const MapArea& area, MapPoint16 p, bool lenient) {
    // Coordinate differences reach 65535 and their squares exceed int32, so the sums are done in
    // 64 bits.
    int64_t d2 = square(int64_t(p.x) - area.x) + square(int64_t(p.y) - area.y);
    // Here a point exactly on the maximum radius counts as outside; the exact test below counts it
    // as inside.
    if (d2 >= square(area.maxRadius)) return false;
    if (area.type == AatCylinder) return true;
    if (d2 < square(area.minRadius)) return false;
    int32_t span = (area.radial2 - area.radial1) % kFullCircleDeg;
    // The clockwise span wraps like clockwiseHundredths: radial1 300 and radial2 30 give -270,
    // which becomes 90.
    if (span < 0) span += kFullCircleDeg;
    if (lenient && span < kAatLenientNarrowSpanDeg && d2 <= kAatLenientNearSquare) return true;
    MapPoint16 centre{area.x, area.y};
    TurnDirection m = turnDirection(centre, area.rayMax1, p);
    TurnDirection g = turnDirection(centre, area.rayMax2, p);
    // Lenient counts points on a ray (Straight) as inside, strict does not.
    bool offRay1 = lenient ? m == CounterClockwise : m != Clockwise;
    bool offRay2 = lenient ? g == Clockwise : g != CounterClockwise;
    // A sector of 180° or more needs the point on the inner side of only one ray; a narrower
    // sector needs it inside both rays.
    return span >= 180 ? !(offRay1 && offRay2) : !(offRay1 || offRay2);
}

bool aatExactInside(const AatArea& area, LatLon reference, LatLon position) {
    double d = sphericalDistanceKm(reference, position);
    XXXprintf("; AAT exact distance from reference point = %lf km (%lf statute miles)\n", d,
              d / kKmPerStatuteMile);
    // Distance is converted from km to cm to compare it with the radii.
    double dCm = d * kCmPerKm;
    if (dCm > area.maxRadius) return false;
    if (area.type == AatCylinder) return true;
    if (dCm < area.minRadius) return false;
    double rho = initialCourseDeg(reference, position);
    XXXprintf("; AAT exact radial from reference point = %lf degrees\n", rho);
    double fromFirst = std::fmod(rho * 100.0 - area.radial1, kFullCircleHundredths);
    if (fromFirst < 0) fromFirst += kFullCircleHundredths;
    // The bearing is measured clockwise from radial1 and wrapped; radial1 35000, radial2 1000 and
    // a bearing of 5° give 1500, below the span of 2000, so the point is inside.
    if (fromFirst < clockwiseHundredths(area.radial1, area.radial2)) {
        XXXprintf("; AAT exact check: point is inside AAT area !\n");
        return true;
    }
    return false;
}

LatLon aatInitialTarget(const AatArea& area, LatLon reference, int32_t homeLat) {
    if (area.type == AatCylinder) return reference;
    // Bisector: radial1 plus half the clockwise span; 35000 and 1000 give 36000, that is north.
    double theta = degToRad((area.radial1 + clockwiseHundredths(area.radial1, area.radial2) / 2.0) / 100.0);
    double r = area.minRadius;
    LatLon t = reference;
    t.lat += int32_t(std::lround(std::cos(theta) * r / kCmPerNauticalMile * kLatUnitsPerNauticalMile));
    // The east offset is scaled by the cosine of the home latitude, not the reference point's
    // latitude.
    t.lon += int32_t(std::lround(std::sin(theta) * r / (kEquatorCmPerLonUnit * std::cos(latToRad(homeLat)))));
    return t;
}

LatLon aatDraggedTarget(LatLon target, int32_t dx, int32_t dy, int32_t homeLat) {
    double lonStep = std::cos(latToRad(homeLat)) * kEquatorCmPerLonUnit / kCmPerKm * kMapStepScale;
    target.lat += int32_t(std::lround(dy * kLatUnitsPerMapStep));
    // A dy step always moves latitude by 132 units; dx is divided by a step that shrinks with
    // cos(home latitude), so each dx step covers more longitude units further from the equator.
    target.lon += int32_t(std::lround(dx / lonStep));
    return target;
}

AatSnap aatSnapTarget(FlatXY previous, FlatXY present, FlatXY centre, int32_t maxRadius,
                      int areaIndex) {
    AatSnap out;
    double vx = double(present.x) - previous.x, vy = double(present.y) - previous.y;
    double f = std::hypot(vx, vy);
    XXXprintf("; distance achieved on current leg is %f km <%5.1f,%5.1f>\n", f / kCmPerKm,
              vx / kCmPerKm, vy / kCmPerKm);
    // A leg shorter than 1 km returns the default TooClose result.
    if (f < kAatSnapMinLegCm) return out;
    double sx = vx / f, sy = vy / f;
    XXXprintf("; slopeX=%f, slopeY=%f\n", sx, sy);
    XXXprintf("; AATidx=%d\n", areaIndex);
    double px = double(previous.x) - centre.x, py = double(previous.y) - centre.y;
    double a = sx * sx + sy * sy;
    double b = 2 * (sx * px + sy * py);
    double c = px * px + py * py - double(maxRadius) * maxRadius;
    // Solves |previous + t·s − centre|² = R² along the unit heading s; a is therefore 1.
    double disc = b * b - 4 * a * c;
    XXXprintf("; discriminant=%.4f\n", disc);
    if (disc < 0) {
        XXXprintf("; Current courseline does not intersect cylinder!\n");
        out.result = AatSnapResult::NoIntersection;
        return out;
    }
    NAV_ASSERT_TEXT(a != 0.0, "aa != 0.0");
    double t1 = (-b + std::sqrt(disc)) / (2 * a), t2 = (-b - std::sqrt(disc)) / (2 * a);
    // The root of larger magnitude is the far crossing of the circle.
    double t = std::fabs(t1) >= std::fabs(t2) ? t1 : t2;
    XXXprintf("; Distance to the further intersection point from start is %5.1f km\n", t / kCmPerKm);
    XXXprintf("; Intersection point is at <%5.1f,%5.1f>\n", (previous.x + t * sx) / kCmPerKm,
              (previous.y + t * sy) / kCmPerKm);
    // Halfway between the present position and the far crossing, with f given t's sign; f=20 km
    // and t=60 km give z=40 km.
    double z = (t + f * (t < 0 ? -1 : 1)) / 2;
    out.target = {int32_t(std::lround(previous.x + z * sx)), int32_t(std::lround(previous.y + z * sy))};
    XXXprintf("; New TP[%d] is %5.1f km from last point at <%5.1f,%5.1f>\n", areaIndex, z / kCmPerKm,
              out.target.x / kCmPerKm, out.target.y / kCmPerKm);
    out.result = AatSnapResult::Moved;
    return out;
}
