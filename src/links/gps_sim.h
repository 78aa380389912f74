#pragma once
// The GPS side of the G command: the files and PC port that the simulation
// gives the GPS stream, and the simulated fixes "G P" and "G M".
#include <cstdio>

// Remembers the files (owned by the interpreter) and the port choice (0 none,
// 1 COM1, 2 COM2) and applies them to the GPS stream when it is open.
void gpsSim_redirect(FILE* input, FILE* output, int port);
// The GPS stream was (re)opened: the current redirection applies to it.
void gpsSim_streamOpened();
// G P (valid true) and G M (valid false): x, y in km east and north of the
// flat origin; track (degrees true) and speed (km/h) count when hasMotion.
void gpsSim_fix(bool valid, double xKm, double yKm, bool hasMotion, double trackDeg, double speedKmh);
