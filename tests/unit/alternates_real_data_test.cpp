// Alternates over real, public waypoint files compiled by kv42ndb: at
// several positions the settled list is in the order of the geodesic
// distances (WGS84, Vincenty's formulae here) to every landable point of the
// compiled file, and the contingency arrivals agree with glides computed here
// from the polar over those geodesics.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "core/navstruc.h"
#include "core/rtclock.h"
#include "display/pages.h"
#include "flight/airdata.h"
#include "flight/alternates.h"
#include "flight_fixture.h"
#include "links/gps_position.h"
#include "navdata/ndbload.h"
#include "navdata/pointdb.h"
#include "ndb_test_files.h"
#include "reference_polar.h"

namespace {

namespace fs = std::filesystem;
const fs::path kReal = KV42_SHARED_DATA;
constexpr double kPi = 3.14159265358979323846;

// ---- geodesics on the WGS84 ellipsoid (Vincenty's inverse formulae)
struct Geodesic {
    double metres;
    double azimuthDeg;  // initial course, clockwise from north
};

Geodesic vincenty(double lat1, double lon1, double lat2, double lon2) {
    const double a = 6378137.0, f = 1 / 298.257223563, b = a * (1 - f);
    const double rad = kPi / 180;
    const double L = (lon2 - lon1) * rad;
    const double U1 = std::atan((1 - f) * std::tan(lat1 * rad)), U2 = std::atan((1 - f) * std::tan(lat2 * rad));
    const double sinU1 = std::sin(U1), cosU1 = std::cos(U1), sinU2 = std::sin(U2), cosU2 = std::cos(U2);
    double lambda = L, sinSigma = 0, cosSigma = 1, sigma = 0, cos2Alpha = 1, cos2SigmaM = 0;
    for (int i = 0; i < 200; ++i) {
        const double sinLambda = std::sin(lambda), cosLambda = std::cos(lambda);
        sinSigma = std::hypot(cosU2 * sinLambda, cosU1 * sinU2 - sinU1 * cosU2 * cosLambda);
        if (sinSigma == 0) return Geodesic{0, 0};
        cosSigma = sinU1 * sinU2 + cosU1 * cosU2 * cosLambda;
        sigma = std::atan2(sinSigma, cosSigma);
        const double sinAlpha = cosU1 * cosU2 * sinLambda / sinSigma;
        cos2Alpha = 1 - sinAlpha * sinAlpha;
        cos2SigmaM = cos2Alpha != 0 ? cosSigma - 2 * sinU1 * sinU2 / cos2Alpha : 0;
        const double C = f / 16 * cos2Alpha * (4 + f * (4 - 3 * cos2Alpha));
        const double previous = lambda;
        lambda = L + (1 - C) * f * sinAlpha *
                         (sigma + C * sinSigma * (cos2SigmaM + C * cosSigma * (-1 + 2 * cos2SigmaM * cos2SigmaM)));
        if (std::fabs(lambda - previous) < 1e-12) break;
    }
    const double u2 = cos2Alpha * (a * a - b * b) / (b * b);
    const double A = 1 + u2 / 16384 * (4096 + u2 * (-768 + u2 * (320 - 175 * u2)));
    const double B = u2 / 1024 * (256 + u2 * (-128 + u2 * (74 - 47 * u2)));
    const double dSigma =
        B * sinSigma *
        (cos2SigmaM + B / 4 * (cosSigma * (-1 + 2 * cos2SigmaM * cos2SigmaM) -
                               B / 6 * cos2SigmaM * (-3 + 4 * sinSigma * sinSigma) * (-3 + 4 * cos2SigmaM * cos2SigmaM)));
    const double azimuth = std::atan2(cosU2 * std::sin(lambda), cosU1 * sinU2 - sinU1 * cosU2 * std::cos(lambda));
    return Geodesic{b * A * (sigma - dSigma), std::fmod(azimuth / rad + 360, 360)};
}

TEST(Vincenty, KnownGeodesics) {
    // Flinders Peak to Buninyong (Vincenty's own example) and a quarter meridian.
    const Geodesic g = vincenty(-(37 + 57 / 60.0 + 3.72030 / 3600), 144 + 25 / 60.0 + 29.52440 / 3600,
                                -(37 + 39 / 60.0 + 10.15610 / 3600), 143 + 55 / 60.0 + 35.38390 / 3600);
    EXPECT_NEAR(g.metres, 54972.271, 0.01);
    EXPECT_NEAR(g.azimuthDeg, 306 + 52 / 60.0 + 5.37 / 3600, 1e-4);
    EXPECT_NEAR(vincenty(0, 0, 89.999999999, 0).metres, 10001965.729, 0.01);
}

// ---- the compiled file read here on its own
struct NdbPoint {
    double lat, lon;
    int elevationM;  // 0: not known ("u")
    bool landable;
};

double ndbDegrees(const std::string& deg, const std::string& min, char hemisphere) {
    const double v = std::stod(deg) + std::stod(min) / 60;
    return (hemisphere == 'S' || hemisphere == 'W') ? -v : v;
}

// The P records in file order (the order of the site's records).
std::vector<NdbPoint> readNdbPoints(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::regex record(R"(^P "[^"]*",(\d+):([\d.]+)([NS]),(\d+):([\d.]+)([EW]),(?:(-?\d+) M|u),([A-Z]*),)");
    std::vector<NdbPoint> points;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("P ", 0) != 0) continue;
        std::smatch m;
        if (!std::regex_search(line, m, record)) {
            ADD_FAILURE() << "unread record: " << line;
            continue;
        }
        points.push_back(NdbPoint{ndbDegrees(m[1], m[2], m[3].str()[0]), ndbDegrees(m[4], m[5], m[6].str()[0]),
                                  m[7].matched ? std::stoi(m[7]) : 0, m[8].str().find('L') != std::string::npos});
    }
    return points;
}

