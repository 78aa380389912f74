/*
 * A fixed array of AAT_MaxAreas area records is addressed by area numbers 1..AAT_MaxAreas, and the
 * accessors assert on any other number. An area is in use when the low 16 bits of its pointId are
 * nonzero. load and store carry a record to and from the editing values, and an unused record
 * loads as all BIG_AMNT. numberUsedAreas writes each used area's 0-based place into its ordinal.
 * selectRange counts the same places 1-based to bound the selectable areas.
 */
#include "flight/aat_table.h"

#include "core/debuglog.h"
#include "core/navstruc.h"

namespace {
void checkAreaNumber(int n) { NAV_ASSERT_TEXT(n >= 1 && n <= AAT_MaxAreas, "n>=1 && n<=AAT_MaxAreas"); }
}  // namespace

const AatArea& AatTable::area(int n) const {
    checkAreaNumber(n);
    return areas_[size_t(n - 1)];
}

AatArea& AatTable::area(int n) {
    checkAreaNumber(n);
    return areas_[size_t(n - 1)];
}

AatEdit AatTable::load(int n) const {
    const AatArea& a = area(n);
    AatEdit e;
    e.point = a.pointId & kAatPointMask;
    if (e.point == 0) {
        // Every number field, the type included, becomes BIG_AMNT, so the editing pages show no
        // value.
        e = {BIG_AMNT, BIG_AMNT, BIG_AMNT, BIG_AMNT, BIG_AMNT, BIG_AMNT, true};
        return e;
    }
    e.type = a.type;
    e.radial1 = a.radial1;
    e.radial2 = a.radial2;
    e.minRadius = a.minRadius;
    e.maxRadius = a.maxRadius;
    return e;
}

void AatTable::store(int n, const AatEdit& edit) {
    AatArea& a = area(n);
    // A point with no value (BIG_AMNT) stores as 0, making the area unused. Its old shape fields
    // stay untouched.
    a.pointId = edit.point == BIG_AMNT ? 0 : edit.point & kAatPointMask;
    if (a.pointId == 0) return;
    a.type = edit.type;
    a.radial1 = edit.radial1;
    a.radial2 = edit.radial2;
    a.minRadius = edit.minRadius;
    a.maxRadius = edit.maxRadius;
}

void AatTable::numberUsedAreas() {
    int32_t used = 0;
    for (AatArea& a : areas_)
        if (a.pointId & kAatPointMask) a.ordinal = (a.ordinal & ~kAatOrdinalMask) | (used++ & kAatOrdinalMask);
}

std::optional<AatSelectRange> AatTable::selectRange(const std::array<bool, AAT_MaxAreas + 1>& achieved) const {
    std::optional<AatSelectRange> range;
    int32_t place = 0;
    for (int n = 1; n <= AAT_MaxAreas; ++n) {
        if (!(area(n).pointId & kAatPointMask)) continue;
        ++place;
        // With used areas 1, 2 and 4 and area 1 achieved, the places are 1, 2 and 3, and the range
        // is {2, 3}.
        if (achieved[size_t(n)]) continue;
        if (!range) range = AatSelectRange{place, place};
        range->last = place;
    }
    return range;
}

void AatTable::clearPoints() {
    for (AatArea& a : areas_) a.pointId = 0;
}
