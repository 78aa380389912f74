// The alternates' arithmetic on the stack: the distance keys, the
// incremental sort (against distances computed here), the reachability
// estimate and the glide-ratio bounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "core/navstruc.h"
#include "flight/alternates_model.h"

namespace {

// The first ROM point marked as the home copy; the tests pass it as the home argument of sortStep
// and sorted.
constexpr PointID kHome = romPointID(0) | kPointIsHomeCopy;

PointID point(int n) { return romPointID(n); }

// The expected keys are the sum of the squared axis differences, each counted in whole 65536 cm
// units rounded toward minus infinity. For example, 3 and 4 units give 9 + 16 = 25, and -10 and 5
// give 100 + 25 = 125.
TEST(ContingencyKey, CountsWholeUnitsOf65536Centimetres) {
    struct Case {
        FlatXY p, here;
        uint32_t key;
    };
    // The last two rows span the whole int32 range. A difference of 2^32 - 1 cm is 65535 whole
    // units, so one such axis gives 65535², and two such axes would exceed 32 bits, where the
    // expected key is held at UINT32_MAX.
    const Case cases[] = {
        {{0, 0}, {0, 0}, 0},
        {{65535, 65535}, {0, 0}, 0},                       // under one unit each way
        {{65536, 0}, {0, 0}, 1},
        {{3 * 65536, 4 * 65536}, {0, 0}, 25},
        {{0, 0}, {1, 0}, 1},                               // a step west rounds toward minus one unit
        {{-10 * 65536, 5 * 65536}, {0, 0}, 125},
        {{2147483647, 0}, {-2147483647 - 1, 0}, 65535u * 65535u},  // no overflow of the difference
        {{2147483647, 2147483647}, {-2147483647 - 1, -2147483647 - 1}, UINT32_MAX},  // kept at the top
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.p.x << "," << c.p.y << " from " << c.here.x << "," << c.here.y);
        EXPECT_EQ(contingencyKey(c.p, c.here), c.key);
    }
}

// Points scattered up to 500 km around, seen from each of the glider's
// positions no two at distances closer than three key units: the keys'
// rounding (under 1.5 units each) cannot swap them.
std::vector<FlatXY> scatteredPoints(int n, std::mt19937& rng, const std::vector<FlatXY>& positions) {
    // Coordinates within ±50,000,000 cm, that is ±500 km on each axis.
    std::uniform_int_distribution<int32_t> coord(-50000000, 50000000);
    std::vector<FlatXY> pts;
    // This is rejection sampling. A candidate is kept only if, from every position, its distance
    // differs by more than 3 key units (196,608 cm) from that of each point already kept. With
    // many points or positions, this can take many draws.
    while (int(pts.size()) < n) {
        const FlatXY p{coord(rng), coord(rng)};
        bool apart = true;
        for (FlatXY here : positions) {
            const double d = std::hypot(double(p.x) - here.x, double(p.y) - here.y);
            for (FlatXY q : pts)
                apart = apart && std::fabs(std::hypot(double(q.x) - here.x, double(q.y) - here.y) - d) > 3 * 65536.0;
        }
        if (apart) pts.push_back(p);
    }
    return pts;
}

// Gives the expected order: indices sorted by their exact double distance from here, with no ties
// thanks to the spacing scatteredPoints enforces from its positions.
std::vector<int> orderByDistance(const std::vector<FlatXY>& pts, FlatXY here) {
    std::vector<int> order(pts.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = int(i);
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        return std::hypot(double(pts[a].x) - here.x, double(pts[a].y) - here.y) <
               std::hypot(double(pts[b].x) - here.x, double(pts[b].y) - here.y);
    });
    return order;
}

std::vector<int> listOrder(const ContingencyList& list) {
    std::vector<int> order;
    // Ordinals run from 1 to count(), so the result gives the point indices in the list's ordinal
    // order.
    for (int k = 1; k <= list.count(); ++k) order.push_back(pointIndex(list.atOrdinal(k).id));
    return order;
}

