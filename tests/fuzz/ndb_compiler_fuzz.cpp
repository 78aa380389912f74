// libFuzzer target: arbitrary bytes as a CUP waypoint file and as an OpenAir
// airspace file go through the site compiler. It must never crash, and every
// database it writes must load without a fatal error.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "core/registry.h"
#include "fuzz_host.h"
#include "navdata/compiler/site_compiler.h"
#include "navdata/ndbparser.h"

namespace {

FuzzHost fuzzHost;

const char kCup[] =
    "name,code,country,lat,lon,elev,style,rwdir,rwlen,freq,desc\n"
    "\"Home\",EDKA,DE,5049.383N,00611.167E,189.0m,5,,,,\n"
    "\"Other\",,DE,5024.317N,00631.733E,579.0m,1,,,,\n";

void checkLoads(const ndbc::SiteResult& r) {
    if (!r.ok) return;
    std::string path = memoryFile(r.ndbText.data(), r.ndbText.size());
    std::vector<uint8_t> area(98304 - 103);
    ParseDBfile parser(path.c_str(), area.data(), area.size(), false);
    if (parser.fatalCount() != 0) std::fprintf(stderr, "%s", parser.ErrorReport().c_str());
    FUZZ_EXPECT(parser.fatalCount() == 0);
    FUZZ_EXPECT(parser.pointCount() == int(r.keptPoints.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    setHost(&fuzzHost);
    resetAllModules();
    std::string text(reinterpret_cast<const char*>(data), size);

    ndbc::SiteOptions asWaypoints;
    asWaypoints.waypointsText = text;
    asWaypoints.waypointsName = "fuzz.cup";
    checkLoads(ndbc::compileSite(asWaypoints));

    ndbc::SiteOptions asAirspace;
    asAirspace.waypointsText = kCup;
    asAirspace.waypointsName = "fuzz.cup";
    asAirspace.haveAirspace = true;
    asAirspace.airspaceText = text;
    asAirspace.airspaceName = "fuzz.txt";
    checkLoads(ndbc::compileSite(asAirspace));
    return 0;
}
