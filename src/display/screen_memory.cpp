#include "display/screen_memory.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "display/screenio.h"

char screenText[DPY_SCREEN_CHARS];
uint8_t screenAttr[DPY_SCREEN_CHARS];
uint8_t screenGraphics[DPY_BYTES_PER_SCREEN];
char shadowText[DPY_SCREEN_CHARS];
uint8_t shadowAttr[DPY_SCREEN_CHARS];
uint8_t shadowGraphics[DPY_BYTES_PER_SCREEN];

namespace {

ScreenPageHooks pageHooks;
bool redisplayRequested;
bool redisplayWithTitle;

// Rasters of screenGraphics written since the last complete graphics flush,
// one bit each.
constexpr int kRasterWords = (DPY_RASTERS_PER_SCREEN + 63) / 64;
uint64_t writtenRasters[kRasterWords];

void markAllRastersWritten() {
    for (int w = 0; w < kRasterWords; ++w) writtenRasters[w] = ~uint64_t(0);
}

// The first written raster from r on, or DPY_RASTERS_PER_SCREEN.
int nextWrittenRaster(int r) {
    while (r < DPY_RASTERS_PER_SCREEN) {
        const uint64_t bits = writtenRasters[r / 64] >> (r % 64);
        if (bits) return std::min(r + std::countr_zero(bits), DPY_RASTERS_PER_SCREEN);
        r = (r / 64 + 1) * 64;
    }
    return DPY_RASTERS_PER_SCREEN;
}

bool rasterWritten(int r) { return (writtenRasters[r / 64] >> (r % 64)) & 1; }

}  // namespace

void screenMemory_reset() {
    clearScreenMemory();
    redisplayRequested = false;
    redisplayWithTitle = false;
}

namespace {

bool pageChangeSignalled() { return pageHooks.pageChangeSignalled && pageHooks.pageChangeSignalled(); }

// The first offset from `from` on where the two buffers differ, or `end`.
// Most of a screen is unchanged between refreshes, so equal stretches are
// skipped a block at a time (memcmp is vectorised), then a word at a time,
// before the bytes are looked at one by one.
int nextDifference(const void* a, const void* b, int from, int end) {
    constexpr int kBlock = 256;
    const auto* x = static_cast<const uint8_t*>(a);
    const auto* y = static_cast<const uint8_t*>(b);
    while (end - from >= kBlock && std::memcmp(x + from, y + from, kBlock) == 0) from += kBlock;
    uint64_t wx, wy;
    while (end - from >= 8) {
        std::memcpy(&wx, x + from, 8);
        std::memcpy(&wy, y + from, 8);
        if (wx != wy) break;
        from += 8;
    }
    while (from < end && x[from] == y[from]) ++from;
    return from;
}

// The first cell from `from` on whose character or attribute differs from
// its shadow, or DPY_SCREEN_CHARS.
int nextDifferingCell(int from) {
    return std::min(nextDifference(screenText, shadowText, from, DPY_SCREEN_CHARS),
                    nextDifference(screenAttr, shadowAttr, from, DPY_SCREEN_CHARS));
}

// The first offset from `from` on where screenGraphics differs from its
// shadow, looking only at written rasters; DPY_BYTES_PER_SCREEN if none.
int nextGraphicsDifference(int from) {
    constexpr int W = DPY_BYTES_PER_RASTER;
    for (int r = nextWrittenRaster(from / W); r < DPY_RASTERS_PER_SCREEN; r = nextWrittenRaster(r)) {
        int end = r + 1;  // a stretch of written rasters is compared at once
        while (end < DPY_RASTERS_PER_SCREEN && rasterWritten(end)) ++end;
        const int d = nextDifference(screenGraphics, shadowGraphics, std::max(from, r * W), end * W);
        if (d < end * W) return d;
        r = end;
    }
    return DPY_BYTES_PER_SCREEN;
}

void resetShadows() {
    std::memset(shadowText, ' ', sizeof shadowText);
    std::memset(shadowAttr, 0, sizeof shadowAttr);
    std::memset(shadowGraphics, 0, sizeof shadowGraphics);
    markAllRastersWritten();  // the image may now differ anywhere
}

}  // namespace

ScreenPageHooks setScreenPageHooks(const ScreenPageHooks& hooks) {
    const ScreenPageHooks previous = pageHooks;
    pageHooks = hooks;
    return previous;
}

void clearScreenMemory() {
    std::memset(screenText, ' ', sizeof screenText);
    std::memset(screenAttr, 0, sizeof screenAttr);
    std::memset(screenGraphics, 0, sizeof screenGraphics);
    resetShadows();
}

void markGraphicsWritten(int offset, int length) {
    if (length <= 0) return;
    constexpr int64_t kLast = DPY_BYTES_PER_SCREEN - 1;
    const int first = int(std::clamp<int64_t>(offset, 0, kLast)) / DPY_BYTES_PER_RASTER;
    const int last = int(std::clamp<int64_t>(int64_t(offset) + length - 1, 0, kLast)) / DPY_BYTES_PER_RASTER;
    for (int r = first; r <= last; ++r) writtenRasters[r / 64] |= uint64_t(1) << (r % 64);
}

void flushText() {
    int cell = 0;
    while ((cell = nextDifferingCell(cell)) < DPY_SCREEN_CHARS) {
        if (pageChangeSignalled()) return;
        shadowText[cell] = screenText[cell];
        shadowAttr[cell] = screenAttr[cell];
        scr_writeCharAt(cell / DCOLS, cell % DCOLS, uint8_t(screenText[cell]), shadowAttr[cell]);
        ++cell;
    }
}

void flushGraphics(GraphicRoutine drawPage, bool pageChanged) {
    if (drawPage) drawPage(pageChanged);
    constexpr int N = DPY_BYTES_PER_SCREEN;
    int o = 0;
    while ((o = nextGraphicsDifference(o)) < N) {
        // Only a write can be interrupted by a page change: look before each.
        if (pageChangeSignalled()) return;
        // A run starts at the first differing byte.
        const int start = o;
        shadowGraphics[o] = screenGraphics[o];
        int length = 1;
        ++o;
        while (o < N && length < SCR_MAX_GRAPHICS_WRITE) {
            if (screenGraphics[o] != shadowGraphics[o]) {
                shadowGraphics[o] = screenGraphics[o];
            } else {
                // An equal byte ends the run near the end of the image or of
                // the run's room, or when the next four bytes are equal too.
                if (o > N - 5 || length > SCR_MAX_GRAPHICS_WRITE - 5) break;
                bool gapOfFive = true;
                for (int k = 1; k <= 4; ++k)
                    if (screenGraphics[o + k] != shadowGraphics[o + k]) gapOfFive = false;
                if (gapOfFive) break;
            }
            ++length;
            ++o;
        }
        scr_writeGraphics(shadowGraphics, start, length);
    }
    // Everything written is sent; a flush cut short above keeps its marks.
    for (uint64_t& w : writtenRasters) w = 0;
}

void redisplayAll(bool withTitle) {
    resetShadows();
    scr_clear();
    if (scr_mirrorAttached()) scr_resyncMirror();
    if (pageHooks.reselectPage) pageHooks.reselectPage(withTitle);
}

void requestRedisplay(bool withTitle) {
    redisplayRequested = true;
    redisplayWithTitle = redisplayWithTitle || withTitle;
}

bool takeRedisplayRequest(bool* withTitle) {
    const bool requested = redisplayRequested;
    if (withTitle) *withTitle = redisplayWithTitle;
    redisplayRequested = false;
    redisplayWithTitle = false;
    return requested;
}
