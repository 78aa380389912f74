// The PDA link: each sentence in its format (checked against texts written
// out by hand), and the order in which the running instrument sends them on
// the GPS stream: task first, one turnpoint per cycle, then flight values,
// polar and altimeter setting, each only when it changed.
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "core/navstruc.h"
#include "flight/airdata.h"
#include "flight/pda_output.h"
#include "flight/polar.h"
#include "flight/task.h"
#include "flight_fixture.h"
#include "links/gps_state.h"
#include "links/pda_sentences.h"
#include "links/serial_stream.h"
#include "navdata/pointdb.h"
#include "simworld/gps_sim.h"
#include "site_builder.h"

namespace {

// One degree is 3600 arc-seconds, and each arc-second is 100 units. A minute is 60 × 100 = 6000
// units, so 300 units are 3 arc-seconds, or 0.05 of a minute.
constexpr int32_t kDegree = 360000;  // 1/100 arc-second
constexpr int32_t kMinute = 6000;

class PdaSentenceTest : public InstrumentTest {};

TEST_F(PdaSentenceTest, EachSentenceInItsFormat) {
    // The area fields run: reference latitude, reference longitude, radius, sector flag, then
    // three further values that are used only for a sector.
    const PdaArea cylinder{50 * kDegree + 10 * kMinute, 6 * kDegree, 2000000, false, 0, 0, 0};
    const PdaArea sector{50 * kDegree, 6 * kDegree + 30 * kMinute, 2500050, true, 100099, 4550, 13500};
    struct Case {
        const char* name;
        std::function<void(SentenceBuilder&)> build;
        const char* expected;
    };
    const Case cases[] = {
        // The task example: rules 0, no maximum time, 8046.7 m cylinders at start and
        // finish, finish altitude 0, a 500 m turnpoint cylinder.
        {"task example",
         [](SentenceBuilder& s) { pda_buildTask(s, {0, 0, 1, 804670, 1, 804670, 0, 1, 50000}); },
         "$PZVA,TSK,R,0,C,8046,,C,8046,0,C,500,"},
        {"area task, line, FAI, no values",
         [](SentenceBuilder& s) {
             // A maximum time of 2 × 3600 × 75 prints as 120, the minutes in two hours, so this
             // value counts 75 per second. Each BIG_AMNT value leaves its field empty.
             pda_buildTask(s, {1, 2 * 3600 * 75, 3, BIG_AMNT, 2, BIG_AMNT, BIG_AMNT, 0, BIG_AMNT});
         },
         "$PZVA,TSK,A,120,L,,,F,,,N,,"},
        {"empty slot", [](SentenceBuilder& s) { pda_buildTaskPoint(s, {3, false, "", 0, 0, false, kPdaNoStartTime, nullptr}); },
         "$PZVA,PT,4"},
        {"turnpoint",
         [](SentenceBuilder& s) {
             // Slots are zero-based here and printed one-based, so slot 1 comes out as "PT,2".
             // Latitude is written as ddmm.mmm and longitude as dddmm.mmm: 50 degrees gives
             // 5000.000 and 6 degrees gives 00600.000.
             pda_buildTaskPoint(s, {1, true, "Home", 50 * kDegree, 6 * kDegree, false, kPdaNoStartTime, nullptr});
         },
         "$PZVA,PT,2,Home,5000.000,N,00600.000,E,N,"},
        {"start achieved at 12:35:19",
         [](SentenceBuilder& s) {
             // Negative latitude and longitude give S and W. The extra 300 units are 0.05 minute,
             // hence 3355.050. The start time in seconds, 45319, is printed as 123519.
             pda_buildTaskPoint(s, {0, true, "Start", -(33 * kDegree + 55 * kMinute + 300), -(18 * kDegree + 3 * kMinute),
                                    true, 12 * 3600 + 35 * 60 + 19, nullptr});
         },
         "$PZVA,PT,1,Start,3355.050,S,01803.000,W,Y,123519,"},
        {"name with separators and an umlaut",
         [](SentenceBuilder& s) { pda_buildTaskPoint(s, {11, true, "M\xBB,$*", 0, 1, true, kPdaNoStartTime, nullptr}); },
         "$PZVA,PT,12,Mu:   ,0000.000,N,00000.000,E,Y,"},
        {"area cylinder",
         [&](SentenceBuilder& s) {
             // The radius 2000000 is printed as 20000, a division by 100. A cylinder ends after
             // the radius field, and its centre at 50 degrees 10 minutes prints as 5010.000.
             pda_buildTaskPoint(s, {2, true, "Ref", 50 * kDegree, 6 * kDegree, false, kPdaNoStartTime, &cylinder});
         },
         "$PZVA,PT,3,Ref,5000.000,N,00600.000,E,N,,5010.000,N,00600.000,E,20000"},
        {"area sector",
         [&](SentenceBuilder& s) {
             // A sector adds three fields. 2500050 and 100099 are cut down to 25000 and 1000, not
             // rounded, and 4550 and 13500 print as 45 and 135.
             pda_buildTaskPoint(s, {6, true, "Ref", 50 * kDegree, 6 * kDegree, true, kPdaNoStartTime, &sector});
         },
         "$PZVA,PT,7,Ref,5000.000,N,00600.000,E,Y,,5000.000,N,00630.000,E,25000,1000,45,135"},
        {"flight values with wind",
         [](SentenceBuilder& s) { pda_buildFlightValues(s, {123456, 15000, 27000, 20 * 2777 + 100, 75500}); },
         "$PZVA,PDA1,1234,1.50,270,20,75"},
        {"sinking, no wind",
         [](SentenceBuilder& s) { pda_buildFlightValues(s, {-5050, -23460, BIG_AMNT, 5000, 1000}); },
         "$PZVA,PDA1,-50,-2.35"},
        {"wind without strength",
         [](SentenceBuilder& s) { pda_buildFlightValues(s, {0, 0, 9000, BIG_AMNT, 1000}); }, "$PZVA,PDA1,0,0.00"},
        {"no altitude, wind without confidence",
         [](SentenceBuilder& s) { pda_buildFlightValues(s, {BIG_AMNT, BIG_AMNT, 36000, 0, BIG_AMNT}); },
         "$PZVA,PDA1,,,360,0,"},
        {"polar",
         [](SentenceBuilder& s) { pda_buildPolar(s, -0.0002563, 0.021, -1.23, 0.95); },
         "$PZVA,POLAR,-0.0002563,0.021000,-1.23000,0.9500"},
        {"setting 1013.0", [](SentenceBuilder& s) { pda_buildAltimeterSetting(s, 101300); }, "$PZVA,SET,1013.0"},
        {"setting padded to six", [](SentenceBuilder& s) { pda_buildAltimeterSetting(s, 95040); },
         "$PZVA,SET, 950.4"},
        {"fix with speed and track",
         [](SentenceBuilder& s) {
             // The fields run: time, valid, latitude, longitude, track, speed and date. Track 8440
             // prints as 084.4, and speed 115226 / 5144 ≈ 22.40 prints as 022.4. The 228 extra
             // units are 0.038 minute.
             nmea_buildRMC(s, {12 * 3600 + 35 * 60 + 19, true, 48 * kDegree + 7 * kMinute + 228, 11 * kDegree + 31 * kMinute,
                               8440, 115226, 230394});
         },
         "$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,,"},
        {"standing still heading north",
         [](SentenceBuilder& s) { nmea_buildRMC(s, {1, true, 0, 1, 0, 0, 10100}); },
         "$GPRMC,000001,A,0000.000,N,00000.000,E,,,010100,,"},
        {"no fix, moving",
         [](SentenceBuilder& s) { nmea_buildRMC(s, {86399, false, -kDegree, -kDegree, 18000, 0, 311299}); },
         "$GPRMC,235959,V,0100.000,S,00100.000,W,000.0,180.0,311299,,"},
    };
    // Each builder writes into a fresh SentenceBuilder, and c_str() holds the sentence without its
    // checksum and line end.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SentenceBuilder s;
        c.build(s);
        EXPECT_EQ(std::string(s.c_str()), c.expected);
    }
}

