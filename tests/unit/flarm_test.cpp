// FLARM traffic: the target list and its rules, the collision page, the
// protocol request, FLARM's reports, the pilot event and the task
// declaration, each through the GPS stream as FLARM's sentences arrive.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/inputs.h"
#include "core/service_codes.h"
#include "display/pages.h"
#include "flight/airdata.h"
#include "flight/task.h"
#include "flarm_test_support.h"
#include "links/flarm.h"
#include "links/flarm_radar.h"
#include "links/flarm_targets.h"
#include "links/flarm_threat.h"
#include "site_builder.h"

namespace {

// ---- the list as a value

TEST(FlarmTargetListTest, DistanceTermsGrowWithTheSquareAndStopAt181Steps) {
    // Each term is the square of the whole 32 m steps, capped at 181 steps: 1000 m is 31 steps,
    // giving 961. The minimum int32 is written as an expression because 2147483648 does not fit in
    // an int. Its magnitude still gives the cap.
    struct Case { int32_t metres; uint16_t term; };
    const Case cases[] = {
        {0, 0}, {31, 0}, {32, 1}, {-64, 4}, {1000, 31 * 31}, {5791, 180 * 180},
        {5792, 32761}, {6000, 32761}, {-6000, 32761}, {-2147483647 - 1, 32761},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.metres);
        EXPECT_EQ(flarmDistanceTerm(c.metres), c.term);
    }
    // The measure is the sum of the two terms, so a single capped axis gives 32761. The case with
    // 320 and -640 shows that signs do not matter: 10 squared plus 20 squared.
    EXPECT_EQ(flarmDistanceMeasure(6000, 0), 32761);
    EXPECT_EQ(flarmDistanceMeasure(-6000, 6000), 65522);  // both capped: still 16 bits
    EXPECT_EQ(flarmDistanceMeasure(320, -640), 100 + 400);
}

// Builds a target whose measure is computed the same way the list compares it; all other fields
// keep their defaults.
FlarmTarget at(uint32_t id, int32_t north, int32_t east = 0) {
    FlarmTarget t;
    t.id = id;
    t.relNorth = north;
    t.relEast = east;
    t.distanceMeasure = flarmDistanceMeasure(north, east);
    return t;
}

TEST(FlarmTargetListTest, TheEleventhAircraftReplacesTheFurthestOnlyWhenNoFurther) {
    struct Case {
        const char* name;
        FlarmTarget eleventh;
        FlarmEntry what;
        int slot;
        uint32_t replacedId;
    };
    // Ten aircraft 320 m apart northward; the furthest (id 5, 3200 m) sits in
    // slot 4, with a tie at the same distance in slot 7 (id 8, 3200 m south).
    const Case cases[] = {
        {"nearer than the furthest", at(0xB, 500), FlarmEntry::Replaced, 4, 5},
        {"as far as the furthest", at(0xB, 0, 3200), FlarmEntry::Replaced, 4, 5},
        {"further than all", at(0xB, 3300), FlarmEntry::Ignored, -1, 0},
        {"beyond 6 km", at(0xB, 6000), FlarmEntry::Ignored, -1, 0},
        {"an aircraft already listed", at(3, 9000), FlarmEntry::Updated, 2, 0},
    };
    // Each case starts from a fresh list, so the earlier cases' entries never carry over.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FlarmTargetList list;
        // Slot 4 at 3200 m and slot 7 at -3200 m share the largest measure, 100*100. The first of
        // them, slot 4, is expected as the furthest.
        const int32_t north[10] = {320, 640, 960, 1280, 3200, 1600, 1920, -3200, 2240, 2560};
        for (uint32_t k = 0; k < 10; ++k) EXPECT_EQ(list.enter(at(k + 1, north[k])).what, FlarmEntry::Added);
        EXPECT_EQ(list.furthestSlot(), 4);
        const FlarmEntryResult r = list.enter(c.eleventh);
        EXPECT_EQ(r.what, c.what);
        EXPECT_EQ(r.slot, c.slot);
        EXPECT_EQ(r.replacedId, c.replacedId);
        // Replacing, ignoring and updating all leave the count at ten.
        EXPECT_EQ(list.targetsNowTracked, 10);
        if (c.slot >= 0) {
            EXPECT_EQ(list.slots[c.slot].id, c.eleventh.id);
        }
    }
}

