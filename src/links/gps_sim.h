#pragma once
// The GPS side of the G command: the files and PC port that the simulation
// gives the GPS stream, and the simulated fixes "G P" and "G M".
#include <cstdint>
#include <cstdio>

// Remembers the files (owned by the interpreter) and the PC port choice (255
// none, 0 COM1, 1 COM2) and applies them to the GPS stream when it is open.
void gpsSim_redirect(FILE* input, FILE* output, int pcPort = 255);
// The GPS stream was (re)opened: the current redirection applies to it.
void gpsSim_streamOpened();
// G P (valid true) and G M (valid false): x, y in cm east and north of the
// flat origin; track (1/100 degree true) and speed (1/10000 m/s) count when
// hasMotion.
void gpsSim_fix(bool valid, int32_t xCm, int32_t yCm, bool hasMotion, int32_t track, int32_t speed);
