// Area task geometry: the quick and the exact inside tests against areas and
// positions built here from bearings and distances, the starting targets,
// dragged targets and snapped targets against hand-worked geometry.
#include <cmath>
#include <cstdio>

#include "flight/aat_geometry.h"
#include "test_host.h"

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kEarthKm = 6371.0;
// Positions are integers in these units. For example, 48 degrees is 17280000, and one unit of
// latitude is about 0.31 m.
constexpr double kUnitsPerDeg = 360000.0;  // 1/100 arc-second

double rad(double deg) { return deg * kPi / 180.0; }

// Destination on the sphere from p along a compass bearing.
LatLon destination(LatLon p, double bearingDeg, double km) {
    // This solves the spherical direct problem. Latitude and longitude become radians, and delta
    // is the angular distance, the distance in km divided by the Earth's radius.
    double phi1 = rad(p.lat / kUnitsPerDeg), lam1 = rad(p.lon / kUnitsPerDeg);
    double delta = km / kEarthKm, th = rad(bearingDeg);
    double phi2 = std::asin(std::sin(phi1) * std::cos(delta) + std::cos(phi1) * std::sin(delta) * std::cos(th));
    double lam2 = lam1 + std::atan2(std::sin(th) * std::sin(delta) * std::cos(phi1),
                                    std::cos(delta) - std::sin(phi1) * std::sin(phi2));
    // The result is rounded to the nearest unit, so each position built here is off by at most
    // half a unit, about 15 cm.
    return {int32_t(std::lround(phi2 * 180 / kPi * kUnitsPerDeg)), int32_t(std::lround(lam2 * 180 / kPi * kUnitsPerDeg))};
}

// Haversine distance (km) and compass bearing (degrees), written out here.
double distanceKm(LatLon a, LatLon b) {
    double p1 = rad(a.lat / kUnitsPerDeg), p2 = rad(b.lat / kUnitsPerDeg);
    double dp = p2 - p1, dl = rad((b.lon - a.lon) / kUnitsPerDeg);
    double h = std::pow(std::sin(dp / 2), 2) + std::cos(p1) * std::cos(p2) * std::pow(std::sin(dl / 2), 2);
    // h is the haversine of the central angle, and the distance is 2R·asin(√h).
    return 2 * kEarthKm * std::asin(std::sqrt(h));
}
double bearingDeg(LatLon a, LatLon b) {
    double p1 = rad(a.lat / kUnitsPerDeg), p2 = rad(b.lat / kUnitsPerDeg), dl = rad((b.lon - a.lon) / kUnitsPerDeg);
    // atan2 gives -180..180 degrees. The next line moves negative values into 0..360, so -90
    // becomes 270.
    double deg = std::atan2(std::sin(dl) * std::cos(p2), std::cos(p1) * std::sin(p2) - std::sin(p1) * std::cos(p2) * std::cos(dl)) * 180 / kPi;
    return deg < 0 ? deg + 360 : deg;
}

// A map-unit area around (0, 0) with its ray ends at the maximum radius.
MapArea mapArea(int type, int r1, int r2, int16_t minR, int16_t maxR) {
    MapArea a;
    a.type = type;
    a.radial1 = int16_t(r1);
    a.radial2 = int16_t(r2);
    a.minRadius = minR;
    a.maxRadius = maxR;
    // In map units x points east (sine) and y points north (cosine). Radial 0 lies along +y, and
    // with maxR 1000, radial 90 ends at (1000, 0). Radials here are whole degrees, not the
    // hundredths that AatArea uses.
    auto ray = [&](int r) {
        return MapPoint16{int16_t(std::lround(maxR * std::sin(rad(r)))), int16_t(std::lround(maxR * std::cos(rad(r))))};
    };
    a.rayMax1 = ray(r1);
    a.rayMax2 = ray(r2);
    return a;
}
// This follows the same convention as the ray ends, with bearings clockwise from +y. For example,
// polar(45, 500) is (354, 354).
MapPoint16 polar(double bearing, double dist) {
    return {int16_t(std::lround(dist * std::sin(rad(bearing)))), int16_t(std::lround(dist * std::cos(rad(bearing))))};
}
}  // namespace

class AatGeometryTest : public InstrumentTest {};

