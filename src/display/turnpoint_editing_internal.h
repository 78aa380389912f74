#pragma once
// State and helpers shared by the files of the turnpoint editor.
#include "core/mltext.h"
#include "navdata/pointdb.h"

struct NAV_Variable;

namespace tpe_detail {

struct State {
    bool duplicateName = false;     // the name just given is also another point's
    bool variationChanged = false;  // for the notice when leaving the site page
    PointChangeCounters seen{};     // the database's change counters last taken
    bool countersTaken = false;
    int latUnitSeen = 99;           // no unit yet: the first cycle adjusts
    bool elevationNone = true;      // tp_elevation was last shown without value
    bool mirrorAttached = false;    // the two-seat mirror display
    PointID questionPoint = PointID_NO_POINT;  // the point the delete question is about
};
State& st();

extern const MLPair kSiteErasedMessage;
extern const MLPair kDuplicateNameMessage;

// The point page's fields from the current point (unless an edit of one of
// them still waits for its change routine).
void refreshPointPage();
// Whether a change of a point field still waits for its change routine.
bool pointEditPending();
// The name check of the point page: shows why and returns true when the
// pilot must stay with the current point.
bool nameCheckRefuses();

}  // namespace tpe_detail
