// One simulated second of flight with every air-data input changing, as a
// script drives it: "I V", "I P" and "T 1", each a full command cycle
// (interpreter, button handling, navigation cycle, display refresh), with
// the cruise page on the display. The counter realtime_factor is simulated
// seconds per second of computing time, i.e. how much faster than real time
// a one-hour flight at one cycle per second runs.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "core/host.h"
#include "core/inputs.h"
#include "core/navstruc.h"
#include "simcmd/simulation_wiring.h"
#include "core/scheduler.h"
#include "simcmd/execute.h"
#include "quiet_host.h"

namespace {

void BM_AirDataSecondOnCruisePage(benchmark::State& state) {
    static QuietHost host;
    setHost(&host);
    resetAllModules();
    bootInstrument();
    ExecuteCommand(": gpsTypeInUse 0", true);
    ExecuteCommand("I A 1000", true);
    ExecuteCommand("P cruise_page", true);
    char vario[32], airspeed[32];
    int second = 0;
    for (auto _ : state) {
        // Thermals and sink of a few m/s, speeds between 80 and 150 km/h.
        std::snprintf(vario, sizeof vario, "I V %.2f", ((second * 37) % 90) / 10.0 - 4.0);
        std::snprintf(airspeed, sizeof airspeed, "I P %d", 80 + (second * 13) % 71);
        benchmark::DoNotOptimize(ExecuteCommand(vario, true));
        benchmark::DoNotOptimize(ExecuteCommand(airspeed, true));
        benchmark::DoNotOptimize(ExecuteCommand("T 1", true));
        ++second;
        if (second % 600 == 0) ExecuteCommand("I A 1000", true);  // stay within the sensor's range
    }
    state.counters["realtime_factor"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AirDataSecondOnCruisePage)->Unit(benchmark::kMicrosecond);

// The same second without the interpreter and the display: the sensor
// inputs written as the commands write them, then one navigation cycle.
void BM_AirDataSecondNavigationCycleOnly(benchmark::State& state) {
    static QuietHost host;
    setHost(&host);
    resetAllModules();
    bootInstrument();
    setValue(&gpsTypeInUse, 0);
    int second = 0;
    for (auto _ : state) {
        {
            DbLock lock;
            uint16_t v = uint16_t(1900 + (second * 37) % 300);
            sensorInput.vario = VarioInput{INPUT_NEW, {v, v}};
            sensorInput.pitot = SensorInput{INPUT_NEW, uint16_t(3300 + (second * 13) % 300)};
            sensorInput.staticPressure = SensorInput{INPUT_NEW, uint16_t(2000 + (second * 7) % 200)};
            sched_NAVtimeTicks = 75;
        }
        do_nav();
        ++second;
    }
    state.counters["realtime_factor"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AirDataSecondNavigationCycleOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
