/*
 * Forwards each screen operation to the emulated display and keeps two pieces of state: traffic
 * counters and the mirror's attached flag. Characters, graphics calls and graphics bytes are
 * counted apart; cursor, clear and overlay operations share one counter. screenIO_reset clears
 * both pieces of state, while scr_resetTraffic clears only the counters.
 */
#include "display/screenio.h"

#include "core/debuglog.h"
#include "display/dpyemu.h"

namespace {

bool mirrorAttached;
ScreenTraffic traffic;

}  // namespace

void screenIO_reset() {
    mirrorAttached = false;
    traffic = {};
}

void scr_setCursor(int line, int column) {
    ++traffic.otherCalls;
    dpy_setCursor(line, column);
}

void scr_writeText(const char* characters, int count, int inverse) {
    // A zero or negative count adds nothing to the character counter.
    traffic.charWrites += count > 0 ? count : 0;
    dpy_writeText(characters, count, inverse);
}

// Counts as one character; the cursor move it makes is not counted as another call.
void scr_writeCharAt(int line, int column, uint8_t code, int inverse) {
    ++traffic.charWrites;
    dpy_setCursor(line, column);
    dpy_writeChar(code, inverse);
}

void scr_showOverlay() {
    ++traffic.otherCalls;
    dpy_showOverlay();
}

void scr_hideOverlay() {
    ++traffic.otherCalls;
    dpy_hideOverlay();
}

void scr_writeOverlay(const char* text) {
    ++traffic.otherCalls;
    dpy_writeOverlay(text);
}

void scr_clear() {
    ++traffic.otherCalls;
    dpy_clear();
}

// The range is checked before anything is counted or sent, so a failing write leaves the counters
// unchanged.
void scr_writeGraphics(const uint8_t* image, int offset, int length) {
    NAV_ASSERT(offset < DPY_BYTES_PER_SCREEN);
    NAV_ASSERT_TEXT(offset + length <= DPY_BYTES_PER_SCREEN, "offset+length <=DPY_BYTES_PER_SCREEN");
    NAV_ASSERT(length <= SCR_MAX_GRAPHICS_WRITE);
    ++traffic.graphicsWrites;
    traffic.graphicsBytes += length;
    dpy_writeGraphics(image, offset, length);
}

void scr_setMirrorAttached(bool attached) { mirrorAttached = attached; }
bool scr_mirrorAttached() { return mirrorAttached; }
// The mirror has no transport on the desktop: nothing to resend.
void scr_resyncMirror() {}

const ScreenTraffic& scr_traffic() { return traffic; }
void scr_resetTraffic() { traffic = {}; }
