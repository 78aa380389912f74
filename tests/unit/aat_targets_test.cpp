// Rebuilding the area targets: which slots hold targets, which are placed
// and described, and what achieved areas and vanished points keep.
#include "flight/aat_targets.h"
#include "test_host.h"

class AatTargetsTest : public InstrumentTest {};

TEST_F(AatTargetsTest, PlanPerSlot) {
    AatTable t;
    // Areas 1, 3, 4 and 6: a sector, a cylinder, an achieved cylinder, and
    // an area whose point has left the database.
    t.store(1, AatEdit{101, AatSector, 0, 9000, 0, 2000000, false});
    t.store(3, AatEdit{103, AatCylinder, 0, 0, 0, 2000000, false});
    t.store(4, AatEdit{104, AatCylinder, 0, 0, 0, 4000000, false});
    t.store(6, AatEdit{106, AatCylinder, 0, 0, 0, 200000, false});
    std::array<bool, AAT_MaxAreas + 1> achieved{};
    achieved[4] = true;
    std::array<std::optional<AatReferencePoint>, AAT_MaxAreas + 1> refs{};
    refs[1] = AatReferencePoint{{18770400, 2379600}, {1000, 2000}, "Neede"};
    refs[3] = AatReferencePoint{{18640302, 2622702}, {3000, 4000}, "Borkenberge"};
    refs[4] = AatReferencePoint{{18739200, 2189400}, {5000, 6000}, "RPoost"};
    const auto plan = aatPlanTargets(t, achieved, refs, 18700000);

    struct Expect {
        int n;
        bool used, place;
        const char* name;
        int ordinal;
    } expects[] = {
        {1, true, true, "AAT Pt1", 0}, {2, false, false, "", -1}, {3, true, true, "AAT Pt3", 1},
        {4, true, false, "AAT Pt4", 2}, {5, false, false, "", -1}, {6, true, false, "AAT Pt6", 3},
    };
    for (const auto& e : expects) {
        const AatSlotPlan& s = plan[size_t(e.n)];
        EXPECT_EQ(s.used, e.used) << "area " << e.n;
        EXPECT_EQ(s.place, e.place) << "area " << e.n;
        EXPECT_EQ(s.pointName, e.name) << "area " << e.n;
        if (e.ordinal >= 0) {
            EXPECT_EQ(t.area(e.n).ordinal, e.ordinal) << "area " << e.n;
        }
    }
    // A sector with minimum radius 0 and a cylinder: targets on their reference points.
    EXPECT_EQ(plan[1].target.lat, 18770400);
    EXPECT_EQ(plan[1].target.lon, 2379600);
    EXPECT_EQ(plan[3].target.lat, 18640302);
    EXPECT_EQ(std::string(plan[3].description).substr(0, 32), "Area DescriptionPoint: Borkenb  ");
    EXPECT_EQ(std::string(plan[3].description).substr(32, 8), "Cylinder");
    EXPECT_EQ(std::string(plan[1].description).substr(32, 7), "Sector:");
    // Flat coordinates of the reference points are kept, an achieved area's too.
    EXPECT_EQ(t.area(4).flatX, 5000);
    EXPECT_EQ(t.area(1).flatY, 2000);
}
