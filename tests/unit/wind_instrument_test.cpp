// The wind module in the running instrument: circles flown with simulated GPS
// fixes publish the measured wind and its band profile; the pilot takes an
// estimate only with ENTER; the dead-reckoning question at a turnpoint and
// the drift wind of a position correction; bands, units and demonstration.
#include <cmath>

#include "core/navstruc.h"
#include "core/routine_ids.h"
#include "core/rtclock.h"
#include "core/service_codes.h"
#include "display/pages.h"
#include "flight/airdata.h"
#include "flight/map_information.h"
#include "flight/wind.h"
#include "flight_fixture.h"
#include "links/gps_position.h"
#include "simworld/gps_sim.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int32_t kPerKmh = 2777;

class WindTest : public FlightTest {
protected:
    double x = 0, y = 0;  // cm east and north
    double heading = 0;

    void SetUp() override {
        FlightTest::SetUp();
        setAltitudeM(1000);
        setIndicatedKmh(90);
        cycle();
        for (int i = 0; i < 120 && !airData.inFlight; ++i) cycle(1);
        ASSERT_TRUE(airData.inFlight);
        takeMessages();  // the GPS has not spoken yet
    }
    // Time passes in steps the clock's tick counter holds.
    void wait(int seconds) {
        for (; seconds > 60; seconds -= 60) cycle(60);
        cycle(seconds);
    }

    double airspeedKmh() const { return true_airspeed.value / double(kPerKmh); }

    // One second of flight at the heading, in the wind, with its GPS fix.
    void second(double fromDeg, double windKmh) {
        const double a = airspeedKmh(), h = heading * kPi / 180, w = (fromDeg + 180) * kPi / 180;
        const double vx = a * std::sin(h) + windKmh * std::sin(w), vy = a * std::cos(h) + windKmh * std::cos(w);
        x += vx / 3.6 * 100;
        y += vy / 3.6 * 100;
        double track = std::atan2(vx, vy) * 180 / kPi;
        if (track <= 0) track += 360;
        gpsSim_fix(true, int32_t(x), int32_t(y), true, int32_t(track * 100),
                   int32_t(std::hypot(vx, vy) * kPerKmh));
        cycle(1);
    }
    void circle(int seconds, double fromDeg, double windKmh, double turnRate = 15) {
        for (int i = 0; i < seconds; ++i) {
            second(fromDeg, windKmh);
            heading = std::fmod(heading + turnRate + 360, 360);
        }
    }
    static double angleBetween(int32_t a, int32_t b) {
        const double d = std::fmod(std::fabs(a - b) / 100.0, 360.0);
        return d > 180 ? 360 - d : d;
    }
};

TEST_F(WindTest, CirclingPublishesTheMeasuredWindAndItsBand) {
    ASSERT_TRUE(airData.inFlight);
    EXPECT_EQ(gpsWind_curStrength.value, BIG_AMNT);
    circle(60, 270, 20);
    EXPECT_FALSE(gpsWind_isValid());  // not yet 51 fits
    EXPECT_EQ(gpsWind_curDirection.value, BIG_AMNT);
    circle(240, 270, 20);
    ASSERT_TRUE(gpsWind_isValid());
    EXPECT_NEAR(gpsWind_curStrength.value, 20 * kPerKmh, 1.5 * kPerKmh);
    EXPECT_LE(angleBetween(gpsWind_curDirection.value, 27000), 3);
    EXPECT_GT(gpsWind_confidence.value, 90000);
    EXPECT_EQ(gpsWind_headwind.value, BIG_AMNT);  // circling
    // Heights in feet: bands of 2000 ft, 1000 m is band 1, the fourth line.
    EXPECT_EQ(wind_calculator()->bandHeight(), 610);
    EXPECT_EQ(gpsWind_altBand[3].value, 1);
    EXPECT_LE(angleBetween(gpsWind_direction[3].value, 27000), 5);
    EXPECT_NEAR(gpsWind_strength[3].value, 20 * kPerKmh, 2 * kPerKmh);
    EXPECT_EQ(gpsWind_age[3].value, 0);
    EXPECT_EQ(gpsWind_direction[4].value, BIG_AMNT);  // band 0: never flown there
    // The best heading is the estimated true heading (no variation set).
    EXPECT_EQ(bestHeading.value, gpsWind_estimatedTrueHeading());
    EXPECT_LE(angleBetween(bestHeading.value, int32_t(std::fmod(heading - 15 + 360, 360) * 100)), 3);
    EXPECT_TRUE(testHost.hasLine("; GPSwind estimated true heading = " + std::to_string(gpsWind_estimatedTrueHeading())));
    // The map turns with the heading flown, not with the ground track.
    EXPECT_EQ(mapPositionInfo().heading, std::lround(gpsWind_estimatedTrueHeading() / 100.0) % 360);
    // The pilot's wind is untouched.
    EXPECT_EQ(wind_direction.value, 36000);
    EXPECT_EQ(wind_speed.value, 0);
}

