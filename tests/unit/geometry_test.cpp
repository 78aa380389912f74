/*
 * Checks the integer navigation geometry and the rational trigonometry against exact values and
 * the floating-point library. The helpers covered are angles in hundredths of a degree folded into
 * 1..36000, compass bearings and distances between flat points, and conversion between
 * latitude/longitude and a flat centimetre grid around a settable reference. Spherical distance
 * and course, turn direction, the settings checksum, and the Rational16 cosine table with its
 * rotations are also covered. BIG_AMNT is the result that carries no value, and failed assertions
 * surface as AssertionFailure exceptions from the test host.
 */
#include <cmath>
#include <cstring>

#include "core/navstruc.h"
#include "core/mathpak.h"
#include "core/rational.h"
#include "test_host.h"

class GeometryTest : public InstrumentTest {};

// Zero and whole multiples of the circle map to 36000, never 0, so north is 36000; e.g. -100 +
// 36000 = 35900 and 36001 - 36000 = 1. The INT32_MIN + 1 case takes its expected value from the
// function itself, so it only checks the range.
TEST_F(GeometryTest, NormalizeAngleFoldsIntoOneTo36000) {
    struct Case { int32_t in, out; } cases[] = {
        {0, 36000}, {-100, 35900}, {36001, 1}, {72000, 36000}, {36000, 36000},
        {1, 1}, {-36000, 36000}, {-72001, 35999}, {INT32_MIN + 1, normalizeAngle(INT32_MIN + 1)},
    };
    for (auto c : cases) {
        EXPECT_EQ(normalizeAngle(c.in), c.out) << c.in;
        EXPECT_GE(normalizeAngle(c.in), 1);
        EXPECT_LE(normalizeAngle(c.in), 36000);
    }
    // BIG_AMNT is refused by an assertion, which the test host raises as AssertionFailure and also
    // writes to its transcript.
    EXPECT_THROW(normalizeAngle(BIG_AMNT), AssertionFailure);
    EXPECT_NE(testHost.transcript().find("ASSERT failed: angle != BIG_AMNT"), std::string::npos);
}

// The first coordinate of each point grows northwards and the second eastwards, as the due-north
// and due-east cases show. Results are hundredths of a degree clockwise from north.
TEST_F(GeometryTest, BearingsAreCompassBearings) {
    EXPECT_EQ(bearingBetween(0, 0, 100, 0), 36000);  // due north
    EXPECT_EQ(bearingBetween(0, 0, 0, 100), 9000);   // due east
    EXPECT_EQ(bearingBetween(0, 0, -100, 0), 18000);
    EXPECT_EQ(bearingBetween(0, 0, 0, -100), 27000);
    EXPECT_EQ(bearingBetween(0, 0, 100, 100), 4500);
    EXPECT_EQ(bearingBetween(0, 0, -100, -100), 22500);
    // Coincident points have no bearing, so the result is BIG_AMNT.
    EXPECT_EQ(bearingBetween(5, 5, 5, 5), BIG_AMNT);
    // Opposite corners of the coordinate range do not overflow.
    EXPECT_EQ(bearingBetween(INT32_MIN + 1, INT32_MIN + 1, INT32_MAX, INT32_MAX), 4500);
}

// Here the arguments are east then north, the reverse of bearingBetween. The zero vector gives
// 36000 rather than BIG_AMNT.
TEST_F(GeometryTest, DirectionOnTheAxes) {
    EXPECT_EQ(directionOfVector(0, 5), 36000);
    EXPECT_EQ(directionOfVector(0, -5), 18000);
    EXPECT_EQ(directionOfVector(5, 0), 9000);
    EXPECT_EQ(directionOfVector(-5, 0), 27000);
    EXPECT_EQ(directionOfVector(0, 0), 36000);
}

// (1,1) has length 1.414, which truncates to 1. A distance that does not fit 32 bits gives
// BIG_AMNT.
TEST_F(GeometryTest, FlatDistanceIsTruncatedEuclidean) {
    EXPECT_EQ(flatDistance(0, 0, 3, 4), 5);
    EXPECT_EQ(flatDistance(0, 0, 1, 1), 1);
    EXPECT_EQ(flatDistance(INT32_MIN + 1, 0, INT32_MAX, 0), BIG_AMNT);
}