class AlternatesRealDataTest : public FlightTest {
protected:
    TempFiles files;
    std::vector<NdbPoint> points;

    void SetUp() override {
        FlightTest::SetUp();
        if (!fs::exists(kReal)) GTEST_SKIP() << "real data not found at " << kReal;
    }
    void compileAndLoad(const std::string& cup) {
        const std::string ndb = files.path("site.ndb");
        const std::string command = "'" KV42_NDB_BINARY "' --waypoints '" + (kReal / "cup" / cup).string() +
                                    "' -o '" + ndb + "' > '" + files.path("kv42ndb.txt") + "' 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        points = readNdbPoints(ndb);
        LoadNDBfile(ndb.c_str());
        ASSERT_TRUE(SiteInfo::siteValid());
        ASSERT_EQ(SiteInfo::header()->pointCount, points.size());
        cycle();
    }
    static std::vector<int> listRecords() {
        std::vector<int> records;
        const ContingencyList& list = alternates_list();
        for (int k = 1; k <= list.count(); ++k) records.push_back(pointIndex(list.atOrdinal(k).id));
        return records;
    }
    void placeAt(double lat, double lon) {
        const LatLon at{int32_t(std::lround(lat * 360000)), int32_t(std::lround(lon * 360000))};
        gps_setBestPosition(latLonToFlat(at), int64_t(currentUnixTime()));
        for (int i = 0; i < kMaxContingencyPoints; ++i) {
            const std::vector<int> before = listRecords();
            cycle();
            if (listRecords() == before) return;
        }
        ADD_FAILURE() << "the list does not settle";
    }
    // Glider positions: home and three landable fields across the file
    // within a distance of home, each 3 km north-east of the field.
    std::vector<std::pair<double, double>> positions(double withinMetres = 1e9) const {
        const NdbPoint& home = points[size_t(pointIndex(homePoint()))];
        std::vector<int> landable;
        for (size_t i = 0; i < points.size(); ++i)
            if (points[i].landable && vincenty(home.lat, home.lon, points[i].lat, points[i].lon).metres < withinMetres)
                landable.push_back(int(i));
        std::vector<std::pair<double, double>> at;
        at.emplace_back(home.lat, home.lon);
        for (int q : {1, 2, 3}) {
            const NdbPoint& p = points[size_t(landable[landable.size() * size_t(q) / 4])];
            at.emplace_back(p.lat + 0.019, p.lon + 0.019 / std::cos(p.lat * kPi / 180));
        }
        return at;
    }
};

// Two distances the list may give in either order: the keys count in whole
// 655.36 m units along each axis (up to 927 m off per point), and the flat
// map is a sphere drawn around the site's reference point (up to 2 % off
// at the distances of these files).
bool tied(double d1, double d2) { return std::fabs(d1 - d2) <= 2 * 927 + 0.02 * std::max(d1, d2); }

