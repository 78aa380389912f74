/*
 * Turns a sound request into one debug-log line; a kind outside the table is first logged as
 * unrecognized and then named UNKNOWN_BEEP.
 */
#include "core/beep.h"

#include "core/debuglog.h"

namespace {
const char* const kBeepNames[] = {nullptr,    "QUESTION_BEEP", "FINAL_GLIDE_BEEP", "LIFT_ALERT_BEEP",
                                  "ACK_BEEP", "NACK_BEEP",     "ERROR_BEEP"};
// Index 0 is a null placeholder, so table indices equal BeepKind values.
constexpr int kBeepKinds = sizeof kBeepNames / sizeof kBeepNames[0];
}  // namespace

void beep(int kind) {
    if (kind == NO_BEEP) return;
    const char* name = "UNKNOWN_BEEP";
    if (kind > 0 && kind < kBeepKinds)
        name = kBeepNames[kind];
    else
        XXXprintf("& Unrecognized beep type: %d\n", kind);
    XXXprintf(";Triggering %s sound\n", name);
}

void sosBeep() { XXXprintf("& SOS beep shouldn't happen in simulation\n"); }