TEST(FlarmTargetListTest, RemovalMovesLaterSlotsDownAndTheSelectionFollows) {
    FlarmTargetList list;
    for (uint32_t k = 1; k <= 4; ++k) list.enter(at(k, int32_t(k) * 100));
    // Removing slot 1 (id 2) moves ids 3 and 4 down one slot.
    list.remove(1);
    ASSERT_EQ(list.targetsNowTracked, 3);
    EXPECT_EQ(list.slots[0].id, 1u);
    EXPECT_EQ(list.slots[1].id, 3u);
    EXPECT_EQ(list.slots[2].id, 4u);
    list.remove(7);  // no such slot
    EXPECT_EQ(list.targetsNowTracked, 3);

    struct Case { int selection, removedSlot, after; };
    // With a 1-based selection, the cases show three rules. Removing the selected slot gives 1,
    // removing an earlier slot moves the selection down one, and removing a later slot leaves it.
    const Case cases[] = {{3, 2, 1}, {3, 0, 2}, {3, 1, 2}, {2, 5, 2}, {1, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.selection << " after slot " << c.removedSlot);
        EXPECT_EQ(flarmSelectionAfterRemoval(c.selection, c.removedSlot), c.after);
    }
}

TEST(FlarmTargetListTest, AgesCountAcrossMidnight) {
    EXPECT_EQ(flarmTicksSince(1000, 400), 600u);
    // The tick count wraps at 6480000: 300 ticks before the wrap plus 100 after give 400.
    EXPECT_EQ(flarmTicksSince(100, 6480000 - 300), 400u);
}

TEST(FlarmThreatTest, CrabAndBlocks) {
    struct Crab { int32_t heading, track; int degrees; };
    // Heading and track are in hundredths of a degree, so 9500 against 9000 is 5 degrees and 9050
    // gives 0. 100 against 35900 is 2 degrees across north. BIG_AMNT on either side gives 0.
    const Crab crabs[] = {{9000, 9000, 0}, {9050, 9000, 0}, {9500, 9000, 5}, {100, 35900, 2},
                          {35900, 100, -2}, {BIG_AMNT, 9000, 0}, {9000, BIG_AMNT, 0}};
    for (const Crab& c : crabs) {
        SCOPED_TRACE(::testing::Message() << c.heading << " " << c.track);
        EXPECT_EQ(flarmCrabDegrees(c.heading, c.track), c.degrees);
    }
    struct Blocks { long vertical, distance; int blocks; };
    // The cases fit vertical times 200 over distance, truncated and clamped to ±200. For example,
    // 999 over 1000 gives 199, and 1000 over 100 is clamped to 200. A zero distance gives the full
    // ±200 unless vertical is also 0, and a huge vertical does not overflow.
    const Blocks blocks[] = {{50, 500, 20}, {-50, 500, -20}, {0, 0, 0}, {0, 500, 0}, {999, 1000, 199},
                             {1000, 100, 200}, {-1000, 100, -200}, {50, 0, 200}, {-50, 0, -200},
                             {2000000000L, 1, 200}};
    for (const Blocks& b : blocks) {
        SCOPED_TRACE(::testing::Message() << b.vertical << " at " << b.distance);
        EXPECT_EQ(flarmBlocksAbove(b.vertical, b.distance), b.blocks);
    }
}

// The radar turns the aircraft so that the heading points up; 0.01925
// pixels per metre (77 pixels: 4 km), in the copy's fixed point.
TEST(FlarmRadarTest, AircraftTurnIntoTheGlidersFrame) {
    struct Case {
        const char* name;
        double headingDegrees;
        int32_t north, east;
        int x, y;
    };
    const Case cases[] = {
        {"north up, ahead", 0, 1000, 0, 0, 19},
        {"north up, right", 0, 0, -2000, -38, 0},
        {"heading east, north is left", 90, 1000, 0, -19, 0},
        {"heading east, east is ahead", 90, 0, 1000, 0, 19},
        {"heading south, north is behind", 180, 4000, 0, 0, -77},
        {"heading north-east", 45, 1000, 1000, 0, 27},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FlarmDisplayCopy copy{};
        // The rotation is minus the heading, scaled by 16384 for the fixed point. So 1000 m
        // straight ahead gives 19.25, cut to 19 pixels, and 1000 m north plus 1000 m east at
        // heading 45 gives 27.
        const double a = -c.headingDegrees * 3.14159265358979323846 / 180;
        copy.sinRotation = int32_t(std::lround(std::sin(a) * 0.01925 * 16384));
        copy.cosRotation = int32_t(std::lround(std::cos(a) * 0.01925 * 16384));
        copy.list.enter(at(1, c.north, c.east));
        // A second aircraft at the same place with a positive climb checks the climbing flag.
        // Selecting slot 1 marks only that aircraft as selected.
        FlarmTarget climber = at(2, c.north, c.east);
        climber.climbRate = 3;
        copy.list.enter(climber);
        copy.selectedSlot = 1;
        FlarmRadarPoint points[4];
        ASSERT_EQ(flarmRadarPoints(copy, points, 4), 2);
        EXPECT_EQ(points[0].x, c.x);
        EXPECT_EQ(points[0].y, c.y);
        EXPECT_FALSE(points[0].climbing);
        EXPECT_FALSE(points[0].selected);
        EXPECT_TRUE(points[1].climbing);
        EXPECT_TRUE(points[1].selected);
        // A capacity of 1 limits the output to one point even with two aircraft listed.
        EXPECT_EQ(flarmRadarPoints(copy, points, 1), 1);
    }
}

