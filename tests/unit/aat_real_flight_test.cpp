// The exact area test on a real area-task flight: at every fix, for every
// declared area, the instrument's verdict agrees with the geodesic distance
// on the WGS84 ellipsoid (computed by geographiclib in tests/aat) except
// within 200 m of the boundary, where the sphere and the ellipsoid may
// disagree.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "flight/aat_geometry.h"
#include "test_host.h"

#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
const char* const kFlight = "igc/2012-05-26_seeyou-mobile_aat_outlanding.igc";
constexpr double kBoundaryMarginM = 200.0;
constexpr int kSkipStatus = 77;

struct Geodesics {
    std::vector<AatArea> areas;
    std::vector<LatLon> centres;
    struct Fix {
        int seconds = 0;  // UTC second of the day
        LatLon pos;
        double startMetres = 0;     // from the start point
        std::vector<double> metres;  // from each area's centre
    };
    std::vector<Fix> fixes;
    int status = 0;
};

Geodesics runScript(const fs::path& igc) {
    Geodesics g;
    std::string cmd = "/usr/bin/python3 " + (fs::path(KV42_TEST_DATA) / ".." / "aat" / "area_geodesics.py").string() +
                      " '" + igc.string() + "'";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) {
        g.status = -1;
        return g;
    }
    char buf[512];
    while (std::fgets(buf, sizeof buf, p)) {
        std::istringstream in(buf);
        std::string kind;
        in >> kind;
        if (kind == "A") {
            LatLon c{};
            AatArea a;
            a.pointId = int32_t(g.areas.size() + 1);
            a.type = AatCylinder;
            in >> c.lat >> c.lon >> a.maxRadius;
            g.areas.push_back(a);
            g.centres.push_back(c);
        } else if (kind == "F") {
            Geodesics::Fix f;
            in >> f.seconds >> f.pos.lat >> f.pos.lon >> f.startMetres;
            for (double m; in >> m;) f.metres.push_back(m);
            g.fixes.push_back(f);
        }
    }
    int rc = pclose(p);
    g.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    return g;
}
}  // namespace

class AatRealFlightTest : public InstrumentTest {};

TEST_F(AatRealFlightTest, ExactInsideTestAgreesWithGeodesicsAtEveryFix) {
    const fs::path igc = fs::path(KV42_SHARED_DATA) / kFlight;
    if (!fs::exists(igc)) GTEST_SKIP() << "real data not found: " << igc;
    Geodesics g = runScript(igc);
    if (g.status == kSkipStatus) GTEST_SKIP() << "python3-geographiclib is not installed";
    ASSERT_EQ(g.status, 0);
    // Start line, then areas of 20, 20, 40 and 2 km.
    ASSERT_EQ(g.areas.size(), 4u);
    const int32_t radii[] = {2000000, 2000000, 4000000, 200000};
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(g.areas[i].maxRadius, radii[i]) << "area " << i + 1;
    ASSERT_GT(g.fixes.size(), 2000u);

    std::vector<int> judged(g.areas.size(), 0);
    constexpr size_t kNever = SIZE_MAX;
    std::vector<size_t> firstInside(g.areas.size(), kNever), firstGeodesic(g.areas.size(), kNever);
    for (size_t k = 0; k < g.fixes.size(); ++k) {
        const auto& f = g.fixes[k];
        ASSERT_EQ(f.metres.size(), g.areas.size());
        for (size_t i = 0; i < g.areas.size(); ++i) {
            const double boundary = g.areas[i].maxRadius / 100.0;
            const bool inside = aatExactInside(g.areas[i], g.centres[i], f.pos);
            if (inside && firstInside[i] == kNever) firstInside[i] = k;
            if (f.metres[i] < boundary && firstGeodesic[i] == kNever) firstGeodesic[i] = k;
            if (std::abs(f.metres[i] - boundary) <= kBoundaryMarginM) continue;
            ++judged[i];
            EXPECT_EQ(inside, f.metres[i] < boundary)
                << "area " << i + 1 << " fix " << f.pos.lat << "," << f.pos.lon << " geodesic " << f.metres[i] << " m";
        }
        testHost.lines.clear();  // three log lines per test: keep memory flat
    }
    // Each area is first entered at the fix the geodesics see, or where they
    // differ every fix between lies within 200 m of the boundary.
    for (size_t i = 0; i < g.areas.size(); ++i) {
        ASSERT_EQ(firstInside[i] == kNever, firstGeodesic[i] == kNever) << "area " << i + 1;
        if (firstInside[i] == kNever) continue;
        for (size_t k = std::min(firstInside[i], firstGeodesic[i]); k < std::max(firstInside[i], firstGeodesic[i]); ++k)
            EXPECT_LE(std::abs(g.fixes[k].metres[i] - g.areas[i].maxRadius / 100.0), kBoundaryMarginM)
                << "area " << i + 1 << " entered at fix " << firstInside[i] << ", geodesics " << firstGeodesic[i];
    }
    // As the geodesics have it: areas 1 and 2 in order, then the outlanding
    // short of area 3; area 4 never reached.
    EXPECT_LT(firstGeodesic[0], firstGeodesic[1]);
    EXPECT_NE(firstGeodesic[1], kNever);
    EXPECT_EQ(firstGeodesic[2], kNever);
    EXPECT_EQ(firstGeodesic[3], kNever);
    for (size_t i = 0; i < g.areas.size(); ++i) EXPECT_GT(judged[i], 2000) << "area " << i + 1;
}

