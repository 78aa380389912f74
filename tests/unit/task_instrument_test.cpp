// The task in the running instrument: task points from the database, the
// final glide over a real polar checked against the test's own tangent
// construction, the buttons and counters, and the edge cases pilots meet.
#include <cmath>
#include <functional>

#include "core/navstruc.h"
#include "core/rtclock.h"
#include "flight/airdata.h"
#include "flight/glider_library.h"
#include "flight/polar.h"
#include "flight/task.h"
#include "display/pages.h"
#include "display/refresh.h"
#include "flight_fixture.h"
#include "golden_png.h"
#include "reference_polar.h"
#include "links/gps_position.h"
#include "navdata/pointdb.h"
#include "site_builder.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
// Kilometres per degree of latitude on a sphere of radius 6371 km, about 111.19 km; placeNorthKm
// divides by it to turn km into degrees.
constexpr double kKmPerDegree = 6371.0 * kPi / 180.0;
constexpr int32_t kHomeLat = 50 * 360000, kHomeLon = 6 * 360000;
constexpr int32_t kNorthLat = kHomeLat + 144000;  // 0.4 degree north: 44.5 km

// Every test starts with a three-point site loaded and Home as the home point; East lies 180000
// units, half a degree, east of Home.
class TaskTest : public FlightTest {
protected:
    void SetUp() override {
        FlightTest::SetUp();
        loadSite(2,
                 {{"Home", PT_AIRPORT | PT_LANDABLE | PT_TURNPOINT, kHomeLat, kHomeLon, 100},
                  {"North", PT_TURNPOINT, kNorthLat, kHomeLon, 250},
                  {"East", PT_TURNPOINT, kHomeLat, kHomeLon + 180000, 0}},
                 "Home");
        cycle();  // the task follows the new site
    }
    // Maps a name to the PointID of its entry in the site index; a name that is not found fails
    // the test.
    static PointID id(const char* name) {
        int position = 0;
        EXPECT_TRUE(FindPointByName(name, PointID_NO_POINT, &position)) << name;
        return SiteInfo::indexEntry(position);
    }
    // Sets the slots as the pilot's edits would leave them; others empty.
    void setTask(std::vector<std::pair<int, const char*>> slots) {
        // Every slot is written, named ones with their point and the rest with PointID_NO_POINT,
        // and task_pointChanged follows each write as a pilot's edit would; when a slot is named
        // twice the last pair wins.
        for (int i = MAX_TASK_POINTS - 1; i >= 0; --i) {
            PointID p = PointID_NO_POINT;
            for (auto& [slot, name] : slots)
                if (slot == i) p = id(name);
            setValue(&taskPoints[i], p);
            task_pointChanged(&taskPoints[i]);
        }
        cycle();
    }
    // The indicated speed and the inFlight flag together put the instrument in flight; the cycle
    // lets the task logic see it.
    void takeOff() {
        setIndicatedKmh(100);
        airData.inFlight = true;
        cycle();
    }
    // The glider straight north of home (km), where no time passes.
    void placeNorthKm(double km) {
        // Example: 40 km is 40 / 111.19 = 0.3597 degree, about 129500 units, truncated by the
        // cast; the fix carries the current clock time.
        const int32_t lat = kHomeLat + int32_t(km / kKmPerDegree * 360000);
        gps_setBestPosition(latLonToFlat(LatLon{lat, kHomeLon}), int64_t(currentUnixTime()));
    }
    void setWind(int32_t fromCentiDegrees, double kmh) {
        setValue(&wind_direction, fromCentiDegrees);
        // Wind speed is held in 1/10000 m/s: 20 km/h is 5.556 m/s, stored as 55556.
        setValue(&wind_speed, int32_t(std::lround(kmh / 3.6 * 10000)));
    }
    void start() {
        enter(start_button, 1);
        cycle();
    }
};

// The finish altitude is the default arrival height 15000 plus Home's 100 m elevation in cm.
TEST_F(TaskTest, ADatabaseLoadSetsTheDefaultTask) {
    EXPECT_TRUE(testHost.hasLine("; ResetToDefaultTask"));
    EXPECT_EQ(taskPoints[0].value, homePoint());
    EXPECT_EQ(taskPoints[11].value, homePoint());
    EXPECT_EQ(taskPoints[1].value, id("East"));  // first turnpoint in name order other than home
    EXPECT_EQ(taskPoints[2].value, 0);
    EXPECT_EQ(finish_alt_MSL.value, 15000 + 10000);
    EXPECT_EQ(task_in_progress.value, 0);
}

