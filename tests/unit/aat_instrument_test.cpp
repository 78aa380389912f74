// The assigned area task in the running instrument: the rules switch, areas
// edited on the AAT page, target points in the database and the task, the
// pilot's drags and snaps, the target that follows the pilot's turn, resets
// and site reloads. Expected positions come from the test's own spherical
// and plane geometry.
#include <cmath>
#include <cstring>
#include <functional>
#include <string>

#include "core/navstruc.h"
#include "core/rtclock.h"
#include "display/help.h"
#include "display/pages.h"
#include "flight/aat.h"
#include "flight/airdata.h"
#include "flight/map_information.h"
#include "flight/task.h"
#include "flight_fixture.h"
#include "links/gps_position.h"
#include "navdata/pointdb.h"
#include "site_builder.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kKmPerDegree = 6371.0 * kPi / 180.0;
constexpr int32_t kUnitsPerDegree = 360000;
constexpr int32_t kHomeLat = 50 * kUnitsPerDegree, kHomeLon = 6 * kUnitsPerDegree;
constexpr int32_t kNorthLat = kHomeLat + 144000;  // 0.4 degree north: 44.5 km
constexpr int32_t kEastLon = kHomeLon + 180000;   // 0.5 degree east: 35.7 km

struct Shape {
    int32_t type, radial1, radial2, minRadius, maxRadius;
};
constexpr Shape kEastSector{AatSector, 4500, 13500, 1000000, 3000000};  // 10..30 km, NE to SE
constexpr Shape kCylinder30{AatCylinder, 0, 0, 0, 3000000};
constexpr Shape kCylinder20{AatCylinder, 0, 0, 0, 2000000};

class AatTest : public FlightTest {
protected:
    void SetUp() override {
        FlightTest::SetUp();
        loadSite(2,
                 {{"Home", PT_AIRPORT | PT_LANDABLE | PT_TURNPOINT, kHomeLat, kHomeLon, 100},
                  {"North", PT_TURNPOINT, kNorthLat, kHomeLon, 250},
                  {"East", PT_TURNPOINT, kHomeLat, kEastLon, 0}},
                 "Home");
        cycle();
    }
    static PointID id(const char* name) {
        int position = 0;
        EXPECT_TRUE(FindPointByName(name, PointID_NO_POINT, &position)) << name;
        return SiteInfo::indexEntry(position);
    }
    void rules(int32_t r) {
        enter(competitionRules, r);
        cycle();
    }
    // Area n as the pilot sets it on the AAT page, then off the page.
    void setArea(int n, const char* point, const Shape& s) {
        selectPage(AAT_setup_page);
        enter(aats_AreaNo, n);
        cycle();
        setValue(&aats_Point, point ? id(point) : PointID_NO_POINT);
        aat_pointChanged(&aats_Point);
        cycle();
        if (point) {
            enter(aats_AreaType, s.type);
            enter(aats_Radial_1, s.radial1);
            enter(aats_Radial_2, s.radial2);
            enter(aats_Min_Radius, s.minRadius);
            enter(aats_Max_Radius, s.maxRadius);
            cycle();
        }
        selectPage(title_page);
        cycle();
    }
    // Home - areas - Home under area rules.
    void areaTask(const Shape& first, const Shape& second) {
        rules(1);
        setArea(1, "North", first);
        setArea(2, "East", second);
    }
    static LatLon pointAt(PointID p) { return LatLon{pointLatitude(p), pointLongitude(p)}; }
    static LatLon target(int slot) { return pointAt(PointID(taskPoints[slot].value)); }
    void takeOffAndStart() {
        setIndicatedKmh(100);
        airData.inFlight = true;
        cycle();
        enter(start_button, 1);
        cycle();
        ASSERT_EQ(task_in_progress.value, 1);
    }
    // The glider at a place given in km north and east of home.
    void placeKm(double north, double east) {
        const double lat = kHomeLat + north / kKmPerDegree * kUnitsPerDegree;
        const double lon = kHomeLon + east / (kKmPerDegree * std::cos(50 * kPi / 180)) * kUnitsPerDegree;
        gps_setBestPosition(latLonToFlat(LatLon{int32_t(std::lround(lat)), int32_t(std::lround(lon))}),
                            int64_t(currentUnixTime()));
    }
    static std::string nameOfSlot(int slot) { return nameOf(PointID(taskPoints[slot].value)); }
};

