// Whatever the site compiler writes, the loader reads back as the same
// points: over the real waypoint files, the fixtures and the fuzz corpus.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "sitecompiler/site_compiler.h"
#include "navdata/ndbparser.h"
#include "ndb_test_files.h"
#include "test_host.h"

namespace {

using namespace ndbc;
namespace fs = std::filesystem;

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string recordText(const PointRecord& r) {
    std::ostringstream s;
    s << "'" << std::string(r.shortName, kShortNameLength) << "' " << r.latitude << "," << r.longitude << " "
      << r.elevation << "m attr " << int(r.attributes) << " icao '" << std::string(r.icao, strnlen(r.icao, 5))
      << "' desc '" << std::string(r.description, kDescriptionLength) << "'";
    return s.str();
}

class RoundTripTest : public InstrumentTest {
protected:
    TempFiles files;

    // Compiles a waypoint text for both sites, parses what was written and
    // compares every point with the record the compiler meant.
    void check(const std::string& cupText, const std::string& name) {
        SCOPED_TRACE(name);
        for (int site : {1, 2}) {
            SiteOptions o;
            o.waypointsText = cupText;
            o.waypointsName = name;
            o.site = site;
            SiteResult r = compileSite(o);
            if (!r.ok) continue;  // nothing written
            ++compiled;
            ASSERT_EQ(r.records.size(), r.keptPoints.size());
            std::vector<uint8_t> area(SiteInfo::imageSize(site) - kSiteHeaderSize, 0);
            ParseDBfile parser(files.write("rt.ndb", r.ndbText).c_str(), area.data(), area.size(), false);
            ASSERT_EQ(parser.fatalCount(), 0) << parser.ErrorReport();
            ASSERT_EQ(parser.pointCount(), int(r.records.size()));
            for (size_t i = 0; i < r.records.size(); ++i) {
                PointRecord loaded;
                std::memcpy(&loaded, area.data() + i * kPointRecordSize, sizeof loaded);
                ASSERT_EQ(recordText(loaded), recordText(r.records[i])) << "point " << i;
                ASSERT_EQ(std::memcmp(&loaded, &r.records[i], sizeof loaded), 0) << "point " << i;
            }
            // The only remark a compiled file may earn is about its home point.
            for (int e = 0; e < parser.errorCount(); ++e)
                EXPECT_NE(std::string(parser.errorText(e)).find("The home point"), std::string::npos)
                    << parser.errorText(e);
        }
    }
    int compiled = 0;
};

TEST_F(RoundTripTest, RealWaypointFiles) {
    const fs::path real = KV42_SHARED_DATA;
    if (!fs::exists(real)) GTEST_SKIP() << "real data not found at " << real;
    for (const auto& entry : fs::directory_iterator(real / "cup")) check(readAll(entry.path()), entry.path().string());
    EXPECT_GE(compiled, 8);
}

TEST_F(RoundTripTest, FixturesAndFuzzCorpus) {
    const fs::path source = KV42_SOURCE_DIR;
    std::vector<fs::path> dirs = {source / "tests/data", source / "tests/fuzz/corpus-ndb_compiler",
                                  source / "tests/fuzz/corpus-cup_reader"};
    for (const fs::path& dir : dirs) {
        if (!fs::exists(dir)) continue;
        for (const auto& entry : fs::directory_iterator(dir))
            if (entry.is_regular_file()) check(readAll(entry.path()), entry.path().string());
    }
    check(readAll(source / "data/eifel.cup"), "eifel.cup");
    EXPECT_GE(compiled, 4);
}

// Waypoints at the edges of what a site stores: the far corners of the
// globe, sea level and below, every kind of character in names and texts.
TEST_F(RoundTripTest, EdgesOfTheFields) {
    std::string cup =
        "name,code,country,lat,lon,elev,style,rwdir,rwlen,freq,desc\n"
        "\"North East\",NE,,8959.999N,17959.999E,8999.6m,5,,,,\n"
        "\"South West\",SW,,8959.9999S,17959.9999W,-430m,2,,,,\n"
        "\"Pole\",,,9000.000N,00000.000E,1m,1,,,,\n"
        "\"Date line\",,,0000.000N,18000.000W,1m,1,,,,\n"
        "\"Sea level\",SEA,,0000.001S,00000.001W,0.4m,3,,,,\n"
        "\"Qu\"\"ote, comma\",\"A,B\",,4500.000N,00700.000E,2ft,4,09/27,\"1,200m\",\"123.500\",\"Tab\there \\\\ back\"\n"
        "\"M\xC3\xBCnchen \xC3\x84\xC3\x96\xC3\x9C\xC3\xA4\xC3\xB6\xC3\xBC\xC3\xA5\xC3\x9F\",,,4800.000N,01100.000E,,1,,,,"
        "\"\xE2\x80\x9Cquoted\xE2\x80\x9D \xC2\xB0 \xE2\x82\xAC \x01\x7F\"\n";
    check(cup, "edges");
    EXPECT_EQ(compiled, 2);
}

}  // namespace
