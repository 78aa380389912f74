// Replaying a real multi-hour glider flight (made by kv42igc) through the
// full command cycle, as kv42sim runs it. The counter realtime_factor is
// flight seconds per second of run time.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/host.h"
#include "core/navstruc.h"
#include "core/registry.h"
#include "core/scheduler.h"
#include "replay/flight_replay.h"
#include "replay/flight_track.h"
#include "replay/igc_reader.h"
#include "simcmd/execute.h"

namespace {

const char* const kFlight = KV42_SOURCE_DIR "/../shared/data/real/igc/2017-07-15_lxnav-lx8080_ASW19_1G.igc";

class SilentHost : public Host {
public:
    void logWindowLine(std::string_view) override {}
    void messageBox(std::string_view, std::string_view) override {}
    [[noreturn]] void assertionFailure(const std::string&) override { std::abort(); }
    [[noreturn]] void exitProgram(int status) override { std::exit(status); }
};

struct Replay {
    std::vector<std::string> lines;
    long seconds = 0;
};

// The flight's script, its NMEA file written beside it in a fresh folder.
bool makeReplay(Replay* replay) {
    std::ifstream igc(kFlight, std::ios::binary);
    if (!igc) return false;
    std::ostringstream text;
    text << igc.rdbuf();
    const igcreplay::IgcFlight flight = igcreplay::readIgc(text.str());
    char dir[] = "/tmp/kv42benchXXXXXX";
    if (!mkdtemp(dir)) return false;
    const std::string nmeaPath = std::string(dir) + "/flight.nmea";
    std::string nmea, script;
    std::vector<std::string> problems;
    const igcreplay::FlightTrack track(flight, &problems);
    replay->seconds =
        igcreplay::writeReplay(flight, track, igcreplay::ReplaySettings{kFlight, nmeaPath, {}}, nmea, script).seconds;
    std::ofstream(nmeaPath, std::ios::binary) << nmea;
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) replay->lines.push_back(line);
    return true;
}

void BM_ReplayMultiHourFlight(benchmark::State& state) {
    static Replay replay;
    if (replay.lines.empty() && !makeReplay(&replay)) {
        state.SkipWithError("real flight data not found");
        return;
    }
    SilentHost silentHost;
    setHost(&silentHost);
    for (auto _ : state) {
        resetAllModules();
        startupSequence();
        sched_ColdStart_Init_Completed = true;
        for (const std::string& line : replay.lines) ExecuteCommand(line.c_str(), true);
    }
    setHost(nullptr);
    state.counters["realtime_factor"] =
        benchmark::Counter(double(replay.seconds) * double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["commands"] = double(replay.lines.size());
}
BENCHMARK(BM_ReplayMultiHourFlight)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