// "Strict" rejects points on a ray, while "lenient" accepts them. Neither mode accepts a point
// exactly on the maximum radius, such as (0, -1000). The point (708, 708) lies 1001.3 units out. A
// sector runs clockwise from radial1 to radial2, so 350-10 crosses north and 90-0 spans 270
// degrees. With minimum radius 0, the lenient test still accepts a point 300 units behind the
// centre for the 30-degree sector. It rejects the same point at 400 units, and it rejects 300
// units behind the 120-degree sector.
TEST_F(AatGeometryTest, FastInsideTestOnMapUnits) {
    struct Case {
        const char* what;
        MapArea area;
        MapPoint16 p;
        bool strict, lenient;
    } cases[] = {
        {"cylinder centre", mapArea(AatCylinder, 0, 0, 0, 1000), {0, 0}, true, true},
        {"cylinder just inside", mapArea(AatCylinder, 0, 0, 0, 1000), {999, 0}, true, true},
        {"cylinder exactly on the radius", mapArea(AatCylinder, 0, 0, 0, 1000), {0, -1000}, false, false},
        {"cylinder on a diagonal outside", mapArea(AatCylinder, 0, 0, 0, 1000), {708, 708}, false, false},
        {"350-10 on radial 0", mapArea(AatSector, 350, 10, 200, 1000), {0, 500}, true, true},
        {"350-10 at 20 degrees", mapArea(AatSector, 350, 10, 200, 1000), polar(20, 500), false, false},
        {"350-10 at 340 degrees", mapArea(AatSector, 350, 10, 200, 1000), polar(340, 500), false, false},
        {"0-90 bisector", mapArea(AatSector, 0, 90, 200, 1000), polar(45, 500), true, true},
        {"0-90 below the minimum radius", mapArea(AatSector, 0, 90, 200, 1000), polar(45, 150), false, false},
        {"0-90 beyond the maximum radius", mapArea(AatSector, 0, 90, 200, 1000), polar(45, 1001), false, false},
        {"0-90 opposite", mapArea(AatSector, 0, 90, 200, 1000), polar(225, 500), false, false},
        {"0-90 on the first ray", mapArea(AatSector, 0, 90, 200, 1000), {0, 500}, false, true},
        {"0-90 on the second ray", mapArea(AatSector, 0, 90, 200, 1000), {500, 0}, false, true},
        {"90-0 (270 span) at 180", mapArea(AatSector, 90, 0, 200, 1000), polar(180, 500), true, true},
        {"90-0 (270 span) at 45", mapArea(AatSector, 90, 0, 200, 1000), polar(45, 500), false, false},
        {"90-0 on its first ray", mapArea(AatSector, 90, 0, 200, 1000), {500, 0}, false, true},
        {"270-90 (half circle) north", mapArea(AatSector, 270, 90, 0, 1000), polar(10, 500), true, true},
        {"270-90 (half circle) south", mapArea(AatSector, 270, 90, 0, 1000), polar(170, 500), false, false},
        {"narrow sector, behind the centre but near", mapArea(AatSector, 0, 30, 0, 1000), polar(180, 300), false, true},
        {"narrow sector, behind the centre, not near", mapArea(AatSector, 0, 30, 0, 1000), polar(180, 400), false, false},
        {"wide sector, behind the centre and near", mapArea(AatSector, 0, 120, 0, 1000), polar(200, 300), false, false},
    };
    for (const auto& c : cases) {
        // Every area is checked twice on the same point, with false for the strict result and true
        // for the lenient one.
        EXPECT_EQ(aatFastInside(c.area, c.p, false), c.strict) << c.what << " (strict)";
        EXPECT_EQ(aatFastInside(c.area, c.p, true), c.lenient) << c.what << " (lenient)";
    }
}

