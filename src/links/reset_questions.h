#pragma once
// The confirmation questions of the reset buttons: reset (reboot), clear the
// factory calibrations, clear all permanent settings, and the software
// reload. A confirmed reset ends the program through sched_ForceColdstart.
#include "core/mltext.h"

extern const MLPair resetQuestion;
extern const MLPair clearFactoryQuestion;
extern const MLPair clearPermanentsQuestion;
extern const MLPair flashQuestion;

// What the persistent settings do before the program ends (bound by them;
// absent ones are skipped).
struct ResetSettingsActions {
    void (*invalidateUserSettings)();   // reboot button
    void (*invalidateFactory)();        // clear factory calibrations
    void (*invalidateAllButFactory)();  // clear all permanents
};
void reset_setSettingsActions(const ResetSettingsActions& actions);

struct NAV_Variable;
// ENTER routines: the reboot, clear calibration, clear settings and
// software reload questions.
void reset_askReboot(NAV_Variable* var);
void reset_askClearFactory(NAV_Variable* var);
void reset_askClearPermanents(NAV_Variable* var);
void reset_askFlash(NAV_Variable* var);