// The glider starts at Home, North is marked achieved, and the check is made 40 km north of Home
// on the leg south, for calm air and 20 km/h of head and tail wind.
TEST_F(TaskTest, FinalGlideAgainstThePolar) {
    setTask({{0, "Home"}, {1, "North"}, {11, "Home"}});
    takeOff();
    start();
    ASSERT_EQ(task_in_progress.value, 1);
    setAltitudeM(2000);
    cycle();
    // North is 44.48 km out, so 44.4 km is short of it; the point is marked by hand rather than by
    // reaching it.
    placeNorthKm(44.4);
    task_markNextPointAchieved();
    cycle();
    ASSERT_TRUE(task_model().info[1].IsAchieved());
    placeNorthKm(40);
    const double k = airData.tasFactor;
    const double mc = true_mc_setting.value / 10000.0;
    // MacCready setting is in 1/10000 m/s; the reference speed comes from the test's own tangent
    // construction with the instrument's TAS factor.
    const double v = referenceMcSpeed(mc, k);
    for (double wind : {0.0, 20.0, -20.0}) {  // km/h of headwind on the way south
        // Flying south, wind from 180 degrees is a headwind; negative values use wind from north,
        // a tailwind.
        setWind(wind >= 0 ? 18000 : 36000, std::fabs(wind));
        cycle();
        // Example: 20 km/h of headwind takes 5.56 m/s off the MacCready speed.
        const double gs = v - wind / 3.6;
        // Height in cm for 40 km: metres × sink / ground speed, then × 100.
        const double neededCm = 40000.0 * referenceSink(v, k) / gs * 100;
        const double surplus = double(airData.energyAltitude) - finish_alt_MSL.value;
        ASSERT_GT(surplus, neededCm) << "the test wants a glide with height to spare";
        EXPECT_NEAR(alt_reserve.value, surplus - neededCm, 0.01 * neededCm) << "wind " << wind;
        // Time is counted at 75 ticks per second.
        const double ticks = 40000.0 / gs * 75;
        EXPECT_NEAR(est_finish_time.value, ticks, 0.01 * ticks) << "wind " << wind;
        // Distances are in cm; the remaining distance is shortened by datalog_finishNotifySize and
        // checked to 20 m.
        EXPECT_NEAR(task_remaining_distance.value, 4000000 - datalog_finishNotifySize.value, 2000);
    }
}