// ---- the running instrument

constexpr int32_t kHomeLat = 50 * kDegree, kHomeLon = 6 * kDegree;

// The checksum and field count a PDA would check, computed here.
bool wellFormed(const std::string& line) {
    // The two hex digits after the last '*' must equal the XOR of every character between '$' and
    // '*'. A line shorter than 4 characters cannot hold '$', '*' and two digits, so it is rejected
    // outright.
    if (line.size() < 4 || line[0] != '$' || line[line.size() - 3] != '*') return false;
    unsigned sum = 0;
    for (size_t k = 1; k + 3 < line.size(); ++k) sum ^= static_cast<unsigned char>(line[k]);
    char hex[3];
    // "%02X" gives upper-case hex digits, so a sentence with lower-case digits fails this
    // comparison.
    std::snprintf(hex, sizeof hex, "%02X", sum);
    return line.compare(line.size() - 2, 2, hex) == 0;
}

class PdaOutputTest : public FlightTest {
protected:
    // out_ collects everything written to the GPS stream; read_ is the byte offset up to which
    // sent() has already consumed it.
    FILE* out_ = nullptr;
    long read_ = 0;

    void SetUp() override {
        FlightTest::SetUp();
        // Home's 100 m elevation feeds the finish altitude expected in the tests below, and North
        // and East are further turnpoints. The first cycle() runs before the redirect, so its
        // output is not captured.
        loadSite(2,
                 {{"Home", PT_AIRPORT | PT_LANDABLE | PT_TURNPOINT, kHomeLat, kHomeLon, 100},
                  {"North", PT_TURNPOINT, kHomeLat + 30 * kMinute, kHomeLon, 250},
                  {"East", PT_TURNPOINT, kHomeLat, kHomeLon + kDegree, 0}},
                 "Home");
        cycle();
        ASSERT_NE(GPSserialStreamHandle, BadSerialStreamHandle);
        out_ = std::tmpfile();
        gpsSim_redirect(nullptr, out_);
    }
    void TearDown() override {
        gpsSim_redirect(nullptr, nullptr);
        if (out_) std::fclose(out_);
        FlightTest::TearDown();
    }
    // The sentences written to the stream since the last call, without
    // checksum and line end (which are checked here).
    std::vector<std::string> sent() {
        // The stream is flushed before seeking, so that bytes still held in the FILE buffer are
        // counted too. Each call then reads on from read_, which makes every call return only the
        // new sentences.
        std::fflush(out_);
        std::fseek(out_, read_, SEEK_SET);
        std::vector<std::string> lines;
        std::string line;
        for (int c; (c = std::fgetc(out_)) != EOF;) {
            line.push_back(char(c));
            if (c == '\n') {
                EXPECT_GE(line.size(), 2u);
                EXPECT_EQ(line.substr(line.size() - 2), "\r\n");
                // The trailing "\r\n" is removed first; then wellFormed checks the checksum, and
                // the last three characters ("*hh") are cut before the line is stored.
                line.resize(line.size() - 2);
                EXPECT_TRUE(wellFormed(line)) << line;
                lines.push_back(line.substr(0, line.size() - 3));
                line.clear();
            }
        }
        // A sentence without its line end would remain in line and be lost to the next call, so it
        // is reported here.
        EXPECT_EQ(line, "") << "an unfinished sentence";
        // read_ is moved past everything read, so the next call starts where this one stopped.
        read_ = std::ftell(out_);
        return lines;
    }
    std::vector<std::string> cycleSent(int seconds = 0) {
        cycle(seconds);
        return sent();
    }
    void pdaOn(bool on) { setValue(&option_enable_PDA_output, on ? 1 : 0); }
    void setTaskPoint(int slot, PointID p) {
        setValue(&taskPoints[slot], p);
        // Setting the value alone is not enough; task_pointChanged is also called so the task
        // takes the new point into account.
        task_pointChanged(&taskPoints[slot]);
    }
    static PointID id(const char* name) {
        int position = 0;
        EXPECT_TRUE(FindPointByName(name, PointID_NO_POINT, &position)) << name;
        // The name's position in the point list is turned into a PointID through
        // SiteInfo::indexEntry; a missing name is reported but still returns an ID.
        return SiteInfo::indexEntry(position);
    }
    static bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }
    // The cycles from a task refresh: the task, then the twelve slots.
    void expectTaskThenTwelvePoints() {
        // Each of these thirteen cycles must send exactly one sentence: the task first, then slots
        // 1 to 12 in order.
        auto first = cycleSent();
        ASSERT_EQ(first.size(), 1u);
        EXPECT_TRUE(startsWith(first[0], "$PZVA,TSK,R,")) << first[0];
        for (int slot = 1; slot <= 12; ++slot) {
            auto lines = cycleSent();
            ASSERT_EQ(lines.size(), 1u) << "slot " << slot;
            EXPECT_TRUE(startsWith(lines[0], ("$PZVA,PT," + std::to_string(slot)).c_str())) << lines[0];
        }
    }
};

