// IGC flights turned into NMEA replays: reading B records (with the bad ones
// reported), the padded sentence file, and real flights replayed end to end
// through kv42igc and kv42sim.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "links/gps_fix.h"
#include "replay/flight_replay.h"
#include "replay/flight_track.h"
#include "replay/igc_reader.h"
#include "nmea_expectations.h"
#include "nmea_test_support.h"

namespace {

using namespace igcreplay;

constexpr double kPi = 3.14159265358979323846;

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

// Three fixes 4 s apart, flying north at 185 m per 4 s, climbing 2 m each.
const char* const kSteadyFlight =
    "HFDTE150717\n"
    "I023638FXA3942TAS\n"
    "B1018264830895N00138319EA00092001910100101\n"
    "B1018304830995N00138319EA00094001930100102\n"
    "B1018344831095N00138319EA00096001950100103\n";

struct Replay {
    IgcFlight flight;
    std::vector<std::string> problems;
    std::string nmea, script;
    ReplaySummary summary;
};

Replay replayOf(const std::string& igc, DisplayUnits units = DisplayUnits::Instrument) {
    Replay r;
    r.flight = readText(igc);
    const FlightTrack track(r.flight, &r.problems);
    r.summary = writeReplay(r.flight, track, ReplaySettings{"small.igc", "small.nmea", units}, r.nmea, r.script);
    return r;
}

// The script's lines from "G F" on.
std::vector<std::string> replayLines(const std::string& script) {
    std::vector<std::string> lines;
    std::istringstream in(script.substr(script.find("G F ")));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST_F(FlightReplayTest, EachSecondIsPaddedToItsCommandsAndTheFixesReadBack) {
    const Replay r = replayOf(kSteadyFlight);
    EXPECT_EQ(r.summary.fixes, 3);
    EXPECT_EQ(r.summary.seconds, 9);  // 10:18:26 to 10:18:34
    EXPECT_EQ(r.nmea.size(), 60u + 9 * kReplayCommandsPerSecond * 60);
    // True airspeed 10.1 km/h at 92 m: indicated 10.1 * sqrt(0.9912) = 10.06; the
    // climb over the first second's window: 1 m in 2 s.
    EXPECT_NE(r.script.find("G F small.nmea\nT 1\nI A 92.0\nI P 10.1\nI V 0.50\n"), std::string::npos)
        << r.script;
    EXPECT_EQ(r.script.substr(r.script.size() - 4), "G X\n");

    // One poll per command, as the script runs them: each fix arrives in its second.
    attach(r.nmea);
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
    EXPECT_EQ(gpsFix.latitude, r.flight.fixes[2].latitude);
    EXPECT_EQ(gpsFix.longitude, r.flight.fixes[2].longitude);
    EXPECT_EQ(gpsFix.utcSeconds, 10 * 3600 + 18 * 60 + 34);
    EXPECT_EQ(gpsFix.altitude, 19500);
    // 0.1 minute of latitude on the 6371 km sphere every 4 s, due north.
    const double knots = std::round(0.1 / 60 * kPi / 180 * 6371000 / 4 / (1852.0 / 3600) * 10) / 10;
    EXPECT_EQ(gpsFix.groundSpeed, int32_t(knots * 5144));
    EXPECT_EQ(gpsFix.track, 36000);
}

TEST_F(FlightReplayTest, InvalidFixesStayInvalid) {
    const Replay r = replayOf(
        "HFDTE150717\n"
        "B1018264830895N00138319EA0009200191\n"
        "B1018274830900N00138319EV0009200191\n"
        "B1018284830905N00138319EA0009200191\n");
    EXPECT_NE(r.nmea.find("$GPRMC,101827,V,4830.900,N,00138.319,E,"), std::string::npos) << r.nmea;
    EXPECT_NE(r.nmea.find("$GPGGA,101827,4830.900,N,00138.319,E,0,"), std::string::npos) << r.nmea;
    attach(r.nmea);
    NMEA_poll(0);
    std::vector<bool> valid;
    for (int second = 0; second < 3; ++second) {
        for (int command = 0; command < kReplayCommandsPerSecond; ++command) NMEA_poll(second);
        valid.push_back(gpsFix.positionValid);
    }
    EXPECT_EQ(valid, (std::vector<bool>{true, false, true}));
}

// A position that jumps away for one fix (a bad reading) neither reaches the
// instrument nor moves its airspeed; an invalid fix gives the sensors nothing.
TEST_F(FlightReplayTest, SensorsKeepToWhatAGliderCanDo) {
    const Replay r = replayOf(
        "HFDTE260512\n"
        "B1101365203702N00555228EA0009400000\n"
        "B1101405203722N00555228EA0009600000\n"
        "B1101445203742N00555228EV0030000000\n"   // invalid, 200 m higher
        "B1101485213742N00555228EA0010000000\n"   // 18 km north for 4 s
        "B1101525203782N00555228EA0010200000\n"
        "B1101565203802N00555228EA0010400000\n");
    // 10.02 minutes of latitude in the 8 s from line 3.
    const long kmh = std::lround(10.02 / 60 * kPi / 180 * 6371000 / 8 * 3.6);
    EXPECT_EQ(r.problems, std::vector<std::string>{"line 5: fix off the track left out (" + std::to_string(kmh) +
                                                   " km/h from line 3)"});
    EXPECT_EQ(r.nmea.find("$GPRMC,110148"), std::string::npos);
    std::vector<double> speeds, climbs;
    for (const std::string& line : replayLines(r.script)) {
        double v;
        if (std::sscanf(line.c_str(), "I P %lf", &v) == 1) speeds.push_back(v);
        if (std::sscanf(line.c_str(), "I V %lf", &v) == 1) climbs.push_back(v);
    }
    ASSERT_EQ(speeds.size(), 21u);
    // 37.04 m every 4 s: 33.3 km/h true, at 94..104 m.
    for (double v : speeds) EXPECT_NEAR(v, 33.3 * std::sqrt(std::pow(1 - 2.25577e-5 * 100, 4.2559)), 0.2);
    for (double v : climbs) EXPECT_NEAR(v, 0.5, 0.01);
}

// A glider circling at a steady airspeed in a steady wind, recorded every
// `spacing` seconds, turning once in `period` seconds: the velocity the
// replay gives each fix is the one the glider had there (the wind plus the
// turning air velocity), within a few percent of the airspeed, not the chord
// to its neighbours, which cuts across the circle and comes out slow (by the
// share in brackets).
TEST(FlightTrackTest, CirclingFixesKeepTheirVelocity) {
    constexpr double kAirspeed = 25;      // m/s
    constexpr double kWindEast = 15 / 3.6;  // m/s, from the west
    constexpr double kLat0 = 48 * kPi / 180, kLon0 = 7 * kPi / 180;
    constexpr double kRadius = 6371000;
    struct Case {
        int spacing, period;
        double share;  // of the airspeed
    };
    for (const Case c : {Case{1, 20, 0.03},    // (0.065)
                         Case{4, 20, 0.08},    // (0.24: 144 degrees of turn between the neighbours)
                         Case{4, 30, 0.03},    // (0.11)
                         Case{5, 30, 0.05}}) {  // (0.17)
        const double omega = 2 * kPi / c.period;
        auto velocity = [&](double t, double* east, double* north) {
            *east = kWindEast + kAirspeed * std::sin(omega * t);
            *north = kAirspeed * std::cos(omega * t);
        };
        std::string igc = "HFDTE150717\n";
        const int seconds = 4 * c.period;
        for (int t = 0; t <= seconds; t += c.spacing) {
            const double east = kWindEast * t + kAirspeed / omega * (1 - std::cos(omega * t));
            const double north = kAirspeed / omega * std::sin(omega * t);
            const long lat = std::lround((kLat0 + north / kRadius) * 180 / kPi * 60000);
            const long lon = std::lround((kLon0 + east / (kRadius * std::cos(kLat0))) * 180 / kPi * 60000);
            char line[64];
            std::snprintf(line, sizeof line, "B10%02d%02d%02ld%05ldN%03ld%05ldEA0100001000\n", t / 60, t % 60,
                          lat / 60000, lat % 60000, lon / 60000, lon % 60000);
            igc += line;
        }
        const IgcFlight flight = readText(igc);
        std::vector<std::string> problems;
        const FlightTrack track(flight, &problems);
        EXPECT_TRUE(problems.empty());
        // Away from the ends, where the neighbours on both sides are recorded.
        double error = 0;
        int n = 0;
        for (const ReplayFix& f : track.fixes()) {
            const double t = double(f.fix->time - flight.fixes.front().time);
            if (t < 2 * 8 || t > seconds - 2 * 8) continue;
            double east, north;
            velocity(t, &east, &north);
            const double speed = f.speedKnots * 1852 / 3600, track = f.trackDeg * kPi / 180;
            error += std::hypot(speed * std::sin(track) - east, speed * std::cos(track) - north);
            ++n;
        }
        ASSERT_GT(n, 0);
        EXPECT_LT(error / n, c.share * kAirspeed) << "every " << c.spacing << " s, circling in " << c.period << " s";
    }
}

// The units a pilot chose stay unless metric units are asked for.
TEST_F(FlightReplayTest, DisplayUnits) {
    const std::string metric = replayOf(kSteadyFlight, DisplayUnits::Metric).script;
    const std::string instrument = replayOf(kSteadyFlight, DisplayUnits::Instrument).script;
    for (const char* line : {": hght_units 1\n", ": speed_units 1\n", ": climb_units 1\n", ": press_units 2\n",
                             ": dist_units 1\n"}) {
        EXPECT_NE(metric.find(line), std::string::npos) << line;
        EXPECT_EQ(instrument.find(line), std::string::npos) << line;
    }
    EXPECT_EQ(instrument.find("_units"), std::string::npos);
}

// The altimeter is set to the QNH the file records; the altitude input is
// then the height above it at which the pressure is the recorded one.
TEST_F(FlightReplayTest, AltimeterFromTheRecordedQnh) {
    struct Case {
        const char* header;
        const char* setting;
        double offsetM;  // altitude shown minus pressure altitude
    };
    // The instrument's standard atmosphere: h = 44348.4 * (1 - (p / 1013.25)^0.1903).
    auto height = [](double hpa) { return 44348.4 * (1 - std::pow(hpa / 1013.25, 0.1903)); };
    const Case cases[] = {
        {"", ": alt_setting 101325\n", 0},
        {"LSCSDQNH:1022\n", ": alt_setting 102200\n", -height(1022)},
        {"LCU::HPATS:103256\n", ": alt_setting 103256\n", -height(1032.56)},
        {"HFATS:99870\n", ": alt_setting 99870\n", -height(998.70)},
        {"LSCSDQNH:1500\n", ": alt_setting 101325\n", 0},  // out of range: standard
    };
    for (const Case& c : cases) {
        const Replay r = replayOf(std::string("HFDTE150717\n") + c.header +
                                  "B1018264830895N00138319EA0100000191\n");
        EXPECT_NE(r.script.find(c.setting), std::string::npos) << c.header << r.script;
        double a = 0;
        const std::vector<std::string> lines = replayLines(r.script);
        ASSERT_EQ(std::sscanf(lines[2].c_str(), "I A %lf", &a), 1) << lines[2];
        EXPECT_NEAR(a, 1000 + c.offsetM, 0.06) << c.header;
    }
}

// The clock is set with the GPS off, to the minute through the pilot's
// question, and stepped to the second before the first fix.
TEST_F(FlightReplayTest, ClockAndDateOfTheFlight) {
    const std::string script = replayOf(kSteadyFlight).script;  // 15.07.2017 10:18:26
    const std::string setUp = ": gpsTypeInUse 0\n: clock_day 1\n: clock_year 17\n: clock_month 6\n: clock_day 15\n";
    EXPECT_NE(script.find(setUp), std::string::npos) << script;
    const std::string time = "C time_of_day\n: time_of_day " + std::to_string((10 * 3600 + 18 * 60) * 75) +
                             "\nB U E\nB U E\nT 25\n";
    EXPECT_NE(script.find(time), std::string::npos) << script;
    EXPECT_LT(script.find(time), script.find(": gpsTypeInUse 1\nP cruise_page\nG F small.nmea\n"));
    // A flight starting at midnight UTC: the clock starts the day before.
    const std::string midnight =
        replayOf("HFDTE010318\nB0000004830895N00138319EA0009200191\n").script;
    EXPECT_NE(midnight.find(": clock_year 18\n: clock_month 1\n: clock_day 28\n"), std::string::npos);
    EXPECT_NE(midnight.find(": time_of_day " + std::to_string((23 * 3600 + 59 * 60) * 75) + "\nB U E\nB U E\nT 59\n"),
              std::string::npos) << midnight;
}

// After a gap in the recording the instrument warns "No GPS input" (more than
// 30 s without a sentence) or "GPS is not navigating" (more than 120 s without
// a fix); the script answers with Help once the GPS is back, never otherwise.
TEST_F(FlightReplayTest, GpsWarningsAreAnsweredOnceTheGpsIsBack) {
    struct Case {
        const char* name;
        std::vector<std::string> records;
        std::vector<std::string> answeredAt;  // the T lines' seconds after which "B U H" follows
    };
    auto b = [](const char* hhmmss, char validity) {
        return std::string("B") + hhmmss + "4830895N00138319E" + validity + "0009200191";
    };
    const Case cases[] = {
        {"30 s gap: no warning", {b("101800", 'A'), b("101830", 'A')}, {}},
        {"31 s gap", {b("101800", 'A'), b("101831", 'A')}, {"101831"}},
        {"34 s gap ending in an invalid fix", {b("101800", 'A'), b("101834", 'V'), b("101838", 'A')}, {"101834"}},
        {"121 s of invalid fixes",
         {b("101800", 'A'), b("101820", 'V'), b("101840", 'V'), b("101900", 'V'), b("101920", 'V'), b("101940", 'V'),
          b("102000", 'V'), b("102010", 'A')},
         {"102010"}},
    };
    for (const Case& c : cases) {
        std::string igc = "HFDTE150717\n";
        for (const std::string& rec : c.records) igc += rec + "\n";
        const Replay r = replayOf(igc);
        std::vector<std::string> answered;
        int second = 0;
        const std::vector<std::string> lines = replayLines(r.script);
        for (const std::string& line : lines) {
            if (line == "T 1") ++second;
            if (line == "B U H") {
                const int t = 10 * 3600 + 18 * 60 + second - 1;
                char text[8];
                std::snprintf(text, sizeof text, "%02d%02d%02d", t / 3600, t / 60 % 60, t % 60);
                answered.push_back(text);
            }
        }
        EXPECT_EQ(answered, c.answeredAt) << c.name;
        // Every extra command is paid for with 60 bytes of the second's padding.
        EXPECT_EQ(r.nmea.size(), 60u + (lines.size() - 2) * 60) << c.name;
    }
}

// ---- real flights

const std::string kIgcDir = std::string(KV42_SHARED_DATA) + "/igc/";

IgcFlight readFile(const std::string& path) { return readIgc(readAll(path)); }

TEST(IgcRealDataTest, KnownDefectsAreReported) {
    if (!std::ifstream(kIgcDir + "bad/bad_b_record_lx9000.igc")) GTEST_SKIP() << "real data not found in " << kIgcDir;
    const IgcFlight bad = readFile(kIgcDir + "bad/bad_b_record_lx9000.igc");
    EXPECT_EQ(bad.fixes.size(), 8u);
    // Two pieces of recording 3 h 14 min apart (13:50:17 after 10:35:36): a
    // gap, since the fixes after it carry on from there.
    const std::vector<std::string> badProblems = {"line 53: recording resumes after a gap of 3:14:41",
                                                  "line 55: malformed B record skipped"};
    EXPECT_EQ(bad.problems, badProblems);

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

std::vector<std::string> linesOf(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The screen of the last "D S" in a kv42sim transcript, one row per line.
std::vector<std::string> lastScreen(const std::vector<std::string>& transcript) {
    size_t at = transcript.size();
    for (size_t i = 0; i < transcript.size(); ++i)
        if (transcript[i] == "D S") at = i;
    std::vector<std::string> rows;
    for (size_t i = at + 1; i < transcript.size() && rows.size() < 8; ++i)
        if (transcript[i].rfind("; ", 0) == 0) rows.push_back(transcript[i].substr(2));
    return rows;
}

// Every real flight, replayed whole and cut in the second of its middle fix:
// no sensor input out of range, every GPS warning answered, and the cruise
// page showing the ground track and speed in flight.
TEST(FlightReplayEndToEndTest, EveryRealFlightStaysInRangeAndShowsItsTrack) {
    std::vector<std::string> flights;
    if (std::filesystem::is_directory(kIgcDir))
        for (const auto& entry : std::filesystem::directory_iterator(kIgcDir))
            if (entry.path().extension() == ".igc") flights.push_back(entry.path().string());
    if (flights.empty()) GTEST_SKIP() << "real data not found in " << kIgcDir;
    std::sort(flights.begin(), flights.end());
    for (const std::string& igc : flights) {
        SCOPED_TRACE(igc);
        char dirTemplate[] = "/tmp/kv42replayXXXXXX";
        ASSERT_NE(mkdtemp(dirTemplate), nullptr);
        const std::string dir = dirTemplate;
        ASSERT_EQ(std::system(("cd '" + dir + "' && '" KV42_IGC_BINARY "' '" + igc +
                               "' -o flight --units metric > igc.txt 2>&1").c_str()),
                  0);
        // The flight recorder's notices of a declared task (start question,
        // turnpoint recorded) may still cover the page: Enter clears them.
        std::ofstream(dir + "/whole.tst") << "@flight.tst\n"
                                          << "B U E\nB U E\nB U E\nB U E\nB U E\nB U E\nB U E\nB U E\nD S\n";
        ASSERT_EQ(std::system(("cd '" + dir + "' && '" KV42_SIM_BINARY "' -Fwhole.tst > whole.txt 2>&1").c_str()), 0);
        const std::vector<std::string> whole = linesOf(dir + "/whole.txt");
        int warnings = 0, answers = 0;
        for (const std::string& line : whole) {
            EXPECT_EQ(line.find("out of sensor range"), std::string::npos) << line;
            EXPECT_EQ(line.find("overflow error"), std::string::npos) << line;
            EXPECT_EQ(line.find("ASSERT"), std::string::npos) << line;
            if (line.rfind(";Q: No GPS input", 0) == 0 || line.rfind(";Q: GPS is not navigating", 0) == 0) ++warnings;
            if (line == "B U H") ++answers;
        }
        EXPECT_EQ(warnings, answers);
        const std::vector<std::string> end = lastScreen(whole);
        ASSERT_EQ(end.size(), 8u);
        EXPECT_NE(end[5].find("Alt"), std::string::npos) << end[5];  // still the cruise page

        // The middle valid fix: cut the script in its second, after the sensors.
        const IgcFlight flight = readFile(igc);
        std::vector<const IgcFix*> valid;
        for (const IgcFix& f : flight.fixes)
            if (f.valid3D) valid.push_back(&f);
        ASSERT_FALSE(valid.empty());
        const int64_t secondNumber = valid[valid.size() / 2]->time - flight.fixes.front().time + 1;
        std::ofstream cut(dir + "/cut.tst");
        int64_t seconds = 0;
        int after = -1;
        for (const std::string& line : linesOf(dir + "/flight.tst")) {
            cut << line << "\n";
            if (line == "T 1" && ++seconds == secondNumber) after = 3;
            else if (after > 0 && --after == 0) break;
        }
        cut << "B U E\nB U E\nB U E\nB U E\nB U E\nB U E\nB U E\nB U E\nD S\n";  // notices cleared
        cut.close();
        ASSERT_EQ(std::system(("cd '" + dir + "' && '" KV42_SIM_BINARY "' -Fcut.tst > cut.txt 2>&1").c_str()), 0);
        const std::vector<std::string> middle = lastScreen(linesOf(dir + "/cut.txt"));
        ASSERT_EQ(middle.size(), 8u);
        // "ttt", the track-speed glyph (the text dump writes it as '@'), the speed.
        const std::string field = middle[6].substr(0, 7);
        EXPECT_TRUE(std::isdigit((unsigned char)field[0]) && std::isdigit((unsigned char)field[2]) &&
                    field[3] == '@' && std::isdigit((unsigned char)field[6]))
            << field;
        std::system(("rm -rf '" + dir + "'").c_str());
    }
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
