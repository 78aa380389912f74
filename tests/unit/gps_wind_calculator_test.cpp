// The circling-wind calculator on the stack: winds recovered from simulated
// circles, the fixes it ignores, its smoothing table, bands, resets, and the
// drift winds of dead reckoning and position corrections.
#include <gtest/gtest.h>

#include <cmath>

#include "flight/gps_wind_calculator.h"
#include "flight/wind_drift.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int64_t kStart = 1500000000;  // GPS seconds

// Ground track (degrees) and speed (km/h) of a glider heading `heading` at
// `airspeed` in a wind of `speed` km/h from `from` degrees.
struct Ground {
    double track, speed;
};
Ground groundOf(double heading, double airspeed, double from, double speed) {
    const double h = heading * kPi / 180, w = (from + 180) * kPi / 180;
    const double x = airspeed * std::sin(h) + speed * std::sin(w);
    const double y = airspeed * std::cos(h) + speed * std::cos(w);
    double t = std::atan2(x, y) * 180 / kPi;
    if (t < 0) t += 360;
    return {t, std::hypot(x, y)};
}

// Angle between two directions, 0..180.
double angleBetween(double a, double b) {
    double d = std::fmod(std::fabs(a - b), 360.0);
    return d > 180 ? 360 - d : d;
}

struct Flight {
    GPSwindCalculator calc;
    int64_t time = kStart;
    WindReport last;

    // Circles at `turnRate` degrees per second, fixes rounded as the
    // instrument truncates its GPS values to whole degrees and km/h.
    void circle(int seconds, double airspeed, double from, double speed, int altitude = 1000,
                double turnRate = 15, double heading0 = 0) {
        for (int i = 0; i < seconds; ++i, ++time) {
            const Ground g = groundOf(heading0 + turnRate * double(time - kStart), airspeed, from, speed);
            calc.processFix(&last, int(g.track), int(g.speed), int(airspeed), time, altitude);
        }
    }
};

TEST(GPSWindCalculatorTest, SteadyWindFromCirclesBecomesValidAfter51Fits) {
    struct Case {
        double from, speed, airspeed, turnRate;
    };
    const Case cases[] = {
        {270, 20, 90, 15},   // the classic west wind
        {45, 30, 100, 12},
        {180, 10, 80, -15},  // circling left
        {355, 35, 110, 14},  // across north
        {5, 15, 95, -10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "wind " << c.speed << " from " << c.from);
        Flight f;
        WindValue w;
        int seconds = 0;
        while (f.calc.acceptedFits() <= GPSwindCalculator::kValidAfterFits && seconds < 400) {
            EXPECT_FALSE(f.calc.valid());
            EXPECT_FALSE(f.calc.currentWind(&w));
            f.circle(1, c.airspeed, c.from, c.speed, 1000, c.turnRate);
            ++seconds;
        }
        EXPECT_EQ(f.calc.acceptedFits(), 51);
        EXPECT_TRUE(f.calc.valid());
        f.circle(120, c.airspeed, c.from, c.speed, 1000, c.turnRate);
        ASSERT_TRUE(f.calc.currentWind(&w));
        EXPECT_NEAR(w.speed, c.speed, 1.5);
        EXPECT_LE(angleBetween(w.direction, c.from), 3);
        EXPECT_EQ(w.time, f.time - 1);
        EXPECT_FALSE(f.last.flyingStraight);
        // The air vector of the newest fix is the heading flown.
        const double heading = std::fmod(c.turnRate * double(f.time - 1 - kStart) + 3600, 360);
        EXPECT_LE(angleBetween(f.calc.estimatedHeading(), heading), 3);
    }
}

TEST(GPSWindCalculatorTest, ConfidenceRisesAsTheResidualSettles) {
    Flight f;
    f.circle(80, 90, 270, 20);
    const int early = f.calc.confidencePercent();
    f.circle(400, 90, 270, 20);
    EXPECT_GT(f.calc.confidencePercent(), early);
    EXPECT_GE(f.calc.confidencePercent(), 95);
}

TEST(GPSWindCalculatorTest, StraightFlightGivesHeadwindAndNoFits) {
    Flight f;
    WindReport r;
    // 100 km/h through the air into a 20 km/h wind from the north.
    for (int i = 0; i < 60; ++i, ++f.time) f.calc.processFix(&r, 0, 80, 100, f.time, 800);
    EXPECT_TRUE(r.flyingStraight);
    EXPECT_TRUE(r.fixProcessed);
    EXPECT_EQ(f.calc.acceptedFits(), 0);
    EXPECT_NEAR(f.calc.headwindEstimate(), 20, 0.01);
    EXPECT_FALSE(f.calc.valid());
}