TEST_F(WindTest, ThePilotTakesTheMeasuredWindWithEnter) {
    VarRoutine accept = enterRoutine(ER_ACCEPT_GPS_WIND);
    ASSERT_NE(accept, nullptr);
    accept(&gpsWind_curDirection);
    EXPECT_TRUE(testHost.hasLine(";Triggering ERROR_BEEP sound"));
    EXPECT_EQ(currentQuestion(), nullptr);
    circle(300, 200, 25);
    ASSERT_TRUE(gpsWind_isValid());
    accept(&gpsWind_curDirection);
    EXPECT_EQ(wind_direction.value, gpsWind_curDirection.value);
    EXPECT_EQ(wind_speed.value, gpsWind_curStrength.value);
    EXPECT_EQ(currentQuestion(), &windAcceptedMessage);
}

TEST_F(WindTest, BandScrolling) {
    struct Step {
        int32_t delta;
        int32_t top;  // the band on the last line
    };
    const Step steps[] = {{+1, 1}, {+20, 15}, {-3, 12}, {+1, 13}, {-30, 0}};
    for (const Step& s : steps) {
        {
            DbLock lock;
            gpsWind_altBand[0].delta = s.delta;
        }
        wind_bandScroll(&gpsWind_altBand[0]);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(gpsWind_altBand[i].value, s.top + 4 - i) << s.delta << " line " << i;
    }
}

TEST_F(WindTest, BandHeightFollowsTheHeightUnitAndEmptiesTheProfile) {
    // The line of the band the glider is in (the bottom band 0 is on line 4).
    auto line = [](int bandHeightM) { return 4 - altitude.value / 100 / bandHeightM; };
    circle(300, 90, 20);
    ASSERT_TRUE(gpsWind_isValid());
    ASSERT_EQ(line(610), 3);  // about 1000 m: band 1 of 2000 ft
    EXPECT_NE(gpsWind_direction[3].value, BIG_AMNT);
    enter(hght_units, 1);  // metres
    cycle();
    EXPECT_EQ(wind_calculator()->bandHeight(), 500);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(gpsWind_direction[i].value, BIG_AMNT) << i;
    circle(5, 90, 20);
    EXPECT_NE(gpsWind_direction[line(500)].value, BIG_AMNT);
    enter(hght_units, 0);
    cycle();
    EXPECT_EQ(wind_calculator()->bandHeight(), 610);
}

TEST_F(WindTest, DemonstrationValuesInFactoryMode) {
    setFactoryMode(true);
    combination.value = kServiceCodeWindDemo;
    cycle();
    EXPECT_EQ(gpsWind_curDirection.value, 28700);
    EXPECT_EQ(gpsWind_curStrength.value, 130519);
    EXPECT_EQ(gpsWind_confidence.value, 86000);
    EXPECT_EQ(gpsWind_headwind.value, 113857);
    EXPECT_EQ(gpsWind_estimatedTrueHeading(), 25500);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(gpsWind_direction[i].value, 28700 + 600 * i);
        EXPECT_EQ(gpsWind_strength[i].value, 130519 - 8331 * i);
        EXPECT_EQ(gpsWind_age[i].value, 22500 * i);
    }
    EXPECT_EQ(bestHeading.value, 25500);
}

class DeadReckoningTest : public WindTest {
protected:
    void SetUp() override {
        WindTest::SetUp();
        enter(speed_units, 1);  // km/h
        enter(gpsTypeInUse, 0);  // no GPS: the pilot confirms turnpoints by hand
        cycle();
        setIndicatedKmh(0);  // nothing flown through the air in these tests
        cycle();
    }
};

// Ten minutes after the last turnpoint the next is confirmed 10 km east of
// where the air took the glider: a west wind of 60 km/h, offered, taken with ENTER.
TEST_F(DeadReckoningTest, TurnpointConfirmationOffersTheEstimate) {
    gps_setReferencePosition(FlatXY{0, 0}, false);
    EXPECT_EQ(currentQuestion(), nullptr);
    wait(600);
    gps_setReferencePosition(FlatXY{1000000, 0}, true);
    MLText q = currentQuestion();
    ASSERT_NE(q, nullptr);
    EXPECT_STREQ(mlText(q),
                 "Estimated wind 270 at 60 kmh\nYou are using 360 at 0 kmh\nPush ENTER to use estimate.\n"
                 "Push HELP to keep old wind.");
    answerQuestion(true);
    cycle();
    EXPECT_EQ(wind_direction.value, 27000);
    EXPECT_NEAR(wind_speed.value, 166620, 2);
    // The reference moved on: the next leg starts there with nothing flown.
    EXPECT_EQ(gpsBestPosition().reference.x, 1000000);
}