// ---- the instrument with FLARM on the GPS stream

TEST_F(FlarmTest, TrafficFillsTheListAndTheTargetsPage) {
    showTargetsPage();
    // The fields are alarm, north, east, vertical, id type, id, track, turn rate, speed, climb and
    // type. The lower-case id is still read as hex.
    feed({"PFLAA,0,-1540,-1020,-1126,1,39103C!FJLKN,93,0,33,4.9,8",
          "PFLAA,0,300,400,50,2,dd8f12,180,20,40,-1.3,1",
          "PFLAA,0,13895,,-413,1,39299C!FJKLR,,,,0.0,8",  // no direction: not listed
          "PFLAA,0,100,100,0,2"});                        // too short: not listed
    const FlarmTargetList& list = flarm_targetList();
    ASSERT_EQ(list.targetsNowTracked, 2);
    EXPECT_EQ(list.slots[0].id, 0x39103Cu);
    EXPECT_EQ(list.slots[0].relNorth, -1540);
    EXPECT_EQ(list.slots[0].relEast, -1020);
    EXPECT_EQ(list.slots[0].relVertical, -1126);
    EXPECT_EQ(list.slots[0].climbRate, 49);
    EXPECT_FALSE(list.slots[0].turning);
    // 1540 m is 48 whole steps and 1020 m is 31, so the measure is 2304 + 961.
    EXPECT_EQ(list.slots[0].distanceMeasure, (1540 / 32) * (1540 / 32) + (1020 / 32) * (1020 / 32));
    EXPECT_EQ(list.slots[1].id, 0xDD8F12u);
    EXPECT_TRUE(list.slots[1].turning);
    EXPECT_EQ(list.slots[1].climbRate, -13);
    EXPECT_TRUE(testHost.hasLine("; FLARM ID=39103C added to list (now tracking 1 targets)"));
    EXPECT_TRUE(testHost.hasLine("; FLARM ID=DD8F12 added to list (now tracking 2 targets)"));

    // The first aircraft is selected: its figures, then the second's.
    EXPECT_EQ(std::string(flarm_targetIdText()), "39103C");
    EXPECT_EQ(FLARM_TargetID.value, 0);
    // The selected aircraft's figures: distance in metres times 100, height metres times 100,
    // climb tenths times 1000 (4.9 m/s gives 49000).
    EXPECT_EQ(FLARM_TargetDist.value, int32_t(std::sqrt(1540.0 * 1540 + 1020.0 * 1020) * 100));
    EXPECT_EQ(FLARM_TargetAbove.value, -112600);
    EXPECT_EQ(FLARM_TargetVario.value, 49000);
    // The selector's maximum follows the number of aircraft tracked.
    EXPECT_EQ(FLARM_TargetSelect.maxval, 2);
    enter(FLARM_TargetSelect, 2);
    cycle();
    EXPECT_EQ(std::string(flarm_targetIdText()), "DD8F12");
    // DD8F12 at 300 north and 400 east is 500 m away.
    EXPECT_EQ(FLARM_TargetDist.value, 50000);
    EXPECT_EQ(FLARM_TargetAbove.value, 5000);
    EXPECT_EQ(FLARM_TargetVario.value, -13000);

    // An update keeps the aircraft in slot 1. Its zero turn rate clears turning, and the page
    // shows the new height of 60 m at once.
    feed({"PFLAA,0,310,390,60,2,DD8F12,180,0,40,0.5,1"});
    EXPECT_TRUE(testHost.hasLine("; FLARM ID=DD8F12 updated in slotIdx=1"));
    EXPECT_EQ(FLARM_TargetAbove.value, 6000);
    EXPECT_FALSE(flarm_targetList().slots[1].turning);
}

