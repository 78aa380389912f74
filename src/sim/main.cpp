// kv42sim: the instrument without windows. Boots it, runs one first cycle,
// then runs the script (or standard input) one line per idle step, the log
// window going to standard output, and ends when no command file is left.
#include <cstdio>
#include <string>

#include "core/entry_points.h"
#include "core/navstruc.h"
#include "core/scheduler.h"
#include "simcmd/command_files.h"
#include "simcmd/execute.h"
#include "simcmd/switches.h"
#include "sim/long_options.h"
#include "sim/sim_host.h"

int main(int argc, char** argv) {
    static SimHost simHost;
    setHost(&simHost);

    CommandLineSwitches switches = parseSwitches(argc, argv);
    if (!applyLongOptions(switches.otherArguments)) return 2;
    applySwitches(switches);

    bootInstrument();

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
    }
    runExitHooks();
    return 0;
}
