// Alternates in the running instrument: the list of landable points, the
// contingency slots with their glides checked against the polar computed
// here, Go Direct and restore, and the map alternates.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/navstruc.h"
#include "core/rtclock.h"
#include "display/help.h"
#include "display/pages.h"
#include "flight/airdata.h"
#include "flight/alternates.h"
#include "flight/polar.h"
#include "flight/task.h"
#include "flight_fixture.h"
#include "links/gps_position.h"
#include "navdata/pointdb.h"
#include "reference_polar.h"
#include "site_builder.h"

namespace {

// Pi to enough digits for the degree and bearing conversions below.
constexpr double kPi = 3.14159265358979323846;
// Kilometres per degree of latitude on a sphere of radius 6371 km: 6371 × π / 180 ≈ 111.19 km.
constexpr double kKmPerDegree = 6371.0 * kPi / 180.0;
// Coordinates are in 1/360000 of a degree, so home lies at 50° N, 6° E.
constexpr int32_t kHomeLat = 50 * 360000, kHomeLon = 6 * 360000;
// Centimetres per longitude unit at home's latitude: 100000 × 111.19 / 360000 ≈ 30.89 cm per
// latitude unit, times cos 50° ≈ 19.85 cm.
constexpr double kCmPerLonUnit = 100000.0 * kKmPerDegree / 360000.0 * 0.6427876096865394;  // cos 50 degrees

// Converts kilometres north of home to a latitude, rounded to whole units: 10 km is 10 / 111.19 ×
// 360000 ≈ 32375 units; negative kilometres go south.
int32_t northKm(double km) { return kHomeLat + int32_t(std::lround(km / kKmPerDegree * 360000)); }
// Converts kilometres east of home to a longitude through the centimetre scale at 50° N: 20 km is
// 2000000 / 19.85 ≈ 100700 units.
int32_t eastKm(double km) { return kHomeLon + int32_t(std::lround(km * 100000 / kCmPerLonUnit)); }

// The fixture loads a five-point site around home and waits for the alternates list to settle, so
// each test starts with the list already sorted; the helpers then advance the instrument one cycle
// at a time.
class AlternatesTest : public FlightTest {
protected:
    void SetUp() override {
        FlightTest::SetUp();
        // Hill is the one point without PT_LANDABLE, so only four of the five points can enter the
        // alternates list.
        loadSite(2,
                 {{"Home", PT_AIRPORT | PT_LANDABLE | PT_TURNPOINT, kHomeLat, kHomeLon, 100},
                  {"North", PT_LANDABLE, northKm(10), kHomeLon, 200},
                  {"East", PT_LANDABLE | PT_TURNPOINT, kHomeLat, eastKm(20), 0},  // elevation not known
                  {"Hill", PT_TURNPOINT, northKm(3), kHomeLon, 700},
                  {"South", PT_AIRPORT | PT_LANDABLE, northKm(-30), kHomeLon, 150}},
                 "Home");
        // Lets the list finish sorting before any test reads it.
        settle();
    }
    // Resolves a point by name to the PointID stored in the site index, so tests can compare slot
    // and task values with known points.
    static PointID id(const char* name) {
        int position = 0;
        EXPECT_TRUE(FindPointByName(name, PointID_NO_POINT, &position)) << name;
        return SiteInfo::indexEntry(position);
    }
    // Ordinals run from 1 to count(), so this lists the names in the order the instrument shows
    // them.
    static std::vector<std::string> listNames() {
        std::vector<std::string> names;
        const ContingencyList& list = alternates_list();
        for (int k = 1; k <= list.count(); ++k) names.push_back(nameOf(list.atOrdinal(k).id));
        return names;
    }
    // Cycles until the list moves no more.
    void settle() {
        // Returns after the first cycle that leaves the names unchanged; if the list still moves
        // after 20 cycles, the test records a failure instead of looping forever.
        for (int i = 0; i < 20; ++i) {
            const std::vector<std::string> before = listNames();
            cycle();
            if (listNames() == before) return;
        }
        ADD_FAILURE() << "the list does not settle";
    }
    void placeAt(int32_t lat, int32_t lon) {
        // The position is stamped with the current clock time and the list is settled before
        // returning, so callers see a list already sorted for the new place.
        gps_setBestPosition(latLonToFlat(LatLon{lat, lon}), int64_t(currentUnixTime()));
        settle();
    }
    // The direction is the one the wind comes from, in centidegrees; the speed goes from km/h to
    // m/s and is then scaled by 10000, so 25 km/h becomes about 69444.
    void setWind(int32_t fromCentiDegrees, double kmh) {
        setValue(&wind_direction, fromCentiDegrees);
        setValue(&wind_speed, int32_t(std::lround(kmh / 3.6 * 10000)));
    }
    // One cycle after the switch, because page-dependent figures are only computed while their
    // page is shown.
    void showPage(int page) {
        selectPage(page);
        cycle();
    }
    void chooseOrdinal(NAV_Variable& order, int32_t ordinal) {
        enter(order, ordinal);
        cycle();
    }
    // Clears the captured lines, so each call reports only beeps made since the previous call.
    bool errorBeeped() {
        const bool beeped = testHost.hasLine(";Triggering ERROR_BEEP sound");
        testHost.lines.clear();
        return beeped;
    }
    // The help text the arrival field of a page shows now.
    static MLText helpOf(int page, const NAV_Variable* var) {
        // Returns the help of the first field on the page that shows the variable, or nullptr if
        // the page has no such field.
        for (int i = 0; i < pageFieldCount(page); ++i)
            if (pageFields(page)[i].variable == var) return pageFields(page)[i].help;
        return nullptr;
    }
    static bool shown(int page, const NAV_Variable* var) {
        // A field that is missing from the page counts as not shown, the same as one laid out with
        // zero lines.
        for (int i = 0; i < pageFieldCount(page); ++i)
            if (pageFields(page)[i].variable == var) return fieldLines(pageFields(page)[i]) > 0;
        return false;
    }
};

TEST_F(AlternatesTest, EveryLandablePointOnceInOrderOfDistance) {
    // Sorted by distance: Home 0 km, North 10 km, East 20 km, South 30 km; Hill is not landable
    // and is missing.
    EXPECT_EQ(listNames(), (std::vector<std::string>{"Home", "North", "East", "South"}));
    // Each ordinal selector's maximum follows the list length.
    EXPECT_EQ(contingencyOrder1.maxval, 4);
    EXPECT_EQ(contingencyOrder2.maxval, 4);
    EXPECT_EQ(club_alternateOrdinal.maxval, 4);
    // After the load both slots hold the first landable point.
    EXPECT_TRUE(samePoint(PointID(contingencyTurn1.value), homePoint()));
    EXPECT_TRUE(samePoint(PointID(contingencyTurn2.value), homePoint()));
    EXPECT_EQ(contingencyOrder1.value, 1);
    placeAt(northKm(-20), kHomeLon);  // 10 km from South, 20 from home
    // From 20 km south, the distances are South 10, Home 20, East about 28 and North 30 km.
    EXPECT_EQ(listNames(), (std::vector<std::string>{"South", "Home", "East", "North"}));
    EXPECT_EQ(contingencyOrder1.value, 2) << "the slot keeps its point, the ordinal follows";
}

TEST_F(AlternatesTest, AtTheSameDistanceTheHomePointComesFirst) {
    // Home straight north and Twin straight east of the glider, both 5.5 key
    // units away; the glider comes from Twin, which was first until then.
    const LatLon home{kHomeLat, kHomeLon};
    const int32_t d = 360448;  // 5.5 * 65536 cm
    // Twin is placed d east and d south of home in flat coordinates.
    const LatLon twin = flatToLatLon(FlatXY{d, -d}, home);
    loadSite(2, {{"Home", PT_LANDABLE, kHomeLat, kHomeLon, 100}, {"Twin", PT_LANDABLE, twin.lat, twin.lon, 100}},
             "Home");
    settle();  // the new site puts the glider home first
    placeAt(twin.lat, twin.lon);
    ASSERT_EQ(listNames(), (std::vector<std::string>{"Twin", "Home"}));
    // From here both points are exactly d away, Home straight north and Twin straight east, so
    // their sort keys tie.
    const LatLon between = flatToLatLon(FlatXY{0, -d}, home);
    placeAt(between.lat, between.lon);
    const ContingencyList& list = alternates_list();
    // This guard makes sure the tie actually happens; without it the next check would only test
    // ordinary distance order.
    ASSERT_EQ(list.atOrdinal(1).key, list.atOrdinal(2).key) << "the test wants equal keys";
    EXPECT_EQ(listNames(), (std::vector<std::string>{"Home", "Twin"}));
}

TEST_F(AlternatesTest, ArrivalsAgainstThePolar) {
    // A few cycles pass after each altitude change before air data is read, so the instrument has
    // worked with the new altitude.
    setAltitudeM(2000);
    for (int i = 0; i < 5; ++i) cycle();
    setValue(&variation, 250);  // 2.5 degrees east
    // The glider is 5 km south of home, flying north to reach it.
    placeAt(northKm(-5), kHomeLon);
    showPage(contingency_page);
    chooseOrdinal(contingencyOrder2, 3);  // home 5 km, North 15 km, East about 20.6 km
    ASSERT_EQ(nameOf(PointID(contingencyTurn2.value)), "East");
    // Expected glides use the test's own reference polar at the instrument's MacCready setting and
    // air-density factor.
    const double k = airData.tasFactor;
    const double v = referenceMcSpeed(true_mc_setting.value / 10000.0, k);
    for (double headwind : {0.0, 25.0, -25.0}) {  // km/h against the glide north to home
        SCOPED_TRACE(headwind);
        setWind(headwind >= 0 ? 36000 : 18000, std::fabs(headwind));
        cycle();
        // Height needed in cm: 5000 m over the ground speed (airspeed minus headwind in m/s) gives
        // the time, times the polar sink; a 25 km/h headwind takes 6.94 m/s off the speed and so
        // raises the height.
        const double neededHome = 5000.0 * referenceSink(v, k) / (v - headwind / 3.6) * 100;
        // Altitudes are in cm: home's 100 m elevation is 10000, and the arrival height is
        // subtracted as well, giving a height above the arrival margin.
        const double expectedHome = airData.energyAltitude - neededHome - 10000 - alt_AGL_arrival.value;
        EXPECT_NEAR(contingencyArrival1.value, expectedHome, 0.01 * neededHome);
        // 5 km is 500000 cm; the tolerance allows 5 m.
        EXPECT_NEAR(contingencyDistance1.value, 500000, 500);
        EXPECT_EQ(contingencyBearing1.value, 250) << "north plus the variation";
    }
    // Back to still air, so East's glide below has no wind term.
    setWind(36000, 0);
    cycle();
    // East has no elevation: its arrival is an altitude above sea level.
    const double dEast = std::hypot(5.0, 20.0);
    const double neededEast = dEast * 1000 * referenceSink(v, k) / v * 100;
    // No elevation and no arrival height are subtracted, only the glide loss.
    EXPECT_NEAR(contingencyArrival2.value, airData.energyAltitude - neededEast, 0.01 * neededEast);
    EXPECT_NEAR(contingencyDistance2.value, dEast * 100000, 0.002 * dEast * 100000);
    // atan2(20, 5) ≈ 75.96°, which is 7596 centidegrees, plus 250 for the variation gives about
    // 7846.
    EXPECT_NEAR(contingencyBearing2.value, std::atan2(20, 5) * 18000 / kPi + 250, 5);
    // The help follows the arrival kind: relative for a point with known elevation, MSL for East.
    EXPECT_EQ(helpOf(contingency_page, &contingencyArrival1), &contingencyArrivalRelativeHelp);
    EXPECT_EQ(helpOf(contingency_page, &contingencyArrival2), &contingencyArrivalMslHelp);
    // Away from the page nothing is computed; the values stay as they were.
    const int32_t arrival = contingencyArrival2.value;
    showPage(course_page);
    setAltitudeM(1500);
    for (int i = 0; i < 5; ++i) cycle();
    EXPECT_EQ(contingencyArrival2.value, arrival);
}

TEST_F(AlternatesTest, SlotEdgeCases) {
    struct Case {
        const char* what;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"an ordinal beyond the list gives the closest",
         [this] {
             // Nine is beyond the four-entry list; the change handler is called directly rather
             // than through a cycle.
             setValue(&contingencyOrder1, 9);
             alternates_orderChanged(&contingencyOrder1);
             EXPECT_EQ(contingencyOrder1.value, 1);
             EXPECT_TRUE(samePoint(PointID(contingencyTurn1.value), homePoint()));
         }},
        {"the pilot steps the point: landable points in name order",
         [this] {
             {
                 // The delta is written while DbLock is held, and the lock is released before the
                 // change is marked.
                 DbLock lock;
                 contingencyTurn1.delta = 1;
             }
             markChanged(&contingencyTurn1);
             cycle();
             EXPECT_EQ(nameOf(PointID(contingencyTurn1.value)), "East") << "Hill is no landing place";
             // East is third by distance, so the ordinal is taken from the slot's new point.
             EXPECT_EQ(contingencyOrder1.value, 3);
         }},
        {"a point that leaves the list has no ordinal and no figures",
         [this] {
             showPage(contingency_page);
             chooseOrdinal(contingencyOrder1, 2);
             ASSERT_EQ(nameOf(PointID(contingencyTurn1.value)), "North");
             // The point is taken as modifiable so its landable flag can be cleared, then written
             // back into the slot.
             PointID north = SiteInfo::GetModifiablePoint(id("North"));
             SetPointAttributes(north, PT_LANDABLE, false);
             setValue(&contingencyTurn1, north);
             cycle();
             // BIG_AMNT marks a figure with no value; the ordinal, bearing, distance and arrival
             // all take it.
             EXPECT_EQ(contingencyOrder1.value, BIG_AMNT);
             EXPECT_EQ(contingencyBearing1.value, BIG_AMNT);
             EXPECT_EQ(contingencyDistance1.value, BIG_AMNT);
             EXPECT_EQ(contingencyArrival1.value, BIG_AMNT);
             EXPECT_EQ(listNames(), (std::vector<std::string>{"Home", "East", "South"}));
             // The selector maximum shrinks with the list, from 4 to 3.
             EXPECT_EQ(contingencyOrder2.maxval, 3);
         }},
        {"Go without a point beeps and changes nothing",
         [this] {
             setValue(&contingencyTurn2, PointID_NO_POINT);
             alternates_goButton(&contingencyGoButton2);
             EXPECT_TRUE(errorBeeped());
             // Nothing was saved, so a later restore has nothing to undo.
             EXPECT_FALSE(task_model().saved.present);
         }},
        {"a reload puts both slots back on the first landable point",
         [this] {
             // Both slots are moved off the first point first, so the reload's reset can be seen.
             chooseOrdinal(contingencyOrder1, 4);
             chooseOrdinal(contingencyOrder2, 3);
             loadSite(2, {{"Alpha", PT_LANDABLE, northKm(1), kHomeLon, 0}, {"Beta", PT_LANDABLE, kHomeLat, kHomeLon, 0}},
                      "Beta");
             settle();
             // Beta sits on home's coordinates and Alpha 1 km north, so Beta comes first.
             EXPECT_EQ(listNames(), (std::vector<std::string>{"Beta", "Alpha"}));
             EXPECT_EQ(nameOf(PointID(contingencyTurn1.value)), "Beta");
             EXPECT_EQ(nameOf(PointID(contingencyTurn2.value)), "Beta");
             EXPECT_EQ(contingencyOrder2.value, 1);
         }},
        {"a site without landable points: an empty list and no slots",
         [this] {
             loadSite(2, {{"Tower", PT_TURNPOINT, kHomeLat, kHomeLon, 0}, {"Mast", PT_TURNPOINT, northKm(4), kHomeLon, 0}},
                      "Tower");
             ASSERT_EQ(SiteInfo::indexCount(), 3);
             settle();
             EXPECT_EQ(alternates_list().count(), 0);
             EXPECT_EQ(contingencyTurn1.value, PointID_NO_POINT);
             // With an empty list the selector maximum still stays at 1.
             EXPECT_EQ(contingencyOrder1.maxval, 1);
             alternates_goButton(&contingencyGoButton1);
             EXPECT_TRUE(errorBeeped());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a fresh fixture with the five-point site; cases that load their own site
        // replace it.
        TearDown();
        SetUp();
        c.check();
    }
}

TEST_F(AlternatesTest, GoDirectAndRestoreFromTheContingencyPage) {
    showPage(contingency_page);
    // Ordinal 2 is North, 10 km from home.
    chooseOrdinal(contingencyOrder2, 2);
    // The restore button stays at 0 until a Go Direct has saved the task.
    EXPECT_EQ(contingencyRestoreButton.value, 0);
    alternates_goButton(&contingencyGoButton2);
    cycle();
    // After Go, task point 11 holds North.
    EXPECT_EQ(taskPoints[11].value, id("North"));
    EXPECT_EQ(contingencyRestoreButton.value, 1);
    EXPECT_TRUE(messageShown("Task saved. New landing point selected. Please verify finish altitude."));
    alternates_restoreButton(&contingencyRestoreButton);
    cycle();
    EXPECT_TRUE(samePoint(PointID(taskPoints[11].value), homePoint()));
    EXPECT_EQ(contingencyRestoreButton.value, 0);
    EXPECT_TRUE(messageShown("Task restored including FIN (finish altitude)."));
    // The first restore used up the saved task, so a second restore only shows a message.
    alternates_restoreButton(&contingencyRestoreButton);
    EXPECT_TRUE(messageShown("No saved task to RESTORE."));
}

TEST_F(AlternatesTest, MapAlternates) {
    setAltitudeM(1000);
    for (int i = 0; i < 5; ++i) cycle();
    placeAt(northKm(-5), kHomeLon);
    showPage(map_page);
    // The map slots stay empty and the selector stays hidden until the option is enabled.
    EXPECT_EQ(alternates_mapCount(), 0) << "the option is off";
    EXPECT_FALSE(shown(map_page, &map_AlternateSelect));
    enter(option_enable_moving_map_alternates, 1);
    cycle();
    EXPECT_TRUE(shown(map_page, &map_AlternateSelect));
    ASSERT_EQ(alternates_mapCount(), 4);
    EXPECT_EQ(map_AlternateSelect.maxval, 4);
    // In still air the estimate is the glide itself: reachable when the
    // polar's glide arrives above the arrival height. East has no elevation.
    const double v = referenceMcSpeed(true_mc_setting.value / 10000.0, airData.tasFactor);
    // Glide ratio of the reference polar at the MacCready speed, used below as distance per unit
    // of height lost.
    const double ratio = v / referenceSink(v, airData.tasFactor);
    struct Slot {
        const char* name;
        double km;
        double elevationM;  // < 0: not known
    };
    // Distances from the glider, 5 km south of home: Home 5, North 15, East about 20.6 and South
    // 25 km.
    const Slot slots[] = {{"Home", 5, 100}, {"North", 15, 200}, {"East", std::hypot(5.0, 20.0), -1}, {"South", 25, 150}};
    int reachable = 0, notReachable = 0;
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(slots[k].name);
        EXPECT_EQ(nameOf(alternates_mapSlot(k).id), slots[k].name);
        Reachability expected = kReachUnknown;
        if (slots[k].elevationM >= 0) {
            // Arrival in cm: energy altitude, less the distance in cm over the glide ratio, less
            // the elevation and the arrival height.
            const double arrival = airData.energyAltitude - slots[k].km * 100000 / ratio - slots[k].elevationM * 100 -
                                   alt_AGL_arrival.value;
            // Keeping each arrival at least 20 m from zero stops small rounding differences from
            // flipping the expected result.
            ASSERT_GT(std::fabs(arrival), 2000) << "the test wants clear cases";
            expected = arrival >= 0 ? kReachable : kNotReachable;
            (expected == kReachable ? reachable : notReachable)++;
        }
        EXPECT_EQ(alternates_mapSlot(k).reach, expected);
    }
    // Both outcomes must occur, so the test checks reachable and unreachable slots alike.
    EXPECT_GT(reachable, 0);
    EXPECT_GT(notReachable, 0);
    EXPECT_FALSE(shown(map_page, &map_AlternateName));
    // Slot 3 is East, the third closest.
    enter(map_AlternateSelect, 3);
    cycle();
    EXPECT_EQ(nameOf(PointID(map_AlternateName.value)), "East");
    EXPECT_TRUE(shown(map_page, &map_AlternateName));
    EXPECT_EQ(helpOf(map_page, &map_AlternateArrival), &mapArrivalMslHelp);
    const double neededEast = std::hypot(5.0, 20.0) * 1000 * referenceSink(v, airData.tasFactor) / v * 100;
    EXPECT_NEAR(map_AlternateArrival.value, airData.energyAltitude - neededEast, 0.01 * neededEast);
    // The glider moves on: East becomes the closest, the selection follows it.
    placeAt(kHomeLat, eastKm(19));
    EXPECT_EQ(nameOf(alternates_mapSlot(0).id), "East");
    // The selection follows its point to its new slot.
    EXPECT_EQ(map_AlternateSelect.value, 1);
    EXPECT_EQ(nameOf(PointID(map_AlternateName.value)), "East");
    // ENTER goes direct and clears the selection.
    alternates_mapGoDirect(&map_AlternateName);
    cycle();
    EXPECT_EQ(taskPoints[11].value, id("East"));
    EXPECT_EQ(map_AlternateSelect.value, 0);
    EXPECT_FALSE(shown(map_page, &map_AlternateName));
    EXPECT_TRUE(messageShown("Task saved. New landing point selected. Please verify finish altitude."));
    // Go Direct with selection 0, meaning no selection, only beeps.
    alternates_mapGoDirect(&map_AlternateSelect);
    EXPECT_TRUE(errorBeeped()) << "no selection";
    // The option off clears the selection and hides it.
    enter(map_AlternateSelect, 2);
    cycle();
    // Switching the option off clears a live selection, here 2, as well as hiding the field.
    enter(option_enable_moving_map_alternates, 0);
    cycle();
    EXPECT_EQ(map_AlternateSelect.value, 0);
    EXPECT_FALSE(shown(map_page, &map_AlternateSelect));
}

// Help on the map's alternate fields shows the selected alternate as any
// point field holding it would.
TEST_F(AlternatesTest, MapAlternateFieldsShowTheSelectedPointsDetail) {
    setAltitudeM(1000);
    placeAt(northKm(-5), kHomeLon);
    showPage(map_page);
    enter(option_enable_moving_map_alternates, 1);
    cycle();
    enter(map_AlternateSelect, 3);
    cycle();
    ASSERT_EQ(nameOf(PointID(map_AlternateName.value)), "East");
    // A copy of a task point variable holding East stands in for an ordinary point field, giving
    // the detail text the map fields must match.
    NAV_Variable pointHolder = taskPoints[10];
    pointHolder.value = id("East");
    const Field pointField{nullptr, nullptr, &pointHolder, nullptr, 0, 0};
    char expected[OVERLAY_TEXT_SIZE];
    buildDetail(&pointField, expected);
    // East is the one point without a known elevation.
    ASSERT_NE(std::string(expected).find("Elv ??"), std::string::npos) << expected;
    for (const NAV_Variable* var : {&map_AlternateSelect, &map_AlternateName, &map_AlternateArrival}) {
        // Finds the field's index on the map page, or -1 so the assert below fails clearly.
        const int index = [&] {
            for (int i = 0; i < pageFieldCount(map_page); ++i)
                if (pageFields(map_page)[i].variable == var) return i;
            return -1;
        }();
        ASSERT_GE(index, 0);
        const Field& field = pageFields(map_page)[index];
        ASSERT_TRUE(hasDetail(&field)) << index;
        char out[OVERLAY_TEXT_SIZE];
        buildDetail(&field, out);
        // Each of the three alternate fields gives the same detail as the plain point field.
        EXPECT_STREQ(out, expected) << index;
    }
}

TEST_F(AlternatesTest, MapAlternatesEdgeCases) {
    struct Case {
        const char* what;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"a list of one: one slot, selection 0..1",
         [this] {
             // One landable point and one turnpoint, so the map has a single slot.
             loadSite(2, {{"Solo", PT_LANDABLE, kHomeLat, kHomeLon, 100}, {"Tower", PT_TURNPOINT, northKm(2), kHomeLon, 0}},
                      "Solo");
             settle();
             enter(option_enable_moving_map_alternates, 1);
             showPage(map_page);
             EXPECT_EQ(alternates_mapCount(), 1);
             EXPECT_EQ(map_AlternateSelect.maxval, 1);
             // Zero stays a valid selection, meaning none.
             EXPECT_EQ(map_AlternateSelect.minval, 0);
         }},
        {"the selected point leaves the five closest: the selection is cleared",
         [this] {
             // Home plus F1 to F6 at 3 km steps north, from 3 km to 18 km.
             std::vector<TestPoint> pts = {{"Home", PT_LANDABLE, kHomeLat, kHomeLon, 100}};
             for (int i = 1; i <= 6; ++i)
                 pts.push_back({"F" + std::to_string(i), PT_LANDABLE, northKm(3.0 * i), kHomeLon, 100});
             loadSite(2, pts, "Home");
             settle();
             enter(option_enable_moving_map_alternates, 1);
             showPage(map_page);
             enter(map_AlternateSelect, 1);
             cycle();
             ASSERT_EQ(nameOf(PointID(map_AlternateName.value)), "Home");
             // At 18 km north, the five closest are F6 down to F2, 0 to 12 km away; Home at 18 km
             // drops out.
             placeAt(northKm(18), kHomeLon);
             EXPECT_EQ(map_AlternateSelect.value, 0);
             EXPECT_FALSE(shown(map_page, &map_AlternateName));
         }},
        {"below the arrival height nothing is reachable, not even overhead",
         [this] {
             enter(option_enable_moving_map_alternates, 1);
             showPage(map_page);
             setAltitudeM(200);  // home at 100 m, arrival height 150 m
             for (int i = 0; i < 5; ++i) cycle();
             EXPECT_EQ(nameOf(alternates_mapSlot(0).id), "Home");
             EXPECT_EQ(alternates_mapSlot(0).reach, kNotReachable);
             enter(map_AlternateSelect, 1);
             cycle();
             EXPECT_EQ(helpOf(map_page, &map_AlternateArrival), &mapArrivalRelativeHelp);
             // At distance zero from home, only the 100 m elevation (10000) and the 150 m arrival
             // height (15000) are subtracted.
             EXPECT_NEAR(map_AlternateArrival.value, airData.energyAltitude - 10000 - 15000, 1);
         }},
        {"a club link takes the Go Direct in club mode",
         [this] {
             // Static, so the capture-free callback can write to it; it is reset here because it
             // outlives each case.
             static int ordinalTaken;
             ordinalTaken = 0;
             // The first function reports club mode as on; the second receives the selected
             // ordinal.
             alternates_setClubLink({[] { return true; }, [](int ordinal) { ordinalTaken = ordinal; }});
             enter(option_enable_moving_map_alternates, 1);
             showPage(map_page);
             enter(map_AlternateSelect, 2);
             cycle();
             EXPECT_EQ(helpOf(map_page, &map_AlternateArrival), &mapArrivalClubHelp);
             alternates_mapGoDirect(&map_AlternateSelect);
             EXPECT_EQ(ordinalTaken, 2);
             EXPECT_FALSE(task_model().saved.present);
             // The link is cleared so it does not reach later cases or tests.
             alternates_setClubLink({});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        c.check();
    }
}

}  // namespace