TEST_F(PdaOutputTest, NothingWhileTheOptionIsOff) {
    setValue(&alt_setting, 101300);
    // Even a changed altimeter setting sends nothing over 20 cycles of one second each while the
    // option is off.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(cycleSent(1), std::vector<std::string>{});
}

TEST_F(PdaOutputTest, FromStartTaskThenOnePointPerCycleThenTheRest) {
    pdaOn(true);
    // The default task: Home, the first turnpoint in name order, Home landing;
    // finish 150 m above Home's 100 m, five hours.
    EXPECT_EQ(cycleSent(), std::vector<std::string>{"$PZVA,TSK,R,300,C,8046,,C,8046,250,C,500,"});
    const std::vector<std::string> points = {
        "$PZVA,PT,1,Home,5000.000,N,00600.000,E,N,", "$PZVA,PT,2,East,5000.000,N,00700.000,E,N,",
        "$PZVA,PT,3",  "$PZVA,PT,4", "$PZVA,PT,5",  "$PZVA,PT,6",  "$PZVA,PT,7",  "$PZVA,PT,8",
        "$PZVA,PT,9",  "$PZVA,PT,10", "$PZVA,PT,11",
        "$PZVA,PT,12,Home,5000.000,N,00600.000,E,N,"};
    // A single sentence goes out per cycle: slots 3 to 11 are empty and print only their number,
    // and slot 12 holds the landing at Home.
    for (const std::string& p : points) EXPECT_EQ(cycleSent(), std::vector<std::string>{p});
    // Then flight values, polar and setting, each heard once.
    auto rest = cycleSent();
    // After the thirteen single-sentence cycles, the flight values, the polar and the setting all
    // arrive together in one cycle.
    ASSERT_EQ(rest.size(), 3u);
    EXPECT_TRUE(startsWith(rest[0], "$PZVA,PDA1,0,0.00")) << rest[0];
    char polarText[96];
    // The expected polar line is built from the same figures with the builder's formats of 7, 6, 5
    // and 4 decimals, so the comparison does not depend on their exact values.
    std::snprintf(polarText, sizeof polarText, "$PZVA,POLAR,%.7f,%.6f,%.5f,%.4f", polar.pubA, polar.pubB,
                  polar.pubC, airData.iasFactor);
    EXPECT_EQ(rest[1], polarText);
    EXPECT_LT(polar.pubA, 0.0);
    EXPECT_EQ(rest[2], "$PZVA,SET,1013.2");
    // Nothing has changed since the last cycle, so this cycle sends nothing.
    EXPECT_EQ(cycleSent(), std::vector<std::string>{});
}

