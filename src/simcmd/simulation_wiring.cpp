// What the simulation plugs into the instrument, beside the instrument's own
// wiring table (src/instrument/wiring.cpp).
#include "simcmd/simulation_wiring.h"

#include "core/entry_points.h"
#include "instrument/wiring.h"
#include "links/serial_stream.h"
#include "simcmd/command_files.h"
#include "simcmd/execute.h"
#include "simcmd/interpreter_internal.h"
#include "simworld/pc_serial_port.h"
#include "simworld/sensor_sim.h"

namespace {

// Run before the instrument's resets, in this order.
constexpr ResetFunction kSimulationResets[] = {
    simcmd::gpsFiles_reset,
    lastNdbFile_reset,
    commandFiles_reset,
    applicationFlags_reset,
    simcmd::interpreter_reset,
    simulatedHeight_reset,
};

bool wired = false;

}  // namespace

void wireSimulation() {
    if (wired) return;
    wired = true;
    wireInstrument();
    bindEntryPoint(EntryPoint::RealtimeInit, realtimeInit);
    bindEntryPoint(EntryPoint::CloseCommandFiles, closeCommandFilesAtColdStart);
    nssSim_setPcPortOpener(openPcSerialPort);
    checkWiring(true);
    // The simulation's state starts as its resets leave it; nothing of it is
    // open yet, so its resets are not run here (a log file opened by a switch
    // before the boot stays open).
}

void resetAllModules() {
    wireSimulation();
    for (ResetFunction reset : kSimulationResets) reset();
    resetInstrument();
}
