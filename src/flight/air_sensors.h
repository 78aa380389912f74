#pragma once
// Conversions from the raw sensor values to air data, and the sensors'
// characteristics (the simulated world uses them the other way round).
#include <cstdint>

// Static sensor: raw 0 is 1077.9966 mbar, full scale (8190 counts of the
// doubled value) spans 827.842 mbar.
constexpr double kStaticTopMbar = 1077.9966;
constexpr double kStaticSpanMbar = 827.842;
// Pitot sensor: 3722 counts at rest, mbar per count, and the dynamic
// pressure to indicated airspeed factor (1/10000 m/s per sqrt(mbar)).
constexpr int kPitotZero = 3722;
constexpr double kMbarPerPitotCount = 0.01355398979043525;
constexpr double kIasPerRootMbar = 127775.313;
constexpr double kIasPerRootCount = 14872.55;
// Vario: 1/10000 m/s per count around 2048.
constexpr double kClimbPerVarioCount = 111.71155770031457;
constexpr int kVarioZero = 2048;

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
// The static values the pressure step has read: how many, the raw value and
// altitude of the last one, and the read that began the run of equal raw
// values ending with it (reads are numbered from 1).
struct StaticPressureReads {
    uint32_t count;
    uint32_t runStart;
    uint16_t raw;
    int32_t altitudeCm;
};
extern StaticPressureReads staticPressureReads;
// The pressure step read a raw static value giving this altitude.
void staticPressureRead(uint16_t raw, int32_t altitudeCm);

// ---- airspeed (1/10000 m/s)
int32_t indicatedFromPitot(uint16_t raw);
// The airspeed calibration table, indicated to calibrated and back.
int32_t calibratedFromIndicated(int32_t ias);
int32_t indicatedFromCalibrated(int32_t cas);

// ---- vario
// Climb (1/10000 m/s) of a raw vario channel at the current density.
int32_t climbFromVarioRaw(uint16_t raw);

// Sensor conversion state to program start.
void airSensors_reset();
