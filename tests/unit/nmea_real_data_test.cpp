// Real NMEA recordings replayed through the GPS step: every sentence with a
// good checksum is taken, bad ones are counted and dropped, and the
// instrument ends with the last valid fix of the file.
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "core/navstruc.h"
#include "core/scheduler.h"
#include "links/gps_fix.h"
#include "simworld/gps_sim.h"
#include "links/gps_state.h"
#include "nmea_expectations.h"
#include "nmea_test_support.h"

namespace {

const std::string kNmeaDir = std::string(KV42_SHARED_DATA) + "/nmea/";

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
    const NMEAExpected e = scan(readAll(path));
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
