// The variable commands: "=" prints a value, "+" and "-" add to the delta,
// ":" sets the value; the variable's change routine applies the delta in the
// next navigation cycle.
#include <cctype>
#include <string>

#include "core/debuglog.h"
#include "display/page_commands.h"
#include "instrument/not_built.h"
#include "simcmd/interpreter_internal.h"

namespace simcmd {
namespace {

constexpr unsigned char kBlankChar = 214;

// Type numbers of the point variables, which ":" may not set.
bool isPointType(ValueType type) {
    return type == ValueType::Turnpoint || type == ValueType::LandingPoint ||
           type == ValueType::TurnOrContingencyPoint || type == ValueType::PointSequenceNumber;
}

bool isInteger(const std::string& word) {
    size_t i = (word[0] == '+' || word[0] == '-') ? 1 : 0;
    if (i == word.size()) return false;
    for (; i < word.size(); ++i)
        if (!std::isdigit((unsigned char)word[i])) return false;
    return true;
}

void stripTrailingBlanks(std::string& name) {
    while (!name.empty()) {
        unsigned char c = (unsigned char)name.back();
        if (c != ' ' && c != '\t' && c != '\n' && c != kBlankChar) break;
        name.pop_back();
    }
}

// ": N" alone addresses the variable of the field under the cursor.
const char* currentFieldVariableName(std::string& name) {
    const NAV_Variable* var = nullptr;
    int kind = currentFieldKind(&var);
    if (kind == 0) return "& No current field to change";
    if (kind == 1 || !var) return "& No variable for current field";
    const char* listed = listedVariableName(var);
    if (!listed) return "& BUG variable not listed";
    name = listed;
    return nullptr;
}

// The caller holds the lock.
void addToDelta(NAV_Variable* var, int64_t amount) {
    var->delta = saturatingAdd(var->delta, amount);
    markChanged(var);
}

// A change no routine would take is refused rather than left pending.
bool changeNotBuilt(const NAV_Variable* var) { return changeRoutineNotBuilt(changeRoutineOf(*var)); }

}  // namespace

const char* listedVariableName(const NAV_Variable* var) {
    for (int i = 0; nav_variables[i]; ++i)
        if (nav_variables[i] == var) return nav_variable_names[i];
    return nullptr;
}

const char* variableCommand(const Command& cmd) {
    Scanner scan(cmd.line);
    char letter;
    std::string name;
    int32_t number = 0;
    int parts = 0;
    if (scan.character(letter) && ++parts && scan.word(name) && ++parts && scan.integer(number))
        ++parts;

    if (parts < 2) return "? Bad format for variable name";
    if (parts == 2) {
        if (cmd.letter == ':' && isInteger(name)) {
            Scanner(name.c_str()).integer(number);
            if (const char* error = currentFieldVariableName(name)) return error;
        } else if (cmd.letter != '=') {
            return "? Bad format for variable name";
        }
    }
    if (name[0] == '?') return kVariableHelp;

    stripTrailingBlanks(name);
    int index = -1;
    NAV_Variable* var = findExact(name.c_str(), &index);
    if (!var) return resultf("& %s is not a recognized variable name", name.c_str());
    const char* tableName = nav_variable_names[index];

    switch (cmd.letter) {
    case '=':
        if (var->value == BIG_AMNT)
            XXXprintf("; %s = BIG_AMNT\n", tableName);
        else
            XXXprintf("; %s = %ld\n", tableName, long(var->value));
        return nullptr;
    case ':': {
        if (isPointType(var->type)) return "& : operator illegal for 'point' variable";
        if (number > var->maxval) return "& : cannot set > max allowed value";
        if (number < var->minval) return "& : cannot set < min allowed value";
        if (changeNotBuilt(var)) return kNotInThisBuild;
        DbLock lock;
        if (var->value == BIG_AMNT) var->value = 0;
        addToDelta(var, int64_t(number) - var->value - var->delta);
        return nullptr;
    }
    default: {  // "+" and "-"
        // A variable without a value must not get a delta: the change routine
        // would find the no-value rule broken.
        if (var->value == BIG_AMNT) return "& +/- operator illegal for variable without value";
        // The variable's range holds for "+" and "-" as for ":": a choice out
        // of range has no text to show, a sum beyond 32 bits no meaning. The
        // delta of a point variable counts steps through the points instead.
        const int64_t amount = cmd.letter == '-' ? -int64_t(number) : int64_t(number);
        const int64_t result = int64_t(var->value) + var->delta + amount;
        if (!isPointType(var->type)) {
            if (result > var->maxval) return resultf("& %c: cannot go > max allowed value", cmd.letter);
            if (result < var->minval) return resultf("& %c: cannot go < min allowed value", cmd.letter);
        }
        if (changeNotBuilt(var)) return kNotInThisBuild;
        DbLock lock;
        addToDelta(var, amount);
        return nullptr;
    }
    }
}

}  // namespace simcmd
