#pragma once
// Conversions between the raw sensor values and air data, both ways: the
// instrument reads the sensors with one direction, the simulation commands
// write sensor values with the other.
#include <cstdint>

// ---- factory calibration of the pressure transducers
constexpr int kCalibrationPoints = 10;
enum CalibrationChannel { CAL_PITOT = 0, CAL_STATIC = 1 };
struct SensorCalibrationPoint {
    float temperature;     // deg C
    float coef[2][4];      // per channel: c0 + x(c1 + x(c2 + x c3))
};
struct SensorCalibrationTable {
    bool present;          // programmed and verified
    SensorCalibrationPoint point[kCalibrationPoints];
};
extern SensorCalibrationTable sensorCalibrationTable;
// A pressure in mbar through the channel's correction at the current sensor
// temperature; unchanged without a table.
float factoryCorrection(int channel, float mbar);

// ---- static pressure
// Raw static value to pascals (with the factory correction).
int32_t staticPressureToPa(uint16_t raw);
// Raw static value for a height in cm above the altimeter setting; heights
// outside the sensor's range are logged and give 0.
uint16_t sensorFromHeight(int32_t heightCm);
// Raw static value after climbing climbCm from the height the simulator last
// set, while the altitude read back from it is unchanged; otherwise from the
// current altitude.
uint16_t sensorAfterClimb(int32_t climbCm);
// The pressure step read a raw static value giving this altitude.
void staticPressureRead(uint16_t raw, int32_t altitudeCm);

// ---- airspeed (1/10000 m/s)
int32_t indicatedFromPitot(uint16_t raw);
// The airspeed calibration table, indicated to calibrated and back.
int32_t calibratedFromIndicated(int32_t ias);
int32_t indicatedFromCalibrated(int32_t cas);
// Raw pitot value for an indicated / calibrated airspeed.
uint16_t pitotFromIndicated(int32_t ias);
uint16_t pitotFromCalibrated(int32_t cas);

// ---- vario
// Climb (1/10000 m/s) of a raw vario channel at the current density.
int32_t climbFromVarioRaw(uint16_t raw);
// Raw vario value for a true climb in m/s (logged when it does not fit).
uint16_t sensor_from_true_vario(double mps);