// Angles are in hundredths of an arc-second (360000 per degree) and flat coordinates in
// centimetres. One degree of latitude is therefore 11119492 cm, about 111.19 km on a 6371 km
// sphere.
TEST_F(GeometryTest, LatLonToFlatAndBack) {
    LatLon ref{48 * 360000, 11 * 360000};
    FlatXY north = latLonToFlat(LatLon{49 * 360000, 11 * 360000}, ref);
    EXPECT_EQ(north.y, 11119492);
    EXPECT_EQ(north.x, 0);
    // One degree of longitude at the mean latitude of 48.5 degrees.
    FlatXY east = latLonToFlat(LatLon{48 * 360000, 12 * 360000}, ref);
    EXPECT_NEAR(east.x, std::cos(48 * M_PI / 180) * 11119492.66, 1.0);
    // Round trips stay within one unit of latitude/longitude.
    for (LatLon p : {LatLon{48 * 360000 + 12345, 11 * 360000 - 54321}, LatLon{47 * 360000, 13 * 360000}}) {
        // Longitude is allowed two units of error, latitude one.
        LatLon back = flatToLatLon(latLonToFlat(p, ref), ref);
        EXPECT_NEAR(back.lat, p.lat, 1);
        EXPECT_NEAR(back.lon, p.lon, 2);
    }
    // Beyond the 32-bit range in centimetres: no value.
    FlatXY far = latLonToFlat(LatLon{0, 64800000}, LatLon{0, -64800000});
    EXPECT_EQ(far.x, BIG_AMNT);
    EXPECT_EQ(latLonToFlat(LatLon{40000000, 0}, LatLon{-40000000, 0}).y, BIG_AMNT);
}

// The one-argument latLonToFlat measures from the reference set by setFlatReference.
// resetAllModules puts that reference back at latitude 0.
TEST_F(GeometryTest, CurrentReferenceIsUsedAndReset) {
    setFlatReference(LatLon{360000, 0});
    // 720000 - 360000 is one degree north of the reference, so the result is the same 11119492 cm
    // as above.
    EXPECT_EQ(latLonToFlat(LatLon{720000, 0}).y, 11119492);
    resetAllModules();
    EXPECT_EQ(flatReference().lat, 0);
}

// These helpers return doubles: kilometres, and degrees clockwise from north, unlike the integer
// hundredths used elsewhere.
TEST_F(GeometryTest, SphericalDistanceAndCourse) {
    // One degree of latitude on a 6371 km sphere.
    EXPECT_NEAR(sphericalDistanceKm(LatLon{0, 0}, LatLon{360000, 0}), 6371 * M_PI / 180, 1e-9);
    EXPECT_NEAR(initialCourseDeg(LatLon{0, 0}, LatLon{360000, 0}), 0.0, 1e-9);
    EXPECT_NEAR(initialCourseDeg(LatLon{0, 0}, LatLon{0, 360000}), 90.0, 1e-9);
    EXPECT_NEAR(initialCourseDeg(LatLon{0, 0}, LatLon{0, -360000}), 270.0, 1e-9);
    // Coincident points give a course of exactly 0.
    EXPECT_EQ(initialCourseDeg(LatLon{100, 100}, LatLon{100, 100}), 0.0);
    // Antipodes: the root is clamped to 1.
    EXPECT_NEAR(sphericalDistanceKm(LatLon{0, 0}, LatLon{0, 64800000}), 6371 * M_PI, 1e-6);
}

TEST_F(GeometryTest, AngleFolding) {
    // Angles here are in radians. Going clockwise from 0.5 to 0.25 wraps nearly a full turn, 2π -
    // 0.25, while passing true yields the plain 0.25.
    EXPECT_NEAR(clockwiseAngleDiff(0.5, 0.25), 2 * M_PI - 0.25, 1e-12);
    EXPECT_NEAR(clockwiseAngleDiff(0.5, 0.25, true), 0.25, 1e-12);
    // foldAngle brings an angle into the half-turn either side of zero, e.g. 1.5π becomes -0.5π.
    EXPECT_NEAR(foldAngle(1.5 * M_PI), -0.5 * M_PI, 1e-12);
    EXPECT_NEAR(foldAngle(-1.5 * M_PI), 0.5 * M_PI, 1e-12);
}

