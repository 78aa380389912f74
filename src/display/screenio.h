#pragma once
// The screen I/O layer: the only way the instrument logic reaches the display.
// Every operation is forwarded to the emulated display. The mirror display of
// the two-seat option has no transport on the desktop; only its attached flag
// is kept so that the option's logic behaves as on the instrument.
#include <cstdint>

constexpr int SCR_MAX_GRAPHICS_WRITE = 210;

void scr_setCursor(int line, int column);
void scr_writeText(const char* characters, int count, int inverse);
void scr_writeCharAt(int line, int column, uint8_t code, int inverse);
void scr_showOverlay();
void scr_hideOverlay();
void scr_writeOverlay(const char* text);
void scr_clear();
void scr_writeGraphics(const uint8_t* image, int offset, int length);

// Mirror display of the two-seat option.
void scr_setMirrorAttached(bool attached);
bool scr_mirrorAttached();
void scr_resyncMirror();

// Traffic counters (benchmarks and tests): bytes handed to the screen I/O
// layer since the last reset: characters, overlay text and graphics bytes.
struct ScreenTraffic {
    long charWrites;     // characters written through scr_writeText/scr_writeCharAt
    long graphicsWrites; // scr_writeGraphics calls
    long graphicsBytes;  // bytes in them
    long otherCalls;     // cursor, clear, overlay operations
};
const ScreenTraffic& scr_traffic();
void scr_resetTraffic();

// Text position and attributes as at program start.
void screenIO_reset();
