#pragma once
// The simulation's part of the wiring: the simulated sensors at rest, the
// command files closed at a cold start, the PC serial port, and the resets of
// the command language and the simulated world.

// Wires the instrument (instrument/wiring.h), then the simulation's slots;
// later calls do nothing. Every program calls it before anything else
// touches the instrument; bootInstrument and resetAllModules call it too.
void wireSimulation();
// Every module back to program start: the simulation's, then the instrument's.
void resetAllModules();
