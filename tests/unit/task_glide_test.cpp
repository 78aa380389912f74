// Ground speed with wind, the leg figures and the final glide over a task,
// checked against the test's own constructions: the ground speed by
// searching the heading whose drift lands on the bearing, the glide from a
// polar parabola and the MacCready speed as the tangent from (0, MC).
#include <gtest/gtest.h>

#include <cmath>

#include "flight/task_glide.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Ground speed (m/s) along a compass bearing (degrees) by searching the
// heading that makes air vector plus wind vector point along the bearing.
double referenceGroundSpeed(double bearingDeg, double airMps, double windFromDeg, double windMps) {
    const double b = bearingDeg * kPi / 180, w = (windFromDeg + 180) * kPi / 180;
    const double wx = windMps * std::sin(w), wy = windMps * std::cos(w);
    // Cross-track component of the ground vector as a function of the heading offset.
    auto cross = [&](double off) {
        const double h = b + off;
        const double gx = airMps * std::sin(h) + wx, gy = airMps * std::cos(h) + wy;
        return gx * std::cos(b) - gy * std::sin(b);
    };
    double lo = -kPi / 2, hi = kPi / 2;
    for (int i = 0; i < 200; ++i) {
        const double mid = (lo + hi) / 2;
        if ((cross(lo) < 0) == (cross(mid) < 0)) lo = mid;
        else hi = mid;
    }
    const double h = b + (lo + hi) / 2;
    const double gx = airMps * std::sin(h) + wx, gy = airMps * std::cos(h) + wy;
    return gx * std::sin(b) + gy * std::cos(b);
}

TEST(GroundSpeedAlong, MatchesTheDriftConstruction) {
    struct Case {
        double bearing, air, windFrom, wind;
    } cases[] = {
        {90, 30, 0, 0},      // calm
        {90, 30, 90, 10},    // headwind
        {90, 30, 270, 10},   // tailwind
        {0, 30, 90, 10},     // wind from the right
        {45, 25, 200, 7},    // quartering tailwind
        {300, 40, 330, 15},  // quartering headwind
    };
    for (const Case& c : cases) {
        const int32_t gs = groundSpeedAlong(int32_t(c.bearing * 100 == 0 ? 36000 : c.bearing * 100), c.air,
                                            WindVector{int32_t(c.windFrom * 100 == 0 ? 36000 : c.windFrom * 100),
                                                       int32_t(c.wind * 10000)});
        EXPECT_NEAR(gs / 10000.0, referenceGroundSpeed(c.bearing, c.air, c.windFrom, c.wind), 2e-4)
            << "bearing " << c.bearing << " wind from " << c.windFrom;
    }
}

TEST(GroundSpeedAlong, NoHeadwayAndNoBearing) {
    // A crosswind as strong as the airspeed leaves no way along the bearing.
    EXPECT_EQ(groundSpeedAlong(36000, 20, WindVector{9000, 200000}), 1);
    EXPECT_EQ(groundSpeedAlong(BIG_AMNT, 20, WindVector{}), 0);
    // A headwind equal to the airspeed: no progress.
    EXPECT_LE(groundSpeedAlong(9000, 20, WindVector{9000, 200000}), 1);
}

TEST(TicksToCover, FallBacks) {
    EXPECT_EQ(ticksToCover(0, 100), 0);
    EXPECT_EQ(ticksToCover(-5, 100), 0);
    EXPECT_EQ(ticksToCover(1000, 0), kUnflyableTime);
    EXPECT_EQ(ticksToCover(2000000000, 1), kUnflyableTime);
    // 100 km at 100 km/h (277778 units) is one hour.
    EXPECT_NEAR(ticksToCover(10000000, 277778), 270000, 1);
}

// The 'TEST' polar at sea level: w(v) = a v^2 + b v + c.
struct Parabola {
    double a = -0.0015301, b = 0.078267, c = -1.68303;
    double sink(double v) const { return -(a * v * v + b * v + c); }
    // The tangent from (0, mc) to the polar: minimises (sink + mc) / v.
    double mcSpeed(double mc) const {
        double lo = 10, hi = 120;
        const double r = (std::sqrt(5.0) - 1) / 2;
        auto cost = [&](double v) { return (sink(v) + mc) / v; };
        for (int i = 0; i < 200; ++i) {
            const double x = hi - r * (hi - lo), y = lo + r * (hi - lo);
            if (cost(x) < cost(y)) hi = y;
            else lo = x;
        }
        return (lo + hi) / 2;
    }
    GlidePolar glide(double mc) const {
        GlidePolar g;
        g.mcSetting = mc;
        g.mcSpeed = mcSpeed(mc);
        g.sinkAtMc = sink(g.mcSpeed);
        g.xcSpeed = mc * g.mcSpeed / (mc + g.sinkAtMc);
        return g;
    }
};

