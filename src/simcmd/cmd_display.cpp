// The display-control command "D q": debug level, display updates on and
// off, deferred dumps and the PostScript screen dump.
#include <cctype>
#include <string>

#include "display/dumps.h"
#include "simcmd/command_files.h"
#include "simcmd/interpreter.h"
#include "simcmd/interpreter_internal.h"

namespace simcmd {

const char* displayCommand(const Command& cmd) {
    Scanner scan(cmd.line);
    char letter, option;
    if (!scan.character(letter) || !scan.character(option)) return kDisplayHelp;
    switch (std::toupper((unsigned char)option)) {
    case 'D': {
        int32_t level;
        if (!scan.integer(level)) return "D D # expected, could not set debugging flag.\n";
        debugOutputLevel = int8_t(uint8_t(level & 0xFF));
        return nullptr;
    }
    case 'F': displayUpdatesOn = false; return nullptr;
    case 'N': displayUpdatesOn = true; return nullptr;
    case 'S': dumpRequests.screen = true; return nullptr;
    case 'M': dumpRequests.meters = true; return nullptr;
    case 'G': dumpRequests.graph = true; return nullptr;
    case 'P': {
        std::string file;
        if (!scan.word(file)) return "D P filename expected.\n";
        // The dump replaces its file: never a script, the log or a GPS file.
        const std::string inUse = fileInUseConflict(file.c_str(), FileUse::Writing);
        if (!inUse.empty()) return resultf("& Could not open or write %s: %s", file.c_str(), inUse.c_str());
        if (!writeEps(file.c_str()))
            return resultf("& Could not open or write %s", file.c_str());
        return nullptr;
    }
    case '0':
    case '1':
    case '2':
    case 'O':
        return nullptr;  // reached only once the slave display link is built
    default:
        return kDisplayHelp;
    }
}

}  // namespace simcmd
