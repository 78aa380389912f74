/*
 * Each rebuild first renumbers the used areas. Every used slot is then named "AAT Pt<n>" and gets
 * its reference point's flat coordinates copied into the table. Only a slot that is not achieved
 * and still has a reference gets a new initial target and a description. Unused slots keep the
 * default plan, with used false.
 */
#include "flight/aat_targets.h"

#include <cstdio>

std::array<AatSlotPlan, AAT_MaxAreas + 1> aatPlanTargets(
    AatTable& table, const std::array<bool, AAT_MaxAreas + 1>& achieved,
    const std::array<std::optional<AatReferencePoint>, AAT_MaxAreas + 1>& references, int32_t homeLat) {
    std::array<AatSlotPlan, AAT_MaxAreas + 1> plan{};
    table.numberUsedAreas();
    for (int n = 1; n <= AAT_MaxAreas; ++n) {
        AatArea& a = table.area(n);
        if (!(a.pointId & kAatPointMask)) continue;
        AatSlotPlan& s = plan[size_t(n)];
        s.used = true;
        char name[16];
        std::snprintf(name, sizeof name, "AAT Pt%1.1d", n);
        s.pointName = name;
        const auto& ref = references[size_t(n)];
        if (ref) {
            a.flatX = ref->flat.x;
            a.flatY = ref->flat.y;
        }
        // Achieved areas keep their targets where they were flown.
        if (achieved[size_t(n)] || !ref) continue;
        s.place = true;
        s.target = aatInitialTarget(a, ref->position, homeLat);
        aatDescriptionText(a, ref->name.c_str(), s.description);
    }
    return plan;
}
