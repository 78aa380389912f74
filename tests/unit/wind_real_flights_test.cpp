// The circling wind on real flights. Each flight is replayed in process as
// kv42igc would replay it; the test finds the complete circles in the IGC
// fixes itself and fits its own wind to each: over a circle flown at a steady
// airspeed the ground velocities lie on a circle whose centre is the wind
// (a least-squares circle fit). Where that fit is good and the wind worth
// measuring, the instrument's winds once it has taken the circle's last fix
// must agree within 25 degrees and 2.5 m/s: the wind it offers the pilot,
// and the wind of the altitude band it put the circle in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <unistd.h>

#include "flight/flight_values.h"
#include "flight/wind.h"
#include "flight_fixture.h"
#include "display/screen_memory.h"
#include "links/gps_state.h"
#include "replay/igc_reader.h"
#include "replay/igc_replay.h"
#include "simcmd/execute.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kMetresPerDegree = 6371000.0 * kPi / 180.0;
constexpr double kUnitsPerDegree = 360000.0;  // 1/100 arc-second

// What the test takes as a good fit of a circle worth comparing.
constexpr double kGoodResidualKmh = 4;
constexpr double kMinimumWindKmh = 3 * 3.6;  // 3 m/s
constexpr double kDirectionTolerance = 25;   // degrees
constexpr double kSpeedToleranceKmh = 2.5 * 3.6;
constexpr double kCirclingRate = 4;          // degrees per second, at least
constexpr int32_t kUnitsPerKmh = 2777;       // 1/10000 m/s

const std::string kIgcDir = std::string(KV42_SHARED_DATA) + "/igc/";

// Ground velocity between two fixes, at the time between them.
struct Velocity {
    double time;  // seconds since 1970
    int64_t to;   // time of the later fix
    double vx, vy;  // km/h east and north
    double altitude;  // m
    double track() const {
        const double t = std::atan2(vx, vy) * 180 / kPi;
        return t < 0 ? t + 360 : t;
    }
};

std::vector<Velocity> velocitiesOf(const igcreplay::IgcFlight& flight) {
    std::vector<Velocity> out;
    const igcreplay::IgcFix* previous = nullptr;
    for (const igcreplay::IgcFix& f : flight.fixes) {
        if (!f.valid3D) continue;
        if (previous && f.time > previous->time && f.time - previous->time <= 8) {
            const double dt = double(f.time - previous->time);
            const double cosLat = std::cos((f.latitude + previous->latitude) / 2.0 / kUnitsPerDegree * kPi / 180);
            const double east = (f.longitude - previous->longitude) / kUnitsPerDegree * kMetresPerDegree * cosLat;
            const double north = (f.latitude - previous->latitude) / kUnitsPerDegree * kMetresPerDegree;
            out.push_back({(double(f.time) + double(previous->time)) / 2, f.time, east / dt * 3.6, north / dt * 3.6,
                           (f.pressureAltitude + previous->pressureAltitude) / 2.0});
        }
        previous = &f;
    }
    return out;
}

struct Circle {
    int64_t end;  // seconds since 1970: the circle's last fix
    double wx, wy, airspeed, residual;  // km/h
    double windSpeed() const { return std::hypot(wx, wy); }
    double windFrom() const {
        const double d = std::atan2(-wx, -wy) * 180 / kPi;
        return d < 0 ? d + 360 : d;
    }
};

// Least-squares circle through the velocity points (x² + y² = 2ax + 2by + c):
// the centre (a, b) is the wind, the radius the airspeed.
Circle fitCircle(const std::vector<Velocity>& v, size_t from, size_t to) {
    double m[3][4] = {};
    for (size_t i = from; i <= to; ++i) {
        const double row[3] = {2 * v[i].vx, 2 * v[i].vy, 1};
        const double rhs = v[i].vx * v[i].vx + v[i].vy * v[i].vy;
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c) m[r][c] += row[r] * row[c];
            m[r][3] += row[r] * rhs;
        }
    }
    for (int p = 0; p < 3; ++p) {  // Gauss-Jordan with partial pivoting
        int best = p;
        for (int r = p + 1; r < 3; ++r)
            if (std::fabs(m[r][p]) > std::fabs(m[best][p])) best = r;
        for (int c = 0; c < 4; ++c) std::swap(m[p][c], m[best][c]);
        for (int r = 0; r < 3; ++r) {
            if (r == p || m[p][p] == 0) continue;
            const double k = m[r][p] / m[p][p];
            for (int c = p; c < 4; ++c) m[r][c] -= k * m[p][c];
        }
    }
    Circle c{};
    c.wx = m[0][3] / m[0][0];
    c.wy = m[1][3] / m[1][1];
    c.airspeed = std::sqrt(std::max(0.0, m[2][3] / m[2][2] + c.wx * c.wx + c.wy * c.wy));
    double sum = 0;
    for (size_t i = from; i <= to; ++i) {
        const double e = std::hypot(v[i].vx - c.wx, v[i].vy - c.wy) - c.airspeed;
        sum += e * e;
    }
    c.residual = std::sqrt(sum / double(to - from + 1));
    c.end = v[to].to;
    return c;
}