// Turn over ten fixes: 30 degrees or more is no longer straight, whichever
// way round and across north.
TEST(GPSWindCalculatorTest, TurnOverTenFixesDecidesStraightFlight) {
    struct Case {
        int start, step;  // degrees per fix
        bool straight;
    };
    const Case cases[] = {{90, 2, true}, {90, 3, false}, {350, 2, true}, {10, -2, true}, {10, -4, false}, {355, 5, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " by " << c.step);
        GPSwindCalculator calc;
        WindReport r;
        for (int i = 0; i < 30; ++i) {
            const int track = ((c.start + c.step * i) % 360 + 360) % 360;
            calc.processFix(&r, track, 100, 100, kStart + i, 800);
        }
        EXPECT_EQ(r.flyingStraight, c.straight);
    }
}

// Partners lie 120 and 240 degrees on from the newest track, within 15 degrees.
TEST(GPSWindCalculatorTest, FitPartnersWithinFifteenDegrees) {
    struct Case {
        int first, second;  // tracks of the two earlier fixes; the newest flies 0
        bool attempted;
    };
    const Case cases[] = {{120, 240, true}, {130, 250, true}, {105, 255, true}, {104, 240, false},
                          {120, 256, false}, {240, 120, true}, {120, 120, false}, {60, 300, false}};
    for (const Case& c : cases) {
        GPSwindCalculator calc;
        WindReport r;
        calc.processFix(&r, c.first, 90, 90, kStart, 800);
        calc.processFix(&r, c.second, 90, 90, kStart + 1, 800);
        calc.processFix(&r, 0, 90, 90, kStart + 2, 800);
        EXPECT_EQ(r.fitAttempted, c.attempted) << c.first << " and " << c.second;
    }
}

TEST(GPSWindCalculatorTest, IgnoredFixes) {
    struct Case {
        const char* name;
        int airspeed;
        int64_t time;  // after a fix at kStart
        bool processed;
    };
    const Case cases[] = {
        {"airspeed 50 km/h", 50, kStart + 1, false},
        {"airspeed 51 km/h", 51, kStart + 1, true},
        {"the same GPS second again", 90, kStart, false},
        {"the next second", 90, kStart + 1, true},
        {"no airspeed", 0, kStart + 1, false},
    };
    for (const Case& c : cases) {
        GPSwindCalculator calc;
        WindReport r;
        calc.processFix(&r, 90, 90, 90, kStart, 800);
        ASSERT_TRUE(r.fixProcessed);
        calc.processFix(&r, 120, 90, c.airspeed, c.time, 800);
        EXPECT_EQ(r.fixProcessed, c.processed) << c.name;
    }
}

TEST(GPSWindCalculatorTest, ResetAfterTwoHoursWithoutFixes) {
    for (int gap : {7200, 7201}) {
        Flight f;
        f.circle(200, 90, 270, 20);
        ASSERT_TRUE(f.calc.valid());
        f.time += gap - 1;
        f.circle(1, 90, 270, 20);
        EXPECT_EQ(f.calc.valid(), gap <= 7200) << gap;
        EXPECT_EQ(f.calc.acceptedFits() > 50, gap <= 7200) << gap;
    }
}

TEST(GPSWindCalculatorTest, BandsFollowAltitude) {
    struct Case {
        int altitude, bandHeight, band;
    };
    const Case cases[] = {{0, 500, 0}, {499, 500, 0}, {500, 500, 1}, {1220, 610, 2},
                          {9999, 500, 19}, {30000, 500, 19}, {-200, 500, 0}};
    for (const Case& c : cases) {
        GPSwindCalculator calc;
        calc.setBandHeight(c.bandHeight);
        WindReport r;
        calc.processFix(&r, 0, 90, 90, kStart, c.altitude);
        EXPECT_EQ(calc.currentBandIndex(), c.band) << c.altitude << " m in bands of " << c.bandHeight;
    }
}

// Two winds at two heights: each band keeps its own, and a new band height
// empties the table.
TEST(GPSWindCalculatorTest, ProfileKeepsEachBandsWind) {
    Flight f;
    f.circle(300, 90, 270, 20, 700);   // band 1
    f.circle(600, 90, 180, 30, 1700);  // band 3
    WindValue low, high, other;
    ASSERT_TRUE(f.calc.bandWind(1, &low));
    ASSERT_TRUE(f.calc.bandWind(3, &high));
    EXPECT_FALSE(f.calc.bandWind(2, &other));
    EXPECT_EQ(other.speed, 0);
    EXPECT_LE(angleBetween(low.direction, 270), 5);
    EXPECT_NEAR(low.speed, 20, 2);
    // The new band started from the smoothed wind of the moment and moves
    // slowly toward its own fits.
    EXPECT_LT(angleBetween(high.direction, 180), angleBetween(low.direction, 180));
    std::array<WindValue, GPSwindCalculator::kBands> all;
    ASSERT_TRUE(f.calc.copyAllBands(&all));
    EXPECT_EQ(all[1].direction, low.direction);
    f.calc.setBandHeight(610);
    EXPECT_FALSE(f.calc.bandWind(1, &low));
    EXPECT_FALSE(f.calc.bandWind(3, &high));
    EXPECT_EQ(f.calc.bandHeight(), 610);
}

