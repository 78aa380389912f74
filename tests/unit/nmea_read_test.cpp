// NMEA input: framing, checksums, the position sentences, the week-number
// repair, the proprietary sentences, the PDA repeat and bad input.
#include <cstring>
#include <vector>

#include "core/navstruc.h"
#include "core/questions.h"
#include "links/gps_fix.h"
#include "links/gps_send.h"
#include "links/nmea_calibration.h"
#include "nmea_test_support.h"

namespace {

// A complete RMC sentence whose fix several tests compare against.
const char* const kExampleRMC =
    "$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A\r\n";

// The tick given to feed is stored as both timeTick and sentenceTick. 123519 gives 45319 seconds,
// and 4807.038 N gives (48*60+7)*6000 + 228 = 17322228.
TEST_F(NMEAReaderTest, ExampleRMCGivesTheWholeFix) {
    feed(kExampleRMC, 1234);
    EXPECT_TRUE(gpsFix.timeValid);
    EXPECT_EQ(gpsFix.utcSeconds, 45319);
    EXPECT_EQ(gpsFix.timeTick, 1234);
    EXPECT_EQ(gpsFix.sentenceTick, 1234);
    EXPECT_TRUE(gpsFix.positionValid);
    EXPECT_EQ(gpsFix.latitude, 17322228);
    EXPECT_EQ(gpsFix.longitude, 4146000);
    EXPECT_TRUE(gpsFix.speedTrackValid);
    // 22.4 kn times 5144 is 115225.6, truncated to 115225. 84.4 degrees is stored in hundredths as
    // 8440.
    EXPECT_EQ(gpsFix.groundSpeed, 115225);
    EXPECT_EQ(gpsFix.track, 8440);
    // 23 March 1994 lies two 1024-week epochs back: 22 June 2033.
    EXPECT_TRUE(gpsFix.dateValid);
    EXPECT_EQ(gpsFix.day, 22);
    EXPECT_EQ(gpsFix.month, 6);
    EXPECT_EQ(gpsFix.year, 2033);
    EXPECT_TRUE(testHost.hasLine(
        "; NMEAread: GPS epoch (2 behind) corrected to 3rd: ddmmyy 230394 => 220633"));
    EXPECT_EQ(NMEA_statistics().goodSentences, 1u);
}

TEST_F(NMEAReaderTest, RecentDatesAreNotRepairedAndGiveTheFixTime) {
    feed(nmeaSentence("GPRMC,134749.60,A,4857.88170,N,00705.83929,E,35.9,270.6,281224,,,D"));
    EXPECT_EQ(gpsFix.day, 28);
    EXPECT_EQ(gpsFix.month, 12);
    EXPECT_EQ(gpsFix.year, 2024);
    EXPECT_EQ(gpsFix.fixTime, 1735393669);  // 2024-12-28 13:47:49 UTC
    // The minute fractions are rounded to the nearest unit: 0.88170*6000 = 5290.2 gives 5290, and
    // 0.83929*6000 = 5035.74 gives 5036.
    EXPECT_EQ(gpsFix.latitude, (48 * 60 + 57) * 6000 + 5290);
    EXPECT_EQ(gpsFix.longitude, (7 * 60 + 5) * 6000 + 5036);
}

TEST_F(NMEAReaderTest, RepairIsLoggedOncePerReceivedDay) {
    // Both sentences carry the same date 250504. The repair moves it to 2024, but the log line
    // appears only once.
    feed(nmeaSentence("GPRMC,000315,A,4852.5838,S,12323.6000,W,97.2,0.0,250504,,,A") +
         nmeaSentence("GPRMC,000316,A,4852.5552,S,12323.6000,W,97.2,0.0,250504,,,A"));
    int epochLines = 0;
    for (const auto& l : testHost.lines) epochLines += l.find("GPS epoch (1 behind)") != std::string::npos;
    EXPECT_EQ(epochLines, 1);
    EXPECT_EQ(gpsFix.year, 2024);
    // S and W make both coordinates negative.
    EXPECT_LT(gpsFix.latitude, 0);
    EXPECT_LT(gpsFix.longitude, 0);
    EXPECT_EQ(gpsFix.track, 36000);  // 0.0 degrees at speed is north
}

TEST_F(NMEAReaderTest, ChecksumMustMatchAsWritten) {
    struct Case { const char* name; std::string text; };
    const std::string good = kExampleRMC;
    std::string lower = good;
    // Only the case of the last checksum digit changes, not its value.
    lower[lower.find("*6A") + 2] = 'a';
    std::string changed = good;
    // One changed character inside the sentence makes the unchanged checksum wrong.
    changed[changed.find("4807")] = '5';
    for (const Case& c : {Case{"lower-case digit", lower}, Case{"changed character", changed}}) {
        SCOPED_TRACE(c.name);
        // Each case starts from reset modules and a fresh stream, so the single bad checksum and
        // the zero message count belong to that case alone.
        resetAllModules();
        GPSserialStreamHandle = nss_initSerialStream(1, 4800, 8, 1, nss_NO_PARITY, nullptr, 0, 0);
        NMEA_init();
        feed(c.text);
        EXPECT_FALSE(gpsFix.positionValid);
        EXPECT_EQ(gpsFix.messageCount, 0u);
        EXPECT_EQ(NMEA_statistics().badChecksums, 1u);
    }
}

TEST_F(NMEAReaderTest, GGABeforeRMCGivesAFullFixAfterwardsOnlySatellitesHdopAltitude) {
    feed(nmeaSentence("GPGGA,151633.00,5231.97520,N,00606.08775,E,1,06,3.95,29.2,M,46.9,M,,"));
    EXPECT_TRUE(gpsFix.positionValid);
    EXPECT_EQ(gpsFix.utcSeconds, 15 * 3600 + 16 * 60 + 33);
    EXPECT_EQ(gpsFix.satellitesUsed, 6);
    // hdop 3.95 is kept in thousandths. Altitude 29.2 m becomes 2900, that is whole metres times
    // 100.
    EXPECT_EQ(gpsFix.hdop, 3950);
    EXPECT_EQ(gpsFix.altitude, 2900);
    EXPECT_EQ(gpsFix.messageCount, 1u);

    feed(nmeaSentence("GPRMC,151634.00,A,5231.97537,N,00606.08809,E,0.997,17.19,120224,,,A"));
    const int32_t latAfterRMC = gpsFix.latitude;
    const int32_t sentenceTick = gpsFix.sentenceTick;
    // Once RMC has been seen, a later GGA with a different position and time leaves position, time
    // and sentence tick as RMC set them. It updates only satellites, hdop and altitude, and still
    // counts as a message.
    feed(nmeaSentence("GPGGA,151640.00,5300.00000,N,00700.00000,E,1,09,1.20,145.7,M,46.9,M,,"), 999);
    EXPECT_EQ(gpsFix.latitude, latAfterRMC);
    EXPECT_EQ(gpsFix.utcSeconds, 15 * 3600 + 16 * 60 + 34);
    EXPECT_EQ(gpsFix.sentenceTick, sentenceTick);
    EXPECT_EQ(gpsFix.satellitesUsed, 9);
    EXPECT_EQ(gpsFix.hdop, 1200);
    EXPECT_EQ(gpsFix.altitude, 14500);  // whole metres
    EXPECT_EQ(gpsFix.messageCount, 2u);
}

TEST_F(NMEAReaderTest, GLLIsUsedOnlyWithoutRMCAndGGA) {
    feed(nmeaSentence("GPGLL,3348.452,N,11821.142,W,142214,A"));
    EXPECT_TRUE(gpsFix.positionValid);
    EXPECT_EQ(gpsFix.utcSeconds, 14 * 3600 + 22 * 60 + 14);
    // 118 degrees 21.142 minutes W gives (118*60+21)*6000 + 0.142*6000, made negative.
    EXPECT_EQ(gpsFix.longitude, -((118 * 60 + 21) * 6000 + 852));
    feed(nmeaSentence("GPGLL,3348.452,N,11821.142,W,142216,V"));
    // A GLL with status V clears the position while only GLL has been seen.
    EXPECT_FALSE(gpsFix.positionValid);
    feed(nmeaSentence("GPGGA,142216,3348.452,N,11821.143,W,1,05,1.8,38.4,M,-32.4,M,,"));
    const uint32_t count = gpsFix.messageCount;
    // After a GGA, a GLL is not counted and cannot clear the position, even with status V.
    feed(nmeaSentence("GPGLL,3348.452,N,11821.142,W,142218,V"));
    EXPECT_EQ(gpsFix.messageCount, count);
    EXPECT_TRUE(gpsFix.positionValid);
}

TEST_F(NMEAReaderTest, NoFixClearsPositionButRefreshesTheSentenceTick) {
    feed(kExampleRMC, 10);
    // An RMC without a fix clears position, speed and track and refreshes the sentence tick. Its
    // empty time field leaves timeTick at 10.
    feed(nmeaSentence("GPRMC,,V,,,,,,,,,,N"), 20);
    EXPECT_FALSE(gpsFix.positionValid);
    EXPECT_FALSE(gpsFix.speedTrackValid);
    EXPECT_EQ(gpsFix.sentenceTick, 20);
    EXPECT_EQ(gpsFix.timeTick, 10);
    // A GGA with quality 0 also refreshes the tick and is counted, so there are three messages.
    feed(nmeaSentence("GPGGA,,,,,,0,00,99.99,,,,,,"), 30);
    EXPECT_EQ(gpsFix.sentenceTick, 30);
    EXPECT_EQ(gpsFix.messageCount, 3u);
}

TEST_F(NMEAReaderTest, ZeroTimeIsAbsentButThePositionIsStored) {
    // Time 000000 counts as no time, but the position in the same sentence is still stored.
    feed(nmeaSentence("GPRMC,000000,A,4807.038,N,01131.000,E,022.4,084.4,281224,,"), 55);
    EXPECT_FALSE(gpsFix.timeValid);
    EXPECT_TRUE(gpsFix.positionValid);
    EXPECT_EQ(gpsFix.latitude, 17322228);
}

TEST_F(NMEAReaderTest, SpeedAndTrackRules) {
    struct Case { const char* speed; const char* track; bool valid; int32_t trackOut; int32_t speedOut; };
    // 5 kn gives 5*5144 = 25720, and 0.3 kn gives 1543 after truncation. At most 0.5 kn with a
    // track of 0 or empty counts as standing still. 359.996 rounds to 36000, and tracks outside 0
    // to 360, negative speeds and nan are refused.
    const Case cases[] = {
        {"5.0", "000.0", true, 36000, 25720},
        {"0.3", "0", false, 0, 0},
        {"0.3", "", false, 0, 0},
        {"0.3", "12.5", true, 1250, 1543},
        {"10", "359.996", true, 36000, 51440},
        {"10", "400.0", false, 0, 0},    // absurd track: rejected
        {"-3", "90.0", false, 0, 0},     // negative speed: rejected
        {"10", "nan", false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.speed) + " kn, " + c.track);
        // Clearing between cases keeps one case's speed and track from carrying into the next.
        gpsFix_clear();
        feed(nmeaSentence(std::string("GPRMC,120000,A,4807.038,N,01131.000,E,") + c.speed + "," +
                          c.track + ",281224,,"));
        EXPECT_TRUE(gpsFix.positionValid);
        EXPECT_EQ(gpsFix.speedTrackValid, c.valid);
        if (c.valid) {
            EXPECT_EQ(gpsFix.track, c.trackOut);
            EXPECT_EQ(gpsFix.groundSpeed, c.speedOut);
        }
    }
}

