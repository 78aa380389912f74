#pragma once
// The stepping of the point-type variables (turnpoint, landing point, turn or
// contingency point): the Value knob moves a task point, an alternate, an
// area or club destination or the home point through the points of the name
// index that may serve in that place.
#include "navdata/pointid.h"

struct NAV_Variable;

// The point the variable would hold after its pending delta. Defined for the
// Turnpoint, LandingPoint and TurnOrContingencyPoint types; any other
// variable gives its value unchanged.
PointID StepPointVariable(const NAV_Variable& var);
// Takes the stepped point as the variable's value; true when the whole delta
// was used (the change routines commit their point edits with it).
bool CommitPointVariable(NAV_Variable* var);
