// The button command "B q r [n]": a button goes down and is held, or goes up
// (after an implied press when it was not down) n times.
#include <cctype>

#include "core/debuglog.h"
#include "core/inputs.h"
#include "core/navstruc.h"
#include "core/questions.h"
#include "display/page_commands.h"
#include "display/refresh.h"
#include "instrument/not_built.h"
#include "simcmd/interpreter_internal.h"

namespace simcmd {
namespace {

int buttonFor(char letter) {
    switch (letter) {
    case 'C': return BTN_CAMERA;
    case 'E': return BTN_ENTER;
    case 'F': return BTN_FLAP;
    case 'H': return BTN_HELP;
    case 'M': return BTN_MARK;
    case 'R': return BTN_MOTOR;
    default: return -1;
    }
}

// ENTER on a field (no question or help on the screen) runs the field's
// ENTER routine; when that routine is not built the press would do nothing.
bool enterOnFieldNotBuilt() {
    if (currentQuestion() || helpScreenOnDisplay()) return false;
    const NAV_Variable* var = nullptr;
    return currentFieldKind(&var) == 2 && var && enterRoutineNotBuilt(enterRoutineOf(*var));
}

}  // namespace

const char* buttonCommand(const Command& cmd) {
    Scanner scan(cmd.line);
    char letter, direction, which;
    int32_t presses = 0;
    if (!scan.character(letter) || !scan.character(direction) || !scan.character(which))
        return kButtonHelp;
    scan.integer(presses);
    direction = char(std::toupper((unsigned char)direction));
    if (direction != 'D' && direction != 'U') return kButtonHelp;
    int button = buttonFor(char(std::toupper((unsigned char)which)));
    if (button < 0) return kButtonHelp;

    bool down = direction == 'D';
    if (button == BTN_ENTER && enterOnFieldNotBuilt()) return kNotInThisBuild;
    if (button == BTN_FLAP) XXXprintf("; BUTTON FLAP %s\n", down ? "climb" : "cruise");
    DbLock lock;
    ButtonInput& input = buttonInput[button];
    input.changed = INPUT_NEW;
    input.held = down;
    input.upCount = down ? 0 : (presses < 1 ? 1 : presses);  // a count below 1 is one press
    return nullptr;
}

}  // namespace simcmd