TEST_F(NMEAReaderTest, AbsurdValuesAreRejectedAndCounted) {
    struct Case { const char* name; std::string body; bool position, time, date; };
    // Each row breaks one value, and the flags say which of position, time and date survive. 31
    // February and month 13 lose only the date, and hour 25 only the time. The last row has just
    // three digits before the latitude's point.
    const Case cases[] = {
        {"latitude 95", "GPRMC,120000,A,9500.000,N,01131.000,E,1,2,281224,,", false, true, true},
        {"minutes 61", "GPRMC,120000,A,4861.000,N,01131.000,E,1,2,281224,,", false, true, true},
        {"longitude 190", "GPRMC,120000,A,4807.038,N,19000.000,E,1,2,281224,,", false, true, true},
        {"31 February", "GPRMC,120000,A,4807.038,N,01131.000,E,1,2,310224,,", true, true, false},
        {"month 13", "GPRMC,120000,A,4807.038,N,01131.000,E,1,2,011324,,", true, true, false},
        {"hour 25", "GPRMC,250000,A,4807.038,N,01131.000,E,1,2,281224,,", true, false, true},
        {"odd fraction", "GPRMC,120000,A,807.038,N,01131.000,E,1,2,281224,,", false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetAllModules();
        GPSserialStreamHandle = nss_initSerialStream(1, 4800, 8, 1, nss_NO_PARITY, nullptr, 0, 0);
        NMEA_init();
        feed(nmeaSentence(c.body));
        EXPECT_EQ(gpsFix.positionValid, c.position);
        EXPECT_EQ(gpsFix.timeValid, c.time);
        EXPECT_EQ(gpsFix.dateValid, c.date);
        // Exactly one rejection is counted per broken sentence.
        EXPECT_EQ(NMEA_statistics().rejectedValues, 1u);
    }
}

TEST_F(NMEAReaderTest, SixtyBytesPerPoll) {
    std::string many;
    for (int i = 0; i < 5; ++i) many += kExampleRMC;
    // attach loads the text as input without reading it, so each NMEA_poll below reads one block.
    attach(many);
    NMEA_poll(0);
    EXPECT_EQ(gpsFix.messageCount, 0u);  // the first sentence is 71 bytes
    NMEA_poll(0);
    // With a read limit of 60 bytes, the first poll ends inside the first sentence and the second
    // completes it.
    EXPECT_EQ(gpsFix.messageCount, 1u);
    // ftell at 120 shows each poll took exactly 60 bytes.
    EXPECT_EQ(std::ftell(input), 120);
}

TEST_F(NMEAReaderTest, BadInputNeverStopsTheNextGoodSentence) {
    const std::string good = kExampleRMC;
    struct Case { const char* name; std::string bytes; };
    std::string binary;
    // Noise bytes come from (i*37+11) mod 256, with any '$' replaced by 'x', so no noise byte
    // starts a sentence.
    for (int i = 0; i < 700; ++i) binary.push_back(char((i * 37 + 11) & 0xFF) == '$' ? 'x' : char((i * 37 + 11) & 0xFF));
    const Case cases[] = {
        {"truncated sentence", "$GPRMC,123519,A,4807" + good},
        {"binary noise", binary + good},
        {"overlong line", "$GPRMC" + std::string(400, ',') + "\r\n" + good},
        {"overlong without commas", "$" + std::string(1000, 'A') + good},
        {"garbage after checksum", good.substr(0, good.size() - 2) + "DMIKP\r\n" + good},
        {"missing fields", nmeaSentence("GPRMC,123519,A") + nmeaSentence("GPGGA,1") + good},
        {"empty sentence", "$*00\r\n$*\r\n" + good},
        // The two characters after '*' are taken as the checksum even when
        // one is a '$': that sentence is lost, the one after it is read.
        {"star without digits", "$GPRMC*" + good + good},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetAllModules();
        GPSserialStreamHandle = nss_initSerialStream(1, 4800, 8, 1, nss_NO_PARITY, nullptr, 0, 0);
        NMEA_init();
        feed(c.bytes);
        // Whatever comes before it, the good sentence must be read in full, giving its latitude
        // 17322228.
        EXPECT_TRUE(gpsFix.positionValid);
        EXPECT_EQ(gpsFix.latitude, 17322228);
    }
}

TEST_F(NMEAReaderTest, OverlongSentencesAreDiscardedSilently) {
    // The 300 digits exceed the sentence limit. The sentence is counted only as overlong, never as
    // good or bad.
    feed("$GPRMC" + std::string(300, '1') + "*00\r\n");
    EXPECT_EQ(NMEA_statistics().overlongDiscards, 1u);
    EXPECT_EQ(NMEA_statistics().goodSentences + NMEA_statistics().badChecksums, 0u);
}

TEST_F(NMEAReaderTest, FileEndingMidSentenceLeavesTheRecordAlone) {
    // The trailing partial RMC is never completed, so the first sentence's time and a single
    // message remain.
    feed(std::string(kExampleRMC) + "$GPRMC,123520,A,4807.0");
    EXPECT_EQ(gpsFix.utcSeconds, 45319);
    EXPECT_EQ(gpsFix.messageCount, 1u);
    NMEA_poll(0);  // nothing more to read
    EXPECT_EQ(gpsFix.messageCount, 1u);
}

TEST_F(NMEAReaderTest, ProprietaryHelloAndBogus) {
    // PZVA,H writes its reply to the log but sends nothing to the output.
    feed(nmeaSentence("PZVA,H"));
    EXPECT_TRUE(testHost.hasLine("KV42 is here - Hello There"));
    EXPECT_EQ(outputText(), "");
    feed(nmeaSentence("PZVA,X"));
    EXPECT_TRUE(testHost.hasLine("&bogus proprietary ZEVA-NMEA sentence: $PZVA,X*69..."));
    testHost.lines.clear();
    // These three give only log lines starting with ';', no '&' warnings.
    feed(nmeaSentence("PZVA,P") + nmeaSentence("PGRMZ,341,F,2") + nmeaSentence("GPGSA,A,3,,,1.0"));
    for (const auto& l : testHost.lines) EXPECT_EQ(l[0], ';') << l;
    // A PZVA with no type field counts as bogus too.
    feed(nmeaSentence("PZVA"));
    EXPECT_TRUE(testHost.hasLine("&bogus proprietary ZEVA-NMEA sentence: $PZVA*1D..."));
}

// Global so that the plain function handler can reach it. It is cleared at the start of the test
// that uses it.
std::vector<std::string> flarmSentences;
// Records the raw text, field 2 and the field count, joined with '|'.
void collectFlarm(const NMEASentence& s) {
    flarmSentences.push_back(std::string(s.text) + "|" + std::string(s.field(2)) + "|" +
                             std::to_string(s.fieldCount));
}

TEST_F(NMEAReaderTest, FlarmSentencesGoToTheFlarmHandler) {
    flarmSentences.clear();
    NMEA_setFlarmHandler(collectFlarm);
    // fieldCount leaves out the type and counts trailing empty fields, giving 10 for PFLAU and 11
    // for PFLAA. field(2) is the second value after the type: 0 and -5 here.
    feed(nmeaSentence("PFLAU,0,0,0,1,0,,0,,,") + nmeaSentence("PFLAA,0,-5,19,-76,2,B88965,270,,1,-0.2,1"));
    // Resetting the handler keeps it from reaching later tests.
    NMEA_setFlarmHandler(nullptr);
    ASSERT_EQ(flarmSentences.size(), 2u);
    EXPECT_EQ(flarmSentences[0], "$PFLAU,0,0,0,1,0,,0,,,*4F|0|10");
    EXPECT_EQ(flarmSentences[1].substr(flarmSentences[1].find('|')), "|-5|11");
}

TEST_F(NMEAReaderTest, PDARepeatCopiesGoodSentencesExceptFlarmEvents) {
    option_enable_PDA_output.value = 1;
    const std::string rmc = kExampleRMC;
    const std::string pilot = nmeaSentence("PFLAI,PILOTEVENT");
    const std::string error = nmeaSentence("PFLAE,ERROR,1");
    const std::string other = nmeaSentence("PFLAE,A,0,0");
    std::string bad = rmc;
    // Changing a byte inside the time field breaks this copy's checksum.
    bad[10] = '9';
    // Only good sentences are repeated. The junk, the PILOTEVENT and ERROR events and the broken
    // copy are left out. The last sentence arrives with a bare LF and goes out with CR LF.
    feed("junk" + rmc + pilot + error + bad + other.substr(0, other.size() - 2) + "\n");
    EXPECT_EQ(outputText(), rmc + other);
}

TEST_F(NMEAReaderTest, SendToGPSAddsTheChecksumLogsAndWrites) {
    attach("");
    char sentence[40] = "$PFLAC,R,ID";
    // The checksum is computed over the text after '$', then the result is logged and written with
    // CR LF.
    gps_sendSentence(sentence);
    EXPECT_TRUE(testHost.hasLine("; Send to GPS: $PFLAC,R,ID*07"));
    EXPECT_EQ(outputText(), "$PFLAC,R,ID*07\r\n");
}

TEST_F(NMEAReaderTest, InitialiseSetsTheSpeedAndReadLimit) {
    // Value 1 selects 19200 baud and 0 selects 4800. The 60-byte read limit is what
    // SixtyBytesPerPoll relies on.
    NMEA_baud_rate.value = 1;
    NMEA_init();
    EXPECT_EQ(nss_stream(GPSserialStreamHandle)->baud, 19200u);
    EXPECT_EQ(nss_stream(GPSserialStreamHandle)->blockInputLimit, 60u);
    NMEA_baud_rate.value = 0;
    NMEA_init();
    EXPECT_EQ(nss_stream(GPSserialStreamHandle)->baud, 4800u);
}

// ---- calibration sentences

std::string calS(int version, int second, long serial, long time) {
    char body[200];
    // Pads each label to a fixed width in front of its number, giving four fields after CS.
    std::snprintf(body, sizeof body, "PZVA,CS,%-25s%d,%-16s%d,%-8s%ld,%-6s%ld", "version-of-record:", version,
                  "second:", second, "serial:", serial, "time:", time);
    return nmeaSentence(body);
}
std::string calM(double temperature) {
    char body[200];
    // A temperature then eight values, which the test expects as one observation row in that
    // order.
    std::snprintf(body, sizeof body, "PZVA,CM,%.1f,1.5,2.5,3.5,4.5,5.5,6.5,7.5,8.5", temperature);
    return nmeaSentence(body);
}

TEST_F(NMEAReaderTest, CalibrationRecordIsProgrammed) {
    std::string all = calS(3, 7, 123456, -5);
    // Ten observations at -20 to 25 degrees in steps of 5, rising as required, then CF to store
    // them.
    for (int i = 0; i < 10; ++i) all += calM(-20.0 + 5 * i);
    all += nmeaSentence("PZVA,CF");
    feed(all);
    const PressureCalibration& c = pressureCalibration();
    EXPECT_TRUE(c.programmed);
    EXPECT_EQ(c.record.magic, 58661);
    EXPECT_EQ(c.record.length, 392);
    EXPECT_EQ(c.record.version, 3);
    EXPECT_EQ(c.record.secondValue, 7);
    EXPECT_EQ(c.record.sensorSerial, 123456u);
    EXPECT_EQ(c.record.calTime, -5);
    // Row 9 holds the last M sentence: its temperature 25 first and its value 8.5 last.
    EXPECT_FLOAT_EQ(c.record.observations[9][0], 25.0f);
    EXPECT_FLOAT_EQ(c.record.observations[9][8], 8.5f);
    // The stored check byte must equal the one computed over the record.
    EXPECT_EQ(c.record.checkByte, pressureCalibrationCheckByte(c.record));
    EXPECT_TRUE(testHost.hasLine(";EEPROM calibration info programmed and verified AOK"));
    EXPECT_STREQ(mlText(currentQuestion()),
                 "The EEPROM calibration info for the pressure transducers has been stored AOK");

    testHost.lines.clear();
    feed(nmeaSentence("PZVA,CD"));
    EXPECT_TRUE(testHost.hasLine(";(simulated) EEPROM Dump============"));
    EXPECT_TRUE(testHost.hasLine(";version=3, sensorSerial=123456, bogus non-time_t calTime=-5"));
    EXPECT_TRUE(testHost.hasLine(";obs[9] @ T=25.000000C: ASI(1.500000e+00 2.500000e+00 3.500000e+00 "
                                 "4.500000e+00) ALT(5.500000e+00 6.500000e+00 7.500000e+00 8.500000e+00)"));
    // After CF has stored the record, a lone M has no S before it and is refused.
    feed(calM(30));
    EXPECT_TRUE(testHost.hasLine("&ZEVA-NMEA sentence 'M' ignored; no preceding 'S'"));
}

TEST_F(NMEAReaderTest, CalibrationErrors) {
    std::string all = calS(1, 1, 1, 1);
    // Only nine M sentences, at 0 to 8 degrees, so CF is refused and nothing is programmed.
    for (int i = 0; i < 9; ++i) all += calM(i);
    all += nmeaSentence("PZVA,CF");
    feed(all);
    EXPECT_TRUE(testHost.hasLine(
        "&ZEVA-NMEA sentence 'F' ignored; no preceding 'S' or incorrect 'M' (9 of 10) count"));
    EXPECT_FALSE(pressureCalibration().programmed);

    feed(calM(5));  // not above 8
    EXPECT_TRUE(testHost.hasLine("&ZEVA-NMEA: 'M' temperature not increasing:"));
    // The non-rising M is warned about yet still counted, taking the count from 9 to 10.
    EXPECT_EQ(pressureCalibration().mCount, 10);
    // An eleventh M is refused.
    feed(calM(50));
    EXPECT_TRUE(testHost.hasLine("&ZEVA-NMEA: Recd more than 10 'M' sentences !"));

    testHost.lines.clear();
    // S and M with too few fields, a dump with no valid record, the unknown type Q and an S with
    // letters for numbers each produce their own message.
    feed(nmeaSentence("PZVA,CS,1,2") + nmeaSentence("PZVA,CM,1,2") + nmeaSentence("PZVA,CD") +
         nmeaSentence("PZVA,CQ") + nmeaSentence("PZVA,CS,a,b,c,d"));
    EXPECT_TRUE(testHost.hasLine("&ZEVA-NMEA sentence 'S' requires 4 args:"));
    EXPECT_TRUE(testHost.hasLine("&ZEVA-NMEA sentence 'M' requires 9 args:"));
    EXPECT_TRUE(testHost.hasLine("&(simulated) pressure calibration data not valid"));
    EXPECT_TRUE(testHost.hasLine("&unrecognized ZEVA-NMEA sentence: $PZVA,CQ*23..."));
    EXPECT_EQ(pressureCalibration().record.version, 0);  // short labels read as 0
}

}  // namespace