TEST_F(FlarmTest, AircraftNotHeardForFiveSecondsAreDropped) {
    showTargetsPage();
    feed({"PFLAA,0,100,0,0,2,000001", "PFLAA,0,200,0,0,2,000002", "PFLAA,0,300,0,0,2,000003"});
    enter(FLARM_TargetSelect, 3);
    cycle();
    // Ids 2 and 3 are now five seconds old and id 1 is refreshed. Ages above 5 s are dropped only
    // when a status sentence arrives without an urgent alarm.
    cycle(5);
    feed({"PFLAA,0,110,0,0,2,000001", "PFLAU,2,1,2,1,0,,0,,,"});
    EXPECT_EQ(flarm_targetList().targetsNowTracked, 3) << "5 s is not yet too long";
    cycle(1);
    // Alarm level 1 does not hold the list, only 2 and 3 do. Both drops report slot 1 because id 3
    // moves into slot 1 once id 2 has gone.
    feed({"PFLAU,2,1,2,1,1,,0,,,"});
    ASSERT_EQ(flarm_targetList().targetsNowTracked, 1);
    EXPECT_EQ(flarm_targetList().slots[0].id, 1u);
    EXPECT_TRUE(testHost.hasLine("; FLARM dropping ID=000002 (not heard from) from slot 1"));
    EXPECT_TRUE(testHost.hasLine("; FLARM dropping ID=000003 (not heard from) from slot 1"));
    // The selection was 3, and it falls back to 1 when its aircraft is dropped.
    EXPECT_EQ(FLARM_TargetSelect.value, 1);
    EXPECT_EQ(std::string(flarm_targetIdText()), "000001");
    cycle(6);
    feed({"PFLAU,2,1,2,1,0,,0,,,"});
    EXPECT_EQ(flarm_targetList().targetsNowTracked, 0);
    // With the list empty, the figures show BIG_AMNT and the selector keeps a maximum of 1.
    EXPECT_EQ(FLARM_TargetDist.value, BIG_AMNT);
    EXPECT_EQ(FLARM_TargetID.value, BIG_AMNT);
    EXPECT_EQ(FLARM_TargetSelect.maxval, 1);
}

