// The site and turnpoint setup pages in the running instrument: stepping
// through the points, edits that turn loaded points into RAM points (and
// never touch the loaded image), delete and restore, the refusals and their
// messages, site choice and erase, and the arithmetic of the fields.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/navstruc.h"
#include "core/type_catalogue.h"
#include "display/pages.h"
#include "display/screenio.h"
#include "display/turnpoint_editing.h"
#include "display/value_format.h"
#include "flight_fixture.h"
#include "navdata/ndbload.h"
#include "navdata/point_edit_rules.h"
#include "navdata/point_variables.h"
#include "navdata/pointdb.h"
#include "site_builder.h"

namespace {

constexpr int32_t kDeg = 360000;
constexpr int32_t kMin = 6000;  // one arc-minute

const char kErased[] = "The current site is erased. Load site from PC !";
const char kDuplicate[] =
    "The name you have selected is the same as an existing point. Please change it. Press HELP to continue";
const char kBlankName[] = "Blank name not permitted.\nFill in name or delete this point.";
const char kOutOfMemory[] = "Out of memory. All user points are in use. Push HELP to continue.";
const char kVariationNotice[] = "Variation changed but will revert when site is changed. Push HELP to continue.";

// Points A to E in name order (stored out of order), A the home point.
std::vector<TestPoint> fivePoints() {
    return {
        {"Charlie", PT_LANDABLE | PT_TURNPOINT, 50 * kDeg, 6 * kDeg + 20 * kMin, 300},
        {"Alpha", PT_AIRPORT | PT_LANDABLE | PT_TURNPOINT, 50 * kDeg, 6 * kDeg, 400, "Home field", "EDAA"},
        {"Echo", PT_TURNPOINT | PT_FINISH, 50 * kDeg, 5 * kDeg + 40 * kMin, 600},
        {"Bravo", PT_TURNPOINT, 50 * kDeg + 10 * kMin, 6 * kDeg, 500},
        {"Delta", PT_TURNPOINT | PT_START, 49 * kDeg + 50 * kMin, 6 * kDeg, 250},
    };
}

class TurnpointEditingTest : public FlightTest {
protected:
    void SetUp() override {
        FlightTest::SetUp();
        loadSite(1, fivePoints(), "Alpha");
        cycle();
        takeMessages();
    }

    static PointID id(const char* name) {
        int position = 0;
        EXPECT_TRUE(FindPointByName(name, PointID_NO_POINT, &position)) << name;
        return SiteInfo::indexEntry(position);
    }
    static PointID current() { return PointID(currentPointID.value); }
    static std::string currentName() { return nameOf(current()); }

