// Compiling a site from a large airspace file: reading, encoding and
// choosing the airspaces that fit (nearest first). The airspaces are small
// triangles spread around the home point, many more than a site holds, so
// that the choice looks at every one of them; the time should grow as
// n log n with their number.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "sitecompiler/site_compiler.h"

namespace {

std::string trianglesOpenAir(int count) {
    std::string text;
    char line[96];
    for (int a = 0; a < count; ++a) {
        int lat = 48 * 3600 + (a % 400) * 18, lon = 7 * 3600 + (a / 400) * 18;  // seconds, a 2 by 0.75 degree grid
        std::snprintf(line, sizeof line, "AC R\nAN T%d\nAL GND\nAH FL100\n", a);
        text += line;
        for (int k = 0; k < 3; ++k) {
            int la = lat + (k == 1 ? 9 : 0), lo = lon + (k == 2 ? 9 : 0);
            std::snprintf(line, sizeof line, "DP %d:%02d:%02d N %03d:%02d:%02d E\n", la / 3600, la / 60 % 60, la % 60,
                          lo / 3600, lo / 60 % 60, lo % 60);
            text += line;
        }
    }
    return text;
}

void BM_CompileManySmallAirspaces(benchmark::State& state) {
    ndbc::SiteOptions o;
    o.site = 2;
    o.waypointsText =
        "name,code,country,lat,lon,elev,style,rwdir,rwlen,freq,desc\n"
        "Home,,,4830.000N,00800.000E,300m,2,,,,\nOther,,,4831.000N,00801.000E,300m,1,,,,\n";
    o.waypointsName = "home.cup";
    o.haveAirspace = true;
    o.airspaceText = trianglesOpenAir(int(state.range(0)));
    o.airspaceName = "triangles.txt";
    size_t kept = 0;
    for (auto _ : state) {
        ndbc::SiteResult r = ndbc::compileSite(o);
        if (!r.ok) state.SkipWithError(r.error.c_str());
        kept = r.keptAirspaces.size();
    }
    state.counters["kept"] = double(kept);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_CompileManySmallAirspaces)
    ->Arg(7500)
    ->Arg(15000)
    ->Arg(30000)
    ->Arg(60000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);

}  // namespace
