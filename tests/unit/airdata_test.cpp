// Air data and flight state through navigation cycles.
#include <cmath>

#include "core/entry_points.h"
#include "core/mltext.h"
#include "core/questions.h"
#include "display/pages.h"
#include "flight/airdata.h"
#include "core/atmosphere.h"
#include "flight/polar.h"
#include "simworld/sensor_sim.h"
#include "flight_fixture.h"

namespace {

class AirDataTest : public FlightTest {};

TEST_F(AirDataTest, StandardSeaLevelAtRest) {
    EXPECT_NEAR(pressure.value, 101325, 15);
    EXPECT_NEAR(altitude.value, 0, 150);
    EXPECT_NEAR(airData.densityFactor, 0.99993, 0.0002);
    EXPECT_EQ(ind_airspeed.value, 0);
    EXPECT_EQ(true_climb.value, 0);
    EXPECT_EQ(g_load.value, 1000);
    EXPECT_EQ(sensor_temperature.value, 2408 * 12 - 27420);
    EXPECT_FALSE(airData.inFlight);
    EXPECT_NE(testHost.transcript().find("\n; ASI coefficient error = 0.02"), std::string::npos);
}

TEST_F(AirDataTest, DensityFollowsTheIdealGasLaw) {
    setAltitudeM(3000);
    cycle();
    // rho = p / (R T) with R = 287.05 J/(kg K) at the OAT of 15 C.
    double rho = pressure.value / (287.05 * 288.15);
    EXPECT_NEAR(airData.densityFactor, 1.225 / rho, 0.002);
    EXPECT_NEAR(airData.tasFactor, std::sqrt(1.225 / rho), 0.001);
    // Standard temperature when the OAT is out of range or not wanted.
    for (int32_t oat : {4000, -3000}) {
        enter(OAT, oat);
        cycle();
        double standardT = 288.15 - altitude.value * 0.000065;
        EXPECT_NEAR(airData.densityFactor, standardT * 351.61 / pressure.value, 1e-12) << oat;
    }
}

TEST_F(AirDataTest, TrueAirspeedFollowsTheDensity) {
    setIndicatedKmh(100);
    cycle();
    int32_t seaLevel = true_airspeed.value;
    setAltitudeM(2000);
    cycle();
    cycle();  // the airspeed step of the next cycle sees the new density
    EXPECT_NEAR(true_airspeed.value, int_cal_airspeed.value * airData.tasFactor, 1);
    EXPECT_GT(true_airspeed.value, seaLevel * 1.08);
}

TEST_F(AirDataTest, RaisingTheAltimeterSettingRaisesTheAltitudeAndTheReserve) {
    // The final glide writes the reserve afresh each cycle; here only the
    // altimeter's own move of it is looked at.
    EntryFunction finalGlide = boundEntryPoint(EntryPoint::TaskProgress);
    bindEntryPoint(EntryPoint::TaskProgress, nullptr);
    setAltitudeM(500);
    cycle();
    setValue(&alt_reserve, 10000);
    int32_t before = altitude.value;
    enter(alt_setting, 102325);  // +10 hPa
    cycle();
    int32_t change = heightMS_from_millibarsPS(101325) - heightMS_from_millibarsPS(102325);
    EXPECT_NEAR(altitude.value - before, change, 2);
    EXPECT_NEAR(alt_reserve.value - 10000, altitude.value - before, 0);
    EXPECT_GT(altitude.value, before);
    bindEntryPoint(EntryPoint::TaskProgress, finalGlide);
}

TEST_F(AirDataTest, ShortTimeStepsClimbWithoutLosingTheSensorSteps) {
    // The static sensor moves in steps of about 1.7 m; a slow climb in one
    // second steps must still add up.
    for (double rate : {0.8, -0.6}) {
        setVario(rate);
        cycle();
        int32_t start = altitude.value;
        fly(100);
        EXPECT_NEAR(altitude.value - start, rate * 10000, 250) << rate;
    }
    // After the pilot set the altimeter the climb starts from the new altitude.
    setVario(1.0);
    enter(altitude, 50000);
    cycle();
    fly(10);
    EXPECT_NEAR(altitude.value, 50000 + 1000, 250);
}

TEST_F(AirDataTest, EnteringTheAltitudeSetsTheAltimeter) {
    setAltitudeM(800);
    cycle();
    enter(altitude, 90000);
    cycle();
    EXPECT_EQ(altitude.value, 90000);
    EXPECT_EQ(airData.altimeterOffset, altitude_ICAO_std.value - 90000);
    EXPECT_EQ(alt_setting.value, int32_t(pressureFromHeight(airData.altimeterOffset)));
    write(sensorInput.staticPressure, sensorInput.staticPressure.raw);  // the same pressure again
    cycle();
    EXPECT_NEAR(altitude.value, 90000, 100);
}

TEST_F(AirDataTest, FlightStartsAfterThirtySecondsFast) {
    int calls = 0;
    EntryFunction saved = boundEntryPoint(EntryPoint::TaskResetOrStart);
    static int* counter;
    counter = &calls;
    bindEntryPoint(EntryPoint::TaskResetOrStart, [](int start) { *counter += start == 0 ? 1 : 100; });
    // Only the take-off's own subtraction from the start time interval: the
    // countdown above flying speed is the task's.
    EntryFunction counters = boundEntryPoint(EntryPoint::InFlightCounters);
    bindEntryPoint(EntryPoint::InFlightCounters, nullptr);
    setValue(&sti_remaining, 45000);
    setValue(&int_cal_airspeed, 138850);  // 50 km/h is not yet flying speed
    cycle(40);
    cycle();
    EXPECT_FALSE(airData.inFlight);
    setValue(&int_cal_airspeed, 138851);
    cycle();
    int32_t start = time_of_day.value;
    cycle(29);
    cycle();
    EXPECT_FALSE(airData.inFlight);
    cycle(1);
    cycle();
    EXPECT_TRUE(airData.inFlight);
    EXPECT_EQ(airData.takeoffTime, start);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(sti_remaining.value, 45000 - 2250);
    EXPECT_TRUE(testHost.hasLine("; Transition to 'in_flight'"));
    bindEntryPoint(EntryPoint::TaskResetOrStart, saved);
    bindEntryPoint(EntryPoint::InFlightCounters, counters);

    setIndicatedKmh(40);
    cycle();
    int32_t slowSince = time_of_day.value;
    cycle(70);
    cycle();
    EXPECT_TRUE(airData.inFlight);  // 70 s exactly is not yet more than 70 s
    cycle(1);
    cycle();
    EXPECT_FALSE(airData.inFlight);
    EXPECT_EQ(airData.landingTime, slowSince);
    EXPECT_TRUE(testHost.hasLine("; Transition to 'not in_flight'"));
}

TEST_F(AirDataTest, CirclingIsDetectedFromGAndSpeed) {
    // Each step runs in the cycle after the time passed, as after "T" and
    // the next command.
    auto after = [this](int seconds) {
        cycle(seconds);
        cycle();
    };
    enter(use_flap_switch_option, 0);
    setIndicatedKmh(100);
    setG(1.2);
    cycle();
    ASSERT_GT(g_load.value, g_threshold.value);
    after(3);
    EXPECT_EQ(variosInClimbMode.value, 0);  // 3 s: not more than 3 s yet
    after(1);
    EXPECT_EQ(variosInClimbMode.value, 1);
    EXPECT_EQ(gliderIsCircling.value, 1);
    // A short gust of 1 g does not end the climb.
    setG(1.0);
    after(2);
    setG(1.3);
    after(2);
    EXPECT_EQ(variosInClimbMode.value, 1);
    setIndicatedKmh(140);  // too fast for circling
    after(4);
    EXPECT_EQ(variosInClimbMode.value, 0);
}

TEST_F(AirDataTest, GMeterCalibrationCapture) {
    write(sensorInput.gMeter, 2600);
    write(sensorInput.temperature, 2000);
    enter(upright_at_low_temp, 1);  // the entered number is replaced by the reading
    cycle();
    cycle();
    EXPECT_EQ(upright_at_low_temp.value, 2600);
    EXPECT_EQ(g_low_temperature.value, 2000);
    EXPECT_EQ(g_trim.value, 0);
    EXPECT_TRUE(messageShown("Calibration point captured. Press HELP to continue."));
    // Upright now reads 2600 at +1 g.
    write(sensorInput.gMeter, 2600);
    cycle();
    EXPECT_NEAR(g_load.value, 1000, 2);
    enter(g_trim, 50);
    cycle();
    cycle();
    EXPECT_NEAR(g_load.value, 1050, 2);
}

TEST_F(AirDataTest, GMeterInterpolatesBetweenTemperatures) {
    {
        DbLock lock;
        g_low_temperature.value = 1000;
        g_high_temperature.value = 3000;
        upright_at_high_temp.value = 2648;  // the sensor reads 200 higher when warm
        inverted_at_high_temp.value = 1848;
        markChanged(&g_trim);
    }
    cycle();
    write(sensorInput.temperature, 2000);  // half way
    write(sensorInput.gMeter, 2548);
    cycle();
    EXPECT_NEAR(g_load.value, 1000, 3);
    EXPECT_NEAR(double(indicatedGtoSensor(-1.0)), 1748, 1);
}

TEST_F(AirDataTest, SensorTemperatureLine) {
    enter(sensor_temp_lowADinput, 2000);
    enter(sensor_temp_lowTemp, 0);
    enter(sensor_temp_highADinput, 3000);
    enter(sensor_temp_highTemp, 5000);
    cycle();
    EXPECT_EQ(sensor_temperature.value, 2408 * 5 - 10000);  // recomputed with the new line
    write(sensorInput.temperature, 2500);
    cycle();
    EXPECT_EQ(sensor_temperature.value, 2500);
}

TEST_F(AirDataTest, BatteryWarningsAreSpacedTwentyMinutes) {
    const std::string low = "Battery voltage is low. Change battery if possible.\nPress HELP to continue";
    const std::string veryLow =
        "Battery voltage is very low. Check the battery and the electrical wiring. Press HELP to continue.";
    setValue(&voltage, 11100);
    setValue(&gpsTypeInUse, 1);
    cycle(59);
    EXPECT_FALSE(messageShown(low));
    cycle(1);
    EXPECT_TRUE(messageShown(low));
    setValue(&voltage, 10900);
    setValue(&gpsTypeInUse, 0);
    for (int i = 0; i < 3; ++i) cycle(399);
    cycle(2);
    EXPECT_FALSE(messageShown(veryLow));
    cycle(1);
    EXPECT_TRUE(messageShown(veryLow));
}

TEST_F(AirDataTest, ExternalVarioReplacesTheSensors) {
    externalVarioReport = ExternalVarioReport{true, true, true, 1, 150, 120, 2500};
    enter(enableKelmoVario, 1);
    cycle();
    cycle();
    EXPECT_TRUE(externalVarioInUse());
    EXPECT_EQ(true_climb.value, 15000);
    EXPECT_EQ(true_airspeed.value, 250000);
    setVario(-3.0);  // the own vario is ignored while the unit reports
    cycle();
    EXPECT_EQ(true_climb.value, 15000);
    EXPECT_EQ(externalVarioOutputs.teClimb, 150);
}

// The option field on the adjust page exists for the pilot only while a unit
// is connected: hidden fields are neither drawn nor cursor stops.
TEST_F(AirDataTest, KelmoVarioOptionIsOfferedOnlyWithAUnit) {
    auto kelmoField = []() -> const Field* {
        for (int i = 0; i < pageFieldCount(adjust_page); ++i)
            if (pageFields(adjust_page)[i].variable == &enableKelmoVario) return &pageFields(adjust_page)[i];
        return nullptr;
    };
    ASSERT_NE(kelmoField(), nullptr);
    cycle();
    EXPECT_FALSE(externalVarioOptionOffered());
    EXPECT_EQ(fieldLines(*kelmoField()), 0);
    EXPECT_FALSE(fieldIsStop(*kelmoField()));

    externalVarioReport.present = true;
    cycle();
    EXPECT_TRUE(externalVarioOptionOffered());
    EXPECT_EQ(fieldLines(*kelmoField()), 1);
    EXPECT_TRUE(fieldIsStop(*kelmoField()));

    externalVarioReport.present = false;
    cycle();
    EXPECT_EQ(fieldLines(*kelmoField()), 0);
}

}  // namespace