TEST_F(FlarmTest, UrgentAlarmsRaiseTheCollisionPage) {
    struct Case {
        const char* name;
        const char* status;
        bool raised;
        const char* logLine;
    };
    // The angle left of the nose is the negated relative bearing. blocksAbove follows the same
    // rule as flarmBlocksAbove: 50 m at 500 m gives 20, and -300 at 200 m is clamped to -200.
    const Case cases[] = {
        {"level 2 ahead right above", "PFLAU,3,1,2,1,2,30,2,50,500,DD8F12", true,
         "; FLARM threat ID=DD8F12: angleLeftOfNose=-30 (lookLeftCrabDegrees=0), blocksAbove=20"},
        {"level 3 left below", "PFLAU,3,1,2,1,3,-90,2,-300,200,DD8F12", true,
         "; FLARM threat ID=DD8F12: angleLeftOfNose=90 (lookLeftCrabDegrees=0), blocksAbove=-200"},
        {"no id", "PFLAU,1,0,2,1,3,0,2,0,92", true,
         "; FLARM threat ID=(noID): angleLeftOfNose=0 (lookLeftCrabDegrees=0), blocksAbove=0"},
        {"level 1", "PFLAU,3,1,2,1,1,30,2,50,500,DD8F12", false, nullptr},
        {"too short", "PFLAU,3,1,2,1,2,30,2,50", false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the cruise page with an empty log, so a line found belongs to this
        // case.
        selectPage(cruise_page);
        testHost.lines.clear();
        const uint32_t before = flarm_threat().counter;
        feed({c.status});
        EXPECT_EQ(currentPage(), c.raised ? int(FLARM_warning_page) : int(cruise_page));
        // The threat counter rises once for each page raised and not for level 1 or short
        // sentences.
        EXPECT_EQ(flarm_threat().counter, before + (c.raised ? 1 : 0));
        if (c.logLine) {
            EXPECT_TRUE(testHost.hasLine(c.logLine));
            EXPECT_TRUE(testHost.hasLine(";Triggering ERROR_BEEP sound"));
        }
        // A level 0 status clears the page back to the page it was raised from.
        feed({"PFLAU,3,1,2,1,0,,0,,,"});
        EXPECT_EQ(currentPage(), int(cruise_page));
        if (c.raised) {
            EXPECT_TRUE(testHost.hasLine("; FLARM says no more threat; collision page cleared (return to page " +
                                         std::to_string(int(cruise_page)) + ")"));
        }
    }
    EXPECT_EQ(flarm_threat().angleLeftOfNose, 0);

    // The pilot's OK goes back as well; without the option there is no page.
    selectPage(map_page);
    feed({"PFLAU,3,1,2,1,2,30,2,50,500,DD8F12"});
    ASSERT_EQ(currentPage(), int(FLARM_warning_page));
    // The acknowledgement returns to the page that was shown before, here the map.
    enterButton(FLARM_ack_alert_button);
    EXPECT_EQ(currentPage(), int(map_page));
    setValue(&option_enable_FLARM_warning_page, 0);
    feed({"PFLAU,3,1,2,1,3,30,2,50,500,DD8F12"});
    EXPECT_EQ(currentPage(), int(map_page));
}

TEST_F(FlarmTest, ProtocolRequestUntilFlarmConfirms) {
    // The first status from FLARM triggers the protocol request.
    feed({"PFLAU,0,0,0,1,0,,0,,,"});
    EXPECT_EQ(sent(), std::vector<std::string>{"$PFLAC,S,NMEAOUT,91"});
    // Sixty further statuses send nothing, and the next one repeats the request. After the
    // confirmation no more requests are sent.
    for (int k = 0; k < 60; ++k) feed({"PFLAU,0,0,0,1,0,,0,,,"});
    EXPECT_TRUE(sent().empty()) << "the next request after 61 status sentences";
    feed({"PFLAU,0,0,0,1,0,,0,,,"});
    EXPECT_EQ(sent(), std::vector<std::string>{"$PFLAC,S,NMEAOUT,91"});
    feed({"PFLAC,A,NMEAOUT,91"});
    EXPECT_TRUE(testHost.hasLine("; FLARM Protocol Confirmed"));
    EXPECT_TRUE(flarm_linkState().protocolConfirmed);
    for (int k = 0; k < 70; ++k) feed({"PFLAU,0,0,0,1,0,,0,,,"});
    EXPECT_TRUE(sent().empty());
}

TEST_F(FlarmTest, LostFlarmIsReportedOnceAndEmptiesTheList) {
    // With FLARM never heard, the request goes out once, after 41 s, and not again within a
    // further 60 s.
    cycle(40);
    EXPECT_TRUE(sent().empty());
    cycle(1);  // never heard within 40 s
    EXPECT_EQ(sent(), std::vector<std::string>{"$PFLAC,S,NMEAOUT,91"});
    cycle(60);
    EXPECT_TRUE(sent().empty()) << "warned once";
    feed({"PFLAU,0,0,0,1,0,,0,,,", "PFLAC,A,NMEAOUT,91", "PFLAA,0,100,0,0,2,000001"});
    EXPECT_TRUE(pendingTexts().empty()) << "the warning is withdrawn when FLARM talks";

    // Reading sent() here only discards what was already sent, so the later check sees just the
    // new request.
    sent();
    // Once FLARM has been heard, 25 s of silence is still allowed. The next second brings the
    // warning, empties the list, drops the confirmation and sends the request again.
    cycle(25);
    EXPECT_TRUE(pendingTexts().empty());
    EXPECT_EQ(flarm_targetList().targetsNowTracked, 1);
    cycle(1);  // heard, then silent for more than 25 s
    EXPECT_EQ(pendingTexts(), std::vector<std::string>{"WARNING\nNo FLARM input"});
    EXPECT_EQ(flarm_targetList().targetsNowTracked, 0);
    EXPECT_FALSE(flarm_linkState().protocolConfirmed);
    EXPECT_EQ(sent(), std::vector<std::string>{"$PFLAC,S,NMEAOUT,91"});
}

TEST_F(FlarmTest, WithoutAFlarmOptionNothingIsWatched) {
    // With both FLARM pages turned off, sentences and silence are both ignored: nothing is listed,
    // raised, warned or requested.
    setValue(&option_enable_FLARM_warning_page, 0);
    setValue(&option_enable_FLARM_targets_page, 0);
    feed({"PFLAU,3,1,2,1,2,30,2,50,500,DD8F12", "PFLAA,0,100,0,0,2,000001"});
    cycle(100);
    EXPECT_EQ(flarm_targetList().targetsNowTracked, 0);
    EXPECT_NE(currentPage(), int(FLARM_warning_page));
    EXPECT_FALSE(questionQueued("WARNING\nNo FLARM input"));
    EXPECT_TRUE(sent().empty());
}

TEST_F(FlarmTest, FlarmReportsBecomeMessages) {
    struct Case {
        const char* name;
        const char* sentence;
        const char* message;  // nullptr: none
        std::vector<std::string> sentences;
    };
    // Severities 0 and 1 give no message. Severity 2 shows Warn and 3 shows Dead. The text is cut
    // to 32 characters, and a one-digit code is right-aligned in two places. Progress shows the
    // operation cut to six characters, the text right-aligned in 16 and the percentage as three
    // digits.
    const Case cases[] = {
        {"error, severity 1", "PFLAE,A,1,21,Low power", nullptr, {}},
        {"error answer without code", "PFLAE,A,0,0", nullptr, {}},
        {"warning", "PFLAE,A,2,31,Obstacle database expired",
         "== FLARM Warn ==\nErrorCode = 31\nObstacle database expired", {}},
        {"fatal with a long text", "PFLAE,A,3,F1,Receiver broken beyond repair - send to factory",
         "== FLARM Dead ==\nErrorCode = F1\nReceiver broken beyond repair - ", {}},
        {"fatal without text", "PFLAE,A,3,5", "== FLARM Dead ==\nErrorCode =  5\n", {}},
        {"pilot event recorded", "PFLAI,PILOTEVENT,OK", "FLARM recorded\nPEV", {}},
        {"pilot event failed", "PFLAI,PILOTEVENT,ERROR", "FLARM failed to\nrecord PEV", {}},
        {"not a pilot event", "PFLAI,IGCREADOUT,OK", nullptr, {}},
        {"progress", "PFLAQ,IGCREADOUT,FLIGHT 12,45",
         "==FLARM Status==\nOperation IGCREA\n       FLIGHT 12\n045% Complete...", {}},
        {"progress too short", "PFLAQ,OBST,x", nullptr, {}},
        {"version", "PFLAV,A,1.00,7.22,", "Detected FLARM\nfirmware v7.22  ", {"$PFLAC,S,NMEAOUT,91"}},
        {"version too short", "PFLAV,A,1.00", nullptr, {}},
    };
    hearFlarm();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        feed({c.sentence});
        const std::vector<std::string> texts = pendingTexts();
        if (c.message)
            EXPECT_EQ(texts, std::vector<std::string>{c.message});
        else
            EXPECT_TRUE(texts.empty());
        EXPECT_EQ(sent(), c.sentences);
        // Sixteen seconds deliver the answers and pass the 15 s hold on errors. The status
        // sentence keeps FLARM counted as heard for the next case.
        cycle(16);  // the answers delivered, past the error hold
        feed({"PFLAU,0,0,0,1,0,,0,,,"});  // FLARM still there
    }
}