// A task from (0,0) north to (0, 5000000) and back, started at the origin.
FinalGlideInput outAndReturn(const GlidePolar& polar) {
    FinalGlideInput in;
    in.polar = polar;
    in.mcSetting = int32_t(polar.mcSetting * 10000);
    in.slots[0] = FinalGlideSlot{true, true, {0, 0}, 0};
    in.slots[5] = FinalGlideSlot{true, false, {0, 5000000}, 5000000};
    in.slots[11] = FinalGlideSlot{true, false, {0, 0}, 5000000};
    in.hasLegs = true;
    for (int k : {5, 11})
        in.legs[k] = legFigures(5000000, k == 5 ? 36000 : 18000, polar, in.wind);
    return in;
}

TEST(FinalGlide, SingleLegAgainstThePolar) {
    const Parabola p;
    const double mc = 1.5;
    const GlidePolar polar = p.glide(mc);
    // On the final leg, 40 km south of the landing point, for three winds.
    for (double wind : {0.0, 20 / 3.6, -20 / 3.6}) {  // headwind positive
        FinalGlideInput in = outAndReturn(polar);
        in.slots[5].achieved = true;
        in.present = {0, 4000000};
        in.wind = WindVector{18000, int32_t(std::fabs(wind) * 10000)};
        if (wind < 0) in.wind.direction = 36000;
        in.finishAltitude = 30000;
        in.energyAltitude = 30000 + 400000;
        const FinalGlideResult r = computeFinalGlide(in);
        const double gs = polar.mcSpeed - wind;
        const double needed = 40000.0 * p.sink(polar.mcSpeed) / gs * 100;  // cm
        EXPECT_NEAR(r.altReserve, 400000 - needed, 0.01 * needed) << "wind " << wind;
        EXPECT_NEAR(r.estFinishTime, 40000.0 / gs * 75, 0.01 * 40000.0 / gs * 75) << "wind " << wind;
        EXPECT_EQ(r.remainingDistance, 4000000);
        EXPECT_EQ(r.completedDistance, 5000000 + 1000000);
    }
}

TEST(FinalGlide, BelowGlideClimbsAtTheCrossCountrySpeed) {
    const Parabola p;
    const GlidePolar polar = p.glide(2.0);
    FinalGlideInput in = outAndReturn(polar);
    in.slots[5].achieved = true;
    in.present = {0, 4000000};
    in.finishAltitude = 30000;
    in.energyAltitude = 30000 - 10000;  // 100 m below the finish height
    const FinalGlideResult r = computeFinalGlide(in);
    const double needed = 40000.0 * p.sink(polar.mcSpeed) / polar.mcSpeed * 100;
    EXPECT_NEAR(r.altReserve, -10000 - needed, 0.01 * needed);
    // The deficit is climbed at MC, the leg flown at the cross-country speed.
    const double expected = 100 / 2.0 * 75 + 40000.0 / polar.xcSpeed * 75;
    EXPECT_NEAR(r.estFinishTime, expected, 0.01 * expected);
}

TEST(FinalGlide, PartlyAboveGlideSplitsTheLeg) {
    const Parabola p;
    const GlidePolar polar = p.glide(1.0);
    FinalGlideInput in = outAndReturn(polar);
    in.slots[5].achieved = true;
    in.present = {0, 4000000};
    in.finishAltitude = 0;
    const double needed = 40000.0 * p.sink(polar.mcSpeed) / polar.mcSpeed * 100;
    in.energyAltitude = int32_t(needed / 4);  // a quarter of the leg is glided
    const FinalGlideResult r = computeFinalGlide(in);
    EXPECT_NEAR(r.altReserve, -0.75 * needed, 0.01 * needed);
    const double expected = 0.25 * 40000 / polar.mcSpeed * 75 + 0.75 * 40000 / polar.xcSpeed * 75;
    EXPECT_NEAR(r.estFinishTime, expected, 0.01 * expected);
}

