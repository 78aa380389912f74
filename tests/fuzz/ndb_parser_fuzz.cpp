// libFuzzer target: arbitrary bytes as a navigation database file go through
// the whole load (parser, image, index) and the airspace block reader. It
// must never crash, and a failed load must leave the previous site intact.
#include <cstdint>
#include <cstdio>
#include <string>

#include "instrument/wiring.h"
#include "fuzz_host.h"
#include "navdata/airspace_block.h"
#include "navdata/ndbload.h"
#include "navdata/pointdb.h"

namespace {

FuzzHost fuzzHost;

const char kGoodSite[] =
    "V BRAMLONAV4\nH \"Fuzz\",Timezone u,Magvar u,Home \"Home\"\n"
    "P \"Home\",48:37:57N,009:25:51E,358 M,ALT\nP \"Other\",48:06.467N,008:45.783E,973 M,LT\n";

void walkAirspace() {
    uint32_t length = 0;
    const uint8_t* block = SiteInfo::airspaceBlock(&length);
    AirspaceBlockView view(block, length);
    for (int i = 0; i < view.count(); ++i) {
        AirspaceEntry e;
        FUZZ_EXPECT(view.entry(i, &e));
        char text[32];
        formatAltitudeLimit(e.floor, text, sizeof text);
        view.forEachElement(e, [](const BoundaryElement& el) {
            for (int k = 0; k < el.count; ++k) (void)el.point(k);
        });
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    setHost(&fuzzHost);
    resetInstrument();
    SiteInfo::SetCurSite(2);
    FUZZ_EXPECT(LoadNDBfile(memoryFile(kGoodSite, sizeof kGoodSite - 1).c_str()) == nullptr);
    const char* report = LoadNDBfile(memoryFile(data, size).c_str());
    FUZZ_EXPECT(!report || std::string(report).size() <= 400);
    if (SiteInfo::siteValid()) {
        for (int i = 0; i < SiteInfo::indexCount(); ++i) PrintPoint(SiteInfo::indexEntry(i));
        walkAirspace();
    } else {
        FUZZ_EXPECT(false);  // a load never leaves the site without a valid image
    }
    return 0;
}
