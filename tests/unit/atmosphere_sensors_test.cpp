// Standard atmosphere and sensor conversions, checked against independent
// references: the ICAO standard atmosphere table, the pitot relation
// v = sqrt(2q / rho0) and the ideal-gas density.
#include <cmath>

#include "core/navstruc.h"
#include "flight/air_sensors.h"
#include "flight/airdata.h"
#include "core/atmosphere.h"
#include "simworld/sensor_sim.h"
#include "test_host.h"

class AtmosphereTest : public InstrumentTest {};

TEST_F(AtmosphereTest, HeightFromPressureMatchesTheIcaoTable) {
    // ICAO standard atmosphere: pressure (Pa) and geopotential height (m).
    struct Row { int32_t pa; double metres; } icao[] = {
        {101325, 0}, {95461, 500}, {89875, 1000}, {79495, 2000}, {70108, 3000}, {61640, 4000}, {54020, 5000},
    };
    for (auto r : icao) {
        double h = heightMS_from_millibarsPS(r.pa) / 100.0;
        EXPECT_NEAR(h, r.metres, 5.0) << r.pa;
        // The model's own formula, to the centimetre.
        double own = (1 - std::pow(r.pa / 101325.0, 0.1903)) * 44348.4;
        EXPECT_NEAR(heightMS_from_millibarsPS(r.pa), std::trunc(own * 100), 0.5);
    }
}

TEST_F(AtmosphereTest, PressureFromHeightIsTheInverse) {
    for (int32_t m : {-300, 0, 1000, 2000, 5000, 9000}) {
        double pa = pressureFromHeight(m * 100);
        EXPECT_NEAR(heightMS_from_millibarsPS(int32_t(std::lround(pa))), m * 100, 30) << m;
    }
    EXPECT_NEAR(pressureFromHeight(0), 101325.0, 1e-6);
    EXPECT_NEAR(pressureFromHeight(100000), 89875, 10);  // ICAO 1000 m
    EXPECT_EQ(pressureFromHeight(5000000), 0.0);        // above the model: no pressure, no NaN
}

TEST_F(AtmosphereTest, NegativePressureIsBogus) {
    EXPECT_EQ(heightMS_from_millibarsPS(-1), 0);
    EXPECT_TRUE(testHost.hasLine(";Bogus millibar value passed to heightMS_from_millibarsPS"));
}

TEST_F(AtmosphereTest, KineticEnergyHeight) {
    EXPECT_EQ(kineticEnergyHeight(0), 0);
    EXPECT_EQ(kineticEnergyHeight(30.0), int32_t(900 * 100 / 19.62));
}

TEST_F(AtmosphereTest, StaticSensorRoundTrip) {
    for (int32_t m : {0, 500, 1500, 3000, 6000}) {
        uint16_t raw = sensorFromHeight(m * 100);
        int32_t h = heightMS_from_millibarsPS(staticPressureToPa(raw));
        EXPECT_NEAR(h, m * 100, 150) << m;  // one count is about 0.1 mbar
    }
    EXPECT_NEAR(staticPressureToPa(sensorFromHeight(0)), 101325, 15);
}

TEST_F(AtmosphereTest, HeightsOutsideTheStaticSensorAreRefused) {
    EXPECT_EQ(sensorFromHeight(-70000), 0);  // pressure above the sensor's top
    EXPECT_TRUE(testHost.hasLine("& height -700 meters is out of sensor range"));
    EXPECT_GT(sensorFromHeight(2000000), 0);  // 20 km is still within its span
}

TEST_F(AtmosphereTest, PitotMatchesTheStandardPitotRelation) {
    constexpr double rho0 = 1.225;  // kg/m^3, sea-level standard density
    for (int raw = 3722; raw >= 200; raw -= 250) {
        double qPa = (3722 - raw) * 1.355398979043525;  // the sensor's pascals per count
        double expected = std::sqrt(2 * qPa / rho0);     // m/s
        EXPECT_NEAR(indicatedFromPitot(uint16_t(raw)) / 10000.0, expected, expected * 0.0015 + 1e-9) << raw;
    }
    // Back from an airspeed to the raw value: within one count.
    for (int kmh : {0, 50, 80, 100, 150, 200, 250, 300}) {
        uint16_t raw = pitotFromIndicated(kmh * 2777);
        EXPECT_NEAR(indicatedFromPitot(raw) / 2777.0, kmh, 1.0) << kmh;
    }
}

TEST_F(AtmosphereTest, PitotEdgeValues) {
    EXPECT_LT(indicatedFromPitot(3800), 0);  // sign kept above the rest value
    EXPECT_EQ(calibratedFromIndicated(-1000), 0);
    EXPECT_EQ(pitotFromIndicated(-5), 3722);
    EXPECT_EQ(pitotFromCalibrated(-5), 3722);
    EXPECT_EQ(pitotFromIndicated(999 * 2777), 0);  // beyond the sensor: its limit, logged
    EXPECT_TRUE(testHost.hasLine("& airspeed 999 kmh is out of sensor range"));
}