double turnBetween(double a, double b) {
    double d = b - a;
    while (d > 180) d -= 360;
    while (d <= -180) d += 360;
    return d;
}

// Complete circles: runs of turning one way at a circling rate, cut every 360 degrees.
std::vector<Circle> circlesOf(const std::vector<Velocity>& v) {
    std::vector<Circle> circles;
    size_t start = 0;
    double turned = 0;
    for (size_t i = 1; i < v.size(); ++i) {
        const double turn = turnBetween(v[i - 1].track(), v[i].track());
        const double rate = turn / (v[i].time - v[i - 1].time);
        const bool sameWay = turned == 0 || (turn > 0) == (turned > 0);
        if (std::fabs(rate) < kCirclingRate || !sameWay || v[i].time - v[i - 1].time > 8) {
            start = i;
            turned = 0;
            continue;
        }
        turned += turn;
        if (std::fabs(turned) >= 360) {
            if (i - start >= 4) circles.push_back(fitCircle(v, start, i));
            start = i;
            turned = 0;
        }
    }
    return circles;
}

double angleBetween(double a, double b) {
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return d > 180 ? 360 - d : d;
}

// What the instrument had at the end of each GPS second.
struct Sample {
    bool valid;
    int band;
    WindValue bandWind;
    WindValue offered;  // what ENTER would take: gpsWind_curDirection and gpsWind_curStrength
};

class WindRealFlightTest : public FlightTest {
protected:
    std::map<int64_t, Sample> samples;

