/*
 * One slot per EntryPoint, indexed by its value; binding overwrites the slot, nullptr included,
 * and calling an empty slot does nothing, whatever the argument.
 */
#include "core/entry_points.h"

namespace {
// Zero-initialised before any static constructor binds into it.
EntryFunction table[static_cast<int>(EntryPoint::Count)];
}

bool bindEntryPoint(EntryPoint which, EntryFunction fn) {
    table[static_cast<int>(which)] = fn;
    return true;
}

void callEntryPoint(EntryPoint which, int arg) {
    if (EntryFunction fn = table[static_cast<int>(which)]) fn(arg);
}

bool isEntryPointBound(EntryPoint which) { return table[static_cast<int>(which)] != nullptr; }

EntryFunction boundEntryPoint(EntryPoint which) { return table[static_cast<int>(which)]; }
