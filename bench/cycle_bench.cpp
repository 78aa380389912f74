// Cost of one command cycle (interpreter, button handling, navigation cycle,
// display refresh) and of the action-routine dispatch over all variables.
// The instrument boots as in kv42sim, with its signal handlers installed, so
// whatever the cycle pays for them is in the numbers.
#include <benchmark/benchmark.h>

#include <csignal>
#include <cstring>
#include <ctime>

#include "core/host.h"
#include "core/navstruc.h"
#include "simcmd/simulation_wiring.h"
#include "core/scheduler.h"
#include "simcmd/execute.h"
#include "quiet_host.h"

namespace {

QuietHost quietHost;

// A booted instrument; false (and the benchmark skipped) when the start-up
// did not install the floating-point handler that kv42sim runs with.
bool startInstrument(benchmark::State& state) {
    setHost(&quietHost);
    resetAllModules();
    bootInstrument();
    struct sigaction fpe {};
    sigaction(SIGFPE, nullptr, &fpe);
    if (!(fpe.sa_flags & SA_SIGINFO)) {
        state.SkipWithError("the signal handlers are not installed");
        return false;
    }
    return true;
}

constexpr size_t kCopyBytes = 32 * 1024;
alignas(64) unsigned char copySource[kCopyBytes];
alignas(64) unsigned char copyTarget[kCopyBytes];

// Both buffers escape, so that the copy cannot be left out.
void copy32K() {
    unsigned char* target = copyTarget;
    const unsigned char* source = copySource;
    benchmark::DoNotOptimize(target);
    benchmark::DoNotOptimize(source);
    std::memcpy(target, source, kCopyBytes);
    benchmark::ClobberMemory();
}

double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

void BM_CommentCommandCycle(benchmark::State& state) {
    if (!startInstrument(state)) return;
    for (auto _ : state) benchmark::DoNotOptimize(ExecuteCommand("! benchmark", true));
}
BENCHMARK(BM_CommentCommandCycle);

// "Z": a command cycle with nothing to do, as a replay runs between fixes.
void BM_IdleCommandCycle(benchmark::State& state) {
    if (!startInstrument(state)) return;
    for (auto _ : state) benchmark::DoNotOptimize(ExecuteCommand("Z", true));
}
BENCHMARK(BM_IdleCommandCycle);

void BM_Memcpy32K(benchmark::State& state) {
    for (auto _ : state) copy32K();
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kCopyBytes));
}
BENCHMARK(BM_Memcpy32K);

// The idle cycle in units of a 32 KB memcpy: both are timed in turns in the
// same iterations, so that a busy machine slows both alike. The counter
// cycle_per_memcpy32K is the ratio of their CPU times.
void BM_IdleCycleOverMemcpy32K(benchmark::State& state) {
    if (!startInstrument(state)) return;
    constexpr int kBatch = 64;
    double cycleTime = 0, copyTime = 0;
    for (auto _ : state) {
        const double t0 = cpuSeconds();
        for (int i = 0; i < kBatch; ++i) benchmark::DoNotOptimize(ExecuteCommand("Z", true));
        const double t1 = cpuSeconds();
        for (int i = 0; i < kBatch; ++i) copy32K();
        const double t2 = cpuSeconds();
        cycleTime += t1 - t0;
        copyTime += t2 - t1;
    }
    state.counters["cycle_per_memcpy32K"] = copyTime > 0 ? cycleTime / copyTime : 0;
}
BENCHMARK(BM_IdleCycleOverMemcpy32K);

// The full scan that the dispatch makes when something waits.
void BM_ActionRoutinesNothingPending(benchmark::State& state) {
    if (!startInstrument(state)) return;
    runActionRoutines(nav_variables, CHG_DISPATCH);  // take what start-up left
    for (auto _ : state) benchmark::DoNotOptimize(runActionRoutines(nav_variables, CHG_DISPATCH));
}
BENCHMARK(BM_ActionRoutinesNothingPending);

// The dispatch of a cycle in which nothing waits: no scan at all.
void BM_DispatchNothingPending(benchmark::State& state) {
    if (!startInstrument(state)) return;
    dispatchActionRoutines(CHG_DISPATCH);  // take what start-up left
    for (auto _ : state) benchmark::DoNotOptimize(dispatchActionRoutines(CHG_DISPATCH));
}
BENCHMARK(BM_DispatchNothingPending);

// Every variable's change routine waits, as the dispatcher reads it (the
// dispatch bit of deltaChanged); the routines run with the values they have.
void BM_ActionRoutinesAllChanged(benchmark::State& state) {
    if (!startInstrument(state)) return;
    long ran = 0;
    for (auto _ : state) {
        {
            DbLock lock;
            for (NAV_Variable* const* v = nav_variables; *v; ++v)
                setDeltaChanged(*v, uint8_t((*v)->deltaChanged | CHG_DISPATCH));
        }
        ran += dispatchActionRoutines(CHG_DISPATCH) ? 1 : 0;
    }
    state.counters["dispatches_with_work"] = double(ran) / double(state.iterations() ? state.iterations() : 1);
}
BENCHMARK(BM_ActionRoutinesAllChanged);

}  // namespace