    // Replays the flight, the first `share` of its script's lines.
    void replay(const std::string& igcPath, double share = 1.0) {
        std::ifstream in(igcPath, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const std::string nmea = (std::filesystem::temp_directory_path() /
                                  ("kv42_wind_" + std::to_string(::getpid()) + ".nmea"))
                                     .string();
        igcreplay::ReplayOptions options;
        options.igcText = text.str();
        options.igcName = igcPath;
        options.nmeaName = nmea;
        const igcreplay::ReplayResult r = igcreplay::convertIgcFlight(options);
        ASSERT_TRUE(r.ok) << r.error;
        std::ofstream(nmea, std::ios::binary) << r.nmeaText;
        std::istringstream script(r.scriptText);
        const size_t lines = size_t(std::count(r.scriptText.begin(), r.scriptText.end(), '\n'));
        size_t done = 0;
        for (std::string line; std::getline(script, line) && double(done++) < share * double(lines);) {
            ExecuteCommand(line.c_str(), false);
            const GPSPublished& gps = gpsPublished();
            const GPSwindCalculator* calc = wind_calculator();
            if (!gps.timeValid || !calc) continue;
            Sample s{gpsWind_isValid(), calc->currentBandIndex(), {}, {}};
            s.bandWind = wind_profileEntry(s.band);
            if (s.valid && hasValue(gpsWind_curDirection) && hasValue(gpsWind_curStrength))
                s.offered = {int(gpsWind_curStrength.value / kUnitsPerKmh), int(gpsWind_curDirection.value / 100 % 360), 1};
            samples[gps.utcSeconds] = s;  // none of these flights crosses midnight
        }
        std::filesystem::remove(nmea);
    }
    // The instrument's state at the end of a circle (or within a few seconds after).
    const Sample* at(int64_t time) const {
        for (int64_t t = time % 86400; t <= time % 86400 + 4; ++t)
            if (auto it = samples.find(t); it != samples.end()) return &it->second;
        return nullptr;
    }
};

// How often one of the instrument's winds agrees with the circles' own.
struct Agreement {
    int agree = 0, direction = 0;
    void add(const WindValue& w, const Circle& c) {
        const bool d = angleBetween(w.direction, c.windFrom()) <= kDirectionTolerance;
        direction += d;
        agree += d && std::fabs(w.speed - c.windSpeed()) <= kSpeedToleranceKmh;
    }
    Agreement& operator+=(const Agreement& o) {
        agree += o.agree;
        direction += o.direction;
        return *this;
    }
};

struct Tally {
    int circles = 0, good = 0, noEstimate = 0;
    Agreement offered, band;
    int compared() const { return good - noEstimate; }
    double rate(int n) const { return compared() ? 100.0 * n / compared() : 0; }
    Tally& operator+=(const Tally& o) {
        circles += o.circles;
        good += o.good;
        noEstimate += o.noEstimate;
        offered += o.offered;
        band += o.band;
        return *this;
    }
    void print(const char* name) const {
        std::printf("[ wind     ] %s: %d circles, %d with a good fit of %.0f km/h or more, %d before the instrument's "
                    "first estimate in the band; of %d the offered wind agrees in %.0f%% (direction %.0f%%), the band "
                    "wind in %.0f%% (direction %.0f%%)\n",
                    name, circles, good, kMinimumWindKmh, noEstimate, compared(), rate(offered.agree),
                    rate(offered.direction), rate(band.agree), rate(band.direction));
    }
};

// The flights with long circling: one with its true airspeed recorded (ASW19),
// three without (the replay's airspeed is then the ground speed averaged over
// 30 s, about one circle).
const char* const kFlights[] = {"2016-05-04_flarm-igc_ASG29E_TH_11h.igc", "2017-07-15_filser-lx5000_E1.igc",
                                "2017-07-15_lx-eos_SW.igc", "2017-07-15_lxnav-lx8080_ASW19_1G.igc"};

// Floors below what the estimator reaches and far above what a broken one
// reaches (a wind of nothing, or the wind's reverse: none; fixes whose speed
// is the chord to their neighbours, 10 to 20% slow in a circle: 48% overall).
// The winds reach (offered / band): 11 h flight 52/44%, E1 69/71%, SW 84/83%,
// ASW19 86/90%, all 71/69%, direction 74/70%. Both follow a wind that veers
// between thermals slowly: after the first 50 fits each accepted fit moves
// the offered wind by at most 2.2% and a band's by at most 1%, in two stages,
// and a recording with a fix every 4 s gives a quarter of the fits a 1 Hz GPS
// gives. On the 11-hour flight, whose light wind turns from thermal to
// thermal, circles soon after a change disagree: there the circles' own winds
// averaged over the 5 minutes before each circle agree with it in 84%, over
// the hour before in 65%.
constexpr double kFlightFloor = 35, kOverallFloor = 60, kDirectionFloor = 62;

TEST_F(WindRealFlightTest, WindsAgreeWithEachCirclesOwnFit) {
    Tally all;
    int flights = 0;
    for (const char* name : kFlights) {
        const std::string path = kIgcDir + name;
        if (!std::ifstream(path)) continue;
        ++flights;
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const std::vector<Circle> circles = circlesOf(velocitiesOf(igcreplay::readIgc(text.str())));
        resetAllModules();
        FlightTest::SetUp();
        samples.clear();
        replay(path);

        Tally t;
        t.circles = int(circles.size());
        for (const Circle& c : circles) {
            if (c.residual > kGoodResidualKmh || c.windSpeed() < kMinimumWindKmh) continue;
            ++t.good;
            const Sample* s = at(c.end);
            if (!s || !s->valid || s->bandWind.time == 0 || s->offered.time == 0) {
                ++t.noEstimate;
                continue;
            }
            t.offered.add(s->offered, c);
            t.band.add(s->bandWind, c);
        }
        t.print(name);
        ASSERT_GT(t.compared(), 20) << name;
        EXPECT_GE(t.rate(t.offered.agree), kFlightFloor) << name;
        EXPECT_GE(t.rate(t.band.agree), kFlightFloor) << name;
        all += t;
    }
    if (flights == 0) GTEST_SKIP() << "real data not found in " << kIgcDir;
    all.print("all");
    RecordProperty("agreement_percent", int(all.rate(all.offered.agree)));
    RecordProperty("band_agreement_percent", int(all.rate(all.band.agree)));
    for (const Agreement& a : {all.offered, all.band}) {
        EXPECT_GE(all.rate(a.agree), kOverallFloor);
        EXPECT_GE(all.rate(a.direction), kDirectionFloor);
    }
}

// Mid-way through the 11-hour flight the pilot takes the measured wind with
// ENTER on the wind page; the cruise page then shows the ground track and
// speed and that wind.
TEST_F(WindRealFlightTest, CruisePageShowsTrackSpeedAndTheTakenWind) {
    const std::string path = kIgcDir + kFlights[0];
    if (!std::ifstream(path)) GTEST_SKIP() << "real data not found: " << path;
    replay(path, 0.5);
    ASSERT_TRUE(gpsWind_isValid());
    for (const char* line : {"P windMeasurement_page", "B U E"}) ExecuteCommand(line, false);
    EXPECT_EQ(currentQuestion(), &windAcceptedMessage);
    EXPECT_EQ(wind_direction.value, gpsWind_curDirection.value);
    EXPECT_EQ(wind_speed.value, gpsWind_curStrength.value);
    for (const char* line : {"B U E", "P cruise_page", "T 1"}) ExecuteCommand(line, false);
    auto row = [](int line) { return std::string(screenText + line * DCOLS, DCOLS); };
    // "ttt", the track-speed glyph and the speed in knots.
    const std::string track = row(6).substr(0, 7);
    const int gs = int(std::lround(gpsPublished().groundSpeed / 5144.0));
    char expected[16];
    std::snprintf(expected, sizeof expected, "%03ld\xCB%3d", std::lround(gpsPublished().track / 100.0), gs);
    EXPECT_EQ(track, expected) << row(6);
    char wind[16];
    std::snprintf(wind, sizeof wind, "%03ld", std::lround(wind_direction.value / 100.0) % 360);
    EXPECT_EQ(row(3).substr(9), std::string("Wind") + wind) << row(3);
    std::snprintf(wind, sizeof wind, "at%3d", int(std::lround(wind_speed.value / 5144.0)));
    EXPECT_EQ(row(4).substr(11), wind) << row(4);
}

}  // namespace
