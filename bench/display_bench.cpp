// Display costs: value formatting, a full-screen flush and a typical refresh
// (one field's value and a moving bar of the middle strip), with the bytes
// each sends through the screen I/O layer.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

#include "core/host.h"
#include "simcmd/simulation_wiring.h"
#include "display/screen_memory.h"
#include "display/screenio.h"
#include "display/value_format.h"
#include "quiet_host.h"

namespace {

void freshDisplay() {
    static QuietHost host;
    setHost(&host);
    resetAllModules();
}

struct TypeCase {
    ValueType type;
    int32_t value;
    int decimals;
};
// A mix of the layouts a flight page shows.
const TypeCase kMix[] = {
    {ValueType::Height, 123456, 0},
    {ValueType::SignedHeight, -4567, 0},
    {ValueType::ClimbRate, 25722, 1},  // with a decimal
    {ValueType::Pressure, 101325, 2},
    {ValueType::Angle, 27000, 0},
    {ValueType::TimeOfDay, 2700000, 0},
    {ValueType::Minutes, 270000, 0},
    {ValueType::Latitude, -17062500, 0},
    {ValueType::RightLeft, -1200000, 0},
    {ValueType::Speed, 277700, 0},
};

void BM_FormatValue(benchmark::State& state) {
    freshDisplay();
    char out[FORMAT_BUFFER_SIZE];
    size_t i = 0;
    for (auto _ : state) {
        const TypeCase& c = kMix[i++ % (sizeof kMix / sizeof kMix[0])];
        benchmark::DoNotOptimize(display_FormatValueForOutput(out, 7, c.value, 0, c.type, -1, c.decimals, false));
    }
}
BENCHMARK(BM_FormatValue);

// Every cell and every graphics byte differ from what was sent.
void BM_FullScreenFlush(benchmark::State& state) {
    freshDisplay();
    long bytes = 0;
    uint8_t pattern = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++pattern;
        for (int k = 0; k < DPY_SCREEN_CHARS; ++k) screenText[k] = char(0x21 + (k + pattern) % 90);
        std::memset(screenAttr, pattern & 1, sizeof screenAttr);
        std::memset(screenGraphics, pattern, sizeof screenGraphics);
        markGraphicsWritten(0, DPY_BYTES_PER_SCREEN);
        scr_resetTraffic();
        state.ResumeTiming();
        flushText();
        flushGraphics(nullptr, false);
        bytes = scr_traffic().charWrites + scr_traffic().graphicsBytes;
    }
    state.counters["bytes_sent"] = double(bytes);
    state.counters["graphics_writes"] = double(scr_traffic().graphicsWrites);
}
BENCHMARK(BM_FullScreenFlush);

// The cruise page in flight: the altitude field counts up by one metre per
// cycle and a 7-pixel-wide climb bar in the middle strip changes its height.
void BM_TypicalRefresh(benchmark::State& state) {
    freshDisplay();
    std::memcpy(screenText, "Avg 2\x84 MC  1\x85 \x95" "ALPHA  Out  45\x83 Wind 270@12 Alt   1234", 48);
    flushText();
    flushGraphics(nullptr, false);
    int32_t altitude = 123400;
    int barHeight = 10;
    long bytes = 0, calls = 0;
    for (auto _ : state) {
        scr_resetTraffic();
        altitude += 100;
        barHeight = 10 + (barHeight + 3) % 20;
        char text[FORMAT_BUFFER_SIZE];
        const int n = display_FormatValueForOutput(text, 7, altitude, 0, ValueType::Height, 1, 0, false);
        std::memset(screenText + 5 * 16 + 9, ' ', 7);
        std::memcpy(screenText + 5 * 16 + 16 - n, text, size_t(n));
        flushText();
        // The bar: x 116..122, rasters 50..109, filled from the bottom.
        for (int y = 50; y < 110; ++y) screenGraphics[y * 30 + 14] = screenGraphics[y * 30 + 15] = 0;
        for (int y = 110 - barHeight; y < 110; ++y) {
            screenGraphics[y * 30 + 14] = 0x0F;
            screenGraphics[y * 30 + 15] = 0xE0;
        }
        markGraphicsWritten(50 * 30, 60 * 30);
        flushGraphics(nullptr, false);
        bytes = scr_traffic().charWrites + scr_traffic().graphicsBytes;
        calls = scr_traffic().charWrites + scr_traffic().graphicsWrites + scr_traffic().otherCalls;
    }
    state.counters["bytes_sent"] = double(bytes);
    state.counters["scr_calls"] = double(calls);
}
BENCHMARK(BM_TypicalRefresh);

}  // namespace