// Drains the start-up burst: task, twelve points, values, polar, setting.
class PdaRunningTest : public PdaOutputTest {
protected:
    void SetUp() override {
        PdaOutputTest::SetUp();
        pdaOn(true);
        // The 14 cycles drain the start-up burst: the task, the twelve slots and one cycle for the
        // other three sentences. Calling sent() afterwards throws them away.
        for (int i = 0; i < 14; ++i) cycle();
        sent();
    }
};

TEST_F(PdaRunningTest, AltimeterSettingChange) {
    // 101300 differs from the 1013.2 already sent, so the new setting goes out once, as 1013.0.
    setValue(&alt_setting, 101300);
    EXPECT_EQ(cycleSent(), std::vector<std::string>{"$PZVA,SET,1013.0"});
    EXPECT_EQ(cycleSent(), std::vector<std::string>{});
}

TEST_F(PdaRunningTest, TaskRefreshOnEnterSendsTaskAndEveryPointAgain) {
    // The enter routine of task_remaining_distance is fetched and called directly, as if the field
    // had been entered.
    const VarRoutine onEnter = enterRoutine(enterRoutineOf(task_remaining_distance));
    ASSERT_NE(onEnter, nullptr);
    onEnter(&task_remaining_distance);
    EXPECT_TRUE(testHost.hasLine("; DEBUG MSG: PDA Task refresh triggered..."));
    expectTaskThenTwelvePoints();
    EXPECT_EQ(cycleSent(), std::vector<std::string>{});

    // Without the option the request is not taken.
    pdaOn(false);
    testHost.lines.clear();
    onEnter(&task_remaining_distance);
    EXPECT_FALSE(testHost.hasLine("; DEBUG MSG: PDA Task refresh triggered..."));
    pdaOn(true);
    // Switching the option back on sends nothing, so a refresh asked for while the option was off
    // is dropped and not kept for later.
    EXPECT_EQ(cycleSent(), std::vector<std::string>{});
}

