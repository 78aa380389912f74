// Replaying a real multi-hour glider flight (made as kv42igc makes it) as
// kv42sim runs it: booted with its signal handlers, the script read from its
// file a line per idle step. The flight is $KV42_REPLAY_IGC, or else the 11 h
// flight of the shared real data beside the source tree; the benchmark is
// skipped when neither is there. The counter realtime_factor is flight
// seconds per second of CPU time.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/host.h"
#include "simcmd/simulation_wiring.h"
#include "replay/flight_replay.h"
#include "replay/flight_track.h"
#include "replay/igc_reader.h"
#include "simcmd/command_files.h"
#include "simcmd/execute.h"
#include "quiet_host.h"

namespace {

const char* const kSharedFlight =
    KV42_SOURCE_DIR "/../shared/data/real/igc/2016-05-04_flarm-igc_ASG29E_TH_11h.igc";

std::string flightPath() {
    const char* chosen = std::getenv("KV42_REPLAY_IGC");
    return chosen && *chosen ? chosen : kSharedFlight;
}

// The replay's files in a fresh folder, removed at exit.
struct Replay {
    std::filesystem::path dir;
    std::string scriptPath;
    long seconds = 0;
    long lines = 0;
    ~Replay() {
        std::error_code ignored;
        if (!dir.empty()) std::filesystem::remove_all(dir, ignored);
    }
};

bool makeReplay(Replay* replay, std::string* why) {
    const std::string path = flightPath();
    std::ifstream igc(path, std::ios::binary);
    if (!igc) {
        *why = "flight not found (" + path + "); set KV42_REPLAY_IGC to an IGC file";
        return false;
    }
    std::ostringstream text;
    text << igc.rdbuf();
    const igcreplay::IgcFlight flight = igcreplay::readIgc(text.str());
    char dir[] = "/tmp/kv42benchXXXXXX";
    if (!mkdtemp(dir)) {
        *why = "no temporary folder";
        return false;
    }
    replay->dir = dir;
    const std::string nmeaPath = std::string(dir) + "/flight.nmea";
    replay->scriptPath = std::string(dir) + "/flight.tst";
    std::string nmea, script;
    std::vector<std::string> problems;
    const igcreplay::FlightTrack track(flight, &problems);
    igcreplay::ReplaySettings settings;
    settings.sourceName = path;
    settings.nmeaName = nmeaPath;
    replay->seconds = igcreplay::writeReplay(flight, track, settings, nmea, script).seconds;
    std::ofstream(nmeaPath, std::ios::binary) << nmea;
    std::ofstream(replay->scriptPath, std::ios::binary) << script;
    for (char c : script) replay->lines += c == '\n';
    return replay->seconds > 0;
}

void BM_ReplayMultiHourFlight(benchmark::State& state) {
    static Replay replay;
    static std::string why;
    if (replay.seconds == 0 && !makeReplay(&replay, &why)) {
        state.SkipWithError(why.c_str());
        return;
    }
    static QuietHost quietHost;
    setHost(&quietHost);
    const std::string open = "@ " + replay.scriptPath;
    for (auto _ : state) {
        resetAllModules();
        bootInstrument();
        ExecuteCommand(open.c_str(), false);
        displayRefreshEnabled = true;
        while (anyCommandFileOpen()) idleStep();
    }
    setHost(nullptr);
    state.counters["realtime_factor"] =
        benchmark::Counter(double(replay.seconds) * double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["commands"] = double(replay.lines);
}
BENCHMARK(BM_ReplayMultiHourFlight)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