// Radials are in hundredths of a degree and radii in centimetres (km × 100000). The reference
// point sits off whole degrees. Points outside lie 0.3 km past a radius or 2 degrees past a
// radial. The cases 270-36000 and 36000-90 accept 36000 as the north radial.
TEST_F(AatGeometryTest, ExactInsideTestOnTheSphere) {
    const LatLon ref{48 * 360000 + 12345, 8 * 360000 + 6789};
    struct Case {
        const char* what;
        int type, r1, r2, minKm, maxKm;
        double bearing, km;
        bool inside;
    } cases[] = {
        {"cylinder well inside", AatCylinder, 0, 0, 0, 20, 123, 19.5, true},
        {"cylinder just outside", AatCylinder, 0, 0, 0, 20, 300, 20.3, false},
        {"cylinder reference point", AatCylinder, 0, 0, 0, 20, 0, 0, true},
        {"350-10 on radial 0", AatSector, 35000, 1000, 5, 20, 0, 10, true},
        {"350-10 at 355", AatSector, 35000, 1000, 5, 20, 355, 10, true},
        {"350-10 at 12", AatSector, 35000, 1000, 5, 20, 12, 10, false},
        {"350-10 at 348", AatSector, 35000, 1000, 5, 20, 348, 10, false},
        {"350-10 under the minimum", AatSector, 35000, 1000, 5, 20, 0, 4.7, false},
        {"350-10 over the maximum", AatSector, 35000, 1000, 5, 20, 0, 20.3, false},
        {"90-270 south", AatSector, 9000, 27000, 0, 40, 180, 39, true},
        {"90-270 north", AatSector, 9000, 27000, 0, 40, 10, 30, false},
        {"270-90 north", AatSector, 27000, 9000, 0, 40, 10, 30, true},
        {"270-90 (radial 36000 as 0) south", AatSector, 27000, 9000, 0, 40, 180, 30, false},
        {"270-36000 at 315", AatSector, 27000, 36000, 0, 40, 315, 30, true},
        {"270-36000 at 10", AatSector, 27000, 36000, 0, 40, 10, 30, false},
        {"36000-90 at 45", AatSector, 36000, 9000, 0, 40, 45, 30, true},
        {"10-20 sector at 15", AatSector, 1000, 2000, 0, 40, 15, 30, true},
    };
    // Only pointId, type, the radials and the radii are filled in for the exact test.
    for (const auto& c : cases) {
        AatArea a;
        a.pointId = 1;
        a.type = c.type;
        a.radial1 = c.r1;
        a.radial2 = c.r2;
        a.minRadius = c.minKm * 100000;
        a.maxRadius = c.maxKm * 100000;
        EXPECT_EQ(aatExactInside(a, ref, destination(ref, c.bearing, c.km)), c.inside) << c.what;
    }
}

// 16.09344 km is exactly 10 statute miles. The test reads the distance, the radial and the verdict
// back from the logged lines and requires the miles to equal km / 1.609344.
TEST_F(AatGeometryTest, ExactInsideTestLogsDistanceRadialAndVerdict) {
    const LatLon ref{47 * 360000, 7 * 360000};
    AatArea a;
    a.type = AatSector;
    a.radial1 = 0;
    a.radial2 = 9000;
    a.maxRadius = 2000000;
    ASSERT_TRUE(aatExactInside(a, ref, destination(ref, 45, 16.09344)));
    std::string t = testHost.transcript();
    double km = 0, miles = 0;
    const std::string distance = "; AAT exact distance from reference point = ";
    auto d = t.find(distance);
    ASSERT_NE(d, std::string::npos) << t;
    // sscanf must convert both numbers. Any other count means the logged line has a different
    // form.
    ASSERT_EQ(std::sscanf(t.c_str() + d + distance.size(), "%lf km (%lf statute miles)", &km, &miles), 2) << t;
    EXPECT_NEAR(km, 16.09344, 0.01);
    EXPECT_NEAR(miles, km / 1.609344, 1e-5);
    const std::string radial = "; AAT exact radial from reference point = ";
    auto at = t.find(radial);
    ASSERT_NE(at, std::string::npos) << t;
    EXPECT_NEAR(std::stod(t.substr(at + radial.size())), 45.0, 0.01) << t;
    EXPECT_NE(t.find("; AAT exact check: point is inside AAT area !"), std::string::npos) << t;
}

