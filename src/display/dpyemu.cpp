/*
 * Emulates the display as three bitmaps (text, graphics and overlay) plus a composite of them,
 * where a 1 bit is a light pixel. Text cells are drawn from glyphs into the text or overlay plane,
 * and graphics bytes are copied into the graphics plane. Each write recomposes the bytes it
 * changed into the composite while the overlay is hidden; showing or hiding the overlay recomposes
 * the whole screen. displayDirty is set whenever the composite is written, and dpy_pixelDark reads
 * the composite.
 */
#include "display/dpyemu.h"

#include <cstring>

#include "core/debuglog.h"
#include "display/fonts.h"

uint8_t dpy_textPlane[DPY_BYTES_PER_SCREEN];
uint8_t dpy_graphicsPlane[DPY_BYTES_PER_SCREEN];
uint8_t dpy_overlayPlane[DPY_BYTES_PER_SCREEN];
uint8_t dpy_compositeBitmap[DPY_BYTES_PER_SCREEN];
// Set on each composite write; nothing shown here clears it.
bool displayDirty;
bool overlayShown;

namespace {

int cursorLine;
int cursorColumn;
// The overlay's characters, padded with spaces and terminated, so that dpy_overlayText can return
// them.
char overlayText[DPY_SCREEN_CHARS + 1];

// The composite byte of byte offset i from the planes (1 = light).
inline uint8_t composedByte(int i) {
    // While the overlay is shown it alone decides the pixels; otherwise text and graphics are
    // XORed, so text over dark graphics shows light.
    uint8_t dark = overlayShown ? dpy_overlayPlane[i] : uint8_t(dpy_textPlane[i] ^ dpy_graphicsPlane[i]);
    return uint8_t(~dark);
}

inline void recompose(int i) {
    dpy_compositeBitmap[i] = composedByte(i);
    displayDirty = true;
}

void recomposeAll() {
    for (int i = 0; i < DPY_BYTES_PER_SCREEN; ++i) dpy_compositeBitmap[i] = composedByte(i);
    displayDirty = true;
}

}  // namespace

// Unlike dpy_init, which only homes the cursor, this clears every plane and the stored overlay
// text.
void dpy_reset() {
    std::memset(dpy_textPlane, 0, sizeof dpy_textPlane);
    std::memset(dpy_graphicsPlane, 0, sizeof dpy_graphicsPlane);
    std::memset(dpy_overlayPlane, 0, sizeof dpy_overlayPlane);
    std::memset(overlayText, ' ', DPY_SCREEN_CHARS);
    overlayText[DPY_SCREEN_CHARS] = 0;
    overlayShown = false;
    cursorLine = cursorColumn = 0;
    recomposeAll();
}

namespace {

// Wraps to the next line and, past the last line, back to the top-left cell.
void advanceCursor() {
    if (++cursorColumn >= DCOLS) {
        cursorColumn = 0;
        if (++cursorLine >= DLINES) cursorLine = 0;
    }
}

}  // namespace

void startupDisplayInit(int) { dpy_init(); }

void dpy_init() { cursorLine = cursorColumn = 0; }

void dpy_setCursor(int line, int column) {
    NAV_ASSERT(0 <= line && line < DLINES);
    NAV_ASSERT(0 <= column && column < DCOLS);
    cursorLine = line;
    cursorColumn = column;
}

int dpy_cursorLine() { return cursorLine; }
int dpy_cursorColumn() { return cursorColumn; }

