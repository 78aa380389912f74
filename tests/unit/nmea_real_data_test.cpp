// Real NMEA recordings replayed through the GPS step: every sentence with a
// good checksum is taken, bad ones are counted and dropped, and the
// instrument ends with the last valid fix of the file.
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "core/navstruc.h"
#include "core/scheduler.h"
#include "links/gps_fix.h"
#include "links/gps_sim.h"
#include "links/gps_state.h"
#include "nmea_test_support.h"

namespace {

const std::string kNmeaDir = std::string(KV42_SHARED_DATA) + "/nmea/";

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// What the file holds, found independently of the reader.
struct Expected {
    unsigned good = 0, bad = 0;
    bool haveFix = false;
    int32_t lat = 0, lon = 0, speed = 0, track = 0;
    bool speedValid = false;
    int32_t utcSeconds = -1;
};

std::vector<std::string> fieldsOf(const std::string& sentence) {
    std::vector<std::string> f;
    std::stringstream s(sentence.substr(1, sentence.find('*') - 1));
    std::string part;
    while (std::getline(s, part, ',')) f.push_back(part);
    if (!sentence.empty() && sentence[sentence.find('*') - 1] == ',') f.push_back("");
    return f;
}

int32_t coordinateOf(const std::string& value, const std::string& hemisphere) {
    const long whole = std::atol(value.c_str());  // dddmm
    const size_t point = value.find('.');
    const double fraction = point == std::string::npos ? 0 : std::atof(value.c_str() + point);
    const int32_t units = int32_t((whole / 100 * 60 + whole % 100) * 6000 + long(fraction * 6000 + 0.5));
    return hemisphere == "S" || hemisphere == "W" ? -units : units;
}

Expected scan(const std::string& bytes) {
    Expected e;
    static const char hex[] = "0123456789ABCDEF";
    for (size_t at = bytes.find('$'); at != std::string::npos; at = bytes.find('$', at + 1)) {
        const size_t star = bytes.find_first_of("*$\r\n", at + 1);
        if (star == std::string::npos || bytes[star] != '*' || star + 2 >= bytes.size()) continue;
        uint8_t sum = 0;
        for (size_t i = at + 1; i < star; ++i) sum ^= uint8_t(bytes[i]);
        if (bytes[star + 1] != hex[sum >> 4] || bytes[star + 2] != hex[sum & 15]) {
            ++e.bad;
            continue;
        }
        ++e.good;
        const std::string sentence = bytes.substr(at, star + 3 - at);
        const std::vector<std::string> f = fieldsOf(sentence);
        if (f[0] != "GPRMC" || f.size() < 12) continue;
        if (f[2] != "A") continue;  // a sentence without fix carries nothing the record takes
        const long hhmmss = std::atol(f[1].c_str());
        e.utcSeconds = int32_t(hhmmss / 10000 * 3600 + hhmmss / 100 % 100 * 60 + hhmmss % 100);
        e.haveFix = true;
        e.lat = coordinateOf(f[3], f[4]);
        e.lon = coordinateOf(f[5], f[6]);
        const double knots = std::atof(f[7].c_str()), degrees = std::atof(f[8].c_str());
        e.speedValid = !(knots <= 0.5 && degrees == 0);
        e.speed = e.speedValid ? int32_t(knots * 5144) : 0;
        e.track = e.speedValid ? (int32_t(degrees * 100 + 0.5) == 0 ? 36000 : int32_t(degrees * 100 + 0.5)) : 0;
    }
    return e;
}

class NMEARealDataTest : public InstrumentTest, public ::testing::WithParamInterface<const char*> {
protected:
    FILE* input = nullptr;
    void TearDown() override {
        gpsSim_redirect(nullptr, nullptr);
        if (input) std::fclose(input);
        InstrumentTest::TearDown();
    }
    // Three navigation cycles per second, as a script of T 1 and two more
    // commands would run them.
    void replay(const std::string& path) {
        input = std::fopen(path.c_str(), "rb");
        ASSERT_NE(input, nullptr);
        gps_startupInit(0);
        gps_step(0);
        gpsSim_redirect(input, nullptr);
        for (long cycle = 0; !nss_stream(GPSserialStreamHandle)->atEOF; ++cycle) {
            if (cycle % 3 == 0) time_of_day.value = (time_of_day.value + TICKS_PER_SECOND) % TICKS_PER_DAY;
            gps_step(0);
        }
    }
};

TEST_P(NMEARealDataTest, ReplayEndsWithTheLastValidFix) {
    const std::string path = kNmeaDir + GetParam();
    if (!std::ifstream(path)) GTEST_SKIP() << "real data not found: " << path;
    const Expected e = scan(readAll(path));
    replay(path);
    EXPECT_EQ(NMEA_statistics().goodSentences, e.good);
    EXPECT_EQ(NMEA_statistics().badChecksums, e.bad);
    EXPECT_EQ(NMEA_statistics().rejectedValues, 0u);
    ASSERT_TRUE(e.haveFix);
    EXPECT_EQ(GPSfixLat.value, e.lat);
    EXPECT_EQ(GPSfixLon.value, e.lon);
    EXPECT_EQ(GPS_UTCtime.value, e.utcSeconds * TICKS_PER_SECOND);
    EXPECT_EQ(GPStrackSpeed.value, e.speed);
    EXPECT_EQ(gpsPublished().track, e.track);
}

INSTANTIATE_TEST_SUITE_P(Recordings, NMEARealDataTest,
                         ::testing::Values("flarm_ground_pflaa_contact_B88965.txt",
                                           "flarm_inflight_traffic_vosges_2024-12-28.nmea",
                                           "flarm_lxn-redbox_startup_ground_19min.txt",
                                           "gpsd_garmin38_pgrmz_gll.log",
                                           "gpsd_telit-he910_rmc_gga_gll.log",
                                           "powermouse_flarm_scenario1_headon.txt"));

}  // namespace
