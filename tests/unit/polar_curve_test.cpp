// The polar's maths on plain values, against independent computations: the
// coefficients of curves the points were sampled from, and speeds found by
// golden-section search of what the MacCready theory minimises.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "flight/polar_curve.h"

namespace {

// The standard polar of the factory default type and two others of the
// plausible range.
constexpr PolarCurve kTest{-0.0015301, 0.078267, -1.68303};
constexpr PolarCurve kHeavy{-0.0009, 0.05, -1.2};
constexpr PolarCurve kTrainer{-0.005, 0.28, -4.6};
constexpr PolarCurve kCurves[] = {kTest, kHeavy, kTrainer};

double argMin(const std::function<double(double)>& f, double lo = 5, double hi = 150) {
    const double r = (std::sqrt(5.0) - 1) / 2;
    for (int i = 0; i < 200; ++i) {
        const double a = hi - r * (hi - lo), b = lo + r * (hi - lo);
        if (f(a) < f(b))
            hi = b;
        else
            lo = a;
    }
    return (lo + hi) / 2;
}

double sink(const PolarCurve& p, double v) { return -(p.a * v * v + p.b * v + p.c); }
// The speed of the tangent from (0, mc): least (sink + mc) per metre flown.
double referenceMcSpeed(const PolarCurve& p, double mc) {
    return argMin([&](double v) { return (sink(p, v) + mc) / v; });
}
double referenceMinSinkSpeed(const PolarCurve& p) {
    return argMin([&](double v) { return sink(p, v); }, 0, 150);
}

TEST(PolarCurveTest, ParabolaThroughThreePointsIsTheSampledCurve) {
    const double speeds[][3] = {{20, 30, 45}, {25, 28, 60}, {50, 35, 18}};
    for (const PolarCurve& curve : kCurves)
        for (const auto& v : speeds) {
            auto at = [&](double s) { return PolarPoint{s, -sink(curve, s)}; };
            const std::optional<PolarCurve> fitted = parabolaThrough(at(v[0]), at(v[1]), at(v[2]));
            ASSERT_TRUE(fitted) << v[0];
            EXPECT_NEAR(fitted->a, curve.a, 1e-12) << curve.a << " " << v[0];
            EXPECT_NEAR(fitted->b, curve.b, 1e-10) << curve.a << " " << v[0];
            EXPECT_NEAR(fitted->c, curve.c, 1e-9) << curve.a << " " << v[0];
        }
    // Two equal speeds determine no parabola, whichever two they are.
    const PolarPoint p{25, -0.8}, q{25, -0.9}, r{40, -1.2};
    EXPECT_FALSE(parabolaThrough(p, q, r));
    EXPECT_FALSE(parabolaThrough(r, p, q));
    EXPECT_FALSE(parabolaThrough(p, r, q));
}

TEST(PolarCurveTest, PlausibleCoefficientsLieStrictlyInsideTheirBounds) {
    struct Case {
        PolarCurve curve;
        bool plausible;
    };
    const Case cases[] = {
        {kTest, true},
        {{-0.00549, 0.011, -5.59}, true},
        {{-0.00081, 0.309, -0.21}, true},
        {{-0.0055, 0.078, -1.68}, false},
        {{-0.0008, 0.078, -1.68}, false},
        {{-0.0015, 0.01, -1.68}, false},
        {{-0.0015, 0.31, -1.68}, false},
        {{-0.0015, 0.078, -5.6}, false},
        {{-0.0015, 0.078, -0.2}, false},
        {{0.0015, 0.078, -1.68}, false},  // upside down: swapped speeds
        {{}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isPlausibleSailplanePolar(c.curve), c.plausible) << c.curve.a << " " << c.curve.b << " " << c.curve.c;
}

TEST(PolarCurveTest, WingLoadingFactorIsTheRootOfTheWeightRatio) {
    struct Case {
        double flying, reference, factor;
    };
    const Case cases[] = {
        {70000, 35000, std::sqrt(2.0)},
        {35000, 35000, 1.0},
        {30000, 40000, std::sqrt(0.75)},
        {35000, 0, 1.0},       // no reference weight: nothing to scale against
        {35000, -100, 1.0},
        {0, 35000, 1.0},       // no weight: unscaled
        {-5000, 35000, 1.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(wingLoadingFactor(c.flying, c.reference), c.factor) << c.flying << " / " << c.reference;
}

TEST(PolarCurveTest, MacCreadySpeedIsTheTangentFromTheClimbRate) {
    for (const PolarCurve& curve : kCurves)
        for (double mc : {0.0, 0.5, 2.0, 5.0}) {
            const TangentSpeed t = tangentSpeed(curve, mc);
            EXPECT_FALSE(t.atMinimumSink);
            EXPECT_NEAR(t.speed, referenceMcSpeed(curve, mc), 1e-4) << curve.a << " MC " << mc;
            // The setting whose speed this is: the same climb rate again.
            EXPECT_NEAR(mcForSpeed(curve, t.speed), mc, 1e-9) << curve.a << " MC " << mc;
        }
}

// Below the polar's value at zero speed no tangent exists: minimum sink.
TEST(PolarCurveTest, WithoutATangentTheBestGlideIsAtMinimumSink) {
    for (const PolarCurve& curve : kCurves) {
        const TangentSpeed t = tangentSpeed(curve, curve.c - 0.5);
        EXPECT_TRUE(t.atMinimumSink);
        EXPECT_NEAR(t.speed, referenceMinSinkSpeed(curve), 1e-4) << curve.a;
        EXPECT_NEAR(minimumSinkSpeed(curve), referenceMinSinkSpeed(curve), 1e-4) << curve.a;
    }
    const PolarCurve straight{0.0, 0.05, -1.0};
    EXPECT_DOUBLE_EQ(tangentSpeed(straight, 2.0).speed, kInvalidPolarSpeed);
    EXPECT_DOUBLE_EQ(minimumSinkSpeed(straight), kNoPolarSpeed);
    EXPECT_DOUBLE_EQ(speedToFly(straight, 0.0, 2.0), kNoPolarSpeed);
}

TEST(PolarCurveTest, AdjustedPolarFollowsWeightBugsAndDensity) {
    const double root2 = std::sqrt(2.0);
    for (const PolarCurve& standard : kCurves) {
        const double bestGlide = referenceMcSpeed(standard, 0);
        const double bestRatio = bestGlide / sink(standard, bestGlide);

        // The reference weight, clean, at sea level: the standard polar.
        const AdjustedPolar same = adjustPolar(standard, 1.0, 0, 1.0, 1.0);
        EXPECT_EQ(same.curve.a, standard.a);
        EXPECT_EQ(same.curve.b, standard.b);
        EXPECT_EQ(same.curve.c, standard.c);

        // Double weight: the best glide is root 2 faster at the same ratio.
        const PolarCurve heavy = adjustPolar(standard, root2, 0, 1.0, 1.0).curve;
        const double heavyBest = referenceMcSpeed(heavy, 0);
        EXPECT_NEAR(heavyBest, bestGlide * root2, 1e-4) << standard.a;
        EXPECT_NEAR(heavyBest / sink(heavy, heavyBest), bestRatio, 1e-6) << standard.a;

        // 20 % bugs: the sink at the clean best glide is a fifth of it more.
        const AdjustedPolar bugs = adjustPolar(standard, 1.0, 20000, 1.0, 1.0);
        EXPECT_FALSE(bugs.bestGlideAtMinimumSink);
        EXPECT_NEAR(sink(bugs.curve, bestGlide), sink(standard, bestGlide) / 0.8, 1e-6) << standard.a;
        EXPECT_EQ(bugs.curve.b, standard.b);
        EXPECT_EQ(bugs.curve.c, standard.c);
        // 100 % bugs would be no glide at all: left clean.
        EXPECT_EQ(adjustPolar(standard, 1.0, 100000, 1.0, 1.0).curve.a, standard.a);

        // Thinner air (density ratio 1.21): every true speed and sink 1.1 times.
        const PolarCurve thin = adjustPolar(standard, 1.0, 0, 1 / 1.1, 1.1).curve;
        for (double v : {20.0, 30.0, 50.0})
            EXPECT_NEAR(sink(thin, v * 1.1), sink(standard, v) * 1.1, 1e-9) << standard.a << " at " << v;
    }
    // A curve above zero at rest has no best-glide tangent: the bugs are laid
    // on minimum sink, and that is said.
    EXPECT_TRUE(adjustPolar({-0.0015, 0.078, 0.5}, 1.0, 10000, 1.0, 1.0).bestGlideAtMinimumSink);
}

TEST(PolarCurveTest, ExpectedCrossCountrySpeedIsTheSpeedBetweenThermals) {
    for (const PolarCurve& curve : kCurves)
        for (double mc : {0.5, 2.0, 4.0}) {
            const double v = referenceMcSpeed(curve, mc);
            const ExpectedCrossCountry xc = expectedCrossCountrySpeed(curve, mc);
            EXPECT_FALSE(xc.bogusPolar);
            EXPECT_NEAR(xc.speed, mc * v / (mc + sink(curve, v)), 1e-6) << curve.a << " MC " << mc;
        }
    const ExpectedCrossCountry bogus = expectedCrossCountrySpeed(kTest, kTest.c - 1.0);
    EXPECT_TRUE(bogus.bogusPolar);
    EXPECT_TRUE(std::isfinite(bogus.speed));
}

TEST(PolarCurveTest, SpeedToFlyMakesTheNettoSlopeTheReadingLessMacCready) {
    for (const PolarCurve& curve : kCurves) {
        for (double reading : {-1.0, -3.0, -6.0}) {
            const double v = speedToFly(curve, reading, 2.0);
            EXPECT_NEAR(v * (2 * curve.a * v + curve.b), reading - 2.0, 1e-9) << curve.a << " " << reading;
        }
        // Lift above MacCready: never slower than minimum sink.
        EXPECT_NEAR(speedToFly(curve, 10.0, 0.0), referenceMinSinkSpeed(curve), 1e-4) << curve.a;
        EXPECT_GT(speedToFly(curve, -2.0, 0.0), speedToFly(curve, 0.0, 0.0)) << curve.a;
    }
}

TEST(PolarCurveTest, GlideRatioOfAMeasuredPoint) {
    struct Case {
        int32_t speed, sink, ratio;
    };
    const Case cases[] = {
        {331713, 7704, 43057},  // 33.17 m/s at 0.77 m/s: 43.057
        {250000, 10000, 25000},
        {250000, 0, 250000000},  // no sink counts as the smallest
        {250000, -5, 250000000},
    };
    for (const Case& c : cases) EXPECT_EQ(glideRatioOfPoint(c.speed, c.sink), c.ratio) << c.speed << " " << c.sink;
}

TEST(PolarCurveTest, TotalClimbRequiredForADuration) {
    struct Case {
        double mc, sink;
        int32_t ticks;
        std::optional<int32_t> cm;
    };
    const Case cases[] = {
        {2.0, 1.0, 7500, 6666},  // 2/3 m/s for 100 s
        {1.0, 1.0, 75, 50},
        {2.0, 1.0, 0, 0},
        {2.0, -2.0, 7500, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(totalClimbRequired(c.mc, c.sink, c.ticks), c.cm) << c.mc << " " << c.sink;
}

}  // namespace