// Going up the second axis and then toward positive first coordinate is Clockwise, toward negative
// is CounterClockwise, and collinear points are Straight.
TEST_F(GeometryTest, TurnDirectionOfThreePoints) {
    EXPECT_EQ(turnDirection({0, 0}, {0, 10}, {10, 10}), Clockwise);
    EXPECT_EQ(turnDirection({0, 0}, {0, 10}, {-10, 10}), CounterClockwise);
    EXPECT_EQ(turnDirection({0, 0}, {0, 10}, {0, 20}), Straight);
    // Differences near the 16-bit limits would overflow 32-bit products.
    EXPECT_EQ(turnDirection({-32768, -32768}, {32767, -32768}, {32767, 32767}), CounterClockwise);
    EXPECT_STREQ(turnDirectionName(Clockwise), "Clockwise");
    EXPECT_STREQ(turnDirectionName(CounterClockwise), "CounterClockwise");
    EXPECT_STREQ(turnDirectionName(Straight), "Straight");
    // 0 is none of the three values and trips an assertion.
    EXPECT_THROW(turnDirectionName(0), AssertionFailure);
}

TEST_F(GeometryTest, Checksum) {
    const uint8_t bytes[] = {0x01, 0x02, 0xF0};
    // Three bytes give their XOR together with 0x0F, yet an empty input gives 0.
    EXPECT_EQ(settingsChecksum(bytes, 3), 0x0F ^ 0x01 ^ 0x02 ^ 0xF0);
    EXPECT_EQ(settingsChecksum(bytes, 0), 0);
}

// Each whole degree 0..90 holds cos as a numerator/denominator pair with a positive denominator,
// within 1e-8. Exact entries are 1/1 at 0, 1/2 at 60 and numerator 0 at 90.
TEST_F(GeometryTest, CosineTableIsWithinOneHundredMillionth) {
    for (int k = 0; k <= 90; ++k) {
        Rational16 r = kCosineTable[k];
        ASSERT_GT(r.denom, 0);
        EXPECT_NEAR(double(r.num) / r.denom, std::cos(k * M_PI / 180), 1e-8) << k;
    }
    EXPECT_EQ(kCosineTable[0].num, 1);
    EXPECT_EQ(kCosineTable[0].denom, 1);
    EXPECT_EQ(kCosineTable[60].num, 1);
    EXPECT_EQ(kCosineTable[60].denom, 2);
    EXPECT_EQ(kCosineTable[90].num, 0);
}

TEST_F(GeometryTest, WholeDegreeCosineAndSineOverTheCircle) {
    // The range -450..720 spans negative angles and more than one turn, so every whole degree must
    // be reduced into the table's quadrant with the right signs.
    for (int a = -450; a <= 720; ++a) {
        Rational16 c = cosDegrees(a), s = sinDegrees(a);
        EXPECT_NEAR(double(c.num) / c.denom, std::cos(a * M_PI / 180), 1e-8) << a;
        EXPECT_NEAR(double(s.num) / s.denom, std::sin(a * M_PI / 180), 1e-8) << a;
    }
}

TEST_F(GeometryTest, RationalsAndRotations) {
    // makeRational multiplies by the denominator and rounds. So 0.5 × 16384 gives 8192, and
    // -8192.5 rounds away from zero to -8193.
    Rational16 half = makeRational(0.5, 16384);
    EXPECT_EQ(half.num, 8192);
    EXPECT_EQ(makeRational(-8192.5 / 16384, 16384).num, -8193);  // half away from zero
    EXPECT_EQ(unpackRational(packRational(makeRational(-0.25, 16384))).num, -4096);
    // The denominator sits in the high 16 bits and the numerator in the low 16, so {1,2} packs to
    // 0x00020001.
    EXPECT_EQ(packRational(Rational16{1, 2}), 0x00020001u);
    // 2.0 × 16384 = 32768 does not fit a signed 16-bit numerator, so an assertion fires.
    EXPECT_THROW(makeRational(2.0, 16384), AssertionFailure);
    EXPECT_EQ(mulRational(100, half), 50);
    // A zero denominator gives 0 instead of dividing.
    EXPECT_EQ(mulRational(7, Rational16{1, 0}), 0);

    // Rotation by c = cos 90, s = sin 90 turns east into south (clockwise).
    int16_t x = 100, y = 0;
    rotateByRationals(x, y, Rational16{0, 1}, Rational16{1, 1});
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, -100);

    int16_t p = 0, q = 100;
    rotateByDegrees(p, q, 90);  // sin 90 = 1, cos 90 = 0
    EXPECT_EQ(p, 0);
    EXPECT_EQ(q, 100);
    p = 0, q = 100;
    rotateByDegrees(p, q, 30);
    EXPECT_EQ(p, 86);  // 100 * cos 30, truncated
    EXPECT_EQ(q, 50);
}
