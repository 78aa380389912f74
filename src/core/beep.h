#pragma once
// Sound requests. The desktop instrument has no sound output: each request
// is written to the debug log.

enum BeepKind {
    NO_BEEP = 0,
    QUESTION_BEEP = 1,
    FINAL_GLIDE_BEEP = 2,
    LIFT_ALERT_BEEP = 3,
    ACK_BEEP = 4,
    NACK_BEEP = 5,
    ERROR_BEEP = 6,
};

// Logs ";Triggering <name> sound"; NO_BEEP does nothing.
void beep(int kind);
// The distress tone requested when the display cannot be started.
void sosBeep();
