// The vario tone of one simulated second (22050 samples of a warbling
// tone), as kv42sim --wav and the desktop's sound render it after each "T 1".
// The counter realtime_factor is seconds of sound per second of computing
// time: how much a replayed flight with --wav is slowed by its sound.
#include <benchmark/benchmark.h>

#include <vector>

#include "simworld/tone_synth.h"

namespace {

constexpr int kRate = 22050;

void BM_ToneOfOneSecond(benchmark::State& state) {
    ToneSynth synth(kRate);
    ToneSettings tone;
    tone.on = true;
    tone.highHz = 997;
    tone.lowHz = 884;
    tone.onCounts = 23;
    tone.offCounts = 11;
    tone.warble = true;
    std::vector<int16_t> out(kRate);
    for (auto _ : state) {
        synth.render(tone, out.data(), out.size());
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["realtime_factor"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ToneOfOneSecond)->Unit(benchmark::kMicrosecond);

}  // namespace
