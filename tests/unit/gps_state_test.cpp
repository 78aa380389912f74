// GPS supervision: the fix filter, the state machine with its warnings, the
// published variables and the position between fixes.
#include <cmath>

#include "core/navstruc.h"
#include "core/questions.h"
#include "core/rtclock.h"
#include "core/scheduler.h"
#include "core/service_codes.h"
#include "links/gps_fix.h"
#include "links/gps_position.h"
#include "simworld/gps_sim.h"
#include "links/gps_state.h"
#include "nmea_test_support.h"
#include "site_builder.h"

namespace {

constexpr int32_t kTen = 10 * 3600;  // 10:00:00, the clock's start

// Each test starts with the link initialised by gps_startupInit and one gps_step. TearDown
// detaches the simulated serial input before closing the temporary file it reads.
class GPSStateTest : public InstrumentTest {
protected:
    FILE* input = nullptr;
    void SetUp() override {
        InstrumentTest::SetUp();
        gps_startupInit(0);
        gps_step(0);  // initialises the link
    }
    void TearDown() override {
        gpsSim_redirect(nullptr, nullptr);
        if (input) std::fclose(input);
        InstrumentTest::TearDown();
    }
    // time_of_day counts ticks, so the second is scaled by TICKS_PER_SECOND.
    void at(int32_t second) { time_of_day.value = second * TICKS_PER_SECOND; }
    // One RMC sentence at UTC second utc and the position, read by GPS steps.
    void fix(int32_t utc, double latMinutes = 3000.0, const char* speed = "20.0") {
        // utc is split into hhmmss, and latMinutes into whole degrees and decimal minutes (3000
        // minutes is 50 degrees 00.0000). Longitude is fixed at 7 degrees east and the track at
        // 90.0.
        char body[120];
        std::snprintf(body, sizeof body, "GPRMC,%02d%02d%02d,A,%02d%07.4f,N,00700.0000,E,%s,90.0,281224,,",
                      utc / 3600, utc / 60 % 60, utc % 60, int(latMinutes / 60),
                      std::fmod(latMinutes, 60.0), speed);
        feed(nmeaSentence(body));
    }
    void feed(const std::string& bytes) {
        // Each feed replaces the previous temporary file, so only the newest bytes are read.
        if (input) std::fclose(input);
        input = std::tmpfile();
        std::fputs(bytes.c_str(), input);
        std::rewind(input);
        gpsSim_redirect(input, nullptr);
        // At most ten steps run, stopping once the stream reports end of file, so a short input is
        // consumed without looping on a stalled link.
        for (int i = 0; i < 10 && !nss_stream(GPSserialStreamHandle)->atEOF; ++i) gps_step(0);
    }
    // Counts how often the given text is the pending question, answering true each time; it stops
    // at the first other or absent question.
    int messagesShown(const MLPair* text) {
        int n = 0;
        while (currentQuestion() == text) {
            ++n;
            answerQuestion(true);
        }
        return n;
    }
};

TEST_F(GPSStateTest, FirstFixNavigatesAndPublishes) {
    EXPECT_EQ(gpsPublished().state, noFixesYet);
    EXPECT_EQ(GPSfixLat.value, BIG_AMNT);
    at(kTen);
    fix(kTen + 5);
    EXPECT_EQ(gpsPublished().state, navigating);
    EXPECT_TRUE(testHost.hasLine(";new GPS state = navigating"));
    // 3000 minutes at 6000 units per minute, and 7 degrees at 360000 units per degree.
    EXPECT_EQ(GPSfixLat.value, 3000 * 6000);
    EXPECT_EQ(GPSfixLon.value, 7 * 360000);
    // GPS times count 75 units per second, so 36005 s gives 2700375.
    EXPECT_EQ(GPS_UTCtime.value, (kTen + 5) * 75);
    // RMC speed is in knots: 20 knots is 10.288 m/s, stored in units of 0.1 mm/s as 102880.
    EXPECT_EQ(GPStrackSpeed.value, 102880);
    EXPECT_EQ(GPStimeSinceFix.value, 0);
    EXPECT_EQ(GPSmessageCount.value, 1);
    EXPECT_TRUE(gpsPublished().positionValid);
    EXPECT_TRUE(gpsPublished().newFix);
    // The RMC track of 90.0 degrees becomes 9000 hundredths.
    EXPECT_EQ(gpsPublished().heading, 9000);
    at(kTen + 3);
    gps_step(0);
    // Three seconds after the fix is 3 × 75.
    EXPECT_EQ(GPStimeSinceFix.value, 3 * 75);
}

// A second fix in the same UTC second is logged and dropped, leaving the latitude at the first
// fix.
TEST_F(GPSStateTest, RepeatedSecondIsIgnoredElevenSecondsLaterAccepted) {
    at(kTen);
    fix(kTen);
    fix(kTen, 3000.5);
    EXPECT_TRUE(testHost.hasLine("; Time stood still or went backwards; GPS fix ignored !"));
    EXPECT_EQ(GPSfixLat.value, 3000 * 6000);
    fix(kTen + 11, 3000.5);
    // 0.5 minute of latitude north is 3000 units.
    EXPECT_EQ(GPSfixLat.value, 3000 * 6000 + 3000);
}

TEST_F(GPSStateTest, FixAcrossMidnightIsAccepted) {
    at(kTen);
    // UTC goes from 23:59:59 to 00:00:02. That counts as moving forward across midnight, not
    // backwards.
    fix(86399);
    fix(2, 3000.5);
    EXPECT_EQ(GPSfixLat.value, 3000 * 6000 + 3000);
    EXPECT_FALSE(testHost.hasLine("; Time stood still or went backwards; GPS fix ignored !"));
}

TEST_F(GPSStateTest, JumpsAreRejectedFourteenTimesThenAccepted) {
    at(kTen);
    fix(kTen);
    // Fifteen fixes one second apart, each 200 minutes north. The first fourteen are logged as
    // jumps and rejected, and the fifteenth becomes the position.
    for (int i = 1; i <= 15; ++i) fix(kTen + i, 3200);  // 200 minutes north
    int rejected = 0;
    // rfind at position 0 counts only lines that start with the message.
    for (const auto& l : testHost.lines) rejected += l.rfind("; Humongous position jump of ~", 0) == 0;
    EXPECT_EQ(rejected, 14);
    EXPECT_EQ(GPSfixLat.value, 3200 * 6000);
}

TEST_F(GPSStateTest, NoInputWarningAfterThirtySecondsThenEveryTwoMinutes) {
    const MLPair* noInput = nullptr;
    // With no input at all, nothing is shown at 30 s after the clock's start. The warning appears
    // at 31 s and the state becomes notTalking.
    at(kTen + 30);
    gps_step(0);
    EXPECT_EQ(currentQuestion(), nullptr);
    at(kTen + 31);
    gps_step(0);
    noInput = currentQuestion();
    ASSERT_NE(noInput, nullptr);
    EXPECT_EQ(std::string(noInput->english).rfind("No GPS input !\nNo messages received", 0), 0u);
    EXPECT_EQ(gpsPublished().state, notTalking);
    EXPECT_EQ(messagesShown(noInput), 1);
    // The warning repeats only once more than 120 s have passed since it was shown at 31 s, so not
    // at 151 s but at 152 s.
    at(kTen + 151);
    gps_step(0);
    EXPECT_EQ(messagesShown(noInput), 0);
    at(kTen + 152);
    gps_step(0);
    EXPECT_EQ(messagesShown(noInput), 1);

    // One valid sentence brings the state straight back to navigating.
    fix(kTen + 153);  // talking again
    EXPECT_EQ(gpsPublished().state, navigating);
}

TEST_F(GPSStateTest, DiagnosisServiceCodeAddsTheStateScreen) {
    // With the diagnosis service code set, answering the no-input message leads to a dynamic
    // screen. Its text begins with the state number and name, here 1 and noFixesYet.
    combination.value = kServiceCodeGPSDiagnosis;
    at(kTen + 31);
    gps_step(0);
    answerQuestion(true);  // the no-input message
    ASSERT_EQ(currentQuestion(), dynamicQuestionText());
    EXPECT_EQ(std::string(mlText(currentQuestion())).rfind("GPSstate  1\nnoFixesYet\n", 0), 0u);
}

TEST_F(GPSStateTest, LosingTheFixGoesLostNavThenLostLongTime) {
    at(kTen);
    fix(kTen);
    // Void RMC sentences each second keep messages arriving without a fix. The state stays
    // navigating through 10 s, is lostNav from 11 s and lostLongTime from 121 s.
    for (int s = 1; s <= 130; ++s) {  // void sentences keep the link talking
        at(kTen + s);
        feed(nmeaSentence("GPRMC,,V,,,,,,,,,,N"));
        if (s == 10) { EXPECT_EQ(gpsPublished().state, navigating); }
        if (s == 11) { EXPECT_EQ(gpsPublished().state, lostNav); }
        if (s == 120) { EXPECT_EQ(gpsPublished().state, lostNav); }
        if (s == 121) { EXPECT_EQ(gpsPublished().state, lostLongTime); }
    }
    EXPECT_STREQ(mlText(currentQuestion()), "GPS is not navigating!\nPress HELP to continue.");
    // The one fix plus 130 void sentences.
    EXPECT_EQ(GPSmessageCount.value, 131);
}

TEST_F(GPSStateTest, NoGPSTypeSwitchesTheLinkOff) {
    // Type 0 closes the serial stream; a step then sets GPSblinker to 5 and flags distance_out
    // with VF_ADJ. Choosing a type again reopens the stream in noFixesYet and clears the flag.
    gpsTypeInUse.value = 0;
    gps_typeInUseChanged();
    EXPECT_EQ(GPSserialStreamHandle, BadSerialStreamHandle);
    gps_step(0);
    EXPECT_EQ(GPSblinker.value, 5);
    EXPECT_NE(distance_out.flags & VF_ADJ, 0);
    gpsTypeInUse.value = 1;
    gps_typeInUseChanged();
    gps_step(0);
    EXPECT_NE(GPSserialStreamHandle, BadSerialStreamHandle);
    EXPECT_EQ(gpsPublished().state, noFixesYet);
    EXPECT_EQ(distance_out.flags & VF_ADJ, 0);
}

TEST_F(GPSStateTest, SimulatedFixGivesPositionTrackAndSpeed) {
    at(kTen);
    // The fix arrives through the simulator without serial input, with track 9000 and speed
    // 277700.
    gpsSim_fix(true, 1000000, 1250000, true, 9000, 277700);
    gps_step(0);
    EXPECT_EQ(gpsPublished().state, navigating);
    EXPECT_NEAR(gpsPublished().flat.x, 1000000, 40);  // through 1/100 arc-second and back
    EXPECT_NEAR(gpsPublished().flat.y, 1250000, 40);
    EXPECT_EQ(GPStrackSpeed.value, 277700);
    EXPECT_EQ(gpsPublished().track, 9000);
    EXPECT_EQ(GPSsatellitesUsed.value, 4);
    EXPECT_EQ(GPSsatellitesTracked.value, 5);
    at(kTen + 1);
    // An invalid simulated fix still counts as a message but leaves the last fix in place.
    gpsSim_fix(false, 0, 0, false, 0, 0);
    gps_step(0);
    EXPECT_EQ(GPSmessageCount.value, 2);
    EXPECT_EQ(GPSfixLat.value, gpsPublished().latitude);  // the last fix stays
}

TEST_F(GPSStateTest, WithoutGPSInFlightThePositionDriftsWithTheWind) {
    int_cal_airspeed.value = 300000;
    gliderIsCircling.value = 1;  // no air dead reckoning while circling
    wind_speed.value = 100000;   // 10 m/s
    wind_direction.value = 27000;  // from the west: drift east
    at(kTen);
    // Nothing else moves the position, so after 60 s the wind of 1000 cm/s carries it 60000 cm
    // east.
    gps_setBestPosition(FlatXY{0, 0}, currentUnixTime());
    at(kTen + 60);
    gps_positionStep(0);
    EXPECT_NEAR(gpsBestPosition().current.x, 60000, 1);
    EXPECT_NEAR(gpsBestPosition().current.y, 0, 1);
}

TEST_F(GPSStateTest, FreshFixIsExtrapolatedAlongTheTrack) {
    int_cal_airspeed.value = 300000;
    at(kTen);
    // 99972 units is 999.72 cm/s northward, so four seconds later the extrapolated y is 3998.88,
    // about 3998.
    gpsSim_fix(true, 0, 0, true, 36000, 99972);  // north at 36 km/h
    gps_step(0);
    gps_positionStep(0);
    at(kTen + 4);
    gps_step(0);
    gps_positionStep(0);
    EXPECT_NEAR(gpsBestPosition().current.y, 3998, 2);  // 999.72 cm/s for 4 s
    at(kTen + 6);  // track and speed are stale after 5 s: no more extrapolation
    gps_step(0);
    gps_positionStep(0);
    EXPECT_EQ(gpsBestPosition().current.y, 0);
}

TEST_F(GPSStateTest, NavigationFiguresTowardTheNextPoint) {
    at(kTen);
    gps_setBestPosition(FlatXY{0, 0}, currentUnixTime());
    // Leg from the south to a point 10 km north; the glider 1 km east of it.
    gps_setNavTarget(NavTarget{true, FlatXY{0, 1000000}, FlatXY{0, -1000000}, 36000, true});
    gps_setBestPosition(FlatXY{100000, 0}, currentUnixTime());
    gps_positionStep(0);
    // From (100000, 0) to the point at (0, 1000000): sqrt(1e10 + 1e12) = 1004987.56, truncated to
    // 1004987. The bearing is 360 - atan(0.1) = 354.29 degrees, or 35429.
    EXPECT_EQ(distance_out.value, 1004987);
    EXPECT_NEAR(bearing_to_look.value, 35429, 1);
    // The leg runs along x = 0, so the glider 100000 cm east of it is off by 100000.
    EXPECT_NEAR(right_left.value, 100000, 20);  // through the whole-unit bearing
    // The mark is taken at (100000, 0). Moving 50000 north then puts the mark 50000 away due
    // south, at 18000.
    gps_markPosition();
    gps_setBestPosition(FlatXY{100000, 50000}, currentUnixTime());
    gps_positionStep(0);
    EXPECT_EQ(GPSdistanceToMark.value, 50000);
    EXPECT_EQ(GPSbearingToMark.value, 18000);
    // Past the point: the distance turns negative.
    gps_setBestPosition(FlatXY{0, 2000000}, currentUnixTime());
    gps_positionStep(0);
    EXPECT_EQ(distance_out.value, -1000000);
}

}  // namespace