TEST_F(FlarmTest, AcknowledgedErrorsHoldTheNextOnesFor15Seconds) {
    hearFlarm();
    feed({"PFLAE,A,2,31,First"});
    // An error arriving while one is shown is not queued.
    feed({"PFLAE,A,2,32,While shown"});
    EXPECT_EQ(pendingTexts(), std::vector<std::string>{"== FLARM Warn ==\nErrorCode = 31\nFirst"});
    cycle();  // the acknowledgement is delivered
    cycle(14);
    // The hold counts from the acknowledgement. After 14 s the error is still held, and after 15 s
    // it is shown.
    feed({"PFLAE,A,3,33,Held"});
    EXPECT_TRUE(pendingTexts().empty());
    cycle(1);
    feed({"PFLAE,A,3,34,Shown again"});
    EXPECT_EQ(pendingTexts(), std::vector<std::string>{"== FLARM Dead ==\nErrorCode = 34\nShown again"});
}

TEST_F(FlarmTest, StatusReplacesTheStatusMessageAndFirmwareIsShownOnce) {
    // A newer status replaces the pending one. The operation name is right-aligned in six places.
    feed({"PFLAQ,OBST,Update,10", "PFLAQ,OBST,Update,60"});
    EXPECT_EQ(pendingTexts(),
              std::vector<std::string>{"==FLARM Status==\nOperation   OBST\n" + std::string(10, ' ') +
                                       "Update\n060% Complete..."});
    // A repeated version is not shown twice, and a new version replaces the message. Each version
    // sentence still sends the protocol request.
    feed({"PFLAV,A,1.00,7.22,", "PFLAV,A,1.00,7.22,", "PFLAV,A,1.00,7.30,"});
    EXPECT_EQ(pendingTexts(), std::vector<std::string>{"Detected FLARM\nfirmware v7.30  "});
    EXPECT_EQ(sent(), std::vector<std::string>(3, "$PFLAC,S,NMEAOUT,91"));
}

TEST_F(FlarmTest, PilotEventGoesToFlarmInFlight) {
    hearFlarm();
    // The mark button sends a pilot event only in flight, and only once per press.
    pressMark();
    EXPECT_TRUE(sent().empty()) << "on the ground";
    takeOff();
    pressMark();
    EXPECT_EQ(sent(), std::vector<std::string>{"$PFLAI,PILOTEVENT"});
    cycle();
    EXPECT_TRUE(sent().empty()) << "once per press";
}

