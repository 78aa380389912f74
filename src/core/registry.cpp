/*
 * Collects reset functions from static initialisers in a function-local list, which exists on
 * first use whatever the initialisation order, and runs them sorted by order.
 */
#include "core/registry.h"

#include <algorithm>
#include <vector>

namespace {
struct Entry {
    ResetFunction fn;
    int order;
};
std::vector<Entry>& entries() {
    static std::vector<Entry> list;  // built during static initialisation
    return list;
}
}  // namespace

bool registerReset(ResetFunction fn, int order) {
    entries().push_back({fn, order});
    return true;
}

void resetAllModules() {
    std::vector<Entry> sorted = entries();
    // Stable, so equal orders keep their registration order.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Entry& a, const Entry& b) { return a.order < b.order; });
    for (const Entry& e : sorted) e.fn();
}
