// IGC flights turned into NMEA replays: reading B records (with the bad ones
// reported), the padded sentence file, and real flights replayed end to end
// through kv42igc and kv42sim.
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "links/gps_fix.h"
#include "replay/flight_replay.h"
#include "replay/igc_reader.h"
#include "nmea_expectations.h"
#include "nmea_test_support.h"

namespace {

using namespace igcreplay;

IgcFlight readText(const std::string& text) { return readIgc(text); }

const char* const kSmallFlight =
    "AXXX test\r\n"
    "HFDTE150717\r\n"
    "I023638FXA3942TAS\r\n"
    "B1018264830895N00138319EA00092001910100101\r\n"
    "B1018304830899S00138400WA00094001930100102\r\n"
    "B101834\r\n"                                       // too short
    "B1018344830899N00138400XA00094001930100102\r\n"    // bad hemisphere
    "B1018344830899N00138400EA0009400193010010x\r\n"    // garbage in the TAS field
    "B1018344830899N00138400EA-001200193-100102\r\n"    // negative altitude and FXA
    "B1018304830899N00138400EA00094001930100102\r\n";   // not after the last fix

TEST(IgcReaderTest, FixesAndReportedProblems) {
    const IgcFlight f = readText(kSmallFlight);
    ASSERT_EQ(f.fixes.size(), 3u);
    EXPECT_TRUE(f.hasDate);
    EXPECT_EQ(f.fixes[0].time, 1500113906);  // 2017-07-15 10:18:26 UTC
    EXPECT_EQ(f.fixes[0].latitude, (48 * 60 + 30) * 6000 + 895 * 6);
    EXPECT_EQ(f.fixes[0].longitude, (1 * 60 + 38) * 6000 + 319 * 6);
    EXPECT_EQ(f.fixes[0].pressureAltitude, 92);
    EXPECT_EQ(f.fixes[0].gnssAltitude, 191);
    EXPECT_DOUBLE_EQ(f.fixes[0].trueAirspeedKmh, 10.1);
    EXPECT_LT(f.fixes[1].latitude, 0);
    EXPECT_LT(f.fixes[1].longitude, 0);
    EXPECT_EQ(f.fixes[2].pressureAltitude, -12);
    const std::vector<std::string> problems = {
        "line 6: malformed B record skipped", "line 7: malformed B record skipped",
        "line 8: malformed B record skipped", "line 10: B record out of time order skipped"};
    EXPECT_EQ(f.problems, problems);
}

TEST(IgcReaderTest, MidnightAndOutOfOrderFixes) {
    const IgcFlight f = readText(
        "HFDTE081116\n"
        "B2359584429252S16959323EA004680042300000\n"
        "B0000034429252S16959323EA004680042300000\n"
        "B0600004429252S16959323EA004680042300000\n"  // a wild time, then back to normal
        "B0000084429252S16959323EA004680042300000\n");
    ASSERT_EQ(f.fixes.size(), 3u);
    EXPECT_EQ(f.fixes[1].time - f.fixes[0].time, 5);
    EXPECT_EQ(f.fixes[2].time - f.fixes[1].time, 5);
    EXPECT_EQ(f.problems, std::vector<std::string>{"line 4: B record out of time order skipped"});
}

TEST(IgcReaderTest, NothingUsableIsNotACrash) {
    EXPECT_TRUE(readText("").fixes.empty());
    EXPECT_TRUE(readText(std::string("B\0\0\xff\n", 5) + std::string(5000, 'B')).fixes.empty());
    const IgcFlight f = readText("HFDTExx\nI99\nB1018264830895N00138319EA0009200191\n");
    EXPECT_EQ(f.fixes.size(), 1u);
    EXPECT_FALSE(f.hasDate);
}

class FlightReplayTest : public NMEAReaderTest {};

TEST_F(FlightReplayTest, EachSecondIsPaddedToItsCommandsAndTheFixesReadBack) {
    const IgcFlight flight = readText(kSmallFlight);
    std::string nmea, script;
    const ReplaySummary s = writeReplay(flight, "small.igc", "small.nmea", nmea, script);
    EXPECT_EQ(s.fixes, 3);
    EXPECT_EQ(s.seconds, 9);  // 10:18:26 to 10:18:34
    EXPECT_EQ(nmea.size(), 60u + 9 * kReplayCommandsPerSecond * 60);
    const std::string& text = script;
    EXPECT_NE(text.find("G F small.nmea\nT 1\nI A 92.0\nI P 10.1\nI V 0.50\n"), std::string::npos) << text;
    EXPECT_EQ(text.substr(text.size() - 4), "G X\n");

    // One poll per command, as the script runs them: each fix arrives in its second.
    attach(nmea);
    NMEA_poll(0);  // the cycle of G F
    std::vector<int32_t> seconds;
    for (int second = 0; second < 9; ++second)
        for (int command = 0; command < kReplayCommandsPerSecond; ++command) {
            const uint32_t before = gpsFix.messageCount;
            NMEA_poll(second);
            if (gpsFix.messageCount != before) seconds.push_back(second);
        }
    EXPECT_EQ(seconds, (std::vector<int32_t>{0, 4, 8}));
    EXPECT_EQ(NMEA_statistics().badChecksums, 0u);
    EXPECT_EQ(gpsFix.latitude, flight.fixes[2].latitude);
    EXPECT_EQ(gpsFix.longitude, flight.fixes[2].longitude);
    EXPECT_EQ(gpsFix.utcSeconds, 10 * 3600 + 18 * 60 + 34);
    EXPECT_EQ(gpsFix.altitude, 19300);
}

// ---- real flights

const std::string kIgcDir = std::string(KV42_SHARED_DATA) + "/igc/";

IgcFlight readFile(const std::string& path) { return readIgc(readAll(path)); }

TEST(IgcRealDataTest, KnownDefectsAreReported) {
    if (!std::ifstream(kIgcDir + "bad/bad_b_record_lx9000.igc")) GTEST_SKIP() << "real data not found in " << kIgcDir;
    const IgcFlight bad = readFile(kIgcDir + "bad/bad_b_record_lx9000.igc");
    EXPECT_EQ(bad.fixes.size(), 8u);
    ASSERT_EQ(bad.problems.size(), 1u);
    EXPECT_NE(bad.problems[0].find("malformed B record"), std::string::npos);

    const IgcFlight nz = readFile(kIgcDir + "2016-11-08_xcsoar_DuoDiscus_NZ_midnight.igc");
    EXPECT_TRUE(nz.problems.empty());
    EXPECT_GT(nz.fixes.back().time - nz.fixes.front().time, 5 * 3600);  // across midnight
    EXPECT_LT(nz.fixes.front().latitude, 0);

    const IgcFlight backwards = readFile(kIgcDir + "bad/invalid_a_field_flymaster.igc");
    EXPECT_EQ(backwards.problems.size(), 2u);  // 10:43:36 after 10:43:38, then 10:43:38 again
    EXPECT_GT(backwards.fixes.size(), 10000u);
}

const char* const kFinalValues = "= GPSfixLat\n= GPSfixLon\n= GPS_UTCtime\n= GPStrackSpeed\n= GPSmessageCount\n";

// Runs a command in dir and reads the "; name = value" lines of kv42sim's
// output (sim.txt) that it leaves there.
std::map<std::string, long> runAndReadValues(const std::string& dir, const std::string& command) {
    std::map<std::string, long> values;
    if (std::system(("cd '" + dir + "' && " + command).c_str()) != 0) return values;
    std::ifstream out(dir + "/sim.txt");
    std::string line;
    while (std::getline(out, line)) {
        char name[64];
        long value;
        if (std::sscanf(line.c_str(), "; %63s = %ld", name, &value) == 2) values[name] = value;
    }
    return values;
}

TEST(FlightReplayEndToEndTest, MultiHourFlightThroughKv42igcAndKv42sim) {
    const std::string igc = kIgcDir + "2017-07-15_lxnav-lx8080_ASW19_1G.igc";
    if (!std::ifstream(igc)) GTEST_SKIP() << "real data not found: " << igc;
    char dirTemplate[] = "/tmp/kv42replayXXXXXX";
    ASSERT_NE(mkdtemp(dirTemplate), nullptr);
    const std::string dir = dirTemplate;

    const IgcFlight flight = readFile(igc);
    ASSERT_GT(flight.fixes.back().time - flight.fixes.front().time, 4 * 3600);
    const IgcFix& last = flight.fixes.back();
    std::ofstream(dir + "/run.tst") << "@flight.tst\n" << kFinalValues;
    const std::map<std::string, long> v = runAndReadValues(
        dir, "'" KV42_IGC_BINARY "' '" + igc + "' -o flight > igc.txt 2>&1 && '" KV42_SIM_BINARY
             "' -Frun.tst > sim.txt 2>&1");
    ASSERT_FALSE(v.empty()) << "kv42igc or kv42sim failed in " << dir;
    EXPECT_EQ(v.at("GPSfixLat"), last.latitude);
    EXPECT_EQ(v.at("GPSfixLon"), last.longitude);
    EXPECT_EQ(v.at("GPS_UTCtime"), last.time % 86400 * 75);
    EXPECT_EQ(v.at("GPSmessageCount"), long(flight.fixes.size()));
    std::system(("rm -rf '" + dir + "'").c_str());
}

TEST(FlightReplayEndToEndTest, RecordedNMEAThroughKv42sim) {
    const std::string nmea = std::string(KV42_SHARED_DATA) + "/nmea/flarm_inflight_traffic_vosges_2024-12-28.nmea";
    if (!std::ifstream(nmea)) GTEST_SKIP() << "real data not found: " << nmea;
    char dirTemplate[] = "/tmp/kv42nmeaXXXXXX";
    ASSERT_NE(mkdtemp(dirTemplate), nullptr);
    const std::string dir = dirTemplate;
    const std::string bytes = readAll(nmea);
    std::ofstream script(dir + "/run.tst");
    script << "G F " << nmea << "\n";
    for (size_t read = 0; read < bytes.size() + 120; read += 3 * 60) script << "T 1\nZ\nZ\n";
    script << kFinalValues;
    script.close();
    const std::map<std::string, long> v = runAndReadValues(dir, "'" KV42_SIM_BINARY "' -Frun.tst > sim.txt 2>&1");
    ASSERT_FALSE(v.empty()) << "kv42sim failed in " << dir;
    const NMEAExpected e = scan(bytes);
    EXPECT_EQ(v.at("GPSfixLat"), e.lat);
    EXPECT_EQ(v.at("GPSfixLon"), e.lon);
    EXPECT_EQ(v.at("GPS_UTCtime"), e.utcSeconds * 75L);
    EXPECT_EQ(v.at("GPStrackSpeed"), e.speed);
    std::system(("rm -rf '" + dir + "'").c_str());
}

}  // namespace