TEST_F(FlarmTest, ServiceCodesShowTestTrafficAndAThreatMovingRound) {
    showTargetsPage();
    // The targets code puts two test aircraft in the list; the first climbs at 1.5 m/s, shown as
    // 15000.
    combination.value = kServiceCodeFlarmTargets;
    cycle();
    ASSERT_EQ(flarm_targetList().targetsNowTracked, 2);
    EXPECT_EQ(std::string(flarm_targetIdText()), "F1A001");
    EXPECT_EQ(FLARM_TargetVario.value, 15000);
    combination.value = 0;
    // After the code is cleared, the test aircraft age out like real ones, on the next status
    // sentence after more than 5 s.
    cycle(6);
    feed({"PFLAU,0,0,0,1,0,,0,,,"});
    EXPECT_EQ(flarm_targetList().targetsNowTracked, 0) << "the test targets go with the code";

    selectPage(cruise_page);
    // The threat code raises the page at once and then moves each second: the angle by 30 degrees
    // and blocksAbove by 40. So -180 and -200 become -150 and -160, and nine seconds later 120 and
    // 200.
    combination.value = kServiceCodeFlarmThreat;
    cycle();
    EXPECT_EQ(currentPage(), int(FLARM_warning_page));
    EXPECT_EQ(flarm_threat().counter, 1u);
    EXPECT_EQ(flarm_threat().angleLeftOfNose, -180);
    EXPECT_EQ(flarm_threat().blocksAbove, -200);
    cycle();
    EXPECT_EQ(flarm_threat().counter, 1u) << "once a second";
    cycle(1);
    EXPECT_EQ(flarm_threat().angleLeftOfNose, -150);
    EXPECT_EQ(flarm_threat().blocksAbove, -160);
    for (int k = 0; k < 9; ++k) cycle(1);
    EXPECT_EQ(flarm_threat().angleLeftOfNose, 120);
    EXPECT_EQ(flarm_threat().blocksAbove, 200);
    combination.value = 0;
    feed({"PFLAU,0,0,0,1,0,,0,,,"});
    EXPECT_EQ(currentPage(), int(cruise_page));
    cycle(1);
    // The counter rises once per second while the code is on: 1 at the start plus one for each of
    // the ten following seconds.
    EXPECT_EQ(flarm_threat().counter, 11u);

    combination.value = kServiceCodeFlarmLog;
    feed({"PFLAC,A,NMEAOUT,91"});
    // With the log code on, FLARM's answers are logged, cut to 22 characters of the framed
    // sentence.
    EXPECT_TRUE(testHost.hasLine("; FLARM answer: " + flarmSentence("PFLAC,A,NMEAOUT,91").substr(0, 22)));
}

// ---- the task declaration

class FlarmDeclarationTest : public FlarmTest {
protected:
    // Coordinates are kept in units of 6000 per minute and 360000 per degree; south and west are
    // negative.
    static constexpr int32_t kHomeLat = 50 * 360000, kHomeLon = 6 * 360000;
    void SetUp() override {
        FlarmTest::SetUp();
        // The third point has a comma in its name, which the declaration must replace, since
        // FLARM's fields are separated by commas.
        loadSite(2,
                 {{"Home", PT_AIRPORT | PT_LANDABLE | PT_TURNPOINT, kHomeLat, kHomeLon, 100},
                  // 50 deg 24.000 min N, 6 deg 0.000 min E
                  {"North", PT_TURNPOINT, kHomeLat + 24 * 6000, kHomeLon, 250},
                  // 49 deg 59.500 min S ... a point with a comma in its name, 7 deg 30.017 min W
                  {"Far,Pt", PT_TURNPOINT, -(49 * 360000 + 59 * 6000 + 3000), -(7 * 360000 + 30 * 6000 + 102), 0}},
                 "Home");
        cycle();
        hearFlarm();
    }
    // Looks the name up and turns the found position into the site's point id; a name not found
    // fails the test.
    static PointID id(const char* name) {
        int position = 0;
        EXPECT_TRUE(FindPointByName(name, PointID_NO_POINT, &position)) << name;
        return SiteInfo::indexEntry(position);
    }
    // Writes all twelve task slots, from 11 down to 0. Slots not named are cleared, and each
    // change is reported as the task page would report it.
    void setTask(const std::vector<std::pair<int, const char*>>& slots) {
        for (int i = 11; i >= 0; --i) {
            PointID p = PointID_NO_POINT;
            for (auto& [slot, name] : slots)
                if (slot == i) p = id(name);
            setValue(&taskPoints[i], p);
            task_pointChanged(&taskPoints[i]);
        }
        cycle();
    }
    static constexpr const char* kQuestion =
        "Declare your\ntask in FLARM ?\nENTER: yes\nHELP: no\nIGC FLARM only\nMax 8 turnpts";
};

