#pragma once
// Club mode: one destination instead of a task (the home field, the n-th
// closest field or a field the pilot picks), conservative presets, the
// altimeter and home offer on the ground at a field, and the GPS wind offered
// when it differs noticeably from the set wind. Competition mode otherwise.
#include "core/mltext.h"

struct NAV_Variable;

// ---- scheduler steps (argument as the scheduler gives it)
void club_startupRequest(int unused);  // start-up: the mode question is due
void club_step(int unused);            // navigation cycle phase 6

// ---- action routines
void club_goToWhereChanged(NAV_Variable* var);     // clubmode_GoTo_Where
void club_ordinalChanged(NAV_Variable* var);       // club_alternateOrdinal
void club_destinationChanged(NAV_Variable* var);   // club_destination

// ---- for the other modules
bool club_isActive();
void club_goToAlternate(int ordinal);  // the map's Go Direct in club mode
// The mode question's answer (ENTER: club mode, HELP: competition mode).
void club_modeAnswer(bool club);
void club_reset();

extern const MLPair clubModeQuestion;
extern const MLPair clubHomeQuestion;  // formatted: name, elevation, unit, name
extern const MLPair clubWindQuestion;  // formatted: GPS and set wind
