/*
 * Steps a point-type variable through the name index by its pending delta. The variable's type
 * picks the attribute mask, and the task's start and finish slots add the start or finish
 * attribute to it. Contingency turns, start, finish and home may never step to no point.
 * CommitPointVariable stores the stepped point through setValueConsuming, passing on the delta it
 * read before stepping.
 */
#include "navdata/point_variables.h"

#include "core/navstruc.h"
#include "navdata/pointdb.h"

namespace {

constexpr int kStartSlot = 0;
constexpr int kFinishSlot = 11;

}  // namespace

PointID StepPointVariable(const NAV_Variable& var) {
    uint8_t mask = 0;
    switch (var.type) {
    case ValueType::Turnpoint:
        mask = PT_TURNPOINT;
        // A nonzero DMST_touring_mode_option also lets airports serve as turnpoints.
        if (DMST_touring_mode_option.value != 0) mask |= PT_AIRPORT;
        break;
    case ValueType::LandingPoint: mask = PT_LANDABLE; break;
    case ValueType::TurnOrContingencyPoint: mask = PT_LANDABLE | PT_TURNPOINT; break;
    default: return PointID(var.value);
    }
    // These compare addresses, so only the task's own start and finish slots are affected.
    // StepPoint accepts a point that shares any bit with the mask, so these slots also accept
    // points flagged start or finish.
    if (&var == &taskPoints[kStartSlot]) mask |= PT_START;
    if (&var == &taskPoints[kFinishSlot]) mask |= PT_FINISH;
    // These always name a point: running off the list stops at its last point.
    const bool withNone = !(&var == &contingencyTurn1 || &var == &contingencyTurn2 ||
                            &var == &taskPoints[kStartSlot] || &var == &taskPoints[kFinishSlot] ||
                            &var == &site_homePoint);
    // Without a pending delta the value is kept and the index is not searched.
    if (var.delta == 0) return PointID(var.value);
    return StepPoint(var.delta, PointID(var.value), mask, withNone, false);
}

bool CommitPointVariable(NAV_Variable* var) {
    // The delta is taken before stepping so that setValueConsuming learns how much was asked for.
    const int32_t used = var->delta;
    return setValueConsuming(var, StepPointVariable(*var), used);
}
