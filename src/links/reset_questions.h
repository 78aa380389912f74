#pragma once
// The confirmation questions of the reset buttons: reset (reboot), clear the
// factory calibrations, clear all permanent settings, and the software
// reload. A confirmed reset ends the program through sched_ForceColdstart.
#include "core/mltext.h"

extern const MLPair resetQuestion;
extern const MLPair clearFactoryQuestion;
extern const MLPair clearPermanentsQuestion;
extern const MLPair flashQuestion;

// What happens to the persistent settings before the program ends: the
// settings' own invalidations unless replaced (absent ones are skipped).
struct ResetSettingsActions {
    void (*invalidateUserSettings)();   // reset options button
    void (*invalidateFactory)();        // clear factory calibrations
    void (*invalidateAllButFactory)();  // clear all permanents
};
void reset_setSettingsActions(const ResetSettingsActions& actions);
// The settings' own invalidations again.
void resetQuestions_reset();

struct NAV_Variable;
// ENTER routines: the reboot, reset options, clear calibration, clear
// settings and software reload questions.
void reset_askReboot(NAV_Variable* var);
void reset_askResetOptions(NAV_Variable* var);
void reset_askClearFactory(NAV_Variable* var);
void reset_askClearPermanents(NAV_Variable* var);
void reset_askFlash(NAV_Variable* var);
