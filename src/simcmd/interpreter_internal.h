#pragma once
// Shared pieces of the command handlers: the line scanner, the parsed command
// and the result buffer.
#include <cstdint>
#include <string>

#include "core/navstruc.h"

namespace simcmd {

// Reads fields off a command line the way the command language reads them:
// each read skips leading white space; a failed read consumes nothing.
class Scanner {
public:
    explicit Scanner(const char* text) : p_(text) {}
    bool character(char& c);
    bool word(std::string& w);                 // the next blank-delimited word
    bool integer(int32_t& n);                  // optional sign and digits, saturated
    bool real(double& x);
    bool hex(uint32_t& h);                     // saturated at FFFFFFFF
    const char* rest() const { return p_; }
    void skipSpace();

private:
    const char* p_;
};

// A command line after the grammar: the upper-cased command character, the
// text after it and its white space, and the optional integer N (default 1).
struct Command {
    const char* line;   // the command (at most 200 characters)
    char letter;
    const char* args;   // after the command character and the white space
    bool hasNumber;
    int32_t number;
};

// The command's result texts live in one buffer until the next command.
const char* resultf(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// Replaces the echo copy (the replayable form of P and C; empty on failure).
void setEchoCopy(const char* text);

// The name under which the name table lists a variable, or nullptr.
const char* listedVariableName(const NAV_Variable* var);

// Saturating conversions for values typed by the user.
int32_t truncateToInt32(double x);
int32_t saturatingAdd(int32_t a, int64_t b);

// The help and error texts of the command language.
extern const char* const kGeneralHelp;
extern const char* const kVariableHelp;
extern const char* const kPageHelp;
extern const char* const kAnalogInputHelp;
extern const char* const kHexInputHelp;
extern const char* const kButtonHelp;
extern const char* const kDisplayHelp;
extern const char* const kForceHelp;
extern const char* const kGpsHelp;
extern const char* const kBootHelp;

// The command handlers, one per letter or group; nullptr means success.
const char* variableCommand(const Command& cmd);
const char* pageCommand(const Command& cmd);
const char* cursorCommand(const Command& cmd);
const char* valueKnobCommand(const Command& cmd);
const char* timeCommand(const Command& cmd);
const char* waitCommand(const Command& cmd);
const char* analogInputCommand(const Command& cmd);
const char* forceCommand(const Command& cmd);
const char* buttonCommand(const Command& cmd);
const char* displayCommand(const Command& cmd);
const char* gpsCommand(const Command& cmd);
const char* loadDatabaseCommand(const Command& cmd);
const char* messageDumpCommand(const Command& cmd);
const char* bootCommand(const Command& cmd);
const char* settingsCommand(const Command& cmd);
const char* commandFileCommand(const Command& cmd);
const char* logFileCommand(const Command& cmd);

// Program-start state of the interpreter and of the GPS files of "G F"/"G L".
void interpreter_reset();
void gpsFiles_reset();

}  // namespace simcmd