// Cycles until one moves nothing; the number of cycles taken.
int settle(ContingencyList& list, FlatXY here, PointID home = PointID_NO_POINT) {
    // The first sortStep that moves nothing ends the wait, and its cycle number is returned. The
    // limit of twice the capacity stops a list that never settles from looping forever; in that
    // case -1 comes back.
    for (int cycle = 1; cycle <= 2 * kMaxContingencyPoints; ++cycle)
        if (list.sortStep(here, home) == 0) return cycle;
    return -1;
}

TEST(ContingencyList, SettlesInTheOrderOfDistanceAndFollowsTheGlider) {
    std::mt19937 rng(42);
    // Sizes run from a single point up to 100, with a fixed seed so every run draws the same
    // points.
    for (int n : {1, 2, 3, 40, 100}) {
        SCOPED_TRACE(n);
        FlatXY here{0, 0};
        const std::vector<FlatXY> pts = scatteredPoints(n, rng, {here, FlatXY{10000000, 0}});
        ContingencyList list;
        for (int i = 0; i < n; ++i) ASSERT_TRUE(list.add(point(i), pts[size_t(i)], here));
        const int cycles = settle(list, here);
        EXPECT_GT(cycles, 0);
        // The first ordering must settle within n + 2 cycles, counting the final cycle that moves
        // nothing.
        EXPECT_LE(cycles, n + 2);
        EXPECT_EQ(listOrder(list), orderByDistance(pts, here));
        // 100 km east the list sorts itself again.
        here = FlatXY{10000000, 0};
        EXPECT_GT(settle(list, here), 0);
        EXPECT_EQ(listOrder(list), orderByDistance(pts, here)) << "after the move";
    }
}

TEST(ContingencyList, AGlidingFlightKeepsTheListInOrderEveryCycle) {
    // 40 m/s, one cycle a second: the list, once settled, never falls behind.
    std::mt19937 rng(7);
    std::vector<FlatXY> track;
    // Positions every 600 s along a track flown at 4000 cm per second: x = 4000 * t cm, reaching
    // 14,400,000 cm (144 km) at t = 3600.
    for (int t = 0; t <= 3600; t += 600) track.push_back(FlatXY{4000 * 100 * t / 100, 0});
    const std::vector<FlatXY> pts = scatteredPoints(60, rng, track);
    ContingencyList list;
    // The points are added while the glider is at the origin and settled there before the flight
    // starts.
    for (int i = 0; i < 60; ++i) list.add(point(i), pts[size_t(i)], FlatXY{0, 0});
    ASSERT_GT(settle(list, FlatXY{0, 0}), 0);
    for (int t = 600; t <= 3600; t += 600) {
        // These are 600 single sortSteps, one per second of flight, each seen from that second's
        // position; the order is checked only at the end of each block.
        for (int s = t - 599; s <= t; ++s) list.sortStep(FlatXY{4000 * s, 0}, PointID_NO_POINT);
        EXPECT_EQ(listOrder(list), orderByDistance(pts, FlatXY{4000 * t, 0})) << "after " << t << " s";
    }
}

TEST(ContingencyList, EqualDistancesPutTheHomePointFirst) {
    // Two fields at the same distance either side of the glider; the home
    // point's copy and its own entry count as the home point alike.
    struct Case {
        const char* what;
        bool homeAddedFirst;
        PointID homeId;
    };
    const Case cases[] = {
        {"home listed first", true, kHome},
        {"home listed second", false, kHome},
        {"home's own entry", false, withoutHomeCopy(kHome)},
    };
    // East is 7.63 units, rounded down to 7. West, at -434,464 cm, is -6.63 units, rounded down to
    // -7. Both give 7² = 49.
    const FlatXY here{0, 0}, east{500000, 0}, west{-500000 + 65536, 0};  // keys 49 and 49
    ASSERT_EQ(contingencyKey(east, here), contingencyKey(west, here));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ContingencyList list;
        if (c.homeAddedFirst) {
            list.add(c.homeId, west, here);
            list.add(point(7), east, here);
        } else {
            list.add(point(7), east, here);
            list.add(c.homeId, west, here);
        }
        list.add(point(8), FlatXY{0, 100000}, here);  // the closest, key 1
        // Three cycles with kHome as the home argument, for three entries.
        for (int cycle = 0; cycle < 3; ++cycle) list.sortStep(here, kHome);
        EXPECT_EQ(list.atOrdinal(1).id, point(8));
        EXPECT_EQ(list.atOrdinal(2).id, c.homeId);
        EXPECT_EQ(list.atOrdinal(3).id, point(7));
        EXPECT_TRUE(list.sorted(kHome));
    }
}