TEST_F(AlternatesRealDataTest, TheListIsInTheOrderOfTheGeodesics) {
    for (const char* cup : {"2018_schwarzwald_outlanding_fields.cup", "ZA_Cape_south-africa.cup"}) {
        SCOPED_TRACE(cup);
        TearDown();
        SetUp();
        ASSERT_NO_FATAL_FAILURE(compileAndLoad(cup));
        std::vector<int> expectedRecords;
        for (size_t i = 0; i < points.size(); ++i)
            if (points[i].landable) expectedRecords.push_back(int(i));
        for (auto [lat, lon] : positions()) {
            SCOPED_TRACE(::testing::Message() << "at " << lat << ", " << lon);
            placeAt(lat, lon);
            std::vector<int> records = listRecords();
            std::vector<int> sortedRecords = records;
            std::sort(sortedRecords.begin(), sortedRecords.end());
            ASSERT_EQ(sortedRecords, expectedRecords) << "every landable point once";
            std::vector<double> d;
            for (int r : records) d.push_back(vincenty(lat, lon, points[size_t(r)].lat, points[size_t(r)].lon).metres);
            int misordered = 0;
            std::ostringstream first;
            for (size_t i = 0; i < d.size(); ++i)
                for (size_t j = i + 1; j < d.size(); ++j) {
                    if (d[i] <= d[j] || tied(d[i], d[j])) continue;
                    if (misordered++ == 0)
                        first << "ordinal " << i + 1 << " at " << d[i] << " m before ordinal " << j + 1 << " at " << d[j]
                              << " m";
                }
            EXPECT_EQ(misordered, 0) << first.str();
            EXPECT_LT(d[0], 30000) << "a field near every position";
        }
    }
}

// The flat map is drawn around the site's reference point (the home point
// here); 100 km away its distances are 1 % off, so the glides are compared
// where the map is true to 1 %: within 50 km of home.
TEST_F(AlternatesRealDataTest, ArrivalsAgreeWithTheGlidesOverTheGeodesics) {
    for (const char* cup : {"2018_schwarzwald_outlanding_fields.cup", "ZA_Cape_south-africa.cup"}) {
        SCOPED_TRACE(cup);
        TearDown();
        SetUp();
        ASSERT_NO_FATAL_FAILURE(compileAndLoad(cup));
        setAltitudeM(3000);
        for (int i = 0; i < 5; ++i) cycle();
        selectPage(contingency_page);
        const std::vector<std::pair<double, double>> at = positions(50000);
        for (auto [lat, lon] : at) {
            placeAt(lat, lon);
            for (double windKmh : {0.0, 30.0}) {
                setValue(&wind_direction, 27000);  // from the west
                setValue(&wind_speed, int32_t(std::lround(windKmh / 3.6 * 10000)));
                for (int ordinal : {1, 2, 5}) {
                    SCOPED_TRACE(::testing::Message() << "at " << lat << ", " << lon << " wind " << windKmh
                                                      << " ordinal " << ordinal);
                    enter(contingencyOrder1, ordinal);
                    cycle();
                    const NdbPoint& p = points[size_t(pointIndex(PointID(contingencyTurn1.value)))];
                    const Geodesic g = vincenty(lat, lon, p.lat, p.lon);
                    const double k = airData.tasFactor;
                    const double v = referenceMcSpeed(true_mc_setting.value / 10000.0, k);
                    const double w = windKmh / 3.6;
                    const double rel = (g.azimuthDeg - 270) * kPi / 180;  // track against where the wind comes from
                    const double groundSpeed = std::sqrt(v * v - std::pow(w * std::sin(rel), 2)) - w * std::cos(rel);
                    const double needed = g.metres * 100 * referenceSink(v, k) / groundSpeed;
                    double expected = airData.energyAltitude - needed;
                    if (p.elevationM != 0) expected -= p.elevationM * 100.0 + alt_AGL_arrival.value;
                    EXPECT_NEAR(contingencyArrival1.value, expected, 0.01 * needed);
                    EXPECT_NEAR(contingencyDistance1.value, g.metres * 100, 0.01 * g.metres * 100 + 100);
                }
            }
        }
    }
}

}  // namespace
