#include "display/screen_memory.h"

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
    for (int cell = 0; cell < DPY_SCREEN_CHARS; ++cell) {
        if (pageChangeSignalled()) return;
        if (screenText[cell] == shadowText[cell] && screenAttr[cell] == shadowAttr[cell]) continue;
        shadowText[cell] = screenText[cell];
        shadowAttr[cell] = screenAttr[cell];
        scr_writeCharAt(cell / DCOLS, cell % DCOLS, uint8_t(screenText[cell]), shadowAttr[cell]);
    }
}

void flushGraphics(GraphicRoutine drawPage, bool pageChanged) {
    if (drawPage) drawPage(pageChanged);
    constexpr int N = DPY_BYTES_PER_SCREEN;
    int o = 0;
    while (o < N) {
        if (pageChangeSignalled()) return;
        if (screenGraphics[o] == shadowGraphics[o]) {
            ++o;
            continue;
        }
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
