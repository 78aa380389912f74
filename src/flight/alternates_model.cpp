/*
 * Keeps the landable points ordered by a coarse squared-distance key, using a small insertion pass
 * each cycle, a full stable sort for a new list and a check of the order. It also computes the
 * glide arrival at a point, and the best and worst squared glide ratios that bound the quick
 * reachability estimate. Each entry carries its own coordinates, so sortStep can recompute keys
 * from the present position before moving entries. start_ holds between calls where the next pass
 * begins.
 */
#include "flight/alternates_model.h"

#include <algorithm>

#include "core/debuglog.h"
#include "core/navstruc.h"
#include "flight/flight_values.h"

namespace {
// Shifting by 16 before squaring keeps each term small: a difference of 10,000,000 cm becomes 152
// units, and 152 squared is 23,104.
constexpr int kKeyShift = 16;  // keys count in units of 65536 cm

// Arithmetic shift of a 64-bit difference, as the key wants it.
int64_t keyUnits(int64_t d) { return d >> kKeyShift; }
}  // namespace

// The differences are taken in 64 bits, so two int32 coordinates of opposite sign cannot overflow.
// The shift rounds toward minus infinity, so -1 cm gives -1 unit and 1 cm gives 0.
uint32_t contingencyKey(FlatXY point, FlatXY present) {
    const int64_t dx = keyUnits(int64_t(point.x) - present.x);
    const int64_t dy = keyUnits(int64_t(point.y) - present.y);
    // A sum beyond 32 bits saturates at UINT32_MAX, so very far points tie at the largest key
    // instead of wrapping.
    const uint64_t key = uint64_t(dx * dx + dy * dy);
    return key > UINT32_MAX ? UINT32_MAX : uint32_t(key);
}

void ContingencyList::clear() {
    count_ = 0;
    // Resetting start_ makes the next sortStep begin at entry 0.
    start_ = 0;
}

bool ContingencyList::add(PointID id, FlatXY point, FlatXY present) {
    // Once 1001 entries are held, further points are refused and the caller gets false.
    if (count_ >= kMaxContingencyPoints) return false;
    entries_[count_++] = ContingencyEntry{contingencyKey(point, present), point.x, point.y, id};
    return true;
}

int ContingencyList::ordinalOf(PointID id) const {
    // Ordinals are i + 1, so 0 means absent; the no-point id always gives 0.
    if (id == PointID_NO_POINT) return 0;
    for (int i = 0; i < count_; ++i)
        if (samePoint(entries_[i].id, id)) return i + 1;
    return 0;
}

// a belongs before b: a smaller key, or the same key and a is the home point.
bool ContingencyList::before(const ContingencyEntry& a, const ContingencyEntry& b, PointID home) const {
    if (a.key != b.key) return a.key < b.key;
    // Ties with no home point, or where both or neither entry is home, give false, so equal keys
    // keep their order.
    return home != PointID_NO_POINT && samePoint(a.id, home) && !samePoint(b.id, home);
}

// The entries between from and to shift one place toward from, and the saved entry lands at to.
// For example, from 1 to 3 moves entries 2 and 3 down to 1 and 2.
void ContingencyList::moveEntry(int from, int to) {
    const ContingencyEntry moving = entries_[from];
    if (from < to) {
        for (int i = from; i < to; ++i) entries_[i] = entries_[i + 1];
    } else {
        for (int i = from; i > to; --i) entries_[i] = entries_[i - 1];
    }
    entries_[to] = moving;
}

int ContingencyList::sortStep(FlatXY present, PointID home) {
    if (count_ == 0) return 0;
    int moves = 0;
    // Brings start_ back into range before it is used as the first index.
    if (start_ >= count_) start_ = 0;
    for (int visited = 0; visited < count_; ++visited) {
        const int idx = (start_ + visited) % count_;
        ContingencyEntry& e = entries_[idx];
        // Only the visited entry's key is refreshed before it is compared, so its neighbours may
        // still hold keys from an earlier position; later passes settle the order.
        e.key = contingencyKey(FlatXY{e.x, e.y}, present);
        int newIdx = idx;
        // An entry moves down past every following entry that belongs before it, or else up past
        // every preceding entry it belongs before. With keys 1,5,3,4 and idx 1, the 5 moves to idx
        // 3, giving 1,3,4,5.
        if (idx + 1 < count_ && before(entries_[idx + 1], e, home)) {
            while (newIdx + 1 < count_ && before(entries_[newIdx + 1], e, home)) ++newIdx;
        } else if (idx > 0 && before(e, entries_[idx - 1], home)) {
            while (newIdx > 0 && before(e, entries_[newIdx - 1], home)) --newIdx;
        } else {
            continue;
        }
        NAV_ASSERT(newIdx < count_);
        NAV_ASSERT(newIdx != idx);
        moveEntry(idx, newIdx);
        ++moves;
    }
    // Starting one entry further on each cycle changes which entry has its key refreshed first.
    start_ = (start_ + 1) % count_;
    return moves;
}

void ContingencyList::sortAll(PointID home) {
    // Keys are not recomputed here, so they come from add or from the last sortStep; stable_sort
    // keeps equal keys in their present order.
    std::stable_sort(entries_.begin(), entries_.begin() + count_,
                     [&](const ContingencyEntry& a, const ContingencyEntry& b) { return before(a, b, home); });
}

bool ContingencyList::sorted(PointID home) const {
    for (int i = 1; i < count_; ++i)
        if (before(entries_[i], entries_[i - 1], home)) return false;
    return true;
}

Arrival arrivalAt(FlatXY present, FlatXY point, bool elevationKnown, int32_t elevation, const ArrivalInputs& in) {
    Arrival a;
    a.elevationKnown = elevationKnown;
    // The needed altitude uses beta before the variation is added; only the reported bearing
    // includes the variation.
    const int32_t beta = bearingBetween(present.y, present.x, point.y, point.x);
    a.distance = flatDistance(present.x, present.y, point.x, point.y);
    a.bearing = beta == BIG_AMNT ? BIG_AMNT : normalizeAngle(beta + in.variation);
    const int32_t needed = altitudeNeeded(a.distance, beta, in.polar, in.wind);
    // When the needed altitude or the energy altitude is unknown, distance and bearing are still
    // filled in, but arrival stays BIG_AMNT.
    if (needed == BIG_AMNT || in.energyAltitude == BIG_AMNT) return a;
    double arrival = double(in.energyAltitude) - needed;
    // With a known elevation the figure is above elevation plus arrival height. For example,
    // energy 150000, needed 80000, elevation 30000 and arrival height 20000 give 20000 cm.
    if (elevationKnown) arrival -= double(elevation) + in.arrivalHeight;
    a.arrival = truncToInt(arrival);
    return a;
}

GlideRatioBounds glideRatioBounds(double v, double s, double w) {
    GlideRatioBounds b;
    // !(s > 0) also catches NaN; a zero or negative sink leaves both bounds at 0.
    if (!(s > 0)) return b;
    // A tailwind raises the ratio and a headwind lowers it. For v 30, s 1.5 and w 5, best is 23.33
    // and worst is 16.67, squared 544.4 and 277.8.
    const double best = (v + w) / s, worst = (v - w) / s;
    b.bestSquared = best * best;
    b.worstSquared = worst > 0 ? worst * worst : 0;
    return b;
}
