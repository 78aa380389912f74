// Graphic pages: the moving map redrawn from a record with a task, zones and
// alternates (the heaviest routine, run whenever the record changes), the
// final-glide strip and the height-band histogram of a whole refresh.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>

#include "core/navstruc.h"
#include "core/rational.h"
#include "display/graphic_pages.h"
#include "navdata/map_info.h"

namespace {

// Six task points close a loop at the origin. The start is a line, the finish a cylinder of 25,
// the four points between them cylinders of 12, and five alternates lie around the task, so that
// every kind of map element is drawn.
NAVmapPositionInfo busyMap() {
    NAVmapPositionInfo m;
    m.valid = 1;
    m.northUp = 0;
    m.scale = 600;
    // With k = 240 / 600 = 0.4 and theta = -37 degrees, the five rationals over 16384 hold k cos
    // theta, k sin theta, k, cos theta and -sin theta; theta is the negated heading set below.
    const double k = 240.0 / 600, theta = -37 * M_PI / 180;
    m.rotation = {makeRational(k * std::cos(theta), 16384), makeRational(k * std::sin(theta), 16384),
                  makeRational(k, 16384), makeRational(std::cos(theta), 16384), makeRational(-std::sin(theta), 16384)};
    m.present = {100, 100};
    m.centre = m.present;
    m.heading = 37;
    m.pointCount = 6;
    const int16_t xs[] = {0, 300, 420, 150, -200, 0}, ys[] = {0, 80, 380, 520, 300, 0};
    for (int i = 0; i < 6; ++i) m.points[size_t(i)] = {xs[i], ys[i], int16_t(i ? 45 : -1), 0};
    m.nextPointIndex = 2;
    m.startZone = MapZone{MapZoneType::Line, 60, 45, {-40, 40}, {40, -40}};
    m.finishZone = MapZone{MapZoneType::Cylinder, 25, 0, {0, 0}, {0, 0}};
    for (int i = 1; i < 5; ++i) m.turnpointZones[size_t(i)] = MapZone{MapZoneType::Cylinder, 12, 0, {0, 0}, {0, 0}};
    m.alternateCount = 5;
    for (int i = 0; i < 5; ++i) m.alternates[size_t(i)] = {int16_t(50 * i - 100), int16_t(200 - 40 * i), i % 3};
    return m;
}

void BM_MovingMap(benchmark::State& state) {
    uint8_t image[DPY_BYTES_PER_SCREEN];
    const NAVmapPositionInfo m = busyMap();
    for (auto _ : state) {
        // The context is made anew in each iteration, so its construction is timed with the
        // drawing.
        DrawContext dc(image, true);
        drawMovingMap(dc, m, nullptr, 0, nullptr, nullptr);
        benchmark::DoNotOptimize(image);
    }
}
BENCHMARK(BM_MovingMap);

void BM_FinalGlideStrip(benchmark::State& state) {
    uint8_t image[DPY_BYTES_PER_SCREEN] = {};
    int32_t reserve = -30000;
    for (auto _ : state) {
        DrawContext dc(image);
        drawFinalGlideStrip(dc, reserve, false);
        // The reserve climbs from -30000 to 30000 in steps of 400, which is 151 values, then
        // starts again, so the strip is drawn at every level.
        reserve = reserve >= 30000 ? -30000 : reserve + 400;
        benchmark::DoNotOptimize(image);
    }
}
BENCHMARK(BM_FinalGlideStrip);

// For non-negative arguments the climb lies between -300 and 2199; band 2, column 3 gives 74 + 33
// - 300 = -193.
int climbOf(int band, int column) { return (band * 37 + column * 11) % 2500 - 300; }

void BM_Heightband(benchmark::State& state) {
    uint8_t image[DPY_BYTES_PER_SCREEN];
    const HeightbandView view{climbOf, 150000, 20000, nullptr};
    for (auto _ : state) {
        DrawContext dc(image);
        drawHeightband(dc, view);
        benchmark::DoNotOptimize(image);
    }
}
BENCHMARK(BM_Heightband);

}  // namespace
