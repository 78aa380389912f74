// Page costs: one whole command cycle on the cruise page while one shown
// variable changes per cycle, and a page change that redraws the whole
// screen; with the bytes each sends through the screen I/O layer.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "core/host.h"
#include "core/navstruc.h"
#include "simcmd/simulation_wiring.h"
#include "core/scheduler.h"
#include "display/pages.h"
#include "display/refresh.h"
#include "display/screenio.h"
#include "simcmd/execute.h"
#include "quiet_host.h"

namespace {

// A started instrument showing the cruise page.
void startOnCruisePage() {
    static QuietHost host;
    setHost(&host);
    resetAllModules();
    bootInstrument();
    ExecuteCommand("P cruise", false);
    ExecuteCommand("", false);
}

// ":" on a shown variable whose change routine takes the delta over: the
// field of the final-glide height is redrawn every cycle.
void BM_CruisePageCycle(benchmark::State& state) {
    startOnCruisePage();
    long bytes = 0, calls = 0;
    int sign = 1;
    for (auto _ : state) {
        scr_resetTraffic();
        sign = -sign;
        ExecuteCommand(sign > 0 ? ": finish_alt_MSL 30000" : ": finish_alt_MSL 60000", false);
        bytes = scr_traffic().charWrites + scr_traffic().graphicsBytes;
        calls = scr_traffic().charWrites + scr_traffic().graphicsWrites + scr_traffic().otherCalls;
    }
    state.counters["bytes_sent"] = double(bytes);
    state.counters["scr_calls"] = double(calls);
}
BENCHMARK(BM_CruisePageCycle);

// Page +1 and -1 in turn: every refresh draws a whole new page.
void BM_PageChange(benchmark::State& state) {
    startOnCruisePage();
    long bytes = 0, changes = 0;
    bool forward = true;
    for (auto _ : state) {
        scr_resetTraffic();
        ExecuteCommand(forward ? "P +1" : "P -1", false);
        forward = !forward;
        bytes += scr_traffic().charWrites + scr_traffic().graphicsBytes;
        ++changes;
    }
    // Averaged over the two pages (cruise and height band).
    state.counters["bytes_sent"] = double(bytes) / double(changes ? changes : 1);
}
BENCHMARK(BM_PageChange);

}  // namespace
