// The polar library and MacCready speed-to-fly, checked against an
// independent computation: the polar through the three measured points by
// Lagrange interpolation, and the MacCready speed as the speed that
// minimises (sink + MC) / v (the tangent from (0, MC) to the polar),
// found by golden-section search.
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "core/mltext.h"
#include "core/navstruc.h"
#include "core/questions.h"
#include "flight/airdata.h"
#include "flight/glider_library.h"
#include "flight/polar.h"
#include "flight_fixture.h"

namespace {

// Sink (m/s, positive) of a row at v by Lagrange interpolation of its
// points, for the row's dry weight: speeds and sinks scale with the root of
// the weight ratio.
double referenceSink(const GliderRow& row, double v) {
    double k = std::sqrt(double(row.dryGrossWeight) / row.referenceWeight);
    v /= k;
    double x[3], y[3];
    for (int i = 0; i < 3; ++i) {
        x[i] = row.speed[i] / 10000.0;
        y[i] = row.sink[i] / 10000.0;
    }
    double s = 0;
    for (int i = 0; i < 3; ++i) {
        double term = y[i];
        for (int j = 0; j < 3; ++j)
            if (j != i) term *= (v - x[j]) / (x[i] - x[j]);
        s += term;
    }
    return s * k;
}

double referenceMcSpeed(const GliderRow& row, double mc) {
    auto cost = [&](double v) { return (referenceSink(row, v) + mc) / v; };
    double lo = 10, hi = 120;
    const double r = (std::sqrt(5.0) - 1) / 2;
    for (int i = 0; i < 200; ++i) {
        double a = hi - r * (hi - lo), b = lo + r * (hi - lo);
        if (cost(a) < cost(b)) hi = b;
        else lo = a;
    }
    return (lo + hi) / 2;
}

int positionOfName(const char* name) {
    for (int p = 0; p < kGliderTypeCount; ++p)
        if (std::strcmp(gliderName(gliderTypeAtSortedPosition(p)), name) == 0) return p;
    return -1;
}
int rowOfName(const char* name) {
    for (int row = 0; row < kGliderTypeCount; ++row)
        if (std::strcmp(gliderName(row), name) == 0) return row;
    return -1;
}

class PolarTest : public FlightTest {
protected:
    void selectByName(const char* name) {
        enter(glider_type, rowOfName(name));
        cycle();
    }
    void atSeaLevel() {
        airData.densityFactor = airData.tasFactor = airData.iasFactor = 1.0;
        polarRefresh();
    }
};

TEST_F(PolarTest, FactoryDefaultIsTheTestPolar) {
    EXPECT_EQ(glider_type.value, 3);  // the library row, as stored settings and scripts hold it
    EXPECT_STREQ(gliderName(glider_type.value), "TEST");
    EXPECT_TRUE(polar.valid);
    EXPECT_NEAR(polar.stdA, -0.0015301, 5e-7);
    EXPECT_NEAR(polar.stdB, 0.078267, 5e-6);
    EXPECT_NEAR(polar.stdC, -1.68303, 5e-5);
    EXPECT_NE(testHost.transcript().find("; TEST 'Standard' Polar: a=-0.001530, b=0.078267, c=-1.683031\n"), std::string::npos);
    EXPECT_EQ(polar_v1.value, 331713);
    EXPECT_EQ(polar_ld1.value, 331713 * 1000 / 7704);
}

TEST_F(PolarTest, MacCreadySpeedIsTheTangentToThePolar) {
    for (const char* name : {"TEST", "ASW-27", "LS-8", "DG-1000", "ASK-21", "Nimbus 4DM"}) {
        selectByName(name);
        atSeaLevel();
        const GliderRow& row = gliderRow(rowOfName(name));
        ASSERT_TRUE(polar.valid) << name;
        for (double mc : {0.0, 1.0, 2.0, 4.0}) {
            double expected = referenceMcSpeed(row, mc);
            EXPECT_NEAR(polarMcSpeed(mc), expected, 0.01) << name << " MC " << mc;
            // Expected cross-country speed: MC * V / (MC + sink(V)).
            double v = expected;
            EXPECT_NEAR(polarExpectedXC(mc), mc * v / (mc + referenceSink(row, v)), 0.01) << name;
        }
        EXPECT_NEAR(polarSinkAt(30.0), referenceSink(row, 30.0), 1e-9) << name;
    }
}

TEST_F(PolarTest, SwappedSpeedsMakeABogusPolar) {
    GliderRow& row = gliderRow(3);
    std::swap(row.speed[1], row.speed[2]);
    polarSelectType(3);
    EXPECT_FALSE(polar.valid);
    EXPECT_TRUE(testHost.hasLine("; bogus polar noted.."));
    EXPECT_EQ(polar.stdA, 0.0);
    EXPECT_DOUBLE_EQ(polarMcSpeed(2.0), kInvalidPolarSpeed);
    EXPECT_DOUBLE_EQ(polarExpectedXC(2.0), 1.0);
    EXPECT_DOUBLE_EQ(polarSpeedToFly(1.0, 2.0), 1.0);
    EXPECT_EQ(mc_glide_ratio.value, 0);
    EXPECT_FALSE(polarValidCheck());
    EXPECT_TRUE(messageShown("The glider polar is invalid. Please press HELP, and select or input a valid polar."));
    EXPECT_TRUE(std::isfinite(polar.minSinkSpeed));
}

TEST_F(PolarTest, ThreePointsOnALineAreBogus) {
    GliderRow& row = gliderRow(0);
    row.speed[0] = 200000, row.speed[1] = 300000, row.speed[2] = 400000;
    row.sink[0] = 5000, row.sink[1] = 6000, row.sink[2] = 7000;  // a straight line: a = 0
    polarSelectType(0);
    EXPECT_FALSE(polar.valid);
    row.speed[2] = row.speed[1];  // two equal speeds: no parabola at all
    polarSelectType(0);
    EXPECT_FALSE(polar.valid);
    EXPECT_TRUE(std::isfinite(polar.a) && std::isfinite(polar.c));
}

TEST_F(PolarTest, BugsRaiseTheBestGlideSinkByTheirShare) {
    atSeaLevel();
    double f = polarMcSpeed(0);
    double clean = polarSinkAt(f);
    enter(bug_load, 20000);  // 20 %
    cycle();
    atSeaLevel();
    EXPECT_NEAR(polarSinkAt(f), clean / 0.8, 1e-9);
}

TEST_F(PolarTest, DoubleWeightScalesSpeedsByRootTwoAndKeepsTheGlideRatio) {
    atSeaLevel();
    double bestGlide = polarMcSpeed(0);
    double ratio = bestGlide / polarSinkAt(bestGlide);
    // TEST: dry 350 kg at reference 350 kg; 350 l of water doubles the weight.
    {
        DbLock lock;
        water_load.maxval = 100000;
    }
    enter(water_load, 35000);
    cycle();
    atSeaLevel();
    EXPECT_NEAR(polar.wingLoadingFactor, std::sqrt(2.0), 1e-12);
    double heavy = polarMcSpeed(0);
    EXPECT_NEAR(heavy, bestGlide * std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(heavy / polarSinkAt(heavy), ratio, 1e-9);
}

TEST_F(PolarTest, ZeroOrNegativeWeightsLeaveThePolarUnscaled) {
    {
        DbLock lock;
        dry_gross_weight.value = -5000;
        polar_weight.value = 0;
    }
    polarWeightChanged(&water_load);
    EXPECT_EQ(polar.wingLoadingFactor, 1.0);
    EXPECT_TRUE(std::isfinite(polarMcSpeed(2.0)));
}

TEST_F(PolarTest, DensityMakesTheTrueSpeedsFaster) {
    atSeaLevel();
    double seaLevel = polarMcSpeed(2.0);
    airData.densityFactor = 1.21;
    airData.tasFactor = 1.1;
    airData.iasFactor = 1 / 1.1;
    polarRefresh();
    EXPECT_NEAR(polarMcSpeed(2.0 * 1.1) / 1.1, seaLevel, 1e-9);
    // The calibrated MacCready speed is the true one over the density factor.
    EXPECT_NEAR(mc_glide_cal_airspeed.value, polar.mcSpeed / 1.1 * 10000, 1);
}

TEST_F(PolarTest, MacCreadyBelowTheZeroSinkFallsBackToMinimumSink) {
    atSeaLevel();
    EXPECT_NEAR(polarMcSpeed(-3.0), polar.minSinkSpeed, 1e-12);
    EXPECT_TRUE(testHost.hasLine("; Using minimum sink for best glide."));
    EXPECT_GT(polarMcSpeed(3.0), polarMcSpeed(0.0));
}

TEST_F(PolarTest, SpeedToFlyFromTheVario) {
    atSeaLevel();
    // The speed where v * w'(v) equals the reading less MacCready.
    for (double reading : {-1.0, -3.0, -6.0}) {
        double v = polarSpeedToFly(reading, 2.0);
        EXPECT_NEAR(v * (2 * polar.a * v + polar.stdB), reading - 2.0, 1e-9) << reading;
    }
    // Sinking air asks for more speed; it is never below minimum sink.
    EXPECT_GT(polarSpeedToFly(-2.0, 0.0), polarSpeedToFly(0.0, 0.0));
    EXPECT_NEAR(polarSpeedToFly(0.0, 0.0), polar.minSinkSpeed, 1e-9);
    EXPECT_NEAR(polarSpeedToFly(10.0, 0.0), polar.minSinkSpeed, 1e-9);
}

TEST_F(PolarTest, MacCreadyFromAnEnteredCruiseSpeed) {
    int32_t speed = mc_glide_cal_airspeed.value;
    enter(true_mc_setting, 40000);
    cycle();
    EXPECT_GT(mc_glide_cal_airspeed.value, speed);
    enter(mc_glide_cal_airspeed, speed);  // back to the speed of MC 2
    cycle();
    EXPECT_NEAR(true_mc_setting.value, 20000, 20);
    EXPECT_NEAR(mc_glide_cal_airspeed.value, speed, 20);
    enter(mc_glide_cal_airspeed, 10000);  // slower than any MacCready speed: the smallest setting
    cycle();
    EXPECT_EQ(true_mc_setting.value, true_mc_setting.minval);
}

TEST_F(PolarTest, TotalClimbRequired) {
    double m = polar.mcSetting, s = polar.sinkAtMcSpeed;
    EXPECT_EQ(polarTotalClimbRequired(7500), int32_t(m * s / (m + s) * 100 * 100));
    polar.mcSetting = -polar.sinkAtMcSpeed;
    EXPECT_EQ(polarTotalClimbRequired(7500), 0);
    EXPECT_TRUE(testHost.hasLine("& total_climb_reqd_for_duration: MC and/or sink has bad value"));
}

TEST_F(PolarTest, LibraryPolarsCannotBeEdited) {
    selectByName("ASH-25");
    enter(polar_v1, 260000);
    cycle();
    EXPECT_EQ(polar_v1.value, 251944);  // the row's value came back
    EXPECT_EQ(gliderRow(4).speed[0], 251944);
    EXPECT_TRUE(messageShown("Can not change polar of library glider. Use CUSTOM glider instead. Press HELP to continue."));
}

TEST_F(PolarTest, CustomPolarsKeepTheirEdits) {
    selectByName("Custom 2");
    enter(polar_s2, 9000);
    cycle();
    EXPECT_EQ(polar_s2.value, 9000);
    EXPECT_EQ(gliderRow(1).sink[1], 9000);
    selectByName("TEST");
    selectByName("Custom 2");
    EXPECT_EQ(polar_s2.value, 9000);
}

TEST_F(PolarTest, DryWeightIsStoredIntoLibraryRowsToo) {
    selectByName("LS-8");
    enter(dry_gross_weight, 36000);
    cycle();
    EXPECT_EQ(gliderRow(44).dryGrossWeight, 36000);
    EXPECT_EQ(dry_gross_weight.value, 36000);
}

TEST_F(PolarTest, GliderTypesStepInNameOrder) {
    EXPECT_STREQ(gliderName(gliderTypeAtSortedPosition(0)), "AMT-200 Ximango");
    // The instrument's name order, as for points: letters before digits.
    EXPECT_STREQ(gliderName(gliderTypeAtSortedPosition(72)), "Ventus 3");
    EXPECT_LT(positionOfName("Ventus C/17.6"), positionOfName("Ventus 2/15"));
    // Digits compare by value: DG-800 before DG-1000.
    EXPECT_LT(positionOfName("DG-800/18"), positionOfName("DG-1000"));
    EXPECT_LT(positionOfName("Custom 1"), positionOfName("Custom 3"));
    EXPECT_EQ(stepGliderType(gliderTypeAtSortedPosition(0), -1), gliderTypeAtSortedPosition(0));
    EXPECT_EQ(stepGliderType(gliderTypeAtSortedPosition(72), 5), gliderTypeAtSortedPosition(72));
    // Stepping moves through the names; glider_type keeps the library row.
    const int next = stepGliderType(rowOfName("TEST"), 1);
    EXPECT_EQ(positionOfName(gliderName(next)), positionOfName("TEST") + 1);
    enter(glider_type, next);
    cycle();
    EXPECT_EQ(glider_type.value, next);
    EXPECT_EQ(polar_weight.value, gliderRow(next).referenceWeight);
}

// The whole sorted list against the point-name comparison written out here:
// case ignored, letters before digits, digit runs by value.
TEST_F(PolarTest, SortedListFollowsTheNameOrder) {
    auto rank = [](unsigned char c) {
        if (c >= 'a' && c <= 'z') c = char(c - 32);
        if (c == ' ') return 1;
        if (std::ispunct(c)) return 2 + c;
        if (std::isupper(c)) return 200 + 2 * (c - 'A');
        if (std::isdigit(c)) return 300 + (c - '0');
        return 400 + c;
    };
    auto less = [&](const char* a, const char* b) {
        for (;;) {
            if (std::isdigit((unsigned char)*a) && std::isdigit((unsigned char)*b)) {
                char* endA;
                char* endB;
                const long x = std::strtol(a, &endA, 10), y = std::strtol(b, &endB, 10);
                if (x != y) return x < y;
                if (endA - a != endB - b) return endA - a < endB - b;
                a = endA;
                b = endB;
                continue;
            }
            if (!*a || !*b) return !*a && *b;
            if (rank(*a) != rank(*b)) return rank(*a) < rank(*b);
            ++a;
            ++b;
        }
    };
    for (int p = 1; p < kGliderTypeCount; ++p) {
        const char* before = gliderName(gliderTypeAtSortedPosition(p - 1));
        const char* after = gliderName(gliderTypeAtSortedPosition(p));
        EXPECT_FALSE(less(after, before)) << before << " / " << after;
    }
}

}  // namespace
