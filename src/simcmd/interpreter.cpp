// The line grammar of the command language, the logging rule and the
// dispatch to the command handlers.
#include "simcmd/interpreter.h"

#include "instrument/not_built.h"

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "core/host.h"
#include "instrument/not_built.h"
#include "simcmd/command_files.h"
#include "simcmd/interpreter_internal.h"

int8_t debugOutputLevel = 0;
bool displayUpdatesOn = true;

namespace simcmd {
namespace {

constexpr unsigned char kBlankChar = 214;  // counts as a blank in empty lines

char lineCopy[kMaxCommandLine + 1];
char echoCopy[kMaxCommandLine + 1];
char resultBuffer[1024];

}  // namespace

void interpreter_reset() {
    debugOutputLevel = 0;
    displayUpdatesOn = true;
    lineCopy[0] = echoCopy[0] = resultBuffer[0] = '\0';
}

namespace {

bool isEmptyLine(const char* line) {
    for (const unsigned char* p = (const unsigned char*)line; *p; ++p)
        if (*p != ' ' && *p != '\t' && *p != '\n' && *p != kBlankChar) return false;
    return true;
}

enum class LogWhen { Never, Before, AfterSuccess };

LogWhen loggingOf(char letter) {
    switch (letter) {
    case ';':
    case '&':
    case '>':
        return LogWhen::Never;
    case 'P':
    case 'C':
        return LogWhen::AfterSuccess;  // in the replayable form
    default:
        return LogWhen::Before;
    }
}

const char* narrationCommand(const Command& cmd) { return host().narrationCommand(cmd.line); }
const char* noEffect(const Command&) { return nullptr; }
const char* generalHelp(const Command&) { return kGeneralHelp; }
const char* closeAllCommand(const Command&) {
    closeAllCommandFiles();
    return nullptr;
}

using Handler = const char* (*)(const Command&);

Handler handlerFor(char letter) {
    if (std::isdigit((unsigned char)letter)) return valueKnobCommand;
    switch (letter) {
    case '!':
    case ';':
    case '&':
    case 'E':
    case 'Z':
        return noEffect;
    case '@':
        return commandFileCommand;
    case '~':
        return closeAllCommand;
    case '>':
        return logFileCommand;
    case '=':
    case '+':
    case '-':
    case ':':
        return variableCommand;
    case 'V':
        return valueKnobCommand;
    case 'P':
        return pageCommand;
    case 'C':
        return cursorCommand;
    case 'A':
        return narrationCommand;
    case 'B':
        return buttonCommand;
    case 'D':
        return displayCommand;
    case 'F':
        return forceCommand;
    case 'G':
        return gpsCommand;
    case 'I':
        return analogInputCommand;
    case 'L':
        return loadDatabaseCommand;
    case 'M':
        return messageDumpCommand;
    case 'Q':
        return bootCommand;
    case 'R':
    case 'S':
        return settingsCommand;
    case 'T':
        return timeCommand;
    case 'W':
        return waitCommand;
    default:
        return generalHelp;  // "?", "H" and every letter not listed
    }
}

}  // namespace

const char* resultf(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(resultBuffer, sizeof resultBuffer, fmt, args);
    va_end(args);
    return resultBuffer;
}

namespace {

// Copies text into a buffer of `size` bytes, cut to fit and terminated;
// returns the length copied.
size_t copyCut(char* to, size_t size, const char* text) {
    const size_t n = strnlen(text, size - 1);
    std::memcpy(to, text, n);
    to[n] = '\0';
    return n;
}

}  // namespace

void setEchoCopy(const char* text) { copyCut(echoCopy, sizeof echoCopy, text); }

}  // namespace simcmd

using namespace simcmd;

const char* commandEchoCopy() { return echoCopy; }

const char* Interpret(const char* line) {
    const size_t length = copyCut(lineCopy, sizeof lineCopy, line ? line : "");
    std::memcpy(echoCopy, lineCopy, length + 1);

    if (isEmptyLine(lineCopy)) {
        echoCopy[0] = '\0';
        writeCommandLine("");
        return nullptr;
    }

    Command cmd{lineCopy, 0, nullptr, false, 1};
    Scanner scan(lineCopy);
    char c;
    if (!scan.character(c)) return "";  // nothing but other white space (a lone CR)
    cmd.letter = char(std::toupper((unsigned char)c));
    scan.skipSpace();
    cmd.args = scan.rest();
    cmd.hasNumber = scan.integer(cmd.number);
    if (!cmd.hasNumber) cmd.number = 1;

    LogWhen when = loggingOf(cmd.letter);
    if (when == LogWhen::Before) {
        // An "@" typed while no script runs is recorded as a comment: the
        // script's own lines are logged as commands and replay it already.
        writeCommandLine(echoCopy, cmd.letter == '@' && !anyCommandFileOpen());
    }
    // A command whose effect is not built says so instead of doing nothing.
    if (commandNotBuilt(cmd.letter, cmd.args[0])) return kNotInThisBuild;
    const char* result = handlerFor(cmd.letter)(cmd);
    if (when == LogWhen::AfterSuccess && !result) writeCommandLine(echoCopy);
    return result;
}
