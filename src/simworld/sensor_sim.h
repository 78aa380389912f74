#pragma once
// The simulated air-data sensors: raw sensor values for heights, airspeeds,
// climbs and loads in physical units (the I, IX, T and F commands), the
// inverse of the instrument's own conversions.
#include <cstdint>

// Raw static value for a height in cm above the altimeter setting; heights
// outside the sensor's range are logged and give 0.
uint16_t sensorFromHeight(int32_t heightCm);
// Raw static value after climbing climbCm from the height last asked for,
// while the instrument has read back exactly that value since; otherwise
// from the current altitude.
uint16_t sensorAfterClimb(int32_t climbCm);
// Raw pitot value for an indicated / calibrated airspeed (1/10000 m/s).
uint16_t pitotFromIndicated(int32_t ias);
uint16_t pitotFromCalibrated(int32_t cas);
// Raw vario value for a true climb in m/s (logged when it does not fit).
uint16_t sensor_from_true_vario(double mps);
// Raw G value for an indicated load in g.
uint16_t indicatedGtoSensor(double g);
// Every sensor input at rest: altitude 0, no airspeed, no climb, 1 g.
void restingSensorInputs();

// No simulated height set (program start).
void simulatedHeight_reset();
// Start-up step "realtime_init": every sensor input at its resting value.
void realtimeInit(int unused);
