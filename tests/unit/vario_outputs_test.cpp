// Vario averages, meters, volume and audio through navigation cycles.
#include <cmath>

#include "flight/airdata.h"
#include "flight/averages.h"
#include "flight/polar.h"
#include "flight/vario_audio.h"
#include "flight_fixture.h"

namespace {

class VarioOutputsTest : public FlightTest {
protected:
    // Cruise at 100 km/h with the flap switch deciding climb or cruise.
    void SetUp() override {
        FlightTest::SetUp();
        setIndicatedKmh(100);
        cycle();
    }
    void climbMode(bool on) {
        setValue(&variosInClimbMode, on ? 1 : 0);
        cycle();
    }
    void startFlight() {
        fly(31);
        cycle();
        ASSERT_TRUE(airData.inFlight);
    }
};

TEST_F(VarioOutputsTest, TwentySecondAverageOfAConstantClimb) {
    setVario(-1.0);
    fly(20);
    setVario(2.0);
    cycle();
    int32_t climb = true_climb.value;
    fly(19);
    EXPECT_NE(te_avg_climb.value, climb);  // 95 samples of the new climb
    fly(1);
    EXPECT_EQ(te_avg_climb.value, climb);  // 100 samples: exactly the climb
    EXPECT_NEAR(netto_avg_climb.value, climb + airData.polarSinkAtTas, 20);  // the sink moves with the density
}

TEST_F(VarioOutputsTest, PerformanceNeedsTwentyFiveMetresOfExpectedSink) {
    startFlight();
    climbMode(true);
    climbMode(false);  // a cruise starts here
    EXPECT_EQ(integrated_avg.value, BIG_AMNT);
    double sinkPerSecond = airData.polarSinkAtTas / 10000.0;  // about 0.8 m/s at 100 km/h
    int seconds = int(25.0 / sinkPerSecond);
    setVario(-sinkPerSecond);  // the glider sinks as the polar says
    fly(seconds - 1);
    EXPECT_EQ(integrated_avg.value, BIG_AMNT);
    fly(3);
    ASSERT_NE(integrated_avg.value, BIG_AMNT);
    EXPECT_NEAR(integrated_avg.value, 100000, 6000);  // flown as the polar predicts: 100 %
    EXPECT_LT(cruiseSinkBudget(), -25.0);
}

TEST_F(VarioOutputsTest, PerformanceOfACruiseWithoutHeightLossIsCapped) {
    startFlight();
    climbMode(true);
    climbMode(false);
    fly(60);  // level flight: no height lost
    EXPECT_EQ(integrated_avg.value, 300000);
}

TEST_F(VarioOutputsTest, ThisThermalAverage) {
    setVario(2.0);
    climbMode(true);
    cycle(14);
    cycle();
    EXPECT_EQ(thermal_avg_climb.value, BIG_AMNT);  // 1050 ticks: not more than 1100 yet
    fly(30);
    EXPECT_NEAR(thermal_avg_climb.value, 20000, 600);
}

TEST_F(VarioOutputsTest, TwentyMinuteClimbCountsOnlyClimbingPeriods) {
    fly(40);  // on the ground the average restarts from the current value (0)
    EXPECT_EQ(long_avg_climb.value, 0);
    startFlight();
    setVario(3.0);
    climbMode(true);
    fly(300);  // fifteen periods of climb after the one ground entry
    int32_t climb = true_climb.value;
    EXPECT_GT(long_avg_climb.value, climb * 13 / 16);
    EXPECT_LT(long_avg_climb.value, climb);
    int32_t average = long_avg_climb.value;
    setVario(-1.0);
    climbMode(false);
    fly(60);  // cruise periods are not counted
    EXPECT_EQ(long_avg_climb.value, average);
}

TEST_F(VarioOutputsTest, SelectableAverageFollowsTheModeSetting) {
    setVario(1.0);
    fly(5);
    enter(avg_mode_cruise, 4);  // netto
    cycle();
    EXPECT_EQ(avg_selectable.value, netto_avg_climb.value);
    EXPECT_EQ(selectedAverageMode(), 4);
    enter(avg_mode_cruise, 3);  // performance: a percentage
    cycle();
    EXPECT_EQ(avg_selectable.type, integrated_avg.type);
    setValue(&avg_mode_cruise, 7);
    cycle();
    EXPECT_TRUE(testHost.hasLine("& Unknown average type."));
    EXPECT_EQ(avg_selectable.value, te_avg_climb.value);
    EXPECT_EQ(avg_selectable.type, te_avg_climb.type);
}

TEST_F(VarioOutputsTest, HeightBandsRecordTheClimbAndAgeWithANewThermal) {
    EXPECT_EQ(heightBandClimb(10, 0), 1200);  // the stored demonstration profile
    startFlight();
    setAltitudeM(1000);
    setVario(2.5);
    climbMode(true);
    int band = altitude.value / 1600;
    int32_t recorded = true_climb.value / 10;
    EXPECT_EQ(heightBandClimb(band, 0), recorded);
    climbMode(false);
    setVario(0.0);
    cycle(130);  // more than two minutes of cruise
    cycle();
    climbMode(true);  // a new thermal: this flight's column moves on
    EXPECT_EQ(heightBandClimb(band, 1), recorded);
    EXPECT_EQ(heightBandClimb(10, 1), 1200);
    EXPECT_EQ(heightBandClimb(10, 2), 1100);
    EXPECT_EQ(heightBandClimb(band, 0), 0);  // this climb starts a fresh column (at 0 m/s)
    EXPECT_EQ(heightBandClimb(-1, 0), 0);
}

TEST_F(VarioOutputsTest, MeterDeflectionAndScales) {
    setVario(5.0);
    cycle();
    int32_t climb = true_climb.value;
    // varios_scale 2 (default): 5 m/s is full scale, 0.4 of it on meters 0 and 1.
    EXPECT_EQ(meter[0].value, 2048 + int32_t(std::min(2047, int32_t(climb * 2048 * 0.00002)) * 0.4));
    EXPECT_NEAR(meter[0].value - 2048, 2048 * 0.4, 2);
    enter(varios_scale, 0);  // 8 times as sensitive: clamped
    cycle();
    EXPECT_EQ(meter[0].value, 2048 + int32_t(2047 * 0.4));
    setVario(-30.0);  // far below: the other end
    cycle();
    EXPECT_EQ(meter[0].value, 2048 + int32_t(-2048 * 0.4));
    setValue(&meter_mode[3], 0);  // meter 0 off in cruise
    cycle();
    EXPECT_EQ(meter[0].value, 2048);
    setValue(&meter_mode[5], 4);  // meter 2: speed command with its fixed scale
    cycle();
    EXPECT_EQ(meter[2].value, std::clamp(2048 + int32_t(stf_vario.value * 2048 * 0.00002), 0, 4095));
    setValue(&diag_mode, 1);  // diagnostics own the meters
    setValue(&meter_mode[3], 3);
    cycle();
    EXPECT_EQ(meter[0].value, 2048);
}

TEST_F(VarioOutputsTest, VolumeRisesAboveOneHundredKmh) {
    enter(volume_scale_factor, 10);
    cycle();
    EXPECT_EQ(volume_output.value, 1495);
    setIndicatedKmh(150);
    cycle();
    int32_t kmh = ind_airspeed.value / 2777;
    EXPECT_EQ(volume_output.value, 1495 + 2600 / 100 * (kmh - 100));
    EXPECT_NEAR(volume_output.value, 1495 + 1300, 30);  // half the headroom
    setIndicatedKmh(300);
    cycle();
    EXPECT_EQ(volume_output.value, 4095);
}

TEST_F(VarioOutputsTest, SpeedCommand) {
    setVario(-2.0);
    cycle();
    double tas = airData.trueAirspeedMps;
    double expected = (airData.secondVarioMps - polar.mcSetting) - tas * (2 * polar.a * tas + polar.stdB);
    EXPECT_NEAR(stf_vario.value, expected * 10000, 1);
    EXPECT_NEAR(speedToFlyNow(), polarSpeedToFly(airData.secondVarioMps, polar.mcSetting) * 10000, 1);
}

TEST_F(VarioOutputsTest, CodesOfPitches) {
    EXPECT_EQ(codeOfPitch(976), 832);
    EXPECT_EQ(codeOfPitch(-5), codeOfPitch(0));
    EXPECT_NEAR(pitchOfCode(codeOfPitch(550)), 550, 1);
}

TEST_F(VarioOutputsTest, ClimbAudioOfTheStandardMode) {
    // Mode 9 in climb: warbling climb tone, c = 15000 / (g/100 + 400).
    setValue(&meter_mode[2], 3);
    setVario(3.0);
    climbMode(true);
    const AudioOutput& a = audioOutput();
    ASSERT_TRUE(a.enabled);
    EXPECT_EQ(a.status, 0);
    EXPECT_TRUE(a.warble);
    int32_t g = true_climb.value;  // varios_scale 2: g = climb
    EXPECT_EQ(a.codeHigh, std::clamp(codeOfPitch(int(g * 1000 / 50000 + 500)), 170, 4095));
    EXPECT_EQ(a.onTime, 15000 / (g / 100 + 400));
    EXPECT_EQ(a.offTime, a.onTime / 2);
    setVario(1.0);  // below MacCready: an eighth of the on time moves to the off time
    cycle();
    int c = 15000 / (true_climb.value / 100 + 400);
    EXPECT_EQ(a.status, 1);
    EXPECT_EQ(a.onTime, c - c / 8);
    EXPECT_EQ(a.offTime, c / 2 + c / 8);
    setVario(-1.0);  // sinking in climb mode: a low continuous tone, silent below 200
    cycle();
    EXPECT_EQ(a.status, 2);
    EXPECT_TRUE(a.enabled);
    EXPECT_EQ(a.onTime, 0);
}

TEST_F(VarioOutputsTest, CruiseAudioAndTheDeadband) {
    setValue(&audio_mode, 9);
    setVario(0.0);
    enter(mc_glide_cal_airspeed, mc_glide_cal_airspeed.value);
    cycle();
    // At the speed to fly: in the band and silent.
    setIndicatedKmh(speedToFlyNow() / airData.tasFactor / 2777.0);
    cycle();
    EXPECT_EQ(audioOutput().status, 5);
    EXPECT_FALSE(audioOutput().enabled);
    setIndicatedKmh(220);  // far too fast: beeps
    cycle();
    EXPECT_EQ(audioOutput().status, 6);
    EXPECT_TRUE(audioOutput().enabled);
    EXPECT_FALSE(audioOutput().warble);
    setIndicatedKmh(60);  // too slow: continuous low tone, unless suppressed
    cycle();
    EXPECT_EQ(audioOutput().status, 4);
    EXPECT_TRUE(audioOutput().enabled);
    EXPECT_EQ(audioOutput().onTime, 0);
    setValue(&audio_suppress_speedUpNoise, 1);
    cycle();
    EXPECT_FALSE(audioOutput().enabled);
    setIndicatedKmh(40);  // slower than 50 km/h counts as in the band
    cycle();
    EXPECT_EQ(audioOutput().status, 5);
}

TEST_F(VarioOutputsTest, EveryAudioModeGivesAUsableTone) {
    for (int mode = 0; mode <= 9; ++mode) {
        setValue(&audio_mode, mode);
        for (double climb : {-4.0, 0.5, 4.0}) {
            for (double kmh : {40.0, 70.0, 110.0, 200.0}) {
                for (bool climbing : {false, true}) {
                    setVario(climb);
                    setIndicatedKmh(kmh);
                    setValue(&variosInClimbMode, climbing);
                    setValue(&meter_mode[2], 3);
                    cycle();
                    const AudioOutput& a = audioOutput();
                    EXPECT_GE(a.codeHigh, 170);
                    EXPECT_LE(a.codeHigh, 4095);
                    EXPECT_GE(a.codeLow, 170);
                    EXPECT_GE(a.onTime, 0);
                    EXPECT_GE(a.offTime, 0);
                    if (mode == 0) {
                        EXPECT_FALSE(a.enabled);
                    }
                    if (mode == 3 && !climbing) {
                        EXPECT_FALSE(a.enabled);
                    }
                    if (mode == 4 && climbing) {
                        EXPECT_FALSE(a.enabled);
                    }
                }
            }
        }
    }
    setValue(&audio_mode, 12);
    cycle();
    EXPECT_TRUE(testHost.hasLine("&unprocessed audio mode=12 (while setting 'status')"));
}

TEST_F(VarioOutputsTest, LiftAlertOncePerLift) {
    startFlight();
    setValue(&lift_alert, 1);
    enter(mc_glide_cal_airspeed, mc_glide_cal_airspeed.value);
    cycle();
    setIndicatedKmh(40);  // in the band: the alert listens
    setVario(1.0);        // at least a quarter of MacCready
    cycle();
    cycle(3);
    cycle();
    auto alerts = [this] {
        int n = 0;
        for (const auto& l : testHost.lines) n += l == ";Triggering LIFT_ALERT_BEEP sound";
        return n;
    };
    EXPECT_EQ(alerts(), 0);
    cycle(1);
    cycle();
    EXPECT_EQ(alerts(), 1);
    fly(30);
    EXPECT_EQ(alerts(), 1);  // once per lift
    setVario(0.0);           // the lift ends and the alert re-arms
    cycle();
    setVario(1.0);
    fly(5);
    EXPECT_EQ(alerts(), 2);
    setVario(0.0);  // a new lift within 25 s of the last alert stays quiet
    cycle();
    setVario(1.0);
    fly(5);
    EXPECT_EQ(alerts(), 2);
}

}  // namespace
