// Cost of one command cycle (interpreter, button handling, navigation cycle,
// display refresh) and of the action-routine dispatch over all variables.
#include <benchmark/benchmark.h>

#include "core/host.h"
#include "core/navstruc.h"
#include "core/registry.h"
#include "core/scheduler.h"
#include "simcmd/execute.h"
#include "quiet_host.h"

namespace {

QuietHost quietHost;

void startInstrument() {
    setHost(&quietHost);
    resetAllModules();
    bootInstrument();
}

void BM_CommentCommandCycle(benchmark::State& state) {
    startInstrument();
    for (auto _ : state) benchmark::DoNotOptimize(ExecuteCommand("! benchmark", true));
}
BENCHMARK(BM_CommentCommandCycle);

void BM_ActionRoutinesNothingPending(benchmark::State& state) {
    startInstrument();
    runActionRoutines(nav_variables, CHG_DISPATCH);  // take what start-up left
    for (auto _ : state) benchmark::DoNotOptimize(runActionRoutines(nav_variables, CHG_DISPATCH));
}
BENCHMARK(BM_ActionRoutinesNothingPending);

void BM_ActionRoutinesAllChanged(benchmark::State& state) {
    startInstrument();
    for (auto _ : state) {
        for (NAV_Variable* const* v = nav_variables; *v; ++v) (*v)->valueChanged |= CHG_DISPATCH;
        benchmark::DoNotOptimize(runActionRoutines(nav_variables, CHG_DISPATCH));
    }
}
BENCHMARK(BM_ActionRoutinesAllChanged);

}  // namespace