// Changes made while the option is off go out once it is on again.
TEST_F(PdaRunningTest, ChangesWhileOffAreSentLater) {
    pdaOn(false);
    setValue(&alt_setting, 101200);
    // 904670 appears in the task sentence as the 9046 of the start cylinder. The points did not
    // change, so they are not sent again.
    setValue(&datalog_startNotifySize, 904670);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(cycleSent(1), std::vector<std::string>{});
    pdaOn(true);
    EXPECT_EQ(cycleSent(), std::vector<std::string>{"$PZVA,TSK,R,300,C,9046,,C,8046,250,C,500,"});
    EXPECT_EQ(cycleSent(), std::vector<std::string>{"$PZVA,SET,1012.0"});
    EXPECT_EQ(cycleSent(), std::vector<std::string>{});
}

// The polar is re-scaled with every new static pressure; it goes out when
// the figures sent change: with the density at 3000 m, with bugs.
TEST_F(PdaRunningTest, PolarWhenItsFiguresChange) {
    const uint8_t version = polar.version;
    // Five one-second cycles re-scale the polar without changing the printed figures, so no POLAR
    // line goes out.
    EXPECT_EQ(cycleSent(5), std::vector<std::string>{});
    EXPECT_NE(polar.version, version) << "the steps re-scaled the polar";

    auto polarSent = [this] {
        std::vector<std::string> polars;
        for (const std::string& l : cycleSent())
            if (startsWith(l, "$PZVA,POLAR,")) polars.push_back(l);
        return polars;
    };
    char expected[96];
    // The new height changes the density and with it the printed figures, so exactly one POLAR
    // line follows.
    setAltitudeM(3000);
    const auto high = polarSent();
    ASSERT_EQ(high.size(), 1u);
    // At 3000 m the air is thinner: the indicated-airspeed factor below 1.
    EXPECT_LT(airData.iasFactor, 0.9);
    std::snprintf(expected, sizeof expected, "$PZVA,POLAR,%.7f,%.6f,%.5f,%.4f", polar.pubA, polar.pubB,
                  polar.pubC, airData.iasFactor);
    EXPECT_EQ(high[0], expected);

    // Adding bugs changes the figures again. The next cycle after that sends no polar, because
    // nothing changed.
    enter(bug_load, 10000);
    const auto bugs = polarSent();
    ASSERT_EQ(bugs.size(), 1u);
    EXPECT_NE(bugs[0], high[0]);
    EXPECT_EQ(polarSent(), std::vector<std::string>{});
}

// A new point in the list: every slot goes out again, the new one in its place.
TEST_F(PdaRunningTest, AChangedTurnpointSendsThePointsAgain) {
    setTaskPoint(1, id("North"));
    std::vector<std::string> lines;
    // The 14 cycles collect all output. The expected list holds only the twelve slots with North
    // in slot 2, and no task line.
    for (int i = 0; i < 14; ++i)
        for (const std::string& l : cycleSent()) lines.push_back(l);
    const std::vector<std::string> expected = {
        "$PZVA,PT,1,Home,5000.000,N,00600.000,E,N,", "$PZVA,PT,2,North,5030.000,N,00600.000,E,N,",
        "$PZVA,PT,3",  "$PZVA,PT,4", "$PZVA,PT,5",  "$PZVA,PT,6",  "$PZVA,PT,7",  "$PZVA,PT,8",
        "$PZVA,PT,9",  "$PZVA,PT,10", "$PZVA,PT,11",
        "$PZVA,PT,12,Home,5000.000,N,00600.000,E,N,"};
    EXPECT_EQ(lines, expected);
}

