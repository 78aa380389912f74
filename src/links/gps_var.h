#pragma once
// Writing a published variable from the GPS and time-keeping modules; the
// caller holds the shared-data lock. Unchanged values are left alone so that
// the display redraws only what changed.
#include "core/navstruc.h"

inline void gpsPut(NAV_Variable& var, int32_t value) {
    if (var.value == value && var.delta == 0) return;
    var.value = value;
    clearDelta(&var);
}
