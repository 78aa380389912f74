// The airspace check of one GPS fix with many airspaces around the glider:
// each is drawn into the look-ahead picture and scanned (the instrument does
// this at every fix, so it must stay far below a second). Airspaces: circles
// of four conics and polygons of 60 points, all boxes holding the glider,
// their boundaries 1 to 8 km away; the track turns 37 degrees a fix, and the
// fixes are 15 s apart so that no airspace is skipped as checked too soon.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "core/host.h"
#include "simcmd/simulation_wiring.h"
#include "flight/airspace_warning.h"
#include "navdata/airspace_block.h"
#include "navdata/pointrecord.h"
#include "quiet_host.h"

namespace {

void put16(std::vector<uint8_t>& b, size_t at, int v) {
    b[at] = uint8_t(v & 0xFF);
    b[at + 1] = uint8_t((v >> 8) & 0xFF);
}

// n airspaces around (0, 0): even ones circles, odd ones polygons.
std::vector<uint8_t> blockAroundGlider(int n) {
    std::vector<uint8_t> elements;
    std::vector<size_t> offsets;
    std::vector<int> counts;
    for (int i = 0; i < n; ++i) {
        offsets.push_back(elements.size());
        const double r = 25 + 8 * i;  // map units: 1 to 8 km
        const double cx = (i % 3 - 1) * r / 2, cy = ((i / 3) % 3 - 1) * r / 2;
        auto point = [&](double a, double radius) {
            return std::make_pair(int(std::lround(cx + radius * std::cos(a))), int(std::lround(cy + radius * std::sin(a))));
        };
        if (i % 2 == 0) {
            for (int q = 0; q < 4; ++q) {
                const size_t at = elements.size();
                elements.resize(at + 14);
                put16(elements, at, (kElementConic << 12) | 14);
                auto s = point(q * M_PI / 2, r), e = point((q + 1) * M_PI / 2, r);
                auto k = point(q * M_PI / 2 + M_PI / 4, r * std::sqrt(2.0));
                int v[6] = {s.first, s.second, e.first, e.second, k.first, k.second};
                for (int j = 0; j < 6; ++j) put16(elements, at + 2 + 2 * size_t(j), v[j]);
            }
            counts.push_back(4);
        } else {
            constexpr int kPoints = 60;
            const size_t at = elements.size();
            elements.resize(at + 2 + 4 * kPoints);
            put16(elements, at, (kElementPolyline << 12) | (2 + 4 * kPoints));
            for (int j = 0; j < kPoints; ++j) {
                auto p = point(j * 2 * M_PI / kPoints, r * (1 + 0.2 * std::sin(j * 0.7)));
                put16(elements, at + 2 + 4 * size_t(j), p.first);
                put16(elements, at + 4 + 4 * size_t(j), p.second);
            }
            counts.push_back(1);
        }
    }
    const size_t table = kAirspaceHeaderSize, area = table + size_t(n) * kAirspaceEntrySize;
    std::vector<uint8_t> block(area + elements.size() + 1, 0);
    put16(block, 0, kAirspaceMagic);
    put16(block, 4, int(block.size() & 0xFFFF));
    put16(block, 6, int(block.size() >> 16));
    put16(block, 16, int(table));
    put16(block, 18, n);
    put16(block, 20, int(area));
    for (int i = 0; i < n; ++i) {
        const size_t e = table + size_t(i) * kAirspaceEntrySize;
        std::memcpy(&block[e], "BENCH", 5);
        put16(block, e + 20, -400);
        put16(block, e + 22, -400);
        put16(block, e + 24, 400);
        put16(block, e + 26, 400);
        put16(block, e + 28, int(offsets[size_t(i)]));
        block[e + 30] = uint8_t(counts[size_t(i)]);
    }
    std::memcpy(&block[area], elements.data(), elements.size());
    return block;
}

void BM_AirspaceCheckOfAFix(benchmark::State& state) {
    static QuietHost host;
    setHost(&host);
    resetAllModules();
    const std::vector<uint8_t> block = blockAroundGlider(int(state.range(0)));
    AirspaceCheckInputs in{};
    in.block = block.data();
    in.blockLength = uint32_t(block.size());
    in.expectedLength = 458333;  // 110 km/h
    in.includeMOA = true;
    int fix = 0;
    for (auto _ : state) {
        in.track = 1 + (fix * 3700) % 36000;
        in.now = 36000 + fix * 15;
        benchmark::DoNotOptimize(airspace_check(in));
        ++fix;
    }
    resetAllModules();
    setHost(nullptr);
}
BENCHMARK(BM_AirspaceCheckOfAFix)->Arg(5)->Arg(15)->Arg(40)->Unit(benchmark::kMicrosecond);

}  // namespace