    // "+ name n" and "- name n": steps added to the delta, run in the next cycle.
    void add(NAV_Variable& var, int32_t n) {
        {
            DbLock lock;
            var.delta += n;
            markChanged(&var);
        }
        cycle();
    }
    void set(NAV_Variable& var, int32_t value) {
        enter(var, value);
        cycle();
    }
    void press(NAV_Variable& var) {
        {
            DbLock lock;
            raisePending(&var, uint32_t(CHG_ALL) << 4);
        }
        cycle();
    }
    // Answers the question now shown; the answer is delivered in the next cycle.
    void answer(bool yes) {
        ASSERT_NE(currentQuestion(), nullptr);
        answerQuestion(yes);
        cycle();
    }
    // Steps currentPointID to a point as the Value knob would.
    void showPoint(const char* name) {
        const int target = IndexOfPoint(id(name));
        const int from = current() == PointID_NO_POINT ? SiteInfo::indexCount() : IndexOfPoint(current());
        if (target != from) add(currentPointID, target - from);
        ASSERT_EQ(currentName(), name);
    }
    static std::string markerText() {
        Field* fields = pageFields(turnpoint_setup_page);
        const char* label = fields[1].label;
        return label ? label : "";
    }
    static const char* deleteHelp() {
        Field* fields = pageFields(turnpoint_setup_page);
        for (int i = 0; i < pageFieldCount(turnpoint_setup_page); ++i)
            if (fields[i].variable == &tp_delete_button) return mlText(fields[i].help);
        return "";
    }
    static std::string typedName() {
        std::string s;
        for (const NAV_Variable& c : tp_name) s += characterOfIndex(c.value);
        while (!s.empty() && s.back() == ' ') s.pop_back();
        return s;
    }
    void typeName(const std::string& name) {
        for (size_t i = 0; i < std::size(tp_name); ++i)
            set(tp_name[i], indexOfCharacter(i < name.size() ? name[i] : ' '));
    }
};

// The site page's first point is the first in name order; stepping moves
// through the index, the end gives the entry for a new point, and the home
// point's copy in slot 0 is passed by.
TEST_F(TurnpointEditingTest, SteppingThroughThePoints) {
    EXPECT_EQ(currentName(), "Alpha");
    struct Case {
        const char* from;
        int steps;
        const char* to;  // "" for the new-point entry
    } cases[] = {
        {"Bravo", 1, "Charlie"}, {"Echo", 1, ""},     {"Bravo", -1, "Alpha"},
        {"Alpha", -1, "Alpha"},  {"Alpha", 3, "Delta"}, {"Delta", -2, "Bravo"},
    };
    for (const Case& c : cases) {
        showPoint(c.from);
        add(currentPointID, c.steps);
        if (*c.to)
            EXPECT_EQ(currentName(), c.to) << c.from << " " << c.steps;
        else
            EXPECT_EQ(current(), PointID_NO_POINT) << c.from << " " << c.steps;
        EXPECT_EQ(currentPointID.delta, 0);
    }
}

TEST_F(TurnpointEditingTest, PageShowsThePoint) {
    showPoint("Bravo");
    EXPECT_EQ(typedName(), "Bravo");
    EXPECT_EQ(tpLatHours.value, 50);
    EXPECT_EQ(tpLatMinutes.value, 10 * kMin);
    EXPECT_EQ(tpLatNS.value, 0);
    EXPECT_EQ(tpLongHours.value, 6);
    EXPECT_EQ(tpLongMinutes.value, 0);
    EXPECT_EQ(tp_elevation.value, 50000);
    EXPECT_EQ(pt_isTurnport.value, 1);
    EXPECT_EQ(pt_isLandable.value, 0);
    EXPECT_EQ(tp_delete_button.value, 0);
    EXPECT_EQ(markerText(), " ");
    // 10 minutes of latitude due north of home: 18.53 km on the flat map.
    EXPECT_NEAR(tp_dist.value / 100000.0, 10.0 / 60.0 * 6371.0 * M_PI / 180.0, 0.1);
    EXPECT_EQ(tp_angle.value, 36000);
    showPoint("Alpha");
    for (int i = 0; i < 4; ++i) EXPECT_EQ(characterOfIndex(pt_icao[i].value), "EDAA"[i]);
    EXPECT_EQ(pt_icao[4].value, indexOfCharacter(' '));
    EXPECT_EQ(tp_dist.value, 0);
    EXPECT_EQ(tp_angle.value, BIG_AMNT);
}

// A position change of a loaded point makes a RAM copy: the marker shows
// "*", the delete button offers "Restore", and restoring brings the loaded
// point back.
TEST_F(TurnpointEditingTest, EditMakesRamCopyAndRestoreBringsLoadedPointBack) {
    showPoint("Bravo");
    const PointID loaded = current();
    add(tpLatMinutes, 600);
    ASSERT_TRUE(isRAMpoint(current()));
    EXPECT_EQ(currentName(), "Bravo");
    EXPECT_TRUE(pointHidesROMpoint(current()));
    EXPECT_EQ(pointLatitude(current()), 50 * kDeg + 10 * kMin + 600);
    EXPECT_EQ(markerText(), "*");
    EXPECT_EQ(tp_delete_button.value, 1);
    EXPECT_EQ(std::string(deleteHelp()), "Press ENTER \nto restore this\npoint as loaded\nfrom PC.");
    EXPECT_EQ(indexNames(), (std::vector<std::string>{"Alpha", "Bravo", "Charlie", "Delta", "Echo"}));

    press(tp_delete_button);
    EXPECT_EQ(std::string(mlText(currentQuestion())),
              "Restore this point as loaded\nfrom PC ?\nPress ENTER to restore. Press HELP to keep.");
    answer(false);
    EXPECT_TRUE(isRAMpoint(current()));

    press(tp_delete_button);
    answer(true);
    EXPECT_EQ(current(), loaded);
    EXPECT_EQ(pointLatitude(current()), 50 * kDeg + 10 * kMin);
    EXPECT_EQ(markerText(), " ");
    EXPECT_EQ(tp_delete_button.value, 0);
    EXPECT_EQ(std::string(deleteHelp()), "Press ENTER to\ndelete this\npoint.");
    EXPECT_EQ(tpLatMinutes.value, 10 * kMin);
}

TEST_F(TurnpointEditingTest, DeletingShowsTheNextPoint) {
    showPoint("Charlie");
    press(tp_delete_button);
    EXPECT_EQ(std::string(mlText(currentQuestion())),
              "Are you sure you want to delete this point? Press ENTER to delete. Press HELP to keep.");
    answer(true);
    EXPECT_EQ(currentName(), "Delta");
    EXPECT_EQ(indexNames(), (std::vector<std::string>{"Alpha", "Bravo", "Delta", "Echo"}));
    // The last point: the entry for a new point follows.
    showPoint("Echo");
    press(tp_delete_button);
    answer(true);
    EXPECT_EQ(current(), PointID_NO_POINT);
    // Deleting the home point moves home to the first point.
    showPoint("Alpha");
    press(tp_delete_button);
    answer(true);
    EXPECT_EQ(nameOf(homePoint()), "Bravo");
}

// The loaded image stays as loaded, whatever is edited, deleted or restored.
TEST_F(TurnpointEditingTest, EditsNeverTouchTheLoadedImage) {
    const SiteHeader* header = SiteInfo::header();
    const size_t used = kSiteHeaderSize + size_t(header->pointCount) * kPointRecordSize;
    const std::vector<uint8_t> before(SiteInfo::image(), SiteInfo::image() + used);
    showPoint("Bravo");
    add(tpLongMinutes, 6000);
    set(tp_elevation, 123400);
    press(pt_isLandable);
    typeName("Bravo2");
    add(pt_icao[0], 5);
    showPoint("Charlie");
    press(tp_delete_button);
    answer(true);
    EXPECT_EQ(std::vector<uint8_t>(SiteInfo::image(), SiteInfo::image() + used), before);
}

// A changed point is a RAM point; rebuilding the site (a new load of the
// same file, or choosing the site again) merges it in place of the loaded one.
TEST_F(TurnpointEditingTest, ChangedPointSurvivesSiteReload) {
    showPoint("Bravo");
    set(tp_elevation, 77700);
    loadSite(1, fivePoints(), "Alpha");
    cycle();
    const PointID bravo = id("Bravo");
    EXPECT_TRUE(isRAMpoint(bravo));
    EXPECT_TRUE(pointHidesROMpoint(bravo));
    int32_t cm = 0;
    EXPECT_TRUE(pointElevation(bravo, &cm));
    EXPECT_EQ(cm, 77700);
    EXPECT_EQ(indexNames(), (std::vector<std::string>{"Alpha", "Bravo", "Charlie", "Delta", "Echo"}));
    // Clearing the point edits brings the loaded one back.
    press(resetPointEdits_button);
    answer(true);
    EXPECT_FALSE(isRAMpoint(id("Bravo")));
    EXPECT_TRUE(pointElevation(id("Bravo"), &cm));
    EXPECT_EQ(cm, 50000);
}

// Changes made elsewhere (a task's special point, another module's edit)
// reach the page in the next cycle.
TEST_F(TurnpointEditingTest, PointChangedElsewhereIsFollowed) {
    showPoint("Charlie");
    const PointID copy = SiteInfo::GetModifiablePoint(current());
    cycle();
    EXPECT_EQ(current(), copy);
    EXPECT_EQ(markerText(), "*");
    EXPECT_EQ(tp_delete_button.value, 1);
    DeletePoint(copy);
    cycle();
    EXPECT_EQ(currentName(), "Alpha");
    EXPECT_EQ(markerText(), " ");
    add(currentPointID, 2);
    EXPECT_EQ(currentName(), "Delta");
}

TEST_F(TurnpointEditingTest, ClearingTheLastAttributeMarksThePoint) {
    showPoint("Bravo");  // T only
    press(pt_isTurnport);
    EXPECT_FALSE(pointHasAttribute(current(), PT_TURNPOINT));
    EXPECT_TRUE(pointHasAttribute(current(), PT_MARKED));
    EXPECT_EQ(pt_isMarked.value, 1);
    EXPECT_EQ(pt_isTurnport.value, 0);
    EXPECT_TRUE(testHost.hasLine("; ptui_togglePointAttribute: attMask=04, new value=00"));
    // A Value-knob change toggles as ENTER does.
    add(pt_isAirport, 1);
    EXPECT_TRUE(pointHasAttribute(current(), PT_AIRPORT));
}

TEST_F(TurnpointEditingTest, ElevationEdits) {
    struct Case {
        int32_t start;  // BIG_AMNT: no elevation
        int32_t delta;
        bool stored;    // an elevation is known afterwards
        int32_t storedCm;
    } cases[] = {
        {30000, 50 - 30000, false, 0},  // 50 cm: no elevation
        {30000, 100 - 30000, false, 0},
        {30000, -30000, false, 0},
        {30000, 101 - 30000, true, 100},  // whole metres are kept, at least 1
        {30000, -30050, true, 100},
        {30000, -30200, true, -200},
        {30000, 1234, true, 31200},
        {BIG_AMNT, 1, true, 1000},  // a step up from none
        {BIG_AMNT, 30, true, 1000},
        {BIG_AMNT, -1, true, -1000},
    };
    for (const Case& c : cases) {
        ClearRAMpoints();
        cycle();
        showPoint("Bravo");
        set(tp_elevation, c.start == BIG_AMNT ? 50 : c.start);
        ASSERT_EQ(tp_elevation.value, c.start == BIG_AMNT ? BIG_AMNT : c.start);
        // The Value knob starts a variable without value from 0.
        {
            DbLock lock;
            if (tp_elevation.value == BIG_AMNT) tp_elevation.value = 0;
            tp_elevation.delta = c.delta;
            markChanged(&tp_elevation);
        }
        cycle();
        EXPECT_EQ(tp_elevation.value, c.stored ? c.storedCm : BIG_AMNT) << c.start << " " << c.delta;
        int32_t cm = 0;
        EXPECT_EQ(pointElevation(current(), &cm), c.stored) << c.start << " " << c.delta;
        EXPECT_EQ(cm, c.storedCm) << c.start << " " << c.delta;
    }
}

TEST_F(TurnpointEditingTest, NameChangesKeepNameOrderAndCatchDuplicates) {
    showPoint("Bravo");
    typeName("Foxtrot");
    EXPECT_EQ(currentName(), "Foxtrot");
    EXPECT_EQ(indexNames(), (std::vector<std::string>{"Alpha", "Charlie", "Delta", "Echo", "Foxtrot"}));
    takeMessages();
    typeName("Delta");
    // The pilot may neither step away nor leave the page.
    const PointID edited = current();
    add(currentPointID, 1);
    EXPECT_EQ(current(), edited);
    EXPECT_TRUE(messageShown(kDuplicate));
    EXPECT_FALSE(tpe_turnpointSetupLeave());
    EXPECT_TRUE(messageShown(kDuplicate));
    typeName("Delta2");
    EXPECT_TRUE(tpe_turnpointSetupLeave());
    add(currentPointID, 1);
    EXPECT_EQ(currentName(), "Echo");
}

// A new point starts at home with attribute T and joins name order when
// named; it may not stay without a name.
TEST_F(TurnpointEditingTest, NewPointNeedsAName) {
    showPoint("Echo");
    add(currentPointID, 1);
    ASSERT_EQ(current(), PointID_NO_POINT);
    EXPECT_TRUE(tpe_turnpointSetupLeave());  // nothing made yet
    press(pt_isLandable);
    ASSERT_TRUE(isRAMpoint(current()));
    EXPECT_EQ(pointLatitude(current()), 50 * kDeg);
    EXPECT_TRUE(pointHasAttribute(current(), PT_TURNPOINT | PT_LANDABLE));
    EXPECT_FALSE(tpe_turnpointSetupLeave());
    EXPECT_TRUE(messageShown(kBlankName));
    add(currentPointID, -1);
    EXPECT_TRUE(isRAMpoint(current()));
    EXPECT_TRUE(messageShown(kBlankName));
    typeName("Beta");
    EXPECT_EQ(indexNames(), (std::vector<std::string>{"Alpha", "Beta", "Bravo", "Charlie", "Delta", "Echo"}));
    EXPECT_TRUE(tpe_turnpointSetupLeave());
}

// With the latitude unit set to seconds 4530051 shows 12 degrees and 210100;
// the other units round to their own step, and the largest minutes value is
// one step short of a degree.
TEST_F(TurnpointEditingTest, PositionFieldsFollowTheLatitudeUnit) {
    struct Case {
        int unit;
        int32_t minutes;
        int32_t most;
    } cases[] = {
        {0, 210100, 359900},  // 35 min 0.51 s: whole seconds
        {1, 210000, 359400},  // 35.0085 min: tenths
        {2, 210060, 359940},  // hundredths: 35.01
        {3, 210054, 359994},  // thousandths: 35.0085 rounds up to 35.009
    };
    showPoint("Bravo");
    add(tpLatMinutes, 1);  // a RAM copy whose position can be set exactly
    SetPointLatLon(current(), 4530051, -(7 * kDeg + 2));
    for (const Case& c : cases) {
        set(lat_units, c.unit);
        EXPECT_EQ(tpLatHours.value, 12) << c.unit;
        EXPECT_EQ(tpLatMinutes.value, c.minutes) << c.unit;
        EXPECT_EQ(tpLatMinutes.maxval, c.most) << c.unit;
        EXPECT_EQ(tpLongMinutes.maxval, c.most) << c.unit;
        EXPECT_EQ(tpLongEW.value, 1) << c.unit;
        EXPECT_EQ(tpLongHours.value, 7) << c.unit;
        EXPECT_EQ(tpLongMinutes.value, 0) << c.unit;
    }
    // The fields give the position back: south and west set negative values.
    set(tpLatNS, 1);
    EXPECT_EQ(pointLatitude(current()), -(12 * kDeg + 210054));
    EXPECT_EQ(pointLongitude(current()), -(7 * kDeg));
}

TEST(PointEditRules, CoordinatesSplitAndJoin) {
    struct Case {
        int32_t value;
        int32_t step;
        bool negative;
        int32_t degrees;
        int32_t rest;
    } cases[] = {
        {4530051, 100, false, 12, 210100},
        {-4530051, 100, true, 12, 210100},
        {359999, 100, false, 1, 0},     // rounds up into the next degree
        {359949, 100, false, 0, 359900},
        {0, 6, false, 0, 0},
        {-1, 600, true, 0, 0},
        {64800000, 6, false, 180, 0},
    };
    for (const Case& c : cases) {
        const CoordinateParts p = splitCoordinate(c.value, c.step);
        EXPECT_EQ(p.negative, c.negative) << c.value;
        EXPECT_EQ(p.degrees, c.degrees) << c.value;
        EXPECT_EQ(p.rest, c.rest) << c.value;
        EXPECT_EQ(std::abs(joinCoordinate(p.negative, p.degrees, p.rest) - c.value) <= c.step / 2, true) << c.value;
    }
    EXPECT_EQ(coordinateStepOfUnit(0), 100);
    EXPECT_EQ(coordinateStepOfUnit(1), 600);
    EXPECT_EQ(coordinateStepOfUnit(2), 60);
    EXPECT_EQ(coordinateStepOfUnit(3), 6);
}

TEST_F(TurnpointEditingTest, IcaoCharactersAndHomeAndVariation) {
    showPoint("Bravo");
    set(pt_icao[0], indexOfCharacter('E'));
    set(pt_icao[1], indexOfCharacter('D'));
    set(pt_icao[2], indexOfCharacter('X'));
    char icao[6];
    pointICAO(current(), icao);
    EXPECT_EQ(std::string(icao, 3), "EDX");

    // The home point steps through all points.
    add(site_homePoint, 2);
    EXPECT_EQ(nameOf(homePoint()), "Charlie");
    EXPECT_EQ(site_homePoint.value, withoutHomeCopy(homePoint()));
    add(site_homePoint, -2);
    EXPECT_EQ(nameOf(homePoint()), "Alpha");

    // Site magnetic variation (tenths) from the header, changed from the page
    // until the site is set again; leaving the page says so once.
    EXPECT_EQ(variation.value, 250);
    set(variation, -137);
    EXPECT_EQ(SiteInfo::magneticVariation(), -13);
    EXPECT_EQ(variation.value, -130);
    EXPECT_TRUE(tpe_siteSetupLeave());
    EXPECT_TRUE(messageShown(kVariationNotice));
    EXPECT_TRUE(tpe_siteSetupLeave());
    EXPECT_FALSE(messageShown(kVariationNotice));
    SiteInfo::SetCurSite(1);
    cycle();
    EXPECT_EQ(variation.value, 250);
}

// Site 2 chosen by its number: its own image becomes current, the page shows
// its number and its first point; the RAM points join it.
TEST_F(TurnpointEditingTest, SiteNumberChoosesTheSite) {
    showPoint("Bravo");
    set(tp_elevation, 88800);
    writeSiteImage(2, {{"Bravo", PT_TURNPOINT, 47 * kDeg, 8 * kDeg, 100}, {"Zulu", PT_LANDABLE, 47 * kDeg, 8 * kDeg}},
                   "Zulu");
    SiteInfo::SetCurSite(1);
    cycle();
    set(siteNumber, 2);
    EXPECT_EQ(SiteInfo::currentSite(), 2);
    EXPECT_EQ(siteNumber.value, 2);
    EXPECT_EQ(indexNames(), (std::vector<std::string>{"Bravo", "Zulu"}));
    EXPECT_EQ(currentName(), "Bravo");
    EXPECT_TRUE(isRAMpoint(current()));
    EXPECT_EQ(tp_elevation.value, 88800);
    set(siteNumber, 1);
    EXPECT_EQ(SiteInfo::currentSite(), 1);
    EXPECT_EQ(indexNames(), (std::vector<std::string>{"Alpha", "Bravo", "Charlie", "Delta", "Echo"}));
    // Back on its own site the copy still offers the loaded point back.
    showPoint("Bravo");
    EXPECT_TRUE(isRAMpoint(current()));
    EXPECT_EQ(tp_delete_button.value, 1);
    press(tp_delete_button);
    answer(true);
    EXPECT_FALSE(isRAMpoint(current()));
    EXPECT_EQ(tp_elevation.value, 50000);
}

TEST_F(TurnpointEditingTest, ErasedSiteRefusesEdits) {
    showPoint("Bravo");
    press(siteEraseButton);
    EXPECT_EQ(std::string(mlText(currentQuestion())),
              "Are you sure you want to erase this site ? Press ENTER to erase, press HELP to save.");
    answer(false);
    EXPECT_TRUE(SiteInfo::siteValid());
    press(siteEraseButton);
    answer(true);
    EXPECT_FALSE(SiteInfo::siteValid());
    EXPECT_EQ(current(), PointID_NO_POINT);
    for (NAV_Variable* var : {&tpLatMinutes, &tp_name[0], &currentPointID}) {
        add(*var, 1);
        EXPECT_TRUE(messageShown(kErased)) << nameOf(var);
        EXPECT_EQ(var->delta, 0);
    }
    press(pt_isAirport);
    EXPECT_TRUE(messageShown(kErased));
    EXPECT_EQ(SiteInfo::indexCount(), 0);
    EXPECT_TRUE(tpe_turnpointSetupLeave());
}

TEST_F(TurnpointEditingTest, FullRamTableRefusesNewPoints) {
    for (int i = 0; i < SiteInfo::kMaxRAMpoints; ++i) {
        char name[8];
        std::snprintf(name, sizeof name, "New%d", i);
        ASSERT_NE(FindOrCreatePoint(name, true), PointID_NO_POINT) << i;
    }
    cycle();
    showPoint("Bravo");
    takeMessages();
    add(tpLatMinutes, 600);
    EXPECT_TRUE(messageShown(kOutOfMemory));
    EXPECT_FALSE(isRAMpoint(current()));
    EXPECT_EQ(tpLatMinutes.value, 10 * kMin);
    EXPECT_EQ(pointLatitude(current()), 50 * kDeg + 10 * kMin);
}

TEST_F(TurnpointEditingTest, TwoSeatSwitchAttachesTheMirror) {
    EXPECT_FALSE(scr_mirrorAttached());
    press(two_seat_option);  // ENTER steps the choice up
    EXPECT_EQ(two_seat_option.value, 1);
    EXPECT_TRUE(scr_mirrorAttached());
    set(two_seat_option, 0);
    EXPECT_FALSE(scr_mirrorAttached());
}

// The point variables of the task, the alternates and the home point step
// through the points that may serve there.
TEST_F(TurnpointEditingTest, PointVariablesStepThroughMatchingPoints) {
    struct Case {
        NAV_Variable* var;
        const char* from;  // "" for no point
        int steps;
        const char* to;    // "" for no point
    } cases[] = {
        {&taskPoints[3], "Alpha", 1, "Bravo"},      // T
        {&taskPoints[3], "Echo", 1, "Echo"},        // off the end: stays
        {&taskPoints[3], "Alpha", -2, ""},          // off the start (home copy, then none)
        {&taskPoints[3], "", 1, "Alpha"},
        {&taskPoints[0], "Alpha", 1, "Bravo"},      // T or S
        {&taskPoints[0], "Echo", 1, "Echo"},        // always a point: stops at the last
        {&taskPoints[11], "Alpha", 1, "Bravo"},     // L, T or F
        {&contingencyTurn1, "Alpha", 1, "Charlie"}, // L only
        {&contingencyTurn1, "Charlie", 1, "Charlie"},
        {&club_destination, "Charlie", -3, ""},
        {&contingencyTurn1, "Charlie", -3, "Alpha"},  // never none: stops at the home copy
        {&site_homePoint, "Echo", -1, "Delta"},
    };
    for (const Case& c : cases) {
        NAV_Variable& var = *c.var;
        {
            DbLock lock;
            var.value = *c.from ? id(c.from) : PointID_NO_POINT;
            var.delta = c.steps;
        }
        const PointID stepped = StepPointVariable(var);
        if (*c.to)
            EXPECT_EQ(nameOf(stepped), c.to) << nameOf(&var) << " from " << c.from;
        else
            EXPECT_EQ(stepped, PointID_NO_POINT) << nameOf(&var) << " from " << c.from;
        EXPECT_TRUE(CommitPointVariable(&var));
        EXPECT_EQ(PointID(var.value), stepped);
        EXPECT_EQ(var.delta, 0);
    }
}

// With the touring-mode option a turnpoint may also be an airport: the task's
// turnpoints (the start too) then step onto airports without T.
TEST_F(TurnpointEditingTest, TouringModeLetsTurnpointsStepOntoAirports) {
    loadSite(1, {{"Alpha", PT_AIRPORT | PT_LANDABLE | PT_TURNPOINT, 50 * kDeg, 6 * kDeg},
                 {"Apron", PT_AIRPORT, 50 * kDeg, 6 * kDeg + kMin},
                 {"Bravo", PT_TURNPOINT, 50 * kDeg + kMin, 6 * kDeg}},
             "Alpha");
    cycle();
    struct Case {
        NAV_Variable* var;
        int touring;
        const char* to;
    } cases[] = {
        {&taskPoints[2], 0, "Bravo"}, {&taskPoints[2], 1, "Apron"},
        {&taskPoints[0], 0, "Bravo"}, {&taskPoints[0], 1, "Apron"},
        {&contingencyTurn1, 1, "Alpha"},  // landing points are not turnpoints
    };
    for (const Case& c : cases) {
        {
            DbLock lock;
            DMST_touring_mode_option.value = c.touring;
            c.var->value = id("Alpha");
            c.var->delta = 1;
        }
        EXPECT_EQ(nameOf(StepPointVariable(*c.var)), c.to) << nameOf(c.var) << " touring " << c.touring;
        clearDeltaLocked(c.var);
    }
}

// A database file loaded with "L" stays as it was on disk, whatever the
// pilot edits; the desktop's loader erases the site through the site page
// before loading.
class TurnpointFileTest : public TurnpointEditingTest {
protected:
    std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("kv42_tpe_" + std::to_string(::getpid()) + ".ndb");
    void TearDown() override {
        std::filesystem::remove(file);
        TurnpointEditingTest::TearDown();
    }
    std::string bytes() const {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(TurnpointFileTest, LoadedFileIsNeverWritten) {
    std::ofstream(file, std::ios::binary) << "V BRAMLONAV4\n"
                                             "H \"File site\",Timezone 1:00,Magvar 1.0,Home \"Field\"\n"
                                             "P \"Field\",48:00:00N,009:00:00E,400 M,AL\n"
                                             "P \"Hill\",48:10:00N,009:00:00E,900 M,T\n";
    const std::string before = bytes();
    press(siteEraseButton);
    answer(true);
    ASSERT_FALSE(SiteInfo::siteValid());
    ASSERT_EQ(LoadNDBfile(file.c_str()), nullptr);
    cycle();
    EXPECT_EQ(currentName(), "Field");
    add(currentPointID, 1);
    typeName("Hilltop");
    set(tp_elevation, 95000);
    press(tp_delete_button);
    answer(true);
    EXPECT_EQ(bytes(), before);
    ASSERT_EQ(LoadNDBfile(file.c_str()), nullptr);
    cycle();
    EXPECT_EQ(indexNames(), (std::vector<std::string>{"Field", "Hill"}));
    EXPECT_EQ(bytes(), before);
    // A point changed and then loaded again: the change stands in for the file's point.
    showPoint("Field");
    set(tp_elevation, 41100);
    ASSERT_EQ(LoadNDBfile(file.c_str()), nullptr);
    cycle();
    showPoint("Field");
    EXPECT_TRUE(isRAMpoint(current()));
    EXPECT_TRUE(pointHidesROMpoint(current()));
    EXPECT_EQ(tp_elevation.value, 41100);
    EXPECT_EQ(bytes(), before);
}

}  // namespace