// The expected bearing is the bisector taken clockwise from radial1 to radial2. For example,
// 18000-9000 spans 270 degrees from 180, so its bisector is 180 + 135 = 315. For 35000-1000 the
// bisector is 0. A negative bearing marks cases whose target must be the reference point itself: a
// minimum radius of 0, or a cylinder.
TEST_F(AatGeometryTest, SectorTargetStartsOnTheBisectorAtTheMinimumRadius) {
    const LatLon ref{46 * 360000, 9 * 360000};
    struct Case {
        int type, r1, r2, minKm;
        double bearing;  // expected; distance is minKm
    } cases[] = {
        {AatSector, 0, 9000, 10, 45},
        {AatSector, 35000, 1000, 10, 0},
        {AatSector, 27000, 9000, 20, 0},
        {AatSector, 9000, 27000, 20, 180},
        {AatSector, 18000, 9000, 5, 315},
        {AatSector, 0, 9000, 0, -1},      // minimum radius 0: the reference point
        {AatCylinder, 0, 9000, 10, -1},   // cylinders: the reference point
    };
    for (const auto& c : cases) {
        AatArea a;
        a.type = c.type;
        a.radial1 = c.r1;
        a.radial2 = c.r2;
        a.minRadius = c.minKm * 100000;
        a.maxRadius = 5000000;
        LatLon t = aatInitialTarget(a, ref, ref.lat);
        if (c.bearing < 0) {
            EXPECT_EQ(t.lat, ref.lat) << c.r1 << "-" << c.r2;
            EXPECT_EQ(t.lon, ref.lon) << c.r1 << "-" << c.r2;
            continue;
        }
        // The distance tolerance is 0.5 % of the minimum radius, for example 0.05 km at 10 km.
        EXPECT_NEAR(distanceKm(ref, t), c.minKm, c.minKm * 0.005) << c.r1 << "-" << c.r2;
        // std::remainder folds the difference into -180..180, so a bearing of 359.8 against an
        // expected 0 counts as 0.2 degrees off.
        double off = std::fabs(std::remainder(bearingDeg(ref, t) - c.bearing, 360.0));
        EXPECT_LT(off, 0.5) << c.r1 << "-" << c.r2;
    }
}

// Across latitudes 0, 45 and 60, ten steps east must stay 0.4096 km on the ground while the
// latitude is unchanged. The longitude change therefore grows as the latitude rises. Steps south
// leave the longitude alone.
TEST_F(AatGeometryTest, DraggedTargetMovesByMapSteps) {
    // One map step is 4096 cm east-west; north-south 132 latitude units.
    for (int latDeg : {0, 45, 60}) {
        const LatLon home{latDeg * 360000, 10 * 360000};
        LatLon moved = aatDraggedTarget(home, 10, 0, home.lat);
        EXPECT_EQ(moved.lat, home.lat);
        EXPECT_NEAR(distanceKm(home, moved), 10 * 4096 / 100000.0, 0.005) << latDeg;
        EXPECT_GT(moved.lon, home.lon);
        LatLon south = aatDraggedTarget(home, 0, -7, home.lat);
        EXPECT_EQ(south.lat, home.lat - 7 * 132);
        EXPECT_EQ(south.lon, home.lon);
    }
}

// Flat coordinates are in centimetres. In the first case the glider is at 3 km and the far side is
// at 25 km, so the target goes to (3 + 25) / 2 = 14 km. In the second case the glider is inside
// the area at 17 km, giving (17 + 25) / 2 = 21 km. On the diagonal course the centre is 50 km
// along the line and the far side is at 60 km. Halfway from 5 km is 32.5 km, which is 0.6 ×
// 3250000 east and 0.8 × 3250000 north. A glider at 99999 cm has flown less than the 1 km needed.
// A centre 20 km off a northward line misses a 5 km circle.
TEST_F(AatGeometryTest, SnapGoesHalfwayToTheFarSideOfTheArea) {
    struct Case {
        const char* what;
        FlatXY previous, present, centre;
        int32_t maxRadius;
        AatSnapResult result;
        FlatXY target;
    } cases[] = {
        // Course north towards an area 20 km north, 5 km radius: far side at 25 km.
        {"3 km flown", {0, 0}, {0, 300000}, {0, 2000000}, 500000, AatSnapResult::Moved, {0, 1400000}},
        {"inside the area", {0, 0}, {0, 1700000}, {0, 2000000}, 500000, AatSnapResult::Moved, {0, 2100000}},
        // 3-4-5 course: 30 km east, 40 km north from an offset previous point.
        {"diagonal course", {100000, 200000}, {100000 + 300000, 200000 + 400000}, {100000 + 3000000, 200000 + 4000000},
         1000000, AatSnapResult::Moved, {100000 + 1950000, 200000 + 2600000}},
        {"under 1 km flown", {0, 0}, {0, 99999}, {0, 2000000}, 500000, AatSnapResult::TooClose, {0, 0}},
        {"course misses the area", {0, 0}, {0, 300000}, {2000000, 2000000}, 500000, AatSnapResult::NoIntersection, {0, 0}},
    };
    for (const auto& c : cases) {
        // Only results of type Moved carry a target to compare, each coordinate within one
        // centimetre.
        AatSnap s = aatSnapTarget(c.previous, c.present, c.centre, c.maxRadius, 2);
        EXPECT_EQ(s.result, c.result) << c.what;
        if (c.result != AatSnapResult::Moved) continue;
        EXPECT_NEAR(s.target.x, c.target.x, 1) << c.what;
        EXPECT_NEAR(s.target.y, c.target.y, 1) << c.what;
    }
    // Checking after the loop passes only if the course-misses case logged its message into the
    // transcript.
    EXPECT_NE(testHost.transcript().find("; Current courseline does not intersect cylinder!"), std::string::npos);
}