void dpy_drawChar(uint8_t code, bool toOverlay, int line, int column, bool inverse) {
    unsigned c = code;
    NAV_ASSERT_TEXT(isDisplayCode(c), "(c>=0x20) && ( (c<=0x7E) || ((c-0x80)<NUM_CUSTOM_CHARS) )");
    NAV_ASSERT(0 <= line && line < DLINES && 0 <= column && column < DCOLS);
    const uint8_t* glyph = glyphOf(code);
    uint8_t* plane = toOverlay ? dpy_overlayPlane : dpy_textPlane;
    // Text drawn in inverse into the overlay is stored without flipping.
    const bool invert = inverse != toOverlay;  // the overlay is stored inverted
    const bool compose = !toOverlay && !overlayShown;
    // A glyph raster is 15 pixels, which straddle two or three plane bytes
    // depending on the column: they are placed as one 24-bit big-endian word
    // over the three bytes from the cell's first, and only the bytes the cell
    // reaches are written (and recomposed). The cell always reaches the first
    // two; the third only when the word's shift leaves pixels in it.
    const int x0 = DPY_CELL_WIDTH * column;
    // For example, x0 % 8 == 0 gives shift 9, mask 0xFFFE00 and no third byte; x0 % 8 == 2 gives
    // shift 7, mask 0x3FFF80, and the third byte is 0x80.
    const int shift = 9 - x0 % 8;  // pixel x sits at word bit 23 - x0 % 8 - x
    const uint32_t cellMask = 0x7FFFu << shift;
    const uint8_t mask0 = uint8_t(cellMask >> 16), mask1 = uint8_t(cellMask >> 8), mask2 = uint8_t(cellMask);
    const uint32_t flip = invert ? 0x7FFFu : 0;
    uint8_t* cell = plane + DPY_CELL_HEIGHT * line * DPY_BYTES_PER_RASTER + x0 / 8;
    // With compose the plane is the text plane and the overlay is hidden.
    uint8_t* composite = dpy_compositeBitmap + (cell - plane);
    const uint8_t* graphics = dpy_graphicsPlane + (cell - plane);
    for (int r = 0; r < DPY_CELL_HEIGHT; ++r) {
        const uint8_t* raster = glyph + 2 * r;
        // pixel x at bit 14 - x before the shift
        const uint32_t pixels = (((uint32_t(raster[0]) << 7) | (raster[1] >> 1)) ^ flip) << shift;
        const uint8_t b0 = uint8_t((cell[0] & ~mask0) | (uint8_t(pixels >> 16) & mask0));
        const uint8_t b1 = uint8_t((cell[1] & ~mask1) | (uint8_t(pixels >> 8) & mask1));
        cell[0] = b0;
        cell[1] = b1;
        if (compose) {
            composite[0] = uint8_t(~(b0 ^ graphics[0]));
            composite[1] = uint8_t(~(b1 ^ graphics[1]));
        }
        if (mask2) {
            const uint8_t b2 = uint8_t((cell[2] & ~mask2) | (uint8_t(pixels) & mask2));
            cell[2] = b2;
            if (compose) composite[2] = uint8_t(~(b2 ^ graphics[2]));
        }
        cell += DPY_BYTES_PER_RASTER;
        composite += DPY_BYTES_PER_RASTER;
        graphics += DPY_BYTES_PER_RASTER;
    }
    // The overlay plane and a hidden text write are not composed here; dpy_showOverlay or
    // dpy_hideOverlay rebuilds the composite later.
    if (compose) displayDirty = true;
}

void dpy_writeChar(uint8_t code, int inverse) {
    dpy_drawChar(code, false, cursorLine, cursorColumn, inverse == 1);
    advanceCursor();
}

void dpy_writeText(const char* characters, int count, int inverse) {
    for (int k = 0; k < count; ++k) dpy_writeChar(uint8_t(characters[k]), inverse);
}

void dpy_writeOverlay(const char* text) {
    // A null text, or the end of the string, fills the remaining cells with spaces.
    bool ended = text == nullptr;
    for (int cell = 0; cell < DPY_SCREEN_CHARS; ++cell) {
        char c = ' ';
        if (!ended) {
            if (text[cell] == 0)
                ended = true;
            else
                c = text[cell];
        }
        overlayText[cell] = c;
        dpy_drawChar(uint8_t(c), true, cell / DCOLS, cell % DCOLS, false);
    }
    // Overlay glyph drawing never composes, so the whole screen is recomposed when the overlay is
    // already visible.
    if (overlayShown) recomposeAll();
}

const char* dpy_overlayText() { return overlayText; }

void dpy_showOverlay() {
    if (overlayShown) return;
    overlayShown = true;
    recomposeAll();
}

void dpy_hideOverlay() {
    if (!overlayShown) return;
    overlayShown = false;
    recomposeAll();
}

void dpy_clear() {
    cursorLine = cursorColumn = 0;
    // Writing spaces through dpy_writeChar clears the text plane cell by cell; the cursor is homed
    // again afterwards.
    for (int k = 0; k < DPY_SCREEN_CHARS; ++k) dpy_writeChar(' ', 0);
    std::memset(dpy_graphicsPlane, 0, sizeof dpy_graphicsPlane);
    if (!overlayShown) recomposeAll();
    cursorLine = cursorColumn = 0;
}

void dpy_writeGraphics(const uint8_t* image, int offset, int length) {
    NAV_ASSERT(offset < DPY_BYTES_PER_SCREEN);
    NAV_ASSERT_TEXT(offset + length <= DPY_BYTES_PER_SCREEN, "offset+length <=DPY_BYTES_PER_SCREEN");
    for (int i = offset; i < offset + length; ++i) {
        // image is indexed like the screen, so only bytes offset..offset+length-1 of a
        // whole-screen buffer are read.
        dpy_graphicsPlane[i] = image[i];
        if (!overlayShown) recompose(i);
    }
}

bool dpy_pixelDark(int x, int y) {
    // Pixel x is bit 7 - x % 8 of its byte; a 0 bit in the composite is dark.
    return !((dpy_compositeBitmap[y * DPY_BYTES_PER_RASTER + x / 8] >> (7 - x % 8)) & 1);
}
