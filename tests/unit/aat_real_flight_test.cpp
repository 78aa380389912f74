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
#include <sstream>
#include <string>
#include <vector>

#include "flight/aat_geometry.h"
#include "test_host.h"

namespace fs = std::filesystem;

namespace {
const char* const kFlight = "igc/2012-05-26_seeyou-mobile_aat_outlanding.igc";
constexpr double kBoundaryMarginM = 200.0;
constexpr int kSkipStatus = 77;

struct Geodesics {
    std::vector<AatArea> areas;
    std::vector<LatLon> centres;
    struct Fix {
        LatLon pos;
        std::vector<double> metres;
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
            in >> f.pos.lat >> f.pos.lon;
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