// Spherical distance (km) and course (degrees) for the test's own checks.
double km(LatLon a, LatLon b) {
    const double la = a.lat / 360000.0 * kPi / 180, lb = b.lat / 360000.0 * kPi / 180;
    const double dl = (b.lon - a.lon) / 360000.0 * kPi / 180;
    return std::acos(std::sin(la) * std::sin(lb) + std::cos(la) * std::cos(lb) * std::cos(dl)) * 6371.0;
}
double course(LatLon a, LatLon b) {
    const double la = a.lat / 360000.0 * kPi / 180, lb = b.lat / 360000.0 * kPi / 180;
    const double dl = (b.lon - a.lon) / 360000.0 * kPi / 180;
    const double c = std::atan2(std::sin(dl) * std::cos(lb), std::cos(la) * std::sin(lb) - std::sin(la) * std::cos(lb) * std::cos(dl));
    return std::fmod(c * 180 / kPi + 360, 360);
}

TEST_F(AatTest, RulesOfferTheAreaPageAndLockTheTurnpointSlots) {
    struct Case {
        int32_t rules;
        bool pageHidden;
        bool slotAdjustable;
        int32_t mapModes;  // map_ModeSelect's largest value
    };
    const Case cases[] = {{1, false, false, 1}, {0, true, true, 0}, {1, false, false, 1}};
    EXPECT_TRUE(pageHidden(AAT_setup_page)) << "standard rules at start";
    for (const Case& c : cases) {
        rules(c.rules);
        SCOPED_TRACE(c.rules);
        EXPECT_EQ(pageHidden(AAT_setup_page), c.pageHidden);
        for (int i = 1; i <= 10; ++i) EXPECT_EQ((taskPoints[i].flags & VF_ADJ) != 0, c.slotAdjustable) << i;
        EXPECT_NE(taskPoints[0].flags & VF_ADJ, 0) << "the start stays the pilot's";
        EXPECT_NE(taskPoints[11].flags & VF_ADJ, 0) << "the landing point stays the pilot's";
        EXPECT_EQ(map_ModeSelect.maxval, c.mapModes);
        EXPECT_TRUE(testHost.hasLine("; task_ResetOrStart: RESET to 'before-start'"));
        testHost.lines.clear();
    }
    // Back to standard rules in area mode: the map leaves area mode.
    enter(map_ModeSelect, 1);
    cycle();
    rules(0);
    EXPECT_EQ(map_ModeSelect.value, 0);
}

TEST_F(AatTest, AreasBecomeTargetPointsInTheTask) {
    setValue(&taskPoints[8], id("North"));  // a standard task's turnpoint beyond the areas
    task_pointChanged(&taskPoints[8]);
    cycle();
    areaTask(kEastSector, kCylinder20);
    EXPECT_EQ(nameOfSlot(1), "AAT Pt1");
    EXPECT_EQ(nameOfSlot(2), "AAT Pt2");
    for (int i = 3; i <= 10; ++i) EXPECT_EQ(taskPoints[i].value, 0) << "slot " << i;
    EXPECT_EQ(taskPoints[0].value, homePoint());
    EXPECT_EQ(taskPoints[11].value, homePoint());
    // The sector's target on its bisector (90 degrees) at the minimum radius,
    // the longitude scaled at home's latitude; the cylinder's at its centre.
    EXPECT_EQ(target(1).lat, kNorthLat);
    EXPECT_EQ(target(1).lon, kHomeLon + std::lround(1000000 / (30.88747963798928 * std::cos(50 * kPi / 180))));
    EXPECT_EQ(target(2).lat, kHomeLat);
    EXPECT_EQ(target(2).lon, kEastLon);
    // Each target describes its area.
    char text[81];
    pointDescription(PointID(taskPoints[1].value), text);
    EXPECT_EQ(std::string(text, 32), "Area DescriptionPoint: North    ");
    EXPECT_EQ(std::string(text + 32, 16), "Sector:045\xC5-135\xC5");
    pointDescription(PointID(taskPoints[2].value), text);
    EXPECT_EQ(std::string(text + 32, 16), "Cylinder        ");
    // The task runs over the targets.
    const TaskModel& task = task_model();
    EXPECT_TRUE(task.info[1].defined && task.info[2].defined);
    EXPECT_EQ(task_model().legStatus(), 0);
}

