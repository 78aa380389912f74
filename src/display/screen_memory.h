#pragma once
// Screen memory: the instrument's own picture of what should be on the screen.
// The page logic draws into screenText, screenAttr and screenGraphics; the
// flushes send only the differences to the screen I/O layer and keep what was
// sent in the shadows.
#include <cstdint>

#include "display/dpyemu.h"

extern char screenText[DPY_SCREEN_CHARS];        // 8 lines x 16, spaces initially
extern uint8_t screenAttr[DPY_SCREEN_CHARS];     // 1: cell shown inverted
extern uint8_t screenGraphics[DPY_BYTES_PER_SCREEN];
extern char shadowText[DPY_SCREEN_CHARS];
extern uint8_t shadowAttr[DPY_SCREEN_CHARS];
extern uint8_t shadowGraphics[DPY_BYTES_PER_SCREEN];

// A page's graphic routine: draws into screenGraphics.
using GraphicRoutine = void (*)(bool pageChanged);

// Whoever writes into screenGraphics names the bytes written here, so that
// the graphics flush compares only those rasters with the shadow instead of
// the whole image; a write that is not named is not sent.
void markGraphicsWritten(int offset, int length);

// Sends every changed cell (character or attribute) with scr_writeCharAt.
void flushText();
// Runs the page's graphic routine (if any), then sends the changed bytes of
// screenGraphics in runs of at most SCR_MAX_GRAPHICS_WRITE bytes, bridging
// gaps of fewer than five equal bytes. Only rasters named by
// markGraphicsWritten since the last complete flush are compared (all of them
// after clearScreenMemory and redisplayAll).
void flushGraphics(GraphicRoutine drawPage, bool pageChanged);

// Fills the screen memory and its shadows with spaces and zeros (a new page).
void clearScreenMemory();

// Resets the shadows, clears the screen, resynchronises the mirror, then lets
// the page module select the current page again (or the title page).
void redisplayAll(bool withTitle);
// Asks for redisplayAll at the start of the next refresh.
void requestRedisplay(bool withTitle = false);
// For the refresh: whether a redisplay is requested (and with title); clears it.
bool takeRedisplayRequest(bool* withTitle);

// Hooks of the page module.
struct ScreenPageHooks {
    // redisplayAll's page work: reselect the current page (or show the title
    // page for one refresh) and forget any help or question on the screen.
    void (*reselectPage)(bool withTitle);
    // True while a page change is signalled; the flushes then stop at once.
    bool (*pageChangeSignalled)();
};
// Returns the hooks bound before.
ScreenPageHooks setScreenPageHooks(const ScreenPageHooks& hooks);

// Screen memory and its shadows as at program start.
void screenMemory_reset();