TEST_F(FlarmDeclarationTest, AThreePointTaskIsDeclaredPointByPoint) {
    setTask({{0, "Home"}, {1, "North"}, {11, "Far,Pt"}});
    // The question waits for 10 s of an unchanged task.
    cycle(9);
    EXPECT_FALSE(questionQueued(kQuestion)) << "10 s after the change";
    cycle(1);
    ASSERT_TRUE(answer(kQuestion, true));
    cycle();
    EXPECT_EQ(sent(), std::vector<std::string>{"$PFLAC,S,NEWTASK,Task Declared From ZEVA KV42"});

    std::vector<std::string> answers;
    // Each ADDWP answer sends the next point. The order is a null takeoff, the task points in slot
    // order skipping empty slots, a null landing and finally the restart request.
    feed({"PFLAC,A,NEWTASK,Task Declared From ZEVA KV42"});
    for (int k = 0; k < 5; ++k) {  // three points and the null landing point taken
        const std::vector<std::string> out = sent();
        answers.insert(answers.end(), out.begin(), out.end());
        feed({"PFLAC,A,ADDWP,x"});
    }
    const std::vector<std::string> last = sent();
    answers.insert(answers.end(), last.begin(), last.end());
    // Positions are given as degrees, minutes and thousandths: 49 deg 59.500 min S becomes
    // 4959500S.
    EXPECT_EQ(answers, (std::vector<std::string>{
                           "$PFLAC,S,ADDWP,0000000N,00000000E,",
                           "$PFLAC,S,ADDWP,5000000N,00600000E,Home",
                           "$PFLAC,S,ADDWP,5024000N,00600000E,North",
                           "$PFLAC,S,ADDWP,4959500S,00730017W,Far Pt",
                           "$PFLAC,S,ADDWP,0000000N,00000000E,",
                           "$PFLAR,0",
                       }));
    EXPECT_TRUE(testHost.hasLine("; send null takeoff pt"));
    EXPECT_TRUE(testHost.hasLine("; send pt[00] to FLARM"));
    EXPECT_TRUE(testHost.hasLine("; send pt[11] to FLARM"));
    EXPECT_TRUE(testHost.hasLine("; send null landing pt"));
    EXPECT_EQ(pendingTexts(), std::vector<std::string>{"Task declared\nin FLARM"}) << "declaring withdrawn";
    // After the restart request, FLARM counts as not heard until it talks again.
    EXPECT_FALSE(flarm_linkState().flarmHeard) << "FLARM restarts";
    EXPECT_EQ(flarm_linkState().declarationState, kDeclareIdle);
    feed({"PFLAC,A,ADDWP,x"});
    EXPECT_TRUE(sent().empty()) << "answers after the end are not taken";
}

TEST_F(FlarmDeclarationTest, AtMostTenPointsGoToFlarm) {
    setTask({{0, "Home"}, {1, "North"}, {2, "Home"}, {3, "North"}, {4, "Home"}, {5, "North"}, {6, "Home"},
             {7, "North"}, {8, "Home"}, {9, "North"}, {10, "Home"}, {11, "North"}});
    cycle(10);
    ASSERT_TRUE(answer(kQuestion, true));
    cycle();
    feed({"PFLAC,A,NEWTASK,x"});
    int points = 0;
    for (int k = 0; k < 12; ++k) {
        feed({"PFLAC,A,ADDWP,x"});
        // Counts ADDWP sentences that are not the null points at 0000000N. With all twelve slots
        // set, only ten go to FLARM.
        for (const std::string& s : sent()) points += s.rfind("$PFLAC,S,ADDWP,", 0) == 0 && s.find(",0000000N,") == std::string::npos;
    }
    EXPECT_EQ(points, 10);
    EXPECT_TRUE(questionQueued("Task declared\nin FLARM"));
}

TEST_F(FlarmDeclarationTest, NoDeclarationWhenDeclinedInFlightOrRefused) {
    setTask({{0, "Home"}, {11, "North"}});
    cycle(10);
    // Declining sends nothing and leaves the declaration idle.
    ASSERT_TRUE(answer(kQuestion, false));
    cycle(10);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(flarm_linkState().declarationState, kDeclareIdle);

    // FLARM refuses the configuration.
    feed({"PFLAU,0,0,0,1,0,,0,,,"});
    setTask({{0, "North"}, {11, "Home"}});
    cycle(10);
    ASSERT_TRUE(answer(kQuestion, true));
    cycle();
    // An error answer stops the declaration and reports it, so later ADDWP answers send nothing.
    feed({"PFLAC,A,ERROR"});
    EXPECT_EQ(pendingTexts(), std::vector<std::string>{"FLARM reports CONFIGURATION ERROR"});
    EXPECT_EQ(flarm_linkState().declarationState, kDeclareIdle);
    sent();
    feed({"PFLAC,A,ADDWP,x"});
    EXPECT_TRUE(sent().empty());

    // Once airborne, a changed task is not offered for declaration.
    takeOff();
    setTask({{0, "Home"}, {11, "Home"}});
    cycle(12);
    EXPECT_FALSE(questionQueued(kQuestion)) << "not asked in flight";
}

}  // namespace
