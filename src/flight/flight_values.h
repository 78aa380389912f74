#pragma once
// Small helpers the flight computations share for reading and publishing
// instrument variables.
#include <cstdint>

#include "core/navstruc.h"

inline bool hasValue(const NAV_Variable& v) { return v.value != BIG_AMNT; }

// The value, or 0 when the variable has none.
inline int32_t valueOr0(const NAV_Variable& v) { return v.value == BIG_AMNT ? 0 : v.value; }

// Truncates toward zero and clamps to the int32 range below BIG_AMNT, so a
// computed result never becomes the no-value mark by accident (NaN gives the minimum).
inline int32_t truncToInt(double v) {
    if (!(v > -2147483647.0)) return -2147483647;
    if (!(v < 2147483647.0)) return 2147483646;
    return static_cast<int32_t>(v);
}

// Writes the value only when it changed, so unchanged fields are not redrawn.
inline void publish(NAV_Variable& var, int32_t v) {
    if (var.value != v) setValue(&var, v);
}
