#include "display/screen_memory.h"

#include <algorithm>
#include <cstring>

#include "core/registry.h"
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

void resetScreenMemory() {
    clearScreenMemory();
    redisplayRequested = false;
    redisplayWithTitle = false;
}
KV42_ON_RESET(resetScreenMemory);
const bool kScreenMemoryInitialised = (resetScreenMemory(), true);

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

void resetShadows() {
    std::memset(shadowText, ' ', sizeof shadowText);
    std::memset(shadowAttr, 0, sizeof shadowAttr);
    std::memset(shadowGraphics, 0, sizeof shadowGraphics);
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
    while ((o = nextDifference(screenGraphics, shadowGraphics, o, N)) < N) {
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