TEST_F(DeadReckoningTest, NoQuestionWhenTheEstimateIsUnusable) {
    struct Case {
        const char* name;
        int seconds;
        int32_t east;  // cm
    };
    const Case cases[] = {
        {"no time since the reference", 0, 100000},
        {"50 knots", 600, 1543700},  // 15.437 km in 10 min: 92.62 km/h
    };
    for (const Case& c : cases) {
        gps_setReferencePosition(FlatXY{0, 0}, false);
        if (c.seconds) wait(c.seconds);
        gps_setReferencePosition(FlatXY{c.east, 0}, true);
        EXPECT_EQ(currentQuestion(), nullptr) << c.name;
        takeMessages();
    }
}

TEST_F(DeadReckoningTest, HelpKeepsThePilotsWind) {
    setValue(&wind_direction, 9000);
    setValue(&wind_speed, 10 * kPerKmh);
    gps_setReferencePosition(FlatXY{0, 0}, false);
    wait(600);
    gps_setReferencePosition(FlatXY{0, 500000}, true);
    ASSERT_NE(currentQuestion(), nullptr);
    EXPECT_NE(std::string(mlText(currentQuestion())).find("You are using 090 at 10 kmh"), std::string::npos);
    answerQuestion(false);
    cycle();
    EXPECT_EQ(wind_direction.value, 9000);
    EXPECT_EQ(wind_speed.value, 10 * kPerKmh);
}

// The pilot corrects the displayed distance to the next point: the drift
// since the reference becomes the wind, unless it is beyond 100 km/h, when
// the wind from before the correction stays.
TEST_F(DeadReckoningTest, PositionCorrectionGivesTheDriftWind) {
    struct Case {
        const char* name;
        int32_t distanceOut;  // cm to the point straight north, on a leg due north
        int32_t direction, speed;
    };
    // The reference is 20 km south of the point; 30 minutes pass.
    const Case cases[] = {
        {"5 km short: carried 5 km south, 10 km/h from the north", 2500000, 36000, 10 * kPerKmh},
        {"5 km further: carried north, from the south", 1500000, 18000, 10 * kPerKmh},
        {"60 km off: 120 km/h, the wind stays", 8000000, 27000, 15 * kPerKmh},
    };
    for (const Case& c : cases) {
        setValue(&wind_direction, 27000);
        enter(wind_speed, 15 * kPerKmh);  // the pilot's wind
        cycle();
        gps_setReferencePosition(FlatXY{0, 0}, false);
        wait(1800);
        // Set in the cycle the correction is made in (the task sets its own in every cycle).
        gps_setNavTarget(NavTarget{true, FlatXY{0, 2000000}, FlatXY{0, -2000000}, 36000, true});
        enter(right_left, 0);
        enter(distance_out, c.distanceOut);
        cycle();
        EXPECT_EQ(wind_direction.value, c.direction) << c.name;
        EXPECT_NEAR(wind_speed.value, c.speed, 2) << c.name;
        EXPECT_EQ(gpsBestPosition().reference.y, 2000000 - c.distanceOut) << c.name;
    }
}

// A correction that gives no usable drift puts back the wind from before the
// corrections began: the wind remembered when the pilot last set it, for 60 s;
// after that the wind in use when the correction came.
TEST_F(DeadReckoningTest, AnUnusableCorrectionPutsBackTheRememberedWind) {
    struct Case {
        int secondsBetween;  // from the good correction to the bad one
        int32_t direction, speed;
    };
    const Case cases[] = {
        {30, 27000, 15 * kPerKmh},   // the pilot's wind, remembered 30 s ago
        {90, 36000, 10 * kPerKmh},   // 90 s on: the drift wind of the good correction
    };
    for (const Case& c : cases) {
        gps_setReferencePosition(FlatXY{0, 0}, false);
        wait(1800);
        setValue(&wind_direction, 27000);
        enter(wind_speed, 15 * kPerKmh);  // the pilot sets the wind
        cycle();
        // 5 km south of the reference after 30 minutes: 10 km/h from the north.
        gps_setNavTarget(NavTarget{true, FlatXY{0, 2000000}, FlatXY{0, -2000000}, 36000, true});
        enter(distance_out, 2500000);
        cycle();
        ASSERT_EQ(wind_direction.value, 36000) << c.secondsBetween;
        wait(c.secondsBetween);
        // Then 50 km on within seconds: no wind blows like that.
        gps_setNavTarget(NavTarget{true, FlatXY{0, 2000000}, FlatXY{0, -2000000}, 36000, true});
        enter(distance_out, 7500000);
        cycle();
        EXPECT_EQ(wind_direction.value, c.direction) << c.secondsBetween;
        EXPECT_NEAR(wind_speed.value, c.speed, 2) << c.secondsBetween;
    }
}

}  // namespace