// The quick test on the area's map record agrees with the exact test for
// positions all around sectors and cylinders, except near a boundary (the
// flat projection and map units of 41 m differ from the sphere there).
TEST_F(AatGeometryTest, QuickTestOnTheMapRecordAgreesWithTheExactTest) {
    // The flat projection is centred on home, and the area's reference point lies 30 km away at a
    // bearing of 60 degrees.
    const LatLon home{52 * 360000, 6 * 360000};
    const LatLon ref = destination(home, 60, 30);
    struct Case {
        int type, r1, r2, minKm, maxKm;
    } cases[] = {
        {AatCylinder, 0, 0, 0, 20},
        {AatSector, 35000, 1000, 5, 20},
        {AatSector, 9000, 27000, 2, 40},
        {AatSector, 27000, 9000, 10, 40},
        {AatSector, 4500, 31500, 0, 15},
    };
    const FlatXY refFlat = latLonToFlat(home, home);
    for (const auto& c : cases) {
        AatArea a;
        a.pointId = 1;
        a.type = c.type;
        a.radial1 = c.r1;
        a.radial2 = c.r2;
        a.minRadius = c.minKm * 100000;
        a.maxRadius = c.maxKm * 100000;
        const FlatXY centre = latLonToFlat(ref, home);
        a.flatX = centre.x;
        a.flatY = centre.y;
        // The map record is built from the area's flat centre relative to home's flat position.
        // The fast test then works in map units around home, while the exact test works on the
        // sphere.
        const MapArea m = aatMapArea(a, refFlat, 1);
        int compared = 0;
        for (int bearing = 0; bearing < 360; bearing += 7) {
            // Bearings are sampled every 7 degrees and distances from 0.5 km in steps of 1.3 km up
            // to 1.3 times the maximum radius. This places points both inside and outside; for a
            // 20 km area the distances run to about 26 km.
            for (double km = 0.5; km < c.maxKm * 1.3; km += 1.3) {
                // Away from the radii and the radials by 2 %.
                if (std::fabs(km - c.maxKm) < 0.02 * c.maxKm || std::fabs(km - c.minKm) < 0.02 * c.maxKm) continue;
                // arc is the angle that 1.5 km subtends at this distance. At 10 km it is about 8.6
                // degrees; at 0.5 km it is about 172 degrees, so close to the centre a sector
                // skips almost every bearing.
                const double arc = 1.5 * 360 / (2 * kPi * km);  // 1.5 km sideways, in degrees
                auto nearRadial = [&](int r) { return std::fabs(std::remainder(bearing - r / 100.0, 360.0)) < arc; };
                if (c.type == AatSector && (nearRadial(c.r1) || nearRadial(c.r2))) continue;
                const LatLon p = destination(ref, bearing, km);
                const FlatXY f = latLonToFlat(p, home);
                // Each point goes from the sphere to flat centimetres around home, then to map
                // units relative to home. This is the same path the map record took.
                const MapPoint16 mp{toMapUnits(f.x, refFlat.x), toMapUnits(f.y, refFlat.y)};
                EXPECT_EQ(aatFastInside(m, mp, false), aatExactInside(a, ref, p))
                    << c.r1 << "-" << c.r2 << " bearing " << bearing << " km " << km;
                ++compared;
            }
        }
        // At least 500 points per area must survive the skips, so the comparison rests on a broad
        // sample.
        EXPECT_GT(compared, 500);
    }
}
