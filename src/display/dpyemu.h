#pragma once
// The emulated 240 x 160 monochrome display: a text plane, a graphics plane
// and a full-screen overlay, composed pixel by pixel into the composite
// bitmap that the display window paints.
#include <cstdint>

constexpr int DPY_BYTES_PER_SCREEN = 4800;   // 160 rasters x 30 bytes
constexpr int DPY_RASTERS_PER_SCREEN = 160;
constexpr int DPY_PIXELS_PER_RASTER = 240;
constexpr int DPY_BYTES_PER_RASTER = 30;
constexpr int DLINES = 8;                    // text lines
constexpr int DCOLS = 16;                    // character cells per line
constexpr int DPY_CELL_WIDTH = 15;
constexpr int DPY_CELL_HEIGHT = 20;
constexpr int NUM_CUSTOM_CHARS = 88;         // codes 0x80..0xD7
constexpr int DPY_SCREEN_CHARS = DLINES * DCOLS;

// Planes: 1 bit per pixel, leftmost pixel in bit 7, a set bit is dark.
// The overlay plane is stored inverted (light characters on a dark screen).
extern uint8_t dpy_textPlane[DPY_BYTES_PER_SCREEN];
extern uint8_t dpy_graphicsPlane[DPY_BYTES_PER_SCREEN];
extern uint8_t dpy_overlayPlane[DPY_BYTES_PER_SCREEN];
// What the screen shows: bit value 1 is a light (background) pixel, 0 dark.
extern uint8_t dpy_compositeBitmap[DPY_BYTES_PER_SCREEN];
// Set whenever a composite pixel is written; the display window clears it.
extern bool displayDirty;
// With the overlay shown the screen shows the overlay plane alone.
extern bool overlayShown;

// Text cursor to line 0, column 0 (start-up).
void dpy_init();
void dpy_setCursor(int line, int column);
int dpy_cursorLine();
int dpy_cursorColumn();
// One glyph into a cell of the text plane, or of the overlay plane.
void dpy_drawChar(uint8_t code, bool toOverlay, int line, int column, bool inverse);
// count characters at the cursor, wrapping after column 15 and line 7.
// Inverse applies when inverse == 1.
void dpy_writeText(const char* characters, int count, int inverse);
void dpy_writeChar(uint8_t code, int inverse);
// Fills the overlay with 128 cells of text (spaces after its end).
void dpy_writeOverlay(const char* text);
void dpy_showOverlay();
void dpy_hideOverlay();
// Spaces into every text cell, graphics plane cleared, cursor home.
void dpy_clear();
// length bytes of a full-screen image from byte offset into the graphics plane.
void dpy_writeGraphics(const uint8_t* image, int offset, int length);

// The 128 characters last written to the overlay (for the screen dump).
const char* dpy_overlayText();
// Whether the pixel is dark as shown on the screen (x 0..239, y 0..159).
bool dpy_pixelDark(int x, int y);

// The emulated display as at program start.
void dpy_reset();
// Start-up: display emulation initialised (text position to row 0, column 0).
void startupDisplayInit(int unused);
