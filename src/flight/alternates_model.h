#pragma once
// Alternates as values: the list of landable points kept in order of
// distance from the glider a little every cycle, the arrival over a glide to
// a point, and the quick reachability estimate of the map alternates.
//
// Units as everywhere in the instrument: flat coordinates and heights in cm,
// bearings in 1/100 degree.
#include <array>
#include <cstdint>

#include "core/mathpak.h"
#include "flight/task_glide.h"
#include "navdata/pointid.h"

constexpr int kMaxContingencyPoints = 1001;
constexpr int MapAlternatesAllocated = 5;

// Squared distance in units of 65536 cm: ((x - x0) >> 16)^2 + ((y - y0) >> 16)^2.
uint32_t contingencyKey(FlatXY point, FlatXY present);

struct ContingencyEntry {
    uint32_t key = 0;
    int32_t x = 0, y = 0;
    PointID id = PointID_NO_POINT;
};

// The landable points in order of distance. Ordinals count from 1.
class ContingencyList {
public:
    void clear();
    // Appends a point with its key from the present position; false when full.
    bool add(PointID id, FlatXY point, FlatXY present);
    int count() const { return count_; }
    const ContingencyEntry& atOrdinal(int ordinal) const { return entries_[ordinal - 1]; }
    // 1-based place of a point, 0 when it is not listed.
    int ordinalOf(PointID id) const;
    // One cycle's work: every entry's key from the present position, each
    // entry moved to its place among its neighbours, starting one entry
    // further on than last time. At equal keys the home point goes first.
    // Returns the number of entries moved: 0 once the list has settled.
    int sortStep(FlatXY present, PointID home);
    // Sorts the whole list at once (a new list).
    void sortAll(PointID home);
    // Whether every entry's key is in order (the home point first among equals).
    bool sorted(PointID home) const;

private:
    bool before(const ContingencyEntry& a, const ContingencyEntry& b, PointID home) const;
    void moveEntry(int from, int to);

    std::array<ContingencyEntry, kMaxContingencyPoints> entries_{};
    int count_ = 0;
    int start_ = 0;
};

// The glide figures the arrival needs.
struct ArrivalInputs {
    int32_t energyAltitude = BIG_AMNT;  // cm
    int32_t arrivalHeight = 0;          // alt_AGL_arrival, cm
    int32_t variation = 0;              // 1/100 degree
    GlidePolar polar;
    WindVector wind;
};

struct Arrival {
    int32_t bearing = BIG_AMNT;   // from here, with the variation
    int32_t distance = BIG_AMNT;  // cm
    int32_t arrival = BIG_AMNT;   // above the field's arrival height, or MSL without elevation
    bool elevationKnown = false;
};

// The glide from present to a point with the altitude needed at the
// MacCready speed against the wind (elevation in cm, or none).
Arrival arrivalAt(FlatXY present, FlatXY point, bool elevationKnown, int32_t elevation, const ArrivalInputs& in);

// The squared glide ratios of the quick estimate: with the wind behind
// (best) and against (worst); worst is 0 when it is negative or there is no sink.
struct GlideRatioBounds {
    double bestSquared = 0;
    double worstSquared = 0;
};
GlideRatioBounds glideRatioBounds(double mcSpeedMps, double sinkMps, double windMps);

enum Reachability : int32_t { kReachUnknown = 0, kReachable = 1, kNotReachable = 2 };

// The map alternate's class from its height margin above the arrival height
// and its flat offset; exact() gives the arrival when the estimate cannot tell.
template <typename ExactArrival>
Reachability estimateReachability(bool elevationKnown, double margin, double dx, double dy,
                                  const GlideRatioBounds& bounds, ExactArrival exact);

constexpr double kMinimumMargin = 500;          // cm: below it nothing is reachable
constexpr double kTinyMarginSquared = 0.00001;  // margins as small as this: no glide
constexpr double kNoGlide = 9.9999e9;

template <typename ExactArrival>
Reachability estimateReachability(bool elevationKnown, double margin, double dx, double dy,
                                  const GlideRatioBounds& bounds, ExactArrival exact) {
    if (!elevationKnown) return kReachUnknown;
    if (!(margin > kMinimumMargin)) return kNotReachable;
    const double h2 = margin * margin;
    const double ratio = h2 <= kTinyMarginSquared ? kNoGlide : (dx * dx + dy * dy) / h2;
    if (ratio < bounds.worstSquared) return kReachable;
    if (ratio > bounds.bestSquared) return kNotReachable;
    const int32_t arrival = exact();
    if (arrival == BIG_AMNT) return kNotReachable;
    return arrival >= 0 ? kReachable : kNotReachable;
}
