#pragma once
// The instrument's wiring: every scheduler step, action routine, display and
// core hook and every module's reset, bound in one table (wiring.cpp).
#include "core/entry_points.h"

using ResetFunction = void (*)();

// Binds every slot and runs every reset once; later calls do nothing. A slot
// left empty that the not-built list does not name fails an assertion.
// The simulation's own slots (simulated sensors at rest, command files
// closed at a cold start) are filled by wireSimulation in simcmd.
void wireInstrument();
// Every instrument module back to its program-start state, in the table's
// order (wires the instrument first if needed).
void resetInstrument();

// The steps the simulation around the instrument binds.
constexpr EntryPoint kSimulationSteps[] = {EntryPoint::RealtimeInit, EntryPoint::CloseCommandFiles};
// Checks that every slot is bound or listed as not built (and nothing listed
// is bound); withSimulation: the simulation's steps must be bound too.
void checkWiring(bool withSimulation);
