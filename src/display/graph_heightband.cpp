// The height-band histogram: the climb found in each 16 m band of height in
// this flight (bars) and the two before it (marks), with the glider's band
// and the final-glide band marked.
#include <algorithm>

#include "core/navstruc.h"
#include "display/graphic_pages.h"

namespace {

// 375 bands of 16 m each cover 0 to 6000 m.
constexpr int kBands = 375;
constexpr int kColumns = 3;
constexpr int kBandCm = 1600;
constexpr int kMinBandsShown = 64;
constexpr int kHeadroomBands = 12;        // shown above the glider's band
constexpr int kHighHeadroomBands = 30;    // from band 188 up
constexpr int kHighBand = 188;
constexpr int kFinalGlideHeadroom = 6;
constexpr int kMinFullScale = 1000;       // 1 m/s
constexpr int kBarLength = 135;
constexpr int kBarLeft = 31;
constexpr int kScaleX = 30;
constexpr int kPinX = 20;
constexpr int kArrowTip = 28, kArrowTail = 12;

// Bottom raster of a band: the lowest band sits on raster 159.
int bandRaster(int band, int low, int range) { return GRAPH_HEIGHT - 1 - (band - low) * GRAPH_HEIGHT / range; }
// The band ends one raster below the next band's bottom, and min keeps at least its own bottom
// raster. With range 64, band 0 fills rasters 158..159 and band 1 fills 155..157.
int bandTopRaster(int band, int low, int range) {
    return std::min(bandRaster(band, low, range), GRAPH_HEIGHT - (band - low + 1) * GRAPH_HEIGHT / range);
}

}  // namespace

void drawHeightband(DrawContext& dc, const HeightbandView& v) {
    // stop is checked after the scan and before each band, so a stop leaves the plane partly
    // drawn.
    auto stopped = [&] { return v.stop && v.stop(); };
    clearPlane(dc);
    auto climb = [&](int band, int column) { return v.climb ? v.climb(band, column) : 0; };

    // These start inverted, so an empty histogram takes its limits from the glider's band alone.
    int low = kBands, high = -1;
    for (int b = 0; b < kBands; ++b)
        for (int c = 0; c < kColumns; ++c)
            if (climb(b, c) != 0) {
                low = std::min(low, b);
                high = std::max(high, b);
            }
    if (stopped()) return;
    // An unknown altitude counts as band 0. 123456 cm falls in band 77.
    const int current = v.altitudeCm == BIG_AMNT ? 0 : int(std::clamp(v.altitudeCm / kBandCm, 0, kBands - 1));
    const int headroom = current >= kHighBand ? kHighHeadroomBands : kHeadroomBands;
    low = std::min(low, current);
    high = std::max(high, current + headroom);
    int finalGlide = -1;
    if (v.reserveCm != BIG_AMNT && v.altitudeCm != BIG_AMNT) {
        // The subtraction is done in 64 bits, so altitude minus reserve cannot overflow.
        finalGlide = int(std::clamp((int64_t(v.altitudeCm) - v.reserveCm) / kBandCm, int64_t(0), int64_t(kBands - 1)));
        low = std::min(low, finalGlide);
        high = std::max(high, finalGlide + kFinalGlideHeadroom);
    }
    low = std::clamp(low, 0, kBands - 1);
    high = std::clamp(high, 0, kBands - 1);
    // The view is widened to at least 64 bands, staying inside 0..374. Low 10 and high 30 become
    // 10..73, and low 350 becomes 311..374.
    if (high - low + 1 < kMinBandsShown) {
        high = std::min(low + kMinBandsShown - 1, kBands - 1);
        low = std::max(high - kMinBandsShown + 1, 0);
    }
    const int range = high - low + 1;

    // The floor of 1000 keeps weak climbs from filling the full 135 pixels. With largest 1000, a
    // climb of 500 draws 67 pixels.
    int largest = kMinFullScale;
    for (int b = low; b <= high; ++b)
        for (int c = 0; c < kColumns; ++c) largest = std::max(largest, climb(b, c));
    // Zero or negative climbs draw nothing.
    auto length = [&](int value) { return std::max(0, int(int64_t(value) * kBarLength / largest)); };

    for (int b = low; b <= high; ++b) {
        if (stopped()) return;
        const int bottom = bandRaster(b, low, range), top = bandTopRaster(b, low, range);
        const int bar = length(climb(b, 0));
        for (int y = top; y <= bottom; ++y) {
            if (bar > 0) spanSet(dc, y, kBarLeft, kScaleX + bar);
            for (int c = 1; c < kColumns; ++c) {
                const int mark = length(climb(b, c));
                // Earlier flights' marks are 2 pixels wide and inverted, so they stay visible over
                // a bar.
                if (mark > 0) spanInvert(dc, y, kScaleX + mark, kScaleX + 1 + mark);
            }
        }
    }
    drawPin(dc, bandRaster(current, low, range), kPinX);
    if (finalGlide >= 0) {
        const int y = bandRaster(finalGlide, low, range);
        // The arrow needs three rasters either side of its shaft.
        if (y >= 4 && y < DPY_RASTERS_PER_SCREEN - 7) {
            drawLine(dc, kArrowTail, y, kArrowTip, y);
            for (int k = 1; k <= 3; ++k) spanSet(dc, y - k, kArrowTip - 3 - k, kArrowTip - k);
            for (int k = 1; k <= 3; ++k) spanSet(dc, y + k, kArrowTip - 3 - k, kArrowTip - k);
        }
    }
    // A dotted scale line, one pixel every 4 rasters upward from the bottom.
    for (int y = GRAPH_HEIGHT - 1; y >= 0; y -= 4) setPixel(dc, kScaleX, y);
}