namespace {

TEST_F(GPSStateTest, HomeWithoutFixAndTheMarkPointInTheDatabase) {
    constexpr int32_t kDeg = 360000;
    loadSite(2, {{"Home", PT_AIRPORT | PT_LANDABLE, 48 * kDeg + 6000, 9 * kDeg + 6000}, {"TP1"}}, "Home");
    // Without any fix, initialisation puts the best position at the home point's flat coordinates.
    gps_initialise();
    const FlatXY home = latLonToFlat(LatLon{48 * kDeg + 6000, 9 * kDeg + 6000});
    EXPECT_EQ(gpsBestPosition().best.x, home.x);
    EXPECT_EQ(gpsBestPosition().best.y, home.y);

    gps_setBestPosition(FlatXY{home.x + 100000, home.y}, 0);
    // Marking stores a database point named GPSmark at the marked spot, with its longitude within
    // one unit of it. An abort point exists as well.
    gps_markPosition();
    const PointID mark = FindOrCreatePoint("GPSmark", false);
    ASSERT_NE(mark, PointID_NO_POINT);
    char description[81];
    pointDescription(mark, description);
    EXPECT_EQ(std::string(description).rfind("Last point whereGPS 'Mark Point'was pressed", 0), 0u);
    EXPECT_NEAR(pointLongitude(mark), flatToLatLon(FlatXY{home.x + 100000, home.y}).lon, 1);
    EXPECT_NE(gps_abortPoint(), PointID_NO_POINT);
    EXPECT_NE(FindOrCreatePoint("AbortPt", false), PointID_NO_POINT);
}

}  // namespace
