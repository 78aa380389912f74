// The display's part of the simulation commands: "D P" writes the EPS dump,
// and the dumps that "D S", "D M" and "D G" ask for run after the next
// navigation cycle, in that order.
#include "core/entry_points.h"
#include "display/dumps.h"
#include "simcmd/command_backends.h"
#include "simcmd/interpreter.h"

namespace {

void runDeferredDumps(int) {
    const DumpRequests requested = dumpRequests;
    dumpRequests = {};
    if (requested.screen) dumpScreenText();
    if (requested.meters) dumpMeters();
    if (requested.graph) dumpGraphics();
}
KV42_ENTRY_POINT(DeferredDumps, runDeferredDumps);

const bool kEpsBound = (commandBackends.writeEps = writeEps, true);

}  // namespace
