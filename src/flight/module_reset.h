#pragma once
// Registers a module's reset and also runs it once at program start, so the
// module's state starts from exactly the values a reset gives.
#include "core/registry.h"

#define KV42_RESET_AND_START(fn) \
    KV42_ON_RESET(fn);           \
    static const bool KV42_CONCAT(kv42_started_, __LINE__) = (fn(), true)