// The edge cases that matter, each as a change to the out-and-return task
// flown 10 km past the turnpoint with 500 m in hand.
TEST(FinalGlide, EdgeCases) {
    const Parabola p;
    const GlidePolar polar = p.glide(1.5);
    const double perCm = p.sink(polar.mcSpeed) / polar.mcSpeed;  // calm glide slope
    struct Case {
        const char* what;
        void (*change)(FinalGlideInput&);
        int32_t reserve;     // BIG_AMNT, or checked within 1 % when not 0
        int32_t finishTime;  // BIG_AMNT, or 0 when not checked
        int32_t remaining;
        int32_t completed;
    } cases[] = {
        {"start and landing only: one leg from here",
         [](FinalGlideInput& in) {
             in.slots[5] = {};
             in.slots[11] = FinalGlideSlot{true, false, {0, 5000000}, 5000000};
         },
         0, 0, 1000000, 4000000},
        {"landing elevation unknown",
         [](FinalGlideInput& in) { in.finishAltitude = BIG_AMNT; }, BIG_AMNT, BIG_AMNT, 4000000, 6000000},
        {"headwind equal to the MacCready speed",
         [](FinalGlideInput& in) {
             in.wind = WindVector{18000, int32_t(in.polar.mcSpeed * 10000)};
         },
         BIG_AMNT, BIG_AMNT, 4000000, 6000000},
        {"finished: nothing remains",
         [](FinalGlideInput& in) {
             in.slots[11].achieved = true;
             in.finished = true;
             in.present = {0, 0};
         },
         0, 0, 0, 10000000},
        {"not started: counted from the start",
         [](FinalGlideInput& in) {
             in.slots[0].achieved = false;
             in.slots[5].achieved = false;
             in.countFromStart = true;
         },
         0, 0, 10000000, 0},
    };
    for (const Case& c : cases) {
        FinalGlideInput in = outAndReturn(polar);
        in.slots[5].achieved = true;
        in.present = {0, 4000000};
        in.finishAltitude = 30000;
        in.energyAltitude = 30000 + 500000;
        c.change(in);
        const FinalGlideResult r = computeFinalGlide(in);
        if (c.reserve == BIG_AMNT) {
            EXPECT_EQ(r.altReserve, BIG_AMNT) << c.what;
        }
        if (c.finishTime == BIG_AMNT) {
            EXPECT_EQ(r.estFinishTime, BIG_AMNT) << c.what;
        }
        EXPECT_EQ(r.remainingDistance, c.remaining) << c.what;
        EXPECT_EQ(r.completedDistance, c.completed) << c.what;
    }
    // Start and landing only: the reserve is the height over the 10 km glide
    // that is left.
    FinalGlideInput in = outAndReturn(polar);
    in.slots[5] = {};
    in.slots[11] = FinalGlideSlot{true, false, {0, 5000000}, 5000000};
    in.present = {0, 4000000};
    in.finishAltitude = 30000;
    in.energyAltitude = 30000 + 500000;
    EXPECT_NEAR(computeFinalGlide(in).altReserve, 500000 - 1000000 * perCm, 0.01 * 1000000 * perCm);
}

TEST(FinalGlide, EnergyAltitudeExactlyAtTheFinishHeight) {
    const Parabola p;
    const GlidePolar polar = p.glide(1.5);
    FinalGlideInput in = outAndReturn(polar);
    in.present = {0, 4000000};
    in.slots[0].achieved = true;
    in.finishAltitude = in.energyAltitude = 50000;
    const FinalGlideResult r = computeFinalGlide(in);
    // No surplus: every leg at the cross-country speed, the whole glide to climb.
    const double slope = p.sink(polar.mcSpeed) / polar.mcSpeed;
    const double legs = 1000000 + 5000000;  // to the turnpoint from here, then home
    EXPECT_NEAR(r.altReserve, -legs * slope, 0.01 * legs * slope);
    EXPECT_NEAR(r.estFinishTime, legs / 100 / polar.xcSpeed * 75, 0.01 * legs / 100 / polar.xcSpeed * 75);
}

TEST(FinalGlide, CylinderZonesShortenTheTask) {
    const Parabola p;
    FinalGlideInput in = outAndReturn(p.glide(1.5));
    in.finishAltitude = 0;
    in.energyAltitude = 100000;
    in.present = {0, 300000};  // 3 km out of the start, on course
    in.startZone = in.finishZone = ZoneType::Cylinder;
    in.startRadius = 300000;
    in.finishRadius = 100000;
    FinalGlideResult r = computeFinalGlide(in);
    EXPECT_EQ(r.completedDistance, 0);
    EXPECT_EQ(r.remainingDistance, 4700000 + 5000000 - 100000);
    // Before the start the start radius comes off the remaining distance too.
    in.slots[0].achieved = false;
    in.countFromStart = true;
    r = computeFinalGlide(in);
    EXPECT_EQ(r.remainingDistance, 10000000 - 300000 - 100000);
    // Lines do not change distances.
    in.startZone = in.finishZone = ZoneType::Line;
    r = computeFinalGlide(in);
    EXPECT_EQ(r.remainingDistance, 10000000);
}

TEST(FinalGlide, TaskSpeed) {
    const Parabola p;
    FinalGlideInput in = outAndReturn(p.glide(1.5));
    in.finishAltitude = 0;
    in.energyAltitude = 100000;
    in.slots[5].achieved = true;
    in.present = {0, 0};
    in.slots[11].achieved = true;
    in.finished = true;
    in.timeOnCourse = 2 * 3600 * 75;  // 100 km in 2 hours
    EXPECT_NEAR(computeFinalGlide(in).trueAvgSpeed / 10000.0 * 3.6, 50, 0.02);
    in.timeOnCourse = 0;
    EXPECT_EQ(computeFinalGlide(in).trueAvgSpeed, BIG_AMNT);
}

}  // namespace