// ---- the flight replayed in the instrument

namespace {

struct ReplayRun {
    std::vector<std::string> lines;
    int status = -1;
};

ReplayRun runCommand(const std::string& cmd) {
    ReplayRun r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[1024];
    while (std::fgets(buf, sizeof buf, p)) {
        std::string l(buf);
        while (!l.empty() && (l.back() == '\n' || l.back() == '\r')) l.pop_back();
        r.lines.push_back(l);
    }
    const int rc = pclose(p);
    r.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    return r;
}

bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// The replay script with the pilot's actions inserted after given seconds
// of the flight (the k-th "T 1" after the GPS file is attached ends second k).
std::string withActions(const std::vector<std::string>& script, const std::vector<std::pair<int, std::string>>& actions,
                        const std::vector<std::string>& atEnd) {
    std::string out;
    int second = -1;
    bool flying = false;
    auto flush = [&](int s) {
        for (const auto& [at, text] : actions)
            if (at == s) out += text;
    };
    for (const std::string& l : script) {
        if (flying && l == "T 1") {
            flush(second);
            ++second;
        }
        out += l + "\n";
        if (startsWith(l, "G F ")) {
            flying = true;
            second = 0;
            // The start is the pilot's button here; the line notifier's question
            // would stand in the way of the area questions.
            out += ": datalog_startNotifyType 0\n";
        }
    }
    flush(second);
    for (const std::string& l : atEnd) out += l + "\n";
    return out;
}

constexpr const char* kAreaNotifierLine = "; AAT Notifier: Ding-Dong, you're inside the AAT area !";

}  // namespace

