// Commands that reach other parts of the program: command and log files,
// navigation database loading, the message dump, boots and user settings.
#include <cctype>
#include <cstring>
#include <string>

#include "core/debuglog.h"
#include "core/scheduler.h"
#include "core/settings.h"
#include "display/message_dump.h"
#include "navdata/ndbload.h"
#include "simcmd/command_files.h"
#include "simcmd/interpreter.h"
#include "simcmd/interpreter_internal.h"

namespace {

constexpr int kMaxFileName = 200;
constexpr int kLanguageCount = 2;

std::string lastNdbFile;

}  // namespace

void lastNdbFile_reset() { lastNdbFile.clear(); }

namespace {

// The blank-delimited word after the command character ("" when none).
std::string firstWord(const simcmd::Command& cmd) {
    std::string word;
    simcmd::Scanner(cmd.args).word(word);
    return word;
}

}  // namespace

const char* lastNdbFileName() { return lastNdbFile.c_str(); }

namespace simcmd {

const char* commandFileCommand(const Command& cmd) {
    openCommandFile(firstWord(cmd).c_str());
    return nullptr;  // failures are reported on the debug log only
}

const char* logFileCommand(const Command& cmd) {
    std::string name = firstWord(cmd);
    if (name.empty()) {  // ">" alone just ends the current log file
        closeLogFile();
        return nullptr;
    }
    if (!openLogFile(name.c_str())) return resultf("& Could not open %s", name.c_str());
    return nullptr;
}

const char* loadDatabaseCommand(const Command& cmd) {
    // The name runs to a "!" comment or the end of the line.
    std::string name(cmd.args, std::strcspn(cmd.args, "!"));
    while (!name.empty() && std::isspace((unsigned char)name.back())) name.pop_back();
    if (name.empty()) return "Missing filename.NDB";
    if (name.size() > kMaxFileName) return "File name too long";
    if (const char* error = LoadNDBfile(scriptRelativeInput(name).c_str())) return error;
    lastNdbFile = name;
    return nullptr;
}

const char* messageDumpCommand(const Command&) {
    // The count line comes first; the first text shows after the next cycle.
    const int count = startMessageDump();
    XXXprintf("; There are %d MLT text fragments (x%d languages) to dump...\n", count, kLanguageCount);
    return nullptr;
}

const char* bootCommand(const Command& cmd) {
    Scanner scan(cmd.line);
    char letter, kind;
    if (!scan.character(letter) || !scan.character(kind)) return kBootHelp;
    switch (std::toupper((unsigned char)kind)) {
    case 'D':
        ReloadPointDatabase();
        return nullptr;
    case 'W':
        startupSequence();  // a warm boot: start-up is complete by now
        return nullptr;
    default:
        return kBootHelp;
    }
}

// S saves the user settings, R restores them; a refused restore is logged
// by the settings and the command still succeeds.
const char* settingsCommand(const Command& cmd) {
    if (std::toupper((unsigned char)cmd.letter) == 'S')
        saveUser();
    else
        restoreUser(true);
    return nullptr;
}

}  // namespace simcmd
