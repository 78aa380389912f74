/*
 * Turns argv into a CommandLineSwitches record, which applySwitches then copies into the
 * application flags before opening the log file. Only a single dash followed by a letter counts as
 * a switch. A lone "-" and any "--" option are kept in order in otherArguments.
 */
#include "simcmd/switches.h"

#include <cctype>

#include "core/debuglog.h"
#include "core/regular_files.h"
#include "simcmd/command_files.h"
#include "simcmd/execute.h"

CommandLineSwitches parseSwitches(int argc, const char* const* argv) {
    CommandLineSwitches s;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (arg[0] != '-' || arg[1] == '\0' || arg[1] == '-') {
            s.otherArguments.emplace_back(arg);
            continue;
        }
        const char* value = arg + 2;
        // The value is whatever is glued after the letter, so "-Fscript.tst" gives "script.tst". A
        // repeated switch overwrites the earlier value.
        switch (std::toupper((unsigned char)arg[1])) {
        case 'B':
            s.batch = s.skipWaits = true;
            break;
        case 'Z':
            s.skipWaits = true;
            break;
        case 'D':
            s.developer = true;
            break;
        case 'F':
        case 'S':
            s.hasScript = s.developer = true;
            s.scriptName = value;
            break;
        case 'L':
            s.hasLogFile = true;
            s.logFileName = value;
            break;
        default:
            break;  // unknown letters are ignored
        }
    }
    return s;
}

bool applySwitches(const CommandLineSwitches& s) {
    if (s.batch) batchMode = true;
    if (s.skipWaits) waitsDisabled = true;
    if (s.developer) debugMode = true;
    if (!s.hasLogFile) return true;
    // The script is opened after the log: a log written over it would be
    // the script the run then reads, for ever.
    if (s.hasScript && identityOf(s.logFileName.c_str()) == identityOf(s.scriptName.c_str())) {
        XXXprintf("& Could not open log file %s: the file is the script to run\n", s.logFileName.c_str());
        return false;
    }
    return openLogFile(s.logFileName.c_str());
}
