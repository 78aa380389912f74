#pragma once
// The program's command-line switches: "-" and a letter (either case) with
// the value glued on, e.g. -Fscript.tst. Unknown letters are ignored.
#include <string>
#include <vector>

struct CommandLineSwitches {
    bool batch = false;        // -B
    bool skipWaits = false;    // -B, -Z
    bool developer = false;    // -D, -F, -S
    bool hasScript = false;    // -F or -S (the name may be empty)
    std::string scriptName;
    bool hasLogFile = false;   // -L
    std::string logFileName;
    // Arguments that are not switches, and "--" options, in their order.
    std::vector<std::string> otherArguments;
};

CommandLineSwitches parseSwitches(int argc, const char* const* argv);

// Sets the application flags and opens the log file. Returns false when a
// log file was asked for and could not be opened (reported on the debug log;
// the program goes on without one).
bool applySwitches(const CommandLineSwitches& switches);