TEST_F(AatTest, EditsWaitWhileTheAreaPageIsShownAndSurviveAreaChanges) {
    areaTask(kCylinder30, kCylinder20);
    const LatLon before = target(1);
    selectPage(AAT_setup_page);
    enter(aats_AreaNo, 1);
    cycle();
    EXPECT_EQ(aats_Max_Radius.value, kCylinder30.maxRadius);
    enter(aats_AreaType, AatSector);
    enter(aats_Radial_1, 0);
    enter(aats_Radial_2, 9000);
    enter(aats_Min_Radius, 500000);
    cycle();
    EXPECT_EQ(target(1).lat, before.lat) << "no rebuild while the page is shown";
    // To area 2 and back: area 1 keeps its edits.
    enter(aats_AreaNo, 2);
    cycle();
    EXPECT_EQ(aats_Max_Radius.value, kCylinder20.maxRadius);
    EXPECT_EQ(aats_AreaType.value, AatCylinder);
    enter(aats_AreaNo, 1);
    cycle();
    EXPECT_EQ(aats_AreaType.value, AatSector);
    EXPECT_EQ(aats_Radial_2.value, 9000);
    EXPECT_EQ(aats_Min_Radius.value, 500000);
    // An empty area shows no shape.
    enter(aats_AreaNo, 3);
    cycle();
    EXPECT_EQ(aats_Point.value, 0);
    EXPECT_EQ(aats_Max_Radius.value, BIG_AMNT);
    EXPECT_EQ(aats_AreaType.value, BIG_AMNT);
    selectPage(title_page);
    cycle();
    // Off the page the targets follow: bisector 45 degrees at 5 km.
    EXPECT_NEAR(km(LatLon{kNorthLat, kHomeLon}, target(1)), 5.0, 0.02);
    EXPECT_NEAR(course(LatLon{kNorthLat, kHomeLon}, target(1)), 45.0, 0.3);
    EXPECT_EQ(taskPoints[3].value, 0);
}

TEST_F(AatTest, TheSectorFieldsShowOnlyForSectors) {
    areaTask(kEastSector, kCylinder20);
    selectPage(AAT_setup_page);
    auto shown = [](const NAV_Variable* v) {
        Field* f = pageFields(AAT_setup_page);
        for (int i = 0; i < pageFieldCount(AAT_setup_page); ++i)
            if (f[i].variable == v) return fieldLines(f[i]) > 0;
        return false;
    };
    struct Case {
        int area;
        bool sectorFields;
    };
    for (const Case c : {Case{1, true}, Case{2, false}, Case{3, false}, Case{1, true}}) {
        enter(aats_AreaNo, c.area);
        cycle();
        SCOPED_TRACE(c.area);
        EXPECT_EQ(shown(&aats_Radial_1), c.sectorFields);
        EXPECT_EQ(shown(&aats_Radial_2), c.sectorFields);
        EXPECT_EQ(shown(&aats_Min_Radius), c.sectorFields);
        EXPECT_TRUE(shown(&aats_Max_Radius));
    }
}