// Each case runs in a fresh fixture, TearDown then SetUp, so no state from the case before carries
// over; SCOPED_TRACE names the case on failure.
TEST_F(TaskTest, EdgeCases) {
    struct Case {
        const char* what;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"start and landing only: one leg from here",
         [this] {
             setTask({{0, "Home"}, {11, "North"}});
             takeOff();
             start();
             placeNorthKm(10);
             cycle();
             EXPECT_EQ(task_in_progress.value, 1);
             // 44.48 km to North less the 10 km flown, in cm, within 50 m.
             EXPECT_NEAR(task_remaining_distance.value, (44.48 - 10) * 100000 - datalog_finishNotifySize.value,
                         5000);
         }},
        {"energy altitude exactly at the finish altitude: no surplus",
         [this] {
             setTask({{0, "Home"}, {11, "North"}});
             takeOff();
             start();
             setAltitudeM(1000);
             for (int i = 0; i < 5; ++i) cycle();  // the altitude settles
             placeNorthKm(30);
             // With the finish altitude equal to the energy altitude there is no surplus, so the
             // reserve is minus the whole glide and the leg is timed at the expected cross-country
             // speed.
             setValue(&finish_alt_MSL, airData.energyAltitude);
             cycle();
             ASSERT_EQ(finish_alt_MSL.value, airData.energyAltitude);
             const double v = polar.mcSpeed;
             // 14.48 km is 1448000 cm of glide, times the sink-to-speed slope at the MacCready
             // speed.
             const double needed = (44.48 - 30) * 100000 * polar.sinkAtMcSpeed / v;
             EXPECT_NEAR(alt_reserve.value, -needed, 0.01 * needed);
             const double xcTicks = (44.48 - 30) * 1000 / polar.expectedXC * 75;
             EXPECT_NEAR(est_finish_time.value, xcTicks, 0.01 * xcTicks);
         }},
        {"headwind equal to the MacCready speed: no estimate",
         [this] {
             setTask({{0, "Home"}, {11, "North"}});
             takeOff();
             start();
             placeNorthKm(10);
             setValue(&wind_direction, 36000);
             // Flying north into a wind from 360 degrees as fast as the MacCready speed leaves no
             // ground speed, hence BIG_AMNT.
             setValue(&wind_speed, int32_t(polar.mcSpeed * 10000));
             cycle();
             EXPECT_EQ(est_finish_time.value, BIG_AMNT);
         }},
        {"finish button: finishes, and again reopens the landing point",
         [this] {
             setTask({{0, "Home"}, {1, "North"}, {11, "Home"}});
             takeOff();
             start();
             // The first press finishes, task state 2 with nothing left; the second reopens only
             // the landing slot, leaving North achieved.
             task_finishButton(&finish_button);
             cycle();
             EXPECT_EQ(task_in_progress.value, 2);
             EXPECT_EQ(task_remaining_distance.value, 0);
             task_finishButton(&finish_button);
             cycle();
             EXPECT_EQ(task_in_progress.value, 1);
             EXPECT_FALSE(task_model().info[11].IsAchieved());
             EXPECT_TRUE(task_model().info[1].IsAchieved());
         }},
        {"start time interval set to 0 and back to 45 minutes",
         [this] {
             // An interval of 0 turns the countdown off; 45 minutes is 45 × 60 × 75 = 202500
             // ticks.
             enter(start_time_interval, 0);
             cycle();
             EXPECT_EQ(sti_remaining.value, BIG_AMNT);
             enter(start_time_interval, 45 * 60 * 75);
             cycle();
             EXPECT_EQ(sti_remaining.value, 45 * 60 * 75);
         }},
        {"club mode off: recomputing the finish altitude resets the arrival height",
         [this] {
             // The finish altitude follows the arrival height: 300 m over Home's 100 m; a new
             // landing point recomputes it from the default 150 m over North's 250 m.
             enter(alt_AGL_arrival, 30000);
             cycle();
             EXPECT_EQ(finish_alt_MSL.value, 30000 + 10000);  // moved with the arrival height
             setTask({{0, "Home"}, {11, "North"}});
             EXPECT_EQ(alt_AGL_arrival.value, 15000);
             EXPECT_EQ(finish_alt_MSL.value, 15000 + 25000);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        c.check();
    }
}

// A task whose start and landing are the only points has no legs, so start is refused with a
// message and the button drops back to 0.
TEST_F(TaskTest, StartButtonWithoutLegsSaysSo) {
    setTask({{0, "Home"}, {11, "Home"}});
    takeOff();
    start();
    EXPECT_TRUE(messageShown("There is no task to start. Add turnpoints on the task page. Push HELP to continue."));
    EXPECT_EQ(task_in_progress.value, 0);
    EXPECT_EQ(start_button.value, 0);
}

TEST_F(TaskTest, TogglesInOrderWithBeepsAndWarnings) {
    setTask({{0, "Home"}, {1, "North"}, {2, "East"}, {11, "Home"}});
    takeOff();
    start();
    // Slots must be toggled in order, so slot 2 before slot 1 gives the error beep and is not
    // marked.
    task_pointToggle(&taskPoints[2]);  // before slot 1: refused
    EXPECT_TRUE(testHost.hasLine(";Triggering ERROR_BEEP sound"));
    EXPECT_FALSE(task_model().info[2].IsAchieved());
    task_pointToggle(&taskPoints[1]);
    EXPECT_TRUE(task_model().info[1].IsAchieved());
    EXPECT_EQ(nextDestinationPt.value, id("East"));
    // A changed point behind an achieved slot is refused and stays.
    enter(taskPoints[1], taskPoints[1].value + 1);
    cycle();
    EXPECT_EQ(taskPoints[1].value, id("North"));
    // ENTER on slot 0 in flight resets the task.
    task_pointToggle(&taskPoints[0]);
    EXPECT_EQ(task_in_progress.value, 0);
    EXPECT_TRUE(testHost.hasLine("; task_ResetOrStart: RESET to 'before-start'"));
}

// Go direct saves the task, enters state 3 and puts the chosen point in the landing slot; restore
// brings back state 1 and the slots, and a second restore finds nothing saved.
TEST_F(TaskTest, GoDirectAndRestoreTellThePilot) {
    setTask({{0, "Home"}, {1, "North"}, {11, "Home"}});
    takeOff();
    start();
    task_goDirect(id("East"));
    cycle();
    EXPECT_EQ(task_in_progress.value, 3);
    EXPECT_EQ(taskPoints[11].value, id("East"));
    EXPECT_TRUE(messageShown("Task saved. New landing point selected. Please verify finish altitude."));
    task_restore();
    cycle();
    EXPECT_EQ(task_in_progress.value, 1);
    EXPECT_EQ(taskPoints[1].value, id("North"));
    EXPECT_TRUE(messageShown("Task restored including FIN (finish altitude)."));
    task_restore();
    EXPECT_TRUE(messageShown("No saved task to RESTORE."));
}

TEST_F(TaskTest, CountersAboveFlyingSpeed) {
    setTask({{0, "Home"}, {1, "North"}, {11, "Home"}});
    takeOff();
    start();
    // 45000 ticks is 10 minutes, so 750 more ticks crosses the 10-minute warning after 10 of the
    // 20 seconds below.
    setValue(&sti_remaining, 45000 + 75 * 10);
    setValue(&use_flap_switch_option, 1);  // circling as the flap switch says
    setValue(&variosInClimbMode, 1);
    cycle(20);
    // Each cycle is one second, 75 ticks.
    EXPECT_EQ(time_on_course.value, 20 * 75);
    EXPECT_EQ(time_circling.value, 20 * 75);
    EXPECT_EQ(percent_climb.value, 100000);
    // 1350000 ticks is 5 hours, counted down from the start.
    EXPECT_EQ(task_remaining_time.value, 1350000 - 20 * 75);
    EXPECT_TRUE(messageShown("Only 10 minutes remain in your start time interval.\nPush HELP to clear this message."));
    setValue(&variosInClimbMode, 0);
    cycle(20);
    // Percentages are in thousandths: 20 s circling of 40 s on course is 50000.
    EXPECT_EQ(percent_climb.value, 50000);
    EXPECT_FALSE(messageShown("Only 10 minutes remain in your start time interval.\nPush HELP to clear this message."));
}

TEST_F(TaskTest, TurnpointPictures) {
    setTask({{0, "Home"}, {1, "North"}, {11, "Home"}});
    task_photoStart(1);
    EXPECT_TRUE(messageShown("Turnpoint picture ignored when not in flight."));
    takeOff();
    // With the photo start option a picture starts the task...
    setValue(&photo_start_option, 1);
    task_photoStart(1);
    EXPECT_EQ(task_in_progress.value, 1);
    // ...then a picture more than 10 km (|dx| + |dy|) from the start marks the
    // next point. Without GPS the position is dead-reckoned north at the
    // true airspeed.
    cycle(60);
    // After a minute of dead reckoning the glider is still within 10 km of the start, so the
    // picture marks nothing.
    task_photoStart(1);
    EXPECT_FALSE(task_model().info[1].IsAchieved());
    cycle(400);
    // 460 seconds at the true airspeed must have carried the glider more than 10 km, 1000000 cm,
    // north.
    ASSERT_GT(gpsBestPosition().current.y - gpsBestPosition().reference.y, 1000000);
    task_photoStart(1);
    EXPECT_TRUE(task_model().info[1].IsAchieved());
}

#ifdef KV42_HAVE_PNG
// Ten minutes into an out-and-return task the statistics page shows the
// distance to go and flown, the elapsed times and the task speed.
TEST_F(TaskTest, StatsPageMidFlight) {
    setValue(&gpsTypeInUse, 0);  // positions come from the test, not a receiver
    setTask({{0, "Home"}, {1, "North"}, {11, "Home"}});
    setAltitudeM(1500);
    takeOff();
    placeNorthKm(8.5);
    start();
    // 30 steps of 0.6 km, 20 seconds each: from 8.5 km to 26.5 km north in 600 s.
    for (int i = 1; i <= 30; ++i) {  // 18 km in 10 minutes
        placeNorthKm(8.5 + i * 0.6);
        cycle(20);
    }
    // To go: the rest of the way north and back less the finish cylinder;
    // flown: the way north less the start cylinder.
    EXPECT_NEAR(task_remaining_distance.value, (44.48 - 26.5 + 44.48 - 8.0467) * 100000, 2000);
    EXPECT_NEAR(completed_distance.value, (26.5 - 8.0467) * 100000, 2000);
    selectPage(stats_page);
    refreshDisplay();
    // The rendered page is compared with a stored reference image of the same name.
    expectScreenLikeGolden("task_stats_page_mid_flight");
}
#endif

}  // namespace
