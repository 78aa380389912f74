// kv42sim: the instrument without windows. Boots it, runs one first cycle,
// then runs the script (or standard input) one line per idle step, the log
// window going to standard output, and ends when no command file is left.
#include <cstdio>
#include <string>

#include "core/debuglog.h"
#include "core/entry_points.h"
#include "core/navstruc.h"
#include "core/regular_files.h"
#include "core/scheduler.h"
#include "simcmd/command_files.h"
#include "simcmd/execute.h"
#include "simcmd/simulation_wiring.h"
#include "simcmd/switches.h"
#include "sim/long_options.h"
#include "sim/sim_host.h"

int main(int argc, char** argv) {
    static SimHost simHost;
    setHost(&simHost);
    wireSimulation();

    CommandLineSwitches switches = parseSwitches(argc, argv);
    if (!applyLongOptions(switches.otherArguments)) return 2;
    // Lines go out whole, so that the signal handler's own lines, written
    // past the C library, never land in the middle of one.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // Without a script the commands come from standard input, which must
    // not be the file the log would overwrite.
    if (!switches.hasScript && switches.hasLogFile &&
        identityOf(stdin) == identityOf(switches.logFileName.c_str())) {
        XXXprintf("& Could not open log file %s: the file is the standard input\n", switches.logFileName.c_str());
        switches.hasLogFile = false;
        reportOutputFailure("could not open log file " + switches.logFileName);
    }
    if (!applySwitches(switches)) reportOutputFailure("could not open log file " + switches.logFileName);

    bootInstrument();
    runStartHooks();

    if (switches.hasScript) {
        std::string command = "@ " + switches.scriptName;
        ExecuteCommand(command.c_str(), false);
        displayRefreshEnabled = true;
        if (!anyCommandFileOpen()) {  // reported on the log already
            runExitHooks();
            return 1;
        }
    } else {
        openCommandStream(stdin, "standard input");
    }

    while (anyCommandFileOpen()) {
        // Nobody can press Continue here: a narration pause is skipped.
        if (idleStep() == IdleResult::Paused) scriptPaused = false;
        runStepHooks();
    }
    runExitHooks();
    closeLogFile();
    if (!logFileFailure().empty()) reportOutputFailure(logFileFailure());
    return outputFailed() ? 1 : 0;
}