TEST_F(AtmosphereTest, CalibrationTableLookup) {
    // Defaults: calibrated = indicated.
    EXPECT_EQ(calibratedFromIndicated(300000), 300000);
    EXPECT_EQ(calibratedFromIndicated(100000), 100000);  // below the first pair: proportional
    EXPECT_EQ(calibratedFromIndicated(800000), 800000);  // extrapolated beyond the last pair
    air_cal[3].value = 305470 + 27770;                     // 110 km/h indicated reads 120 calibrated
    EXPECT_EQ(calibratedFromIndicated(305470), 333240);
    EXPECT_EQ(calibratedFromIndicated((249930 + 305470) / 2), (249930 + 333240) / 2);
    EXPECT_EQ(indicatedFromCalibrated(333240), 305470);
    air_ind[0].value = 0;
    EXPECT_EQ(calibratedFromIndicated(0), 0);  // no division by the empty first pair
    air_ind[9].value = air_ind[8].value;  // a repeated last indicated value: its calibrated value
    EXPECT_EQ(calibratedFromIndicated(800000), air_cal[8].value);
}

TEST_F(AtmosphereTest, VarioConversionBothWays) {
    for (double mps : {-5.0, -1.0, 0.0, 0.5, 2.1, 8.0}) {
        uint16_t raw = sensor_from_true_vario(mps);
        EXPECT_NEAR(climbFromVarioRaw(raw) / 10000.0, mps, 0.0112) << mps;
    }
    EXPECT_EQ(sensor_from_true_vario(0.0), 2048);
    airData.densityFactor = 1.2;  // thinner air: fewer counts for the same true climb
    EXPECT_NEAR(climbFromVarioRaw(sensor_from_true_vario(3.0)) / 10000.0, 3.0, 0.014);
    EXPECT_LT(sensor_from_true_vario(3.0), 2048 + 30000 / 111.7);
}

TEST_F(AtmosphereTest, VarioBeyondTheSensorIsLoggedAndHeldAtTheLimit) {
    EXPECT_EQ(sensor_from_true_vario(-30.0), 0);
    EXPECT_NE(testHost.transcript().find("& sensor_from_true_vario overflow error: -30.000000 -> x"),
              std::string::npos);
    EXPECT_EQ(sensor_from_true_vario(30.0), 4095);
    EXPECT_EQ(sensor_from_true_vario(INFINITY), 4095);
    EXPECT_EQ(sensor_from_true_vario(NAN), 2048);
}

TEST_F(AtmosphereTest, FactoryCorrectionInterpolatesBetweenTemperatures) {
    EXPECT_FLOAT_EQ(factoryCorrection(CAL_STATIC, 1000.0f), 1000.0f);  // no table
    SensorCalibrationTable& t = sensorCalibrationTable;
    t.present = true;
    for (int i = 0; i < kCalibrationPoints; ++i) {
        t.point[i].temperature = float(-20 + 5 * i);
        float offset = float(i);  // each point shifts the static channel by i mbar
        t.point[i].coef[CAL_STATIC][0] = offset;
        t.point[i].coef[CAL_STATIC][1] = 1.0f;
        t.point[i].coef[CAL_PITOT][1] = 1.0f;
    }
    sensor_temperature.value = -2500;  // below the first point
    EXPECT_FLOAT_EQ(factoryCorrection(CAL_STATIC, 1000.0f), 1000.0f);
    sensor_temperature.value = 2500;   // beyond the last point (25 C)
    EXPECT_FLOAT_EQ(factoryCorrection(CAL_STATIC, 1000.0f), 1009.0f);
    sensor_temperature.value = -1250;  // between -15 and -10: 1.5 mbar
    EXPECT_FLOAT_EQ(factoryCorrection(CAL_STATIC, 1000.0f), 1001.5f);
    EXPECT_FLOAT_EQ(factoryCorrection(CAL_PITOT, 3.0f), 3.0f);
}

// The replay's sensor values and the instrument's altimeter use one standard
// atmosphere: the ratio is the ICAO troposphere's (independently:
// (1 - 0.0065 h / 288.15)^5.25588) within the instrument's rounding of its
// constants, and the pressure is that ratio of 1013.25 hPa.
TEST(StandardAtmosphere, PressureRatioIsTheTroposphereFormula) {
    for (double metres : {-300.0, 0.0, 500.0, 1500.0, 3000.0, 6000.0, 11000.0}) {
        const double icao = std::pow(1 - 0.0065 * metres / 288.15, 5.25588);
        EXPECT_NEAR(standardPressureRatio(metres), icao, 1e-3 * icao) << metres;
        EXPECT_DOUBLE_EQ(pressureFromHeight(int32_t(metres * 100)), standardPressureRatio(metres) * 101325.0)
            << metres;
    }
    EXPECT_EQ(standardPressureRatio(44349.0), 0.0);  // above the top of the model
}
