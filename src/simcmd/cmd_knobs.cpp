// The knob commands: value knob (digits, V), page knob (P) and cursor knob
// (C), with the replayable forms of numeric page and cursor moves.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/inputs.h"
#include "display/page_commands.h"
#include "display/pages.h"
#include "simcmd/interpreter.h"
#include "simcmd/interpreter_internal.h"

namespace {

constexpr int kPages = kPageCount;

// Runs under the lock and sets INPUT_NEW together with the count. saturatingAdd means steps from
// several commands are added to any count still pending.
void addToKnob(KnobInput& knob, int32_t steps) {
    DbLock lock;
    knob.count = simcmd::saturatingAdd(knob.count, steps);
    knob.changed = INPUT_NEW;
}

// Case-insensitive, and only as long as the prefix: "vario" matches "VARIOMETER". A name shorter
// than the prefix fails at its terminator. An empty prefix matches every name.
bool beginsWithFolded(const char* name, const std::string& prefix) {
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (!name[i]) return false;
        if (std::toupper((unsigned char)name[i]) != std::toupper((unsigned char)prefix[i]))
            return false;
    }
    return true;
}

// True when a P or C line has no argument (a trailing "!" comment aside).
bool noArgument(const simcmd::Command& cmd) { return !*cmd.args || *cmd.args == '!'; }

}  // namespace

// Returns nullptr outside 0 to kPages-1, so a result from pageAtSteps can be passed in unchecked.
const char* pageNameAt(int index) {
    if (index < 0 || index >= kPages) return nullptr;
    return pageTableName(index);
}

namespace simcmd {

// For a digit command the line is read again from its start as one whole integer.
const char* valueKnobCommand(const Command& cmd) {
    int32_t steps = cmd.number;
    if (std::isdigit((unsigned char)cmd.letter)) Scanner(cmd.line).integer(steps);  // the whole number
    addToKnob(knobInput.value, steps);
    return nullptr;
}

// A numbered or bare P moves the page knob by cmd.number. It echoes the page it lands on by name,
// so the log holds a replayable "P name" line.
const char* pageCommand(const Command& cmd) {
    if (cmd.hasNumber || noArgument(cmd)) {
        if (const char* name = pageNameAt(pageAtSteps(cmd.number))) setEchoCopy(("P " + std::string(name)).c_str());
        addToKnob(knobInput.page, cmd.number);
        return nullptr;
    }
    std::string word;
    Scanner(cmd.args).word(word);
    if (word[0] == '?') return kPageHelp;
    // The first page in table order whose name begins with the word wins, so a prefix that fits
    // several pages picks the lowest index.
    int wanted = -1;
    for (int i = 0; i < kPages && wanted < 0; ++i) {
        const char* name = pageNameAt(i);
        if (name && beginsWithFolded(name, word)) wanted = i;
    }
    if (wanted < 0) return "? Can't find page name.";
    // The nearest way to the page in the sequence now in force, forward first.
    for (int k = 0; k < kPages; ++k) {
        int steps;
        if (pageAtSteps(k) == wanted)
            steps = k;
        else if (pageAtSteps(-k) == wanted)
            steps = -k;
        else
            continue;
        addToKnob(knobInput.page, steps);
        return nullptr;
    }
    return "? Page is presently hidden.";
}

// The numbered or bare form moves the cursor by cmd.number. It echoes "C name" only when the field
// it lands on has a listed variable.
const char* cursorCommand(const Command& cmd) {
    if (cmd.hasNumber || noArgument(cmd)) {
        const NAV_Variable* var = nullptr;
        if (fieldAtSteps(cmd.number, &var) && var) {
            if (const char* name = simcmd::listedVariableName(var)) setEchoCopy(("C " + std::string(name)).c_str());
        }
        addToKnob(knobInput.cursor, cmd.number);
        return nullptr;
    }
    std::string word;
    Scanner(cmd.args).word(word);
    if (!std::isalpha((unsigned char)word[0]) && word[0] != '_') {
        setEchoCopy("");
        return "? Bad format for field name";
    }
    const NAV_Variable* var = findByName(word.c_str());
    if (!var) {
        setEchoCopy("");
        return resultf("? Ambiguous or nonexistant variable %s", word.c_str());
    }
    // A negative count means the variable cannot be reached from the current screen.
    int steps = stepsToVariable(var);
    if (steps < 0) {
        setEchoCopy("");
        return resultf("? Variable %s is not on screen", simcmd::listedVariableName(var));
    }
    addToKnob(knobInput.cursor, steps);
    return nullptr;
}

}  // namespace simcmd

// Returns a static buffer, so each call overwrites the text of the last one. "%.46s" keeps the
// name within the 64 bytes.
const char* cursorCommandForCell(int column, int row) {
    static char text[64];
    CellTarget target{};
    if (!cursorStopAtCell(column, row, &target))
        return nullptr;
    if (target.variable) {
        const char* name = simcmd::listedVariableName(target.variable);
        if (!name) return nullptr;
        std::snprintf(text, sizeof text, "C %.46s", name);
    } else if (target.forwardSteps < target.backwardSteps) {
        std::snprintf(text, sizeof text, "C +%d  ! move to no-variable field", target.forwardSteps);
    } else {
        std::snprintf(text, sizeof text, "C -%d  ! move to no-variable field", target.backwardSteps);
    }
    return text;
}
