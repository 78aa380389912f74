// Real, public waypoint and airspace files compile into sites that load
// with their points at the source positions and their outlines where the
// source puts them.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/mathpak.h"
#include "navdata/airspace_block.h"
#include "sitecompiler/airspace_encoder.h"
#include "sitecompiler/site_compiler.h"
#include "navdata/ndbload.h"
#include "navdata/pointdb.h"
#include "ndb_test_files.h"
#include "test_host.h"

namespace {

using namespace ndbc;
namespace fs = std::filesystem;

// Both paths come from build macros; SetUp skips every test of the fixture when kReal is missing,
// while kFixtures is used without a check.
const fs::path kReal = KV42_SHARED_DATA;
const fs::path kFixtures = KV42_TEST_DATA;

std::string readAll(const fs::path& p) {
    // Bytes are read unchanged, so line ends and non-ASCII text reach the compiler exactly as
    // stored.
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> linesOf(const std::string& text) {
    // getline splits only at '\n', so element k holds line k + 1 of the file; callers subtract one
    // from the 1-based wp.line.
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

// Degrees of a CUP "DDMM.mmmN" / "DDDMM.mmmE" field, read here on its own.
bool cupDegrees(const std::string& field, int degreeDigits, double* out) {
    // With 2 degree digits a field needs at least six characters, as in "4830.5N", or "4830.500N",
    // which gives 48 + 30.5/60 = 48.50833.
    if (field.size() < size_t(degreeDigits) + 4) return false;
    char h = field.back();
    if (h != 'N' && h != 'S' && h != 'E' && h != 'W') return false;
    // Every character before the hemisphere letter must be a digit or a dot, so a name or code
    // that happens to end in N, E, S or W is rejected and the caller can scan all fields.
    for (size_t i = 0; i + 1 < field.size(); ++i)
        if (!(std::isdigit(static_cast<unsigned char>(field[i])) || field[i] == '.')) return false;
    double deg = std::stod(field.substr(0, size_t(degreeDigits)));
    // Minutes are everything between the degree digits and the letter: "00845.783E" with 3 degree
    // digits gives 8 + 45.783/60 = 8.76305; S and W make the value negative.
    double min = std::stod(field.substr(size_t(degreeDigits), field.size() - 1 - size_t(degreeDigits)));
    *out = (deg + min / 60) * ((h == 'S' || h == 'W') ? -1 : 1);
    return true;
}

// Fixture that compiles source files with compileSite and loads the written text with LoadNDBfile
// into a per-test temporary file.
class RealDataTest : public InstrumentTest {
protected:
    TempFiles files;
    void SetUp() override {
        InstrumentTest::SetUp();
        if (!fs::exists(kReal)) GTEST_SKIP() << "real data not found at " << kReal;
    }
    // Airspace is attached only when a path is given; the site defaults to kStartUpSite.
    SiteResult compile(const fs::path& cup, const fs::path& openAir = {}, int site = SiteInfo::kStartUpSite) {
        SiteOptions o;
        o.site = site;
        o.waypointsText = readAll(cup);
        o.waypointsName = cup.filename().string();
        if (!openAir.empty()) {
            o.haveAirspace = true;
            o.airspaceText = readAll(openAir);
            o.airspaceName = openAir.filename().string();
        }
        return compileSite(o);
    }
    // Loads into the site the file is for; the report must not hold a fatal error.
    void load(const SiteResult& r) {
        // Selecting r.site first makes the loader fill the site the compiler sized the file for.
        SiteInfo::SetCurSite(r.site);
        const char* report = LoadNDBfile(files.write("site.ndb", r.ndbText).c_str());
        ASSERT_TRUE(SiteInfo::siteValid()) << (report ? report : "");
        // The equal count lets the caller pair ROM record k with r.keptPoints[k].
        ASSERT_EQ(SiteInfo::header()->pointCount, r.keptPoints.size());
    }
};

TEST_F(RealDataTest, WaypointFilesLoadAtTheirSourcePositions) {
    int files = 0;
    // Every entry of the cup folder is treated as a waypoint file.
    for (const auto& entry : fs::directory_iterator(kReal / "cup")) {
        SCOPED_TRACE(entry.path().filename().string());
        SiteResult r = compile(entry.path());
        ASSERT_TRUE(r.ok) << r.error;
        ASSERT_NO_FATAL_FAILURE(load(r));
        std::vector<std::string> lines = linesOf(readAll(entry.path()));
        int checked = 0;
        for (size_t k = 0; k < r.keptPoints.size(); ++k) {
            // keptPoints[k].source indexes r.waypoints, and wp.line counts from one.
            const CupWaypoint& wp = r.waypoints[size_t(r.keptPoints[k].source)];
            std::vector<std::string> fields = splitCsvLine(lines[size_t(wp.line - 1)]);
            double lat = 0, lon = 0;
            bool found = false;
            // The first pair of adjacent fields that parse as latitude then longitude is used,
            // without relying on the compiler's column mapping.
            for (size_t f = 0; f + 1 < fields.size() && !found; ++f)
                found = cupDegrees(fields[f], 2, &lat) && cupDegrees(fields[f + 1], 3, &lon);
            ASSERT_TRUE(found) << lines[size_t(wp.line - 1)];
            const PointRecord* rec = SiteInfo::romRecord(int(k));
            // Records hold hundredths of an arc-second, 360000 per degree; 111194.9 m is one
            // degree on the 6371 km sphere.
            double northMetres = (rec->latitude / 360000.0 - lat) * 111194.9;
            // East offsets shrink with the cosine of the latitude: at 50 degrees one degree of
            // longitude is about 71470 m.
            double eastMetres = (rec->longitude / 360000.0 - lon) * 111194.9 * std::cos(lat * M_PI / 180);
            EXPECT_LT(std::hypot(northMetres, eastMetres), 1.0) << wp.name;
            ++checked;
        }
        EXPECT_EQ(checked, int(r.waypoints.size()));  // every file here fits into a site
        ++files;
    }
    // The shared folder is expected to hold at least four waypoint files.
    EXPECT_GE(files, 4);
}

// The DP vertices of the airspace whose AC record is on a line, read here on their own.
std::vector<GeoPoint> sourcePolygon(const std::vector<std::string>& lines, int acLine, bool* onlyPoints) {
    std::vector<GeoPoint> points;
    *onlyPoints = true;
    // Lines are read from index acLine up to the next AC record, which ends this airspace.
    for (size_t i = size_t(acLine); i < lines.size(); ++i) {
        const std::string& l = lines[i];
        if (l.compare(0, 2, "AC") == 0) break;
        // Any arc record makes the outline more than a list of points, so the caller skips the
        // point-by-point comparison.
        if (l.compare(0, 2, "DA") == 0 || l.compare(0, 2, "DB") == 0 || l.compare(0, 2, "DC") == 0) *onlyPoints = false;
        int d1, m1, s1, d2, m2, s2;
        char h1, h2;
        if (std::sscanf(l.c_str(), "DP %d:%d:%d %c %d:%d:%d %c", &d1, &m1, &s1, &h1, &d2, &m2, &s2, &h2) == 8) {
            // 50:45:30 N gives 50*360000 + 45*6000 + 30*100 = 18273000; S and W make it negative.
            int32_t lat = (d1 * 360000 + m1 * 6000 + s1 * 100) * (h1 == 'S' ? -1 : 1);
            int32_t lon = (d2 * 360000 + m2 * 6000 + s2 * 100) * (h2 == 'W' ? -1 : 1);
            points.push_back({lat, lon});
        } else if (l.compare(0, 2, "DP") == 0) {
            *onlyPoints = false;  // another notation: not compared here
        }
    }
    return points;
}

// Compares every polygon airspace of the loaded block with the source, and
// checks that circles are drawn on their radius.
void checkOutlines(const SiteResult& r, const std::string& openAirText, int* polygons, int* circles) {
    uint32_t length = 0;
    const uint8_t* block = SiteInfo::airspaceBlock(&length);
    ASSERT_NE(block, nullptr);
    AirspaceBlockView view(block, length);
    // Entry i of the block belongs to r.airspaces[keptAirspaces[i]], so the counts must agree.
    ASSERT_EQ(view.count(), int(r.keptAirspaces.size()));
    // The block's reference point is the origin for both mapPointOf and flatToLatLon, so source
    // and drawn points share one frame.
    GeoPoint ref{view.referenceLatitude(), view.referenceLongitude()};
    std::vector<std::string> lines = linesOf(openAirText);
    for (int i = 0; i < view.count(); ++i) {
        const OpenAirSpace& src = r.airspaces[size_t(r.keptAirspaces[size_t(i)])];
        AirspaceEntry e;
        ASSERT_TRUE(view.entry(i, &e));
        std::vector<MapPoint> drawn;
        std::vector<std::array<MapPoint, 3>> conics;
        // Polyline points are gathered in order; any other element is kept as its three points.
        ASSERT_TRUE(view.forEachElement(e, [&](const BoundaryElement& el) {
            if (el.kind == kElementPolyline)
                for (int k = 0; k < el.count; ++k) drawn.push_back(el.point(k));
            else
                conics.push_back({el.point(0), el.point(1), el.point(2)});
        }));
        bool onlyPoints = false;
        std::vector<GeoPoint> poly = sourcePolygon(lines, src.line, &onlyPoints);
        // Only outlines made of DP points alone are compared point by point.
        if (onlyPoints && !poly.empty()) {
            std::vector<MapPoint> expect;
            for (GeoPoint g : poly) {
                MapPoint m;
                ASSERT_TRUE(mapPointOf(g, ref, &m));
                // Consecutive vertices that round to the same map point become one, as the drawn
                // outline holds them.
                if (expect.empty() || expect.back().x != m.x || expect.back().y != m.y) expect.push_back(m);
            }
            // A closing vertex equal to the first is dropped, since the drawn outline does not
            // repeat its start.
            if (expect.size() > 1 && expect.back().x == expect.front().x && expect.back().y == expect.front().y)
                expect.pop_back();
            ASSERT_EQ(drawn.size(), expect.size()) << src.name;
            for (size_t k = 0; k < expect.size(); ++k) {
                EXPECT_EQ(drawn[k].x, expect[k].x) << src.name << " point " << k;
                EXPECT_EQ(drawn[k].y, expect[k].y) << src.name << " point " << k;
            }
            // Every drawn point must lie within the entry's bounding box.
            for (MapPoint m : drawn) {
                EXPECT_TRUE(m.x >= e.boxMin.x && m.x <= e.boxMax.x && m.y >= e.boxMin.y && m.y <= e.boxMax.y);
            }
            ++*polygons;
        }
        if (src.parts.size() == 1 && src.parts[0].kind == OutlinePart::Circle) {
            // The ends of the four quarter circles lie on the circle, up to the
            // rounding to map units (half a unit each way, 29 m).
            const GeoPoint centre = src.parts[0].centre;
            ASSERT_EQ(conics.size(), 4u) << src.name;
            for (const auto& k : conics) {
                for (int p = 0; p < 2; ++p) {
                    // Only points 0 and 1 of each element are checked; map coordinates are scaled
                    // by 4096 into the flat frame before converting back.
                    FlatXY flat{int32_t(k[size_t(p)].x) * 4096, int32_t(k[size_t(p)].y) * 4096};
                    LatLon back = flatToLatLon(flat, LatLon{ref.lat, ref.lon});
                    double metres = sphericalDistanceKm(back, LatLon{centre.lat, centre.lon}) * 1000;
                    EXPECT_NEAR(metres, src.parts[0].radiusMetres, 30.0) << src.name;
                }
            }
            ++*circles;
        }
    }
}

TEST_F(RealDataTest, GermanAirspaceAroundAachen) {
    struct Case {
        int site;
        size_t minKept;
    } cases[] = {{1, 200}, {2, 300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.site);
        SiteResult r = compile(kReal / "cup/EC25_aachen_west-germany.cup", kReal / "openair/germany_2026-03_OA1.txt",
                               c.site);
        ASSERT_TRUE(r.ok) << r.error;
        ASSERT_NO_FATAL_FAILURE(load(r));
        EXPECT_GT(r.keptAirspaces.size(), c.minKept);
        EXPECT_GT(r.airspacesLeftOut, 0);  // the whole country does not fit
        int polygons = 0, circles = 0;
        // The text is read again because the helper needs the source lines.
        checkOutlines(r, readAll(kReal / "openair/germany_2026-03_OA1.txt"), &polygons, &circles);
        EXPECT_GT(polygons, 100);
        EXPECT_GT(circles, 10);
    }
}

TEST_F(RealDataTest, OtherAirspaceFiles) {
    struct Case {
        const char* openAir;
        const char* cup;
        size_t minKept;
    } cases[] = {{"slovenia_2025-05-23_extended.openair", "ljubljana.cup", 50},
                 {"openair_spec_sample_winpilot.txt", "reno.cup", 5},
                 {"broken_openair.txt", "reno.cup", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.openAir);
        SiteResult r = compile(kFixtures / c.cup, kReal / "openair" / c.openAir);
        ASSERT_TRUE(r.ok) << r.error;
        ASSERT_NO_FATAL_FAILURE(load(r));
        EXPECT_GE(r.keptAirspaces.size(), c.minKept);
        int polygons = 0, circles = 0;
        // The counts are not checked here; the helper's own assertions still compare each outline.
        checkOutlines(r, readAll(kReal / "openair" / c.openAir), &polygons, &circles);
    }
}

}  // namespace
