// The demonstration site in data/ loads cleanly and is what its sources give.
#include <fstream>
#include <sstream>

#include "navdata/airspace_block.h"
#include "sitecompiler/site_compiler.h"
#include "navdata/ndbload.h"
#include "navdata/pointdb.h"
#include "site_builder.h"
#include "test_host.h"

namespace {

// The trailing slash lets file names be appended directly.
const std::string kData = std::string(KV42_SOURCE_DIR) + "/data/";

std::string readAll(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class SampleSiteTest : public InstrumentTest {};

TEST_F(SampleSiteTest, LoadsWithoutMessage) {
    // Site 1 is selected before the load, as the sample file is built for it.
    SiteInfo::SetCurSite(1);
    const char* report = LoadNDBfile((kData + "EIFEL.NDB").c_str());
    // A null report means the file loads without any message.
    EXPECT_EQ(report, nullptr) << report;
    ASSERT_TRUE(SiteInfo::siteValid());
    EXPECT_EQ(nameOf(homePoint()), "Aachen");
    EXPECT_EQ(SiteInfo::indexCount(), 25);  // the 24 points of eifel.cup and the home copy
    uint32_t length = 0;
    const uint8_t* block = SiteInfo::airspaceBlock(&length);
    ASSERT_NE(block, nullptr);
    // The sample airspace file yields six entries in the block.
    EXPECT_EQ(AirspaceBlockView(block, length).count(), 6);
}

// The same options as data/make_sample_site.sh.
TEST_F(SampleSiteTest, IsUpToDateWithItsSources) {
    // Any change to these options, to the compiler or to the sources makes the written text differ
    // from EIFEL.NDB.
    ndbc::SiteOptions o;
    o.site = 1;
    o.waypointsText = readAll(kData + "eifel.cup");
    o.waypointsName = "eifel.cup";
    o.haveAirspace = true;
    o.airspaceText = readAll(kData + "eifel_airspace.txt");
    o.airspaceName = "eifel_airspace.txt";
    o.home = "Aachen Merzbrueck";
    o.shortNames = ndbc::ShortNameSource::Name;
    o.description = "KV42 demonstration site: Aachen and Eifel";
    o.timezone = "1:00";
    o.magvar = "2";
    ndbc::SiteResult r = ndbc::compileSite(o);
    ASSERT_TRUE(r.ok) << r.error;
    // A byte-for-byte comparison; the message names the script that rebuilds the file.
    EXPECT_EQ(r.ndbText, readAll(kData + "EIFEL.NDB")) << "run data/make_sample_site.sh";
}

}  // namespace