TEST(ContingencyList, OrdinalsCapacityAndEmptyList) {
    ContingencyList list;
    list.sortStep(FlatXY{0, 0}, kHome);  // nothing to do, nothing breaks
    EXPECT_EQ(list.ordinalOf(point(1)), 0);
    // Each entry lies under one key unit east of here, so every key is 0 and, with no sortStep
    // run, the ordinals follow the order of adding: point(3) is the fourth entry, at ordinal 4.
    for (int i = 0; i < kMaxContingencyPoints; ++i) ASSERT_TRUE(list.add(point(i % 2000), FlatXY{i, 0}, FlatXY{0, 0}));
    EXPECT_FALSE(list.add(point(5), FlatXY{0, 0}, FlatXY{0, 0})) << "1001 entries at most";
    EXPECT_EQ(list.count(), kMaxContingencyPoints);
    EXPECT_EQ(list.ordinalOf(point(3)), 4);
    EXPECT_EQ(list.ordinalOf(PointID_NO_POINT), 0);
    ContingencyList withHome;
    withHome.add(kHome, FlatXY{0, 0}, FlatXY{0, 0});
    EXPECT_EQ(withHome.ordinalOf(withoutHomeCopy(kHome)), 1) << "the home copy is the home point";
}

TEST(GlideRatioBounds, WindBehindAndAgainst) {
    struct Case {
        double v, s, w, best, worst;
    };
    // The expected values are squared glide ratios: (V + W)² / S² with the wind behind and (V -
    // W)² / S² against it. So V 30, S 1, W 10 gives 40² = 1600 and 20² = 400. Where W reaches V
    // the worst is 0, and a sink of zero or below gives 0 for both.
    const Case cases[] = {
        {30, 1, 0, 900, 900},
        {30, 1, 10, 1600, 400},
        {30, 1.5, 30, 1600, 0},   // headwind as fast as the glider
        {30, 1, 40, 4900, 0},     // faster: no headway at all
        {30, 0, 10, 0, 0},        // no sink: no ratio
        {30, -1, 10, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "V " << c.v << " S " << c.s << " W " << c.w);
        const GlideRatioBounds b = glideRatioBounds(c.v, c.s, c.w);
        EXPECT_DOUBLE_EQ(b.bestSquared, c.best);
        EXPECT_DOUBLE_EQ(b.worstSquared, c.worst);
    }
}