// A point achieved changes only its own record: that slot alone goes out.
TEST_F(PdaRunningTest, AnAchievedPointIsSentAlone) {
    // The routine is fetched before the start, then called after it to mark the next point
    // achieved.
    const VarRoutine onEnter = enterRoutine(enterRoutineOf(taskPoints[1]));
    setIndicatedKmh(100);
    airData.inFlight = true;
    // Entering the start button with 100 km/h indicated and in flight marks slot 1 as achieved, so
    // its record ends in Y.
    enter(start_button, 1);
    cycle();
    std::vector<std::string> lines;
    for (int i = 0; i < 3; ++i)
        for (const std::string& l : cycleSent()) lines.push_back(l);
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(startsWith(lines[0], "$PZVA,PT,1,Home,5000.000,N,00600.000,E,Y,")) << lines[0];
    onEnter(&taskPoints[1]);
    cycle();
    lines.clear();
    for (int i = 0; i < 3; ++i)
        for (const std::string& l : cycleSent())
            if (startsWith(l, "$PZVA,PT,")) lines.push_back(l);
    // Of all PT lines over three cycles, only slot 2 is sent, now marked Y.
    EXPECT_EQ(lines, std::vector<std::string>{"$PZVA,PT,2,East,5000.000,N,00700.000,E,Y,"});
}

TEST_F(PdaRunningTest, SimulatedFixWritesItsRmcAndTheFlightValuesFollow) {
    // 10:00:00 on 13 July 1994 is the instrument clock after start-up.
    gpsSim_fix(true, 0, 0, true, 0, 0);
    // gpsSim_fix writes its RMC line at once, so it is read without running a cycle.
    const auto rmc = sent();
    ASSERT_EQ(rmc.size(), 1u);
    EXPECT_TRUE(startsWith(rmc[0], "$GPRMC,100000,A,")) << rmc[0];
    // With track and speed both zero, their fields stay empty. The date 130794 is 13 July 1994.
    EXPECT_EQ(rmc[0].substr(rmc[0].size() - 11), ",,,130794,,") << rmc[0];
    auto lines = cycleSent();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "$PZVA,PDA1,0,0.00");
    EXPECT_EQ(cycleSent(), std::vector<std::string>{});

    // Moving east at 100 km/h: 54.0 knots (27770 / 5144), track 090.0.
    gpsSim_fix(true, 100000, 0, true, 9000, 277700);
    const auto moving = sent();
    ASSERT_EQ(moving.size(), 1u);
    // 277700 / 5144 ≈ 53.98, printed as 054.0, and track 9000 prints as 090.0.
    EXPECT_NE(moving[0].find(",E,054.0,090.0,130794,,"), std::string::npos) << moving[0];
    gpsSim_fix(false, 0, 0, false, 0, 0);
    const auto noFix = sent();
    ASSERT_EQ(noFix.size(), 1u);
    // With no fix, the status field is V.
    EXPECT_TRUE(startsWith(noFix[0], "$GPRMC,100000,V,")) << noFix[0];
}

TEST_F(PdaRunningTest, StartedTaskSendsTheStartTime) {
    gpsSim_fix(true, 0, 0, true, 9000, 277700);
    setIndicatedKmh(100);
    airData.inFlight = true;
    cycle();
    enter(start_button, 1);
    cycle();
    // The start has to be accepted for slot 1 to carry a start time.
    ASSERT_EQ(task_model().state, C_STARTED);
    std::vector<std::string> points;
    for (int i = 0; i < 6; ++i)
        for (const std::string& l : cycleSent())
            if (startsWith(l, "$PZVA,PT,1,")) points.push_back(l);
    // Across six cycles, slot 1 goes out exactly once, with the start time 100000: the instrument
    // clock at 10:00:00.
    EXPECT_EQ(points, std::vector<std::string>{"$PZVA,PT,1,Home,5000.000,N,00600.000,E,Y,100000,"});
}

}  // namespace
