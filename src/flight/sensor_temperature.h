#pragma once
// The sensor-temperature line: raw reading to degrees.
struct NAV_Variable;

// The factory line (program start).
void sensorTemperature_reset();
// Navigation cycle phase 2.
void sensorTemperatureStep(int unused);
// Start-up step "senstemp_init": the line is computed again.
void senstempInit(int unused);
// Change routine of the line's calibration settings.
void sensorTemperatureCalibrationChanged(NAV_Variable* var);