TEST(Reachability, EstimateAndExactArrival) {
    const GlideRatioBounds bounds{1600, 400};  // glide ratios 40 and 20
    struct Case {
        const char* what;
        bool elevationKnown;
        double margin, distance;
        int32_t exactArrival;
        Reachability expected;
        bool exactAsked;
    };
    // The two distance arguments are 0.6 and 0.8 of the distance, the legs of a right triangle
    // whose hypotenuse is the distance. With 100,000 cm of margin, ratio 20 reaches 2,000,000 cm
    // and ratio 40 reaches 4,000,000 cm. So 1,500,000 is decided without the exact arrival,
    // 3,000,000 and 4,000,000 ask for it, and 4,000,001 is refused without asking.
    const Case cases[] = {
        {"no elevation", false, 100000, 1000000, 0, kReachUnknown, false},
        {"margin of 500 cm", true, 500, 1000, 0, kNotReachable, false},
        {"below the arrival height", true, -20000, 1000, 0, kNotReachable, false},
        {"well inside even against the wind", true, 100000, 1500000, 0, kReachable, false},
        {"between the bounds, arrives above", true, 100000, 3000000, 1, kReachable, true},
        {"between the bounds, arrives exactly", true, 100000, 3000000, 0, kReachable, true},
        {"between the bounds, arrives below", true, 100000, 3000000, -1, kNotReachable, true},
        {"between the bounds, no headway", true, 100000, 3000000, BIG_AMNT, kNotReachable, true},
        {"exactly the best ratio", true, 100000, 4000000, 5, kReachable, true},
        {"beyond even with the wind behind", true, 100000, 4000001, 0, kNotReachable, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool asked = false;
        // The lambda records whether the exact arrival was asked for, so each case also checks
        // when the estimate alone decides.
        const Reachability r = estimateReachability(c.elevationKnown, c.margin, c.distance * 0.6, c.distance * 0.8,
                                                    bounds, [&] {
                                                        asked = true;
                                                        return c.exactArrival;
                                                    });
        EXPECT_EQ(r, c.expected);
        EXPECT_EQ(asked, c.exactAsked);
    }
}

TEST(ArrivalAt, GlideFromThePolarWithWindAndElevation) {
    ArrivalInputs in;
    in.energyAltitude = 200000;  // 2000 m
    in.arrivalHeight = 15000;
    in.variation = -200;
    in.polar.mcSpeed = 30;   // m/s
    in.polar.sinkAtMc = 1;   // glide ratio 30 in still air
    const FlatXY here{0, 0}, north{0, 3000000};  // 30 km north
    struct Case {
        const char* what;
        WindVector wind;
        bool known;
        int32_t elevation;
        double arrival;
    };
    // In still air the glide ratio is 30, so 30 km needs 100,000 cm. A 10 m/s headwind leaves 20
    // m/s over the ground and needs 150,000 cm; a tailwind gives 40 m/s and needs 75,000 cm. The
    // field's elevation and the arrival height are subtracted only where the elevation is known.
    const Case cases[] = {
        {"still air, field at 300 m", {36000, 0}, true, 30000, 200000 - 100000 - 30000 - 15000},
        {"10 m/s headwind", {36000, 100000}, true, 30000, 200000 - 150000 - 30000 - 15000},
        {"10 m/s tailwind", {18000, 100000}, true, 30000, 200000 - 75000 - 30000 - 15000},
        {"no elevation: above sea level", {36000, 0}, false, 0, 200000 - 100000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        in.wind = c.wind;
        const Arrival a = arrivalAt(here, north, c.known, c.elevation, in);
        EXPECT_EQ(a.distance, 3000000);
        EXPECT_EQ(a.bearing, 35800) << "north with 2 degrees west variation";
        EXPECT_NEAR(a.arrival, c.arrival, 1);
        EXPECT_EQ(a.elevationKnown, c.known);
    }
    in.wind = WindVector{36000, 400000};  // 40 m/s headwind: no headway
    EXPECT_EQ(arrivalAt(here, north, true, 0, in).arrival, BIG_AMNT);
    in.wind = WindVector{};
    // An energy altitude already at the no-value mark gives the no-value mark as the arrival.
    in.energyAltitude = BIG_AMNT;
    EXPECT_EQ(arrivalAt(here, north, true, 0, in).arrival, BIG_AMNT);
    in.energyAltitude = 100000;
    // A field directly under the glider: distance 0, no bearing (BIG_AMNT), and arrival 100,000 -
    // 10,000 - 15,000 = 75,000 cm, with no glide to subtract.
    const Arrival overhead = arrivalAt(here, here, true, 10000, in);
    EXPECT_EQ(overhead.distance, 0);
    EXPECT_EQ(overhead.bearing, BIG_AMNT);
    EXPECT_EQ(overhead.arrival, 100000 - 10000 - 15000);
}

}  // namespace
