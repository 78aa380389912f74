// Loading a navigation database into a site: reading and checking the file,
// writing the image, sorting and indexing the points, taking the airspace
// block. The site is the largest one: 900 points and an airspace block that
// fills the rest of site 2's image.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "core/host.h"
#include "simcmd/simulation_wiring.h"
#include "sitecompiler/site_compiler.h"
#include "navdata/ndbload.h"
#include "navdata/pointdb.h"

namespace {

class SilentHost : public Host {
public:
    void logWindowLine(std::string_view) override {}
    bool hasLogWindow() const override { return false; }
    void messageBox(std::string_view, std::string_view) override {}
    [[noreturn]] void assertionFailure(const std::string&) override { std::abort(); }
    [[noreturn]] void exitProgram(int status) override { std::exit(status); }
};

// 900 waypoints on a grid and more square airspaces than fit into the image.
std::string fullSiteFile() {
    std::string cup = "name,code,country,lat,lon,elev,style,rwdir,rwlen,freq,desc\n";
    char line[160];
    for (int i = 0; i < 900; ++i) {
        std::snprintf(line, sizeof line, "\"Point %03d\",P%03d,DE,%02d%02d.%03dN,%03d%02d.%03dE,%d.0m,%d,,,,\"Grid point %d\"\n",
                      i, i, 50 + i / 30 / 60, i / 30 % 60, (i * 7) % 1000, 6, i % 30 * 2, (i * 13) % 1000, 100 + i,
                      i % 10 == 0 ? 4 : 1, i);
        cup += line;
    }
    std::string openAir;
    for (int a = 0; a < 200; ++a) {
        std::snprintf(line, sizeof line, "AC R\nAN Area %d\nAL GND\nAH FL100\n", a);
        openAir += line;
        for (int k = 0; k < 12; ++k) {
            std::snprintf(line, sizeof line, "DP 50:%02d:%02d N 006:%02d:%02d E\n", a % 50, k * 4, a / 50 * 10 + k % 5, k * 3);
            openAir += line;
        }
    }
    ndbc::SiteOptions o;
    o.site = 2;
    o.waypointsText = cup;
    o.waypointsName = "grid.cup";
    o.haveAirspace = true;
    o.airspaceText = openAir;
    o.airspaceName = "squares.txt";
    ndbc::SiteResult r = ndbc::compileSite(o);
    return r.ok ? r.ndbText : std::string();
}

void BM_LoadFullSite(benchmark::State& state) {
    std::string text = fullSiteFile();
    char path[] = "/tmp/kv42ndbXXXXXX";
    int fd = mkstemp(path);
    if (text.empty() || fd < 0) {
        state.SkipWithError("could not write the site");
        return;
    }
    close(fd);
    std::ofstream(path, std::ios::binary) << text;
    SilentHost silentHost;
    setHost(&silentHost);
    resetAllModules();
    SiteInfo::SetCurSite(2);
    for (auto _ : state) {
        const char* report = LoadNDBfile(path);
        if (report) state.SkipWithError(report);
    }
    uint32_t airspaceBytes = 0;
    SiteInfo::airspaceBlock(&airspaceBytes);
    state.counters["points"] = SiteInfo::indexCount() - 1;
    state.counters["airspace_bytes"] = airspaceBytes;
    setHost(nullptr);
    std::remove(path);
}
BENCHMARK(BM_LoadFullSite)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
