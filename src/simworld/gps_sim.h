#pragma once
// The simulated GPS receiver: the recorded-sentence files and PC port the
// simulation attaches to the GPS's serial port, and the simulated fixes of
// "G P" and "G M".
#include <cstdint>
#include <cstdio>

// Attaches the files (owned by the caller) and the PC port (255 none, 0 COM1,
// 1 COM2) to the GPS's port: now, and whenever the GPS stream is reopened.
void gpsSim_redirect(FILE* input, FILE* output, int pcPort = 255);
// G P (valid true) and G M (valid false): x, y in cm east and north of the
// flat origin; track (1/100 degree true) and speed (1/10000 m/s) count when
// hasMotion.
void gpsSim_fix(bool valid, int32_t xCm, int32_t yCm, bool hasMotion, int32_t track, int32_t speed);