// The flight replayed with its declared area task: kv42igc sets the areas
// up, the area notifier announces each area where the geodesics first see
// the glider inside (within one fix interval, or where all fixes between lie
// within 200 m of the boundary), the pilot's ENTER achieves it and the next
// area follows; the outlanding leaves the task started and unfinished.
TEST_F(AatRealFlightTest, ReplayAchievesTheAreasWhereTheGeodesicsSeeThem) {
    const fs::path igc = fs::path(KV42_SHARED_DATA) / kFlight;
    if (!fs::exists(igc)) GTEST_SKIP() << "real data not found: " << igc;
    Geodesics g = runScript(igc);
    if (g.status == kSkipStatus) GTEST_SKIP() << "python3-geographiclib is not installed";
    ASSERT_EQ(g.status, 0);
    ASSERT_EQ(g.areas.size(), 4u);
    const fs::path dir = fs::temp_directory_path() / ("kv42_aat_replay_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string cd = "cd '" + dir.string() + "' && ";
    const ReplayRun conversion =
        runCommand(cd + "'" KV42_IGC_BINARY "' '" + igc.string() + "' -o flight 2>&1");
    ASSERT_EQ(conversion.status, 0);
    bool announced = false;
    for (const std::string& l : conversion.lines)
        announced = announced || l.find("area task: 4 areas around the turnpoints, minimum time 2:30") != std::string::npos;
    EXPECT_TRUE(announced) << "kv42igc says what it made of the area task";
    std::vector<std::string> script;
    {
        std::ifstream in(dir / "flight.tst");
        for (std::string l; std::getline(in, l);) script.push_back(l);
    }
    ASSERT_GT(script.size(), 1000u);

    // The fixes by second of the flight, and the start: the last fix within
    // the start line's half length (5 km) of the start before area 1.
    const int t0 = g.fixes.front().seconds;
    constexpr double kStartHalfLineM = 5000.0;
    size_t firstInArea1 = 0;
    while (firstInArea1 < g.fixes.size() && g.fixes[firstInArea1].metres[0] >= g.areas[0].maxRadius / 100.0)
        ++firstInArea1;
    ASSERT_LT(firstInArea1, g.fixes.size());
    size_t startFix = 0;
    for (size_t k = 0; k < firstInArea1; ++k)
        if (g.fixes[k].startMetres <= kStartHalfLineM) startFix = k;
    ASSERT_GT(startFix, 0u);
    std::vector<std::pair<int, std::string>> actions = {
        {g.fixes[startFix].seconds - t0 + 1,
         ": start_button 1\n= task_in_progress\n= taskPoints[1]\n= taskPoints[2]\n= taskPoints[3]\n= taskPoints[4]\n"}};

    // The geodesics: each area first entered after the previous one was turned.
    constexpr double kBoundaryMarginM = 200.0;
    constexpr int kFixIntervalS = 4;
    const std::vector<std::string> atEnd = {"= task_in_progress", "= task_remaining_distance", "= nextDestinationPt"};
    std::vector<int> notified;  // seconds of the replay script at which each area was announced
    ReplayRun run;
    for (size_t area = 0; area <= g.areas.size(); ++area) {
        fs::path file = dir / "check.tst";
        std::ofstream(file) << withActions(script, actions, atEnd);
        run = runCommand(cd + "'" KV42_SIM_BINARY "' -Fcheck.tst");
        ASSERT_EQ(run.status, 0);
        // The next announcement after the ones answered.
        int second = -1, seen = 0, found = -1;
        bool flying = false;
        for (const std::string& l : run.lines) {
            if (startsWith(l, "G F ")) flying = true;
            if (flying && l == "T 1") ++second;
            if (l == kAreaNotifierLine && ++seen == int(notified.size()) + 1) {
                found = second;
                break;
            }
        }
        if (found < 0) break;
        ASSERT_LT(area, g.areas.size()) << "more announcements than areas";
        notified.push_back(found);
        // The pilot turns there: the question on the screen, ENTER, and the
        // next destination moves on.
        actions.push_back({found + 1, "P title_page\nD S\nB U E\n= nextDestinationPt\n= GPS_UTCtime\n"});
    }
    for (const std::string& l : run.lines) EXPECT_EQ(l.find("Command Error"), std::string::npos) << l;
    // The fix each announcement was made on: the GPS time the pilot's ENTER
    // a second later still sees (fixes come every 4 s).
    std::vector<int> notifiedFix;
    for (const std::string& l : run.lines)
        if (startsWith(l, "; GPS_UTCtime = ")) notifiedFix.push_back(std::atoi(l.c_str() + 16) / 75 - t0);
    ASSERT_EQ(notifiedFix.size(), notified.size());

    // Where the geodesics see each area entered, in order.
    std::vector<size_t> entered;
    size_t from = startFix;
    for (size_t i = 0; i < g.areas.size(); ++i) {
        size_t k = from;
        while (k < g.fixes.size() && g.fixes[k].metres[i] >= g.areas[i].maxRadius / 100.0) ++k;
        if (k == g.fixes.size()) break;
        entered.push_back(k);
        // The next area counts from the turn the instrument made here.
        from = k;
        if (i < notifiedFix.size())
            while (from < g.fixes.size() && g.fixes[from].seconds - t0 <= notifiedFix[i]) ++from;
    }
    ASSERT_EQ(notified.size(), entered.size()) << "areas announced by the instrument and entered on the geodesics";
    EXPECT_EQ(entered.size(), 2u) << "areas 1 and 2, then the outlanding short of area 3";
    for (size_t i = 0; i < entered.size(); ++i) {
        const int geodesic = g.fixes[entered[i]].seconds - t0;
        const std::string turn = "area " + std::to_string(i + 1) + ": entered on the geodesics at second " +
                                 std::to_string(geodesic) + ", announced on the fix of second " +
                                 std::to_string(notifiedFix[i]);
        std::printf("[ aat      ] %s\n", turn.c_str());
        SCOPED_TRACE(turn);
        if (std::abs(notifiedFix[i] - geodesic) <= kFixIntervalS) continue;
        // Otherwise every fix between lies within the margin of the boundary.
        for (const auto& f : g.fixes) {
            const int s = f.seconds - t0;
            if (s >= std::min(geodesic, notifiedFix[i]) && s < std::max(geodesic, notifiedFix[i]))
                EXPECT_LE(std::abs(f.metres[i] - g.areas[i].maxRadius / 100.0), kBoundaryMarginM) << "second " << s;
        }
    }

    // What the instrument said at each turn, and at the end.
    std::vector<std::string> destinations, taskStates, slots;
    int questionsOnScreen = 0;
    for (const std::string& l : run.lines) {
        if (startsWith(l, "; nextDestinationPt = ")) destinations.push_back(l.substr(22));
        if (startsWith(l, "; task_in_progress = ")) taskStates.push_back(l.substr(21));
        if (startsWith(l, "; taskPoints[")) slots.push_back(l.substr(l.find(" = ") + 3));
        if (l.find("AAT Area Entered") != std::string::npos) ++questionsOnScreen;
    }
    EXPECT_GE(questionsOnScreen, int(notified.size())) << "the area question was on the screen at each ENTER";
    // After each turn the next area's target is the destination (slots 1..4
    // hold the targets of areas 1..4).
    ASSERT_EQ(slots.size(), 4u);
    ASSERT_EQ(destinations.size(), notified.size() + 1);
    for (size_t i = 0; i < notified.size(); ++i) EXPECT_EQ(destinations[i], slots[i + 1]) << "turn " << i + 1;
    ASSERT_EQ(taskStates.size(), 2u);
    EXPECT_EQ(taskStates[0], "1") << "the start button started the task";
    EXPECT_EQ(taskStates[1], "1") << "the outlanding leaves the task started, not finished";
    fs::remove_all(dir);
}
