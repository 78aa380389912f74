// The area table: loading and storing the editing values, an empty area's
// no-value fields, the used areas' places and the map's selectable range.
#include "core/navstruc.h"
#include "flight/aat_table.h"
#include "test_host.h"

class AatTableTest : public InstrumentTest {};

TEST_F(AatTableTest, StoreAndLoadOneAreaAtATime) {
    AatTable t;
    const AatEdit sector{0x1234, AatSector, 35000, 1000, 500000, 2000000, false};
    t.store(2, sector);
    AatEdit back = t.load(2);
    EXPECT_EQ(back.point, 0x1234);
    EXPECT_EQ(back.type, AatSector);
    EXPECT_EQ(back.radial1, 35000);
    EXPECT_EQ(back.radial2, 1000);
    EXPECT_EQ(back.minRadius, 500000);
    EXPECT_EQ(back.maxRadius, 2000000);
    EXPECT_FALSE(back.empty);

    // The other areas are untouched and load as empty, every field no value.
    AatEdit empty = t.load(1);
    EXPECT_TRUE(empty.empty);
    for (int32_t v : {empty.point, empty.type, empty.radial1, empty.radial2, empty.minRadius, empty.maxRadius})
        EXPECT_EQ(v, BIG_AMNT);

    // Storing an area without a point (as loaded empty) clears only the point.
    t.store(2, empty);
    EXPECT_EQ(t.area(2).pointId, 0);
    EXPECT_EQ(t.area(2).maxRadius, 2000000);
    EXPECT_TRUE(t.load(2).empty);

    // A database reload forgets the points.
    t.store(3, sector);
    t.clearPoints();
    EXPECT_TRUE(t.load(3).empty);
}

TEST_F(AatTableTest, AreaNumbersOutsideOneToSixAssert) {
    AatTable t;
    for (int n : {0, 7, -1}) {
        EXPECT_THROW(t.load(n), AssertionFailure) << n;
        EXPECT_THROW(t.store(n, AatEdit{}), AssertionFailure) << n;
    }
    EXPECT_NE(testHost.transcript().find("n>=1 && n<=AAT_MaxAreas"), std::string::npos);
}

TEST_F(AatTableTest, PlacesAndSelectableRange) {
    struct Case {
        const char* what;
        std::array<int32_t, AAT_MaxAreas> points;           // area 1..6
        std::array<bool, AAT_MaxAreas + 1> achieved;        // by slot 0..6
        std::array<int32_t, AAT_MaxAreas> ordinals;         // of the used areas
        int32_t first, last;                                // 0: no range
    } cases[] = {
        {"four areas, none achieved", {11, 12, 13, 14, 0, 0}, {}, {0, 1, 2, 3, 0, 0}, 1, 4},
        {"gaps in the table", {0, 12, 0, 14, 15, 0}, {}, {0, 0, 0, 1, 2, 0}, 1, 3},
        {"first two achieved", {11, 12, 13, 14, 0, 0}, {false, true, true}, {0, 1, 2, 3, 0, 0}, 3, 4},
        {"all achieved", {11, 12, 0, 0, 0, 0}, {false, true, true}, {0, 1, 0, 0, 0, 0}, 0, 0},
        {"six areas, the middle achieved", {1, 2, 3, 4, 5, 6}, {false, false, false, true, true}, {0, 1, 2, 3, 4, 5}, 1, 6},
        {"no areas", {0, 0, 0, 0, 0, 0}, {}, {0, 0, 0, 0, 0, 0}, 0, 0},
    };
    for (const auto& c : cases) {
        AatTable t;
        for (int n = 1; n <= AAT_MaxAreas; ++n) t.store(n, AatEdit{c.points[size_t(n - 1)], AatCylinder, 0, 0, 0, 50000, false});
        t.numberUsedAreas();
        for (int n = 1; n <= AAT_MaxAreas; ++n)
            if (c.points[size_t(n - 1)]) {
                EXPECT_EQ(t.area(n).ordinal, c.ordinals[size_t(n - 1)]) << c.what << " area " << n;
            }
        auto r = t.selectRange(c.achieved);
        if (c.first == 0) {
            EXPECT_FALSE(r.has_value()) << c.what;
            continue;
        }
        ASSERT_TRUE(r.has_value()) << c.what;
        EXPECT_EQ(r->first, c.first) << c.what;
        EXPECT_EQ(r->last, c.last) << c.what;
    }
}