TEST(GPSWindCalculatorTest, TrackDifferenceAcrossNorth) {
    struct Case {
        int a, b, difference;
    };
    const Case cases[] = {{10, 350, 20}, {350, 10, -20}, {100, 80, 20}, {80, 100, -20},
                          {90, 270, 180}, {45, 300, 105}, {0, 360, 0}, {200, 100, 100}};
    for (const Case& c : cases) EXPECT_EQ(trackDifference(c.a, c.b), c.difference) << c.a << " - " << c.b;
}

TEST(GPSWindCalculatorTest, SmoothingByResidualAndFitCount) {
    struct Case {
        double rho;
        int n;
        double u, t;
    };
    const Case cases[] = {{0, 1, 0.99, 0.723},     {1.99, 49, 0.99, 0.723}, {1.99, 50, 0.99, 0.978},
                          {2, 49, 0.994, 0.856},   {4.99, 50, 0.994, 0.985}, {5, 10, 0.997, 0.922},
                          {9.99, 60, 0.997, 0.992}, {10, 49, 0.9995, 0.998}, {10, 50, 0.9995, 0.999}};
    for (const Case& c : cases) {
        const WindSmoothing s = windSmoothingFor(c.rho, c.n);
        EXPECT_DOUBLE_EQ(s.u, c.u) << c.rho << " after " << c.n;
        EXPECT_DOUBLE_EQ(s.t, c.t) << c.rho << " after " << c.n;
    }
}

// ---- drift winds

TEST(WindDriftTest, DriftSpeedAndDirection) {
    struct Case {
        FlatXY from, to;
        int64_t seconds;
        int32_t speed, direction;
    };
    // 1 km in an hour is 1 km/h = 2777 units; the wind comes from where the drift came from.
    const Case cases[] = {
        {{0, 0}, {0, 100000}, 3600, 2777, 18000},         // carried north: from the south
        {{0, 0}, {100000, 0}, 3600, 2777, 27000},         // east: from the west
        {{500, 500}, {500, -1999500}, 3600, 55540, 36000},  // 20 km south: from the north
        {{0, 0}, {-100000, 0}, 1800, 5554, 9000},         // west in half an hour: 2 km/h from the east
        {{0, 0}, {100000, 100000}, 3600, 3927, 22500},    // north-east: from the south-west
    };
    for (const Case& c : cases) {
        const DriftWind w = driftWind(c.from, c.to, c.seconds);
        EXPECT_NEAR(w.speed, c.speed, 1) << c.to.x << "," << c.to.y;
        EXPECT_EQ(w.direction, c.direction) << c.to.x << "," << c.to.y;
    }
}

TEST(WindDriftTest, DeadReckoningTakesTheAirFlownAndRefusesNonsense) {
    struct Case {
        const char* name;
        FlatXY airDisplacement, present;
        int64_t seconds;
        bool usable;
        int32_t speed;
    };
    // Reference at the origin; 36 km flown north through the air in 20 minutes.
    const Case cases[] = {
        {"no drift", {0, 3600000}, {0, 3600000}, 1200, true, 0},
        {"4 km east in 20 min: 12 km/h", {0, 3600000}, {400000, 3600000}, 1200, true, 33324},
        {"92.614 km in an hour: just under 50 knots", {0, 0}, {9261400, 0}, 3600, true, 257189},
        {"92.620 km in an hour: 50 knots", {0, 0}, {9262000, 0}, 3600, false, 0},
        {"no time", {0, 0}, {1000, 0}, 0, false, 0},
        {"time backwards", {0, 0}, {1000, 0}, -5, false, 0},
    };
    for (const Case& c : cases) {
        DriftWind w{};
        const bool usable = deadReckoningWind({0, 0}, kStart, c.airDisplacement, c.present, kStart + c.seconds, &w);
        EXPECT_EQ(usable, c.usable) << c.name;
        if (c.usable) {
            EXPECT_NEAR(w.speed, c.speed, 2) << c.name;
        }
    }
}

}  // namespace
