#pragma once
// Self-registration of module state resets, so that a test (or a fresh
// instrument in-process) can put every module back to its program-start value.

using ResetFunction = void (*)();

// Registers a reset function; returns true so it can initialise a static.
bool registerReset(ResetFunction fn, int order = 0);
// Runs every registered reset, lowest order first.
void resetAllModules();

#define KV42_CONCAT_(a, b) a##b
#define KV42_CONCAT(a, b) KV42_CONCAT_(a, b)
// Use once per module file at namespace scope: KV42_ON_RESET(myModule_reset);
#define KV42_ON_RESET(fn) \
    static const bool KV42_CONCAT(kv42_reset_registered_, __LINE__) = registerReset(fn)
#define KV42_ON_RESET_ORDER(fn, order) \
    static const bool KV42_CONCAT(kv42_reset_registered_, __LINE__) = registerReset(fn, order)