TEST_F(AatTest, DraggingTheSelectedTarget) {
    areaTask(kEastSector, kCylinder20);
    enter(map_ModeSelect, 1);
    cycle();
    struct Case {
        const char* what;
        int32_t select, dx, dy;
        bool moves;
    };
    // Area 1's target sits 10 km east of North on the sector's inner edge
    // (a little inside it, its longitude scaled at home's latitude): steps
    // east take it into the sector, a long way west leaves it.
    const Case cases[] = {
        {"five steps east, area 1", 1, 5, 0, true},
        {"one step north, area 2", 2, 0, 1, true},
        {"two steps east, area 2", 2, 2, 0, true},
        {"far west out of the sector", 1, -2000, 0, false},
        {"far south out of the cylinder", 2, 0, -2000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enter(aat_AreaSelect, c.select);
        cycle();
        const LatLon before = target(c.select);
        testHost.lines.clear();
        if (c.dx) enter(map_scrollOffset_X, c.dx);
        if (c.dy) enter(map_scrollOffset_Y, c.dy);
        cycle();
        const LatLon after = target(c.select);
        EXPECT_EQ(map_scrollOffset_X.value, 0);
        EXPECT_EQ(map_scrollOffset_Y.value, 0);
        if (c.moves) {
            // A map step is 1/4096 of 1000 map units: 132 units of latitude.
            EXPECT_EQ(after.lat - before.lat, c.dy * 132);
            const double stepKm = 4096.0 * 1000 / 4096 / 1000 * 0.04096;  // 40.96 m
            const double eastKm = (after.lon - before.lon) / 360000.0 * kKmPerDegree * std::cos(50 * kPi / 180);
            EXPECT_NEAR(eastKm, c.dx * stepKm, 0.002);
            EXPECT_FALSE(testHost.hasLine(";Triggering ERROR_BEEP sound"));
        } else {
            EXPECT_EQ(after.lat, before.lat);
            EXPECT_EQ(after.lon, before.lon);
            EXPECT_TRUE(testHost.hasLine(";Triggering ERROR_BEEP sound"));
        }
    }
}

TEST_F(AatTest, SnappingTheNextTargetOntoTheCourseLine) {
    struct Case {
        const char* what;
        Shape first;
        double northKm;  // the glider straight north of home
        bool moves;
        const char* line;
    };
    const Case cases[] = {
        {"on the way to a 30 km cylinder", kCylinder30, 20, true, nullptr},
        {"less than 1 km from the start", kCylinder30, 0.8, false, nullptr},
        {"halfway point north of the centre, outside the eastern sector", kEastSector, 20, false,
         "; Ooops - New TP is outside the AAT area"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        areaTask(c.first, kCylinder20);
        takeOffAndStart();
        placeKm(c.northKm, 0);
        cycle();
        const LatLon before = target(1);
        testHost.lines.clear();
        enter(map_ModeSelect, 1);
        cycle();
        aat_snapNextTarget(true, true, FlatXY{0, 0});
        cycle();
        const LatLon after = target(1);
        if (c.line) EXPECT_TRUE(testHost.hasLine(c.line));
        if (!c.moves) {
            EXPECT_EQ(after.lat, before.lat);
            EXPECT_EQ(after.lon, before.lon);
            continue;
        }
        // Along the line north from home the circle of 30 km around North
        // (44.5 km) ends 74.5 km out; the target goes halfway between the
        // glider (20 km) and there: 47.2 km north of home.
        const double centreKm = km(LatLon{kHomeLat, kHomeLon}, LatLon{kNorthLat, kHomeLon});
        const double wantKm = (c.northKm + centreKm + 30.0) / 2;
        EXPECT_NEAR(km(LatLon{kHomeLat, kHomeLon}, after), wantKm, 0.1);
        EXPECT_NEAR(after.lon, kHomeLon, 30);
        // ...and the pilot sees what is left to do.
        bool summary = false;
        for (const std::string& m : takeMessages()) summary = summary || m.rfind("== Task To Go ==", 0) == 0;
        EXPECT_TRUE(summary);
    }
}

TEST_F(AatTest, TurningInsideTheAreaMovesTheTargetThere) {
    areaTask(kCylinder30, kCylinder20);
    takeOffAndStart();
    struct Case {
        const char* what;
        double north, east;
        bool relocated;
    };
    // ENTER on the area's slot with the glider 10 km north of home (34.5 km
    // from North, outside its 30 km) leaves the target; 20 km north of home
    // (24.5 km from North) moves it to the glider.
    const Case cases[] = {{"outside the area", 10, 0, false}, {"inside the area", 20, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        placeKm(c.north, c.east);
        cycle();
        const LatLon here = flatToLatLon(gpsBestPosition().current);
        const LatLon before = target(1);
        task_pointToggle(&taskPoints[1]);
        cycle();
        ASSERT_TRUE(task_model().info[1].IsAchieved());
        const LatLon after = target(1);
        if (c.relocated) {
            EXPECT_NEAR(after.lat, here.lat, 1);
            EXPECT_NEAR(after.lon, here.lon, 1);
        } else {
            EXPECT_EQ(after.lat, before.lat);
            EXPECT_EQ(after.lon, before.lon);
        }
        task_pointToggle(&taskPoints[1]);  // not reached after all
        cycle();
    }
}

TEST_F(AatTest, AchievedAreasLeaveTheSelectionAndKeepTheirTargets) {
    areaTask(kCylinder30, kCylinder20);
    takeOffAndStart();
    EXPECT_EQ(aat_AreaSelect.minval, 1);
    EXPECT_EQ(aat_AreaSelect.maxval, 2);
    enter(map_ModeSelect, 1);
    enter(aat_AreaSelect, 1);
    cycle();
    task_pointToggle(&taskPoints[1]);
    cycle();
    EXPECT_EQ(aat_AreaSelect.minval, 2);
    EXPECT_EQ(aat_AreaSelect.value, 2) << "a value outside the bounds goes to the first";
    // A rebuild (an edit of area 2) leaves the achieved area's target alone.
    const LatLon kept = target(1);
    setArea(2, "East", kCylinder30);
    EXPECT_EQ(target(1).lat, kept.lat);
    EXPECT_TRUE(task_model().info[1].IsAchieved());
}

TEST_F(AatTest, ResetsAndReloads) {
    areaTask(kEastSector, kCylinder20);
    const LatLon start = target(1);
    enter(map_ModeSelect, 1);
    enter(aat_AreaSelect, 1);
    cycle();
    enter(map_scrollOffset_X, 5);
    cycle();
    ASSERT_NE(target(1).lon, start.lon);
    // A task reset puts the targets back.
    task_ResetOrStart(false);
    cycle();
    EXPECT_EQ(target(1).lat, start.lat);
    EXPECT_EQ(target(1).lon, start.lon);
    // A site reload forgets the areas' points: the task keeps start and landing only.
    loadSite(2,
             {{"Home", PT_AIRPORT | PT_LANDABLE | PT_TURNPOINT, kHomeLat, kHomeLon, 100},
              {"North", PT_TURNPOINT, kNorthLat, kHomeLon, 250}},
             "Home");
    cycle();
    cycle();
    EXPECT_EQ(aats_Point.value, 0);
    for (int n = 1; n <= AAT_MaxAreas; ++n) EXPECT_EQ(aat_table().area(n).pointId, 0) << n;
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(taskPoints[i].value, 0) << i;
    EXPECT_NE(taskPoints[0].value, 0);
}

TEST_F(AatTest, TheMapListsTheAreasAndTheirArcs) {
    areaTask(kEastSector, kCylinder20);
    const NAVmapPositionInfo& m = mapPositionInfo();
    ASSERT_EQ(m.areaCount, 2);
    EXPECT_EQ(m.areas[0].number, 1);
    EXPECT_EQ(m.areas[0].type, AatSector);
    EXPECT_EQ(m.areas[0].radial1, 45);
    EXPECT_EQ(m.areas[0].radial2, 135);
    EXPECT_EQ(m.areas[1].type, AatCylinder);
    // 30 km and 20 km in map units of 40.96 m.
    EXPECT_NEAR(m.areas[0].maxRadius, 3000000 / 4096.0, 1);
    EXPECT_NEAR(m.areas[1].maxRadius, 2000000 / 4096.0, 1);
    MapAreaArcs arcs;
    ASSERT_TRUE(mapInfo_areaArcs(0, &arcs));
    // A quarter turn each way: one conic outside, one inside, from the
    // first radial's ray end to the second's.
    EXPECT_EQ(arcs.outerCount, 1);
    EXPECT_EQ(arcs.innerCount, 1);
    EXPECT_EQ(arcs.outer[0].x[0], m.areas[0].rayMax1.x);
    EXPECT_EQ(arcs.outer[0].y[0], m.areas[0].rayMax1.y);
    EXPECT_EQ(arcs.outer[0].x[1], m.areas[0].rayMax2.x);
    EXPECT_EQ(arcs.outer[0].y[1], m.areas[0].rayMax2.y);
    EXPECT_FALSE(mapInfo_areaArcs(1, &arcs)) << "a cylinder is drawn as a circle";
    rules(0);
    EXPECT_EQ(mapPositionInfo().areaCount, 0);
}

TEST_F(AatTest, TheAreaDetailDescribesTheSelectedTarget) {
    areaTask(kEastSector, kCylinder20);
    selectPage(map_page);
    enter(map_ModeSelect, 1);
    cycle();
    Field* modeField = nullptr;
    for (int i = 0; i < pageFieldCount(map_page); ++i)
        if (pageFields(map_page)[i].variable == &map_ModeSelect) modeField = &pageFields(map_page)[i];
    ASSERT_NE(modeField, nullptr);
    ASSERT_TRUE(hasDetail(modeField));
    struct Case {
        int32_t select;
        const char* rows;  // the overlay's first rows (the radii follow in the unit in use)
    };
    const Case cases[] = {
        {1, "Area DescriptionPoint: North    Sector:045\xC5-135\xC5Radius:"},
        {2, "Area DescriptionPoint: East     Cylinder         Radius:"},
    };
    for (const Case& c : cases) {
        enter(aat_AreaSelect, c.select);
        cycle();
        char out[OVERLAY_TEXT_SIZE];
        buildDetail(modeField, out);
        EXPECT_EQ(std::string(out, std::strlen(c.rows)), c.rows) << c.select;
        EXPECT_EQ(std::strlen(out), size_t(OVERLAY_TEXT_SIZE - 1));
    }
}

}  // namespace
