#include "simcmd/switches.h"

#include <cctype>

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

void applySwitches(const CommandLineSwitches& s) {
    if (s.batch) batchMode = true;
    if (s.skipWaits) waitsDisabled = true;
    if (s.developer) debugMode = true;
    if (s.hasLogFile) openLogFile(s.logFileName.c_str());
}
