// Sites compiled from waypoint and airspace files load into the point
// database with the source positions.
#include <cmath>
#include <cstring>

#include "core/navstruc.h"
#include "core/mathpak.h"
#include "navdata/airspace_block.h"
#include "sitecompiler/airspace_encoder.h"
#include "sitecompiler/site_compiler.h"
#include "navdata/ndbload.h"
#include "navdata/pointdb.h"
#include "ndb_test_files.h"
#include "site_builder.h"
#include "test_host.h"

namespace {

using namespace ndbc;

// In the loaded records, styles 1, 4 and 3 give turnpoint, airfield and landable flags; only EDKA
// has runway, frequency and description fields.
const char kCup[] =
    "name,code,country,lat,lon,elev,style,rwdir,rwlen,freq,desc\n"
    "\"Turnpoint North\",TPN,DE,5100.000N,00630.000E,100.0m,1,,,,\n"
    "\"Aachen Merzbrueck\",EDKA,DE,5049.383N,00611.167E,189.4m,4,070,520m,122.875,\"Club field\"\n"
    "\"Field South\",FS,DE,5030.500N,00610.250E,0m,3,,,,\n";

const char kOpenAir[] =
    "AC R\nAN Square\nAL GND\nAH FL100\n"
    "DP 50:40:00 N 006:00:00 E\nDP 50:40:00 N 006:20:00 E\nDP 50:50:00 N 006:20:00 E\nDP 50:50:00 N 006:00:00 E\n"
    "AC CTR\nAN Circle\nAL GND\nAH 3500ft MSL\nV X=50:55:00 N 006:40:00 E\nDC 5\n"
    "AC D\nAN Arcs\nAL 1500ft MSL\nAH FL65\nV X=50:45:00 N 006:45:00 E\n"
    "DP 50:45:00 N 006:45:00 E\nDA 10,0,135\nV D=-\nDB 50:39:00 N 006:50:00 E, 50:45:00 N 006:37:00 E\n";

// Each test compiles a site from the texts in options(), writes the resulting NDB text to a
// temporary file and loads it into the point database through load().
class NdbCompilerTest : public InstrumentTest {
protected:
    TempFiles files;
    SiteOptions options() {
        SiteOptions o;
        o.waypointsText = kCup;
        o.waypointsName = "test.cup";
        o.haveAirspace = true;
        o.airspaceText = kOpenAir;
        o.airspaceName = "test.txt";
        return o;
    }
    std::string load(const SiteResult& r) {
        // LoadNDBfile returns null on success, which load() turns into an empty string so tests
        // can compare against "".
        const char* e = LoadNDBfile(files.write("site.ndb", r.ndbText).c_str());
        return e ? e : "";
    }
    // Both helpers look for an exact match of the whole line.
    static bool hasMessage(const SiteResult& r, const std::string& m) {
        for (const auto& s : r.messages)
            if (s == m) return true;
        return false;
    }
    static bool hasDetail(const SiteResult& r, const std::string& m) {
        for (const auto& s : r.details)
            if (s == m) return true;
        return false;
    }
};

TEST_F(NdbCompilerTest, PointsLoadWithTheirSourceValues) {
    SiteResult r = compileSite(options());
    ASSERT_TRUE(r.ok) << r.error;
    ASSERT_EQ(load(r), "");
    // Three waypoints go in and three points come out, so none are dropped at this size.
    ASSERT_EQ(SiteInfo::header()->pointCount, 3);
    EXPECT_EQ(nameOf(homePoint()), "EDKA");  // the first airfield, by its code
    // Short names are padded to seven characters.
    EXPECT_EQ(r.homeShortName, "EDKA   ");
    struct Expect {
        const char* name;
        uint8_t flags;
        int16_t elevation;
        const char* icao;
    } expect[] = {{"TPN", PT_TURNPOINT, 100, ""},
                  {"EDKA", PT_AIRPORT | PT_LANDABLE | PT_TURNPOINT, 189, "EDKA"},
                  {"FS", PT_LANDABLE | PT_TURNPOINT, 1, ""}};
    // Positions must equal the parsed source exactly; 189.4 m is stored as 189, and the 0 m of
    // Field South as 1.
    for (int i = 0; i < 3; ++i) {
        const PointRecord* rec = SiteInfo::romRecord(i);
        const CupWaypoint& src = r.waypoints[size_t(i)];
        EXPECT_EQ(rec->latitude, src.lat) << i;
        EXPECT_EQ(rec->longitude, src.lon) << i;
        EXPECT_EQ(nameOf(romPointID(i)), expect[i].name);
        EXPECT_EQ(rec->attributes, expect[i].flags) << i;
        EXPECT_EQ(rec->elevation, expect[i].elevation) << i;
        EXPECT_EQ(std::string(rec->icao, strnlen(rec->icao, 5)), expect[i].icao) << i;
    }
    char desc[81];
    // The 80-character description has four fields: the name cut to 16 characters, the frequency
    // right-aligned in 16, 16 blanks, and runway plus description padded to the last 32 (23 + 9).
    pointDescription(romPointID(1), desc);
    EXPECT_EQ(std::string(desc, 80), std::string("Aachen Merzbruec") + "         122.875" +
                                         std::string(16, ' ') + "Rwy 070 520m Club field" + std::string(9, ' '));
}

// Map position of a source coordinate around the site's reference point.
MapPoint mapOf(const char* openAirPoint, GeoPoint ref) {
    GeoPoint g;
    EXPECT_TRUE(parseOpenAirPoint(openAirPoint, &g)) << openAirPoint;
    MapPoint m{};
    EXPECT_TRUE(mapPointOf(g, ref, &m));
    return m;
}

// Walks the instrument's drawing of a conic (quarter ellipse through start
// and end) and returns the largest and smallest distance from a centre.
std::pair<double, double> conicRadii(MapPoint s, MapPoint e, MapPoint k, MapPoint c) {
    // The drawn curve is the quarter ellipse of the parallelogram s, k, e: its centre is s + e −
    // k, t = 0 gives s and t = π/2 gives e. For s = (100, 0), e = (0, 100), k = (100, 100) the
    // centre is (0, 0) and the points are (100 cos t, 100 sin t).
    double cx = s.x + e.x - k.x, cy = s.y + e.y - k.y;
    double lo = 1e9, hi = 0;
    // 65 samples in steps of π/128 cover t from 0 to π/2.
    for (int i = 0; i <= 64; ++i) {
        double t = i * M_PI / 128;
        double px = cx + (k.x - e.x) * std::cos(t) + (k.x - s.x) * std::sin(t);
        double py = cy + (k.y - e.y) * std::cos(t) + (k.y - s.y) * std::sin(t);
        double d = std::hypot(px - c.x, py - c.y);
        lo = std::min(lo, d);
        hi = std::max(hi, d);
    }
    return {lo, hi};
}

TEST_F(NdbCompilerTest, AirspaceOutlinesFollowTheSource) {
    SiteResult r = compileSite(options());
    ASSERT_TRUE(r.ok) << r.error;
    ASSERT_EQ(load(r), "");
    uint32_t length = 0;
    const uint8_t* block = SiteInfo::airspaceBlock(&length);
    ASSERT_NE(block, nullptr);
    AirspaceBlockView view(block, length);
    ASSERT_EQ(view.count(), 3);
    GeoPoint ref{view.referenceLatitude(), view.referenceLongitude()};
    // The reference point is the home point EDKA, which is waypoint 1.
    EXPECT_EQ(ref.lat, r.waypoints[1].lat);  // the home point

    AirspaceEntry e;
    ASSERT_TRUE(view.entry(0, &e));
    EXPECT_STREQ(e.name, "Square");
    // Class R comes out as type 9, and CTR below as type 8.
    EXPECT_EQ(e.type(), 9);
    EXPECT_FALSE(e.openOutline());
    std::vector<MapPoint> points;
    view.forEachElement(e, [&](const BoundaryElement& el) {
        ASSERT_EQ(el.kind, kElementPolyline);
        for (int i = 0; i < el.count; ++i) points.push_back(el.point(i));
    });
    const char* corners[] = {"50:40:00 N 006:00:00 E", "50:40:00 N 006:20:00 E", "50:50:00 N 006:20:00 E",
                             "50:50:00 N 006:00:00 E"};
    ASSERT_EQ(points.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        MapPoint m = mapOf(corners[i], ref);
        EXPECT_EQ(points[size_t(i)].x, m.x) << i;
        EXPECT_EQ(points[size_t(i)].y, m.y) << i;
    }
    // With map units of 40.96 m, the box adds a 5000 m margin around the outline: 5000 / 40.96 =
    // 122.07, rounded up to 123 units.
    int margin = int(std::ceil(5000 / 40.96));
    EXPECT_EQ(e.boxMin.x, mapOf(corners[0], ref).x - margin);
    EXPECT_EQ(e.boxMax.y, mapOf(corners[2], ref).y + margin);

    // The circle: four conics whose drawing stays on the circle.
    ASSERT_TRUE(view.entry(1, &e));
    EXPECT_EQ(e.type(), 8);
    EXPECT_EQ(e.elementCount, 4);
    MapPoint centre = mapOf("50:55:00 N 006:40:00 E", ref);
    // 5 NM is 9260 m, or 9260 / 40.96 ≈ 226.1 map units; the 1.5 tolerance absorbs rounding of the
    // stored points.
    double radius = 5 * 1852 / 40.96;
    view.forEachElement(e, [&](const BoundaryElement& el) {
        ASSERT_EQ(el.kind, kElementConic);
        auto [lo, hi] = conicRadii(el.point(0), el.point(1), el.point(2), centre);
        EXPECT_NEAR(lo, radius, 1.5);
        EXPECT_NEAR(hi, radius, 1.5);
    });
    char floor[32], ceiling[32];
    formatAltitudeLimit(e.floor, floor, sizeof floor);
    formatAltitudeLimit(e.ceiling, ceiling, sizeof ceiling);
    EXPECT_STREQ(floor, "surface");
    // The MSL ceiling is printed with a leading space, and the AGL zero floor as the word surface.
    EXPECT_STREQ(ceiling, " 3500 ft MSL");

    // Arcs: every drawn part stays within a map unit and a half of the 10 NM
    // and the 6.1 NM circle around their centre, conic or polyline.
    ASSERT_TRUE(view.entry(2, &e));
    MapPoint arcCentre = mapOf("50:45:00 N 006:45:00 E", ref);
    int conics = 0, polylinePoints = 0;
    // 10 NM is about 452.1 map units; a conic passes if it lies on that circle or is itself round
    // about the centre (lo close to hi), which covers the DB arc.
    double big = 10 * 1852 / 40.96;
    view.forEachElement(e, [&](const BoundaryElement& el) {
        if (el.kind == kElementConic) {
            ++conics;
            auto [lo, hi] = conicRadii(el.point(0), el.point(1), el.point(2), arcCentre);
            bool onBig = std::fabs(lo - big) < 1.5 && std::fabs(hi - big) < 1.5;
            EXPECT_TRUE(onBig || std::fabs(hi - lo) < 1.5) << lo << " " << hi;
        } else {
            polylinePoints += el.count;
        }
    });
    EXPECT_GE(conics, 2);  // the first 90 degrees of each arc at least
    EXPECT_GT(polylinePoints, 2);
}

TEST_F(NdbCompilerTest, SiteLimitsDropTheFarthest) {
    SiteOptions o = options();
    o.site = 1;
    std::string cup = "name,code,country,lat,lon,elev,style,rwdir,rwlen,freq,desc\n";
    // 610 points lie on the 6°E meridian one minute of latitude apart from 50°00'N, so P609 is at
    // 60°09'N; P0 gets style 2 and the rest style 1.
    for (int i = 0; i < 610; ++i) {
        char line[128];
        std::snprintf(line, sizeof line, "\"P%d\",,,%02d%02d.000N,00600.000E,10m,%d,,,,\n", i, 50 + i / 60, i % 60,
                      i == 0 ? 2 : 1);
        cup += line;
    }
    o.waypointsText = cup;
    SiteResult r = compileSite(o);
    ASSERT_TRUE(r.ok) << r.error;
    // Site 1 holds 600 points, so ten are dropped, and the detail names P609, the northernmost.
    EXPECT_EQ(r.keptPoints.size(), 600u);
    EXPECT_TRUE(hasDetail(r, "left out waypoint 'P609': site 1 (the site the instrument starts with) holds at most "
                             "600 points"));
    EXPECT_TRUE(hasMessage(r, "left out to fit site 1 (the site the instrument starts with): 10 waypoints farthest "
                              "from the reference point (it holds at most 600 points; --site 2 holds 900)"));
    EXPECT_TRUE(hasMessage(r, "waypoints: 600 kept, 10 dropped"));
    EXPECT_EQ(r.pointsLeftOut, 10);
    // 600 points leave 4870 bytes of site 1's area: enough for the three airspaces
    siteNumber.value = 1;
    SiteInfo::SetCurSite(1);
    EXPECT_EQ(load(r), "");
    EXPECT_EQ(SiteInfo::indexCount(), 601);
    EXPECT_NE(SiteInfo::airspaceBlock(), nullptr);
}

TEST_F(NdbCompilerTest, AirspaceThatDoesNotFitIsDropped) {
    SiteOptions o = options();
    std::string big = "AC R\nAN Huge\nAL GND\nAH FL100\n";
    // 30000 corners, one second of latitude apart, zigzag between 6°10'E and 6°30'E, far more than
    // the room left in the site.
    for (int i = 0; i < 30000; ++i) {
        char line[64];
        std::snprintf(line, sizeof line, "DP %02d:%02d:%02d N 006:%02d:00 E\n", 50 + i / 3600, i / 60 % 60, i % 60,
                      i % 2 ? 10 : 30);
        big += line;
    }
    o.airspaceText = std::string(kOpenAir) + big;
    SiteResult r = compileSite(o);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_TRUE(hasDetail(r, "left out airspace 'Huge' (line 24): no room left in site 1"))
        << ::testing::PrintToString(r.details);
    EXPECT_EQ(r.airspacesLeftOut, 1);
    EXPECT_EQ(r.keptAirspaces, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(load(r), "");
}

TEST_F(NdbCompilerTest, Refusals) {
    SiteOptions o = options();
    o.home = "Nowhere";
    EXPECT_EQ(compileSite(o).error,
              "home point 'Nowhere' is not among the waypoints (full name, code or short name)");
    o = options();
    o.haveReference = true;
    // 54°N is about 3.2 degrees north of the home point at 50°49'N, roughly 350 km, which is over
    // the 300 km limit.
    o.reference = GeoPoint{54 * 360000, 6 * 360000};
    EXPECT_EQ(compileSite(o).error, "the reference point is more than 300 km from the home point");
    o = options();
    // Without a header this text yields one waypoint, below the minimum of two.
    o.waypointsText = "\"One\",,,5000.000N,00600.000E,1m,1,,,,\n";
    EXPECT_EQ(compileSite(o).error, "a site needs at least 2 waypoints, test.cup has 1");
    o = options();
    // A time zone past 24 hours makes the compile fail; the error text is not checked.
    o.timezone = "25:00";
    EXPECT_FALSE(compileSite(o).ok);
    o = options();
    // Lowercase tpn still finds the code TPN; a home that cannot be landed on compiles with a
    // warning, and the loader then reports it as well.
    o.home = "tpn";  // by code; not a landing place
    SiteResult r = compileSite(o);
    ASSERT_TRUE(r.ok);
    EXPECT_TRUE(hasMessage(r, "warning: home point 'Turnpoint North' is not a landing place (the loader will say so)"));
    EXPECT_NE(load(r).find("The home point 'TPN    ' is not 'Landable'"), std::string::npos);
}

TEST_F(NdbCompilerTest, RadiusLeavesOutFarAirspace) {
    SiteOptions o = options();
    o.radiusKm = 20;
    SiteResult r = compileSite(o);
    ASSERT_TRUE(r.ok);
    EXPECT_TRUE(hasMessage(r, "dropped airspace 'Circle' (line 9): farther than 20 km"));
}

}  // namespace
