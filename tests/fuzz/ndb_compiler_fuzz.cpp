// libFuzzer target: arbitrary bytes as a CUP waypoint file and as an OpenAir
// airspace file go through the site compiler. It must never
// crash, and every database it writes must load, with the points it meant:
// each record read back equals the one the compiler meant to write.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "instrument/wiring.h"
#include "fuzz_host.h"
#include "sitecompiler/site_compiler.h"
#include "navdata/ndbparser.h"

namespace {

FuzzHost fuzzHost;

const char kCup[] =
    "name,code,country,lat,lon,elev,style,rwdir,rwlen,freq,desc\n"
    "\"Home\",EDKA,DE,5049.383N,00611.167E,189.0m,5,,,,\n"
    "\"Other\",,DE,5024.317N,00631.733E,579.0m,1,,,,\n";

void checkRoundTrip(const ndbc::SiteResult& r) {
    if (!r.ok) return;
    FUZZ_EXPECT(r.records.size() == r.keptPoints.size());
    std::string path = memoryFile(r.ndbText.data(), r.ndbText.size());
    std::vector<uint8_t> area(SiteInfo::imageSize(r.site) - kSiteHeaderSize);
    ParseDBfile parser(path.c_str(), area.data(), area.size(), false);
    if (parser.fatalCount() != 0) std::fprintf(stderr, "%s", parser.ErrorReport().c_str());
    FUZZ_EXPECT(parser.fatalCount() == 0);
    FUZZ_EXPECT(parser.pointCount() == int(r.records.size()));
    FUZZ_EXPECT(parser.airspaceByteCount() == r.airspaceBytes);
    for (size_t i = 0; i < r.records.size(); ++i) {
        if (std::memcmp(area.data() + i * kPointRecordSize, &r.records[i], kPointRecordSize) != 0)
            std::fprintf(stderr, "point %zu differs\n", i);
        FUZZ_EXPECT(std::memcmp(area.data() + i * kPointRecordSize, &r.records[i], kPointRecordSize) == 0);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    setHost(&fuzzHost);
    resetInstrument();
    std::string text(reinterpret_cast<const char*>(data), size);
    ndbc::SiteOptions asWaypoints;
    asWaypoints.waypointsText = text;
    asWaypoints.waypointsName = "fuzz.cup";
    checkRoundTrip(ndbc::compileSite(asWaypoints));
    ndbc::SiteOptions asAirspace;
    asAirspace.waypointsText = kCup;
    asAirspace.waypointsName = "fuzz.cup";
    asAirspace.haveAirspace = true;
    asAirspace.airspaceText = text;
    asAirspace.airspaceName = "fuzz.txt";
    checkRoundTrip(ndbc::compileSite(asAirspace));
    return 0;
}
