// kv42igc's conversion of the 11 h real flight (9,762 fixes, 39,253 s): the
// pure function in this process, and the whole kv42igc program against
// GPSBabel converting the same file to NMEA, in CPU time of the child
// processes (counter cpu_ratio: kv42igc / GPSBabel).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "replay/igc_replay.h"

// The environment handed to each child by posix_spawnp, so that it finds programs on the same
// PATH.
extern char** environ;

namespace {

const char* const kFlight = KV42_SOURCE_DIR "/../shared/data/real/igc/2016-05-04_flarm-igc_ASG29E_TH_11h.igc";

// Reads the whole file as bytes; on failure the text is left as it was and false comes back.
bool readFlight(std::string* text) {
    std::ifstream in(kFlight, std::ios::binary);
    if (!in) return false;
    std::ostringstream all;
    all << in.rdbuf();
    *text = all.str();
    return true;
}

void BM_IgcConversion(benchmark::State& state) {
    igcreplay::ReplayOptions options;
    if (!readFlight(&options.igcText)) {
        state.SkipWithError("real flight data not found");
        return;
    }
    options.igcName = kFlight;
    options.nmeaName = "flight.nmea";
    size_t bytes = 0;
    long seconds = 0;
    for (auto _ : state) {
        const igcreplay::ReplayResult r = igcreplay::convertIgcFlight(options);
        // Only the sizes from the last iteration are kept; the byte rate multiplies them by the
        // iteration count, which holds as long as every conversion yields the same output.
        bytes = r.nmeaText.size() + r.scriptText.size();
        seconds = r.seconds;
        benchmark::DoNotOptimize(r);
    }
    state.SetBytesProcessed(int64_t(bytes) * state.iterations());
    state.counters["flight_seconds"] = double(seconds);
}
BENCHMARK(BM_IgcConversion)->Unit(benchmark::kMillisecond);

// Runs a program to its end; its user and system CPU time in seconds, or -1.
double childCpuSeconds(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    // The pointers stay valid only while args lives, which covers the spawn; the const_cast meets
    // posix_spawnp's array of char pointers.
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Standard output and error go to /dev/null, so writing to a terminal is not timed.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    struct rusage usage {};
    // wait4 fills in the child's resource usage; a child killed by a signal or exiting with a
    // non-zero status also yields -1.
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    // User plus system time: 1 s 250000 us of user and 0 s 100000 us of system time give 1.35.
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void BM_Kv42igcVersusGpsBabel(benchmark::State& state) {
    if (!std::ifstream(kFlight)) {
        state.SkipWithError("real flight data not found");
        return;
    }
    char dir[] = "/tmp/kv42igcbenchXXXXXX";
    if (!mkdtemp(dir)) {
        state.SkipWithError("no temporary folder");
        return;
    }
    // The output base without an extension; the loop below removes the .nmea, .tst and .ndb files
    // beside it.
    const std::string out = std::string(dir) + "/flight";
    double ours = 0, theirs = 0;
    for (auto _ : state) {
        // The previous outputs go first: freeing them is no part of a conversion.
        for (const char* ext : {".nmea", ".tst", ".ndb"}) unlink((out + ext).c_str());
        const double a = childCpuSeconds({KV42_IGC_BINARY, kFlight, "-o", out});
        // GPSBabel writes its NMEA to /dev/null, so only its reading and converting counts.
        const double b = childCpuSeconds({"gpsbabel", "-i", "igc", "-f", kFlight, "-o", "nmea", "-F", "/dev/null"});
        if (a < 0 || b < 0) {
            state.SkipWithError(a < 0 ? "kv42igc failed" : "gpsbabel not installed or failed");
            break;
        }
        ours += a;
        theirs += b;
        // With manual time, the reported iteration time is kv42igc's child CPU time alone;
        // GPSBabel only feeds the counters.
        state.SetIterationTime(a);
    }
    std::system(("rm -rf '" + std::string(dir) + "'").c_str());
    // No ratio without GPSBabel time, so a failed first iteration sets no counters; gpsbabel_ms is
    // its average CPU time per iteration.
    if (theirs > 0) {
        state.counters["cpu_ratio"] = ours / theirs;
        state.counters["gpsbabel_ms"] = theirs * 1000 / double(state.iterations());
    }
}
BENCHMARK(BM_Kv42igcVersusGpsBabel)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
