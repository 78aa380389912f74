// Display emulation, screen I/O and screen memory.
#include <cstring>
#include <string>
#include <vector>

#include "display/dpyemu.h"
#include "display/fonts.h"
#include "display/screen_memory.h"
#include "display/screen_text.h"
#include "display/screenio.h"
#include "test_host.h"

namespace {

class DisplayTest : public InstrumentTest {};

// Reads the text plane directly, before compositing: 30 bytes per raster, with pixel 0 in the high
// bit.
bool textPixel(int x, int y) { return (dpy_textPlane[y * 30 + x / 8] >> (7 - x % 8)) & 1; }

// Whether the composite of a cell shows exactly the glyph of code.
bool cellShows(int line, int column, uint8_t code, bool inverse = false) {
    // A glyph is 20 rows of two bytes for a 15-pixel-wide cell. Pixels 0..7 come from the first
    // byte MSB first, and pixels 8..14 from the high seven bits of the second, so x = 8 shifts by
    // 7 and bit 0 is never read. Cells of 15 x 20 give 16 columns by 8 lines on the 240 x 160
    // screen.
    const uint8_t* g = glyphOf(code);
    for (int r = 0; r < 20; ++r)
        for (int x = 0; x < 15; ++x) {
            const bool dark = x < 8 ? (g[2 * r] >> (7 - x)) & 1 : (g[2 * r + 1] >> (15 - x)) & 1;
            // An inverse cell expects every pixel flipped.
            if (dpy_pixelDark(15 * column + x, 20 * line + r) != (dark != inverse)) return false;
        }
    return true;
}

// 0xD7 is accepted and 0xD8 rejected, which pins down where the custom codes end; 0x1F and 0x7F
// fall outside the printable range. rfind from position 0 only checks that the log line starts
// with the assertion text.
TEST_F(DisplayTest, InvalidCodesAssertAndTheLastCustomCodeDraws) {
    for (unsigned c : {0xD8u, 0x7Fu, 0x1Fu, 0xFFu}) {
        testHost.lines.clear();
        EXPECT_THROW(dpy_writeChar(uint8_t(c), 0), AssertionFailure) << c;
        ASSERT_EQ(testHost.lines.size(), 1u);
        EXPECT_EQ(testHost.lines[0].rfind("ASSERT failed: (c>=0x20) && ( (c<=0x7E) || "
                                          "((c-0x80)<NUM_CUSTOM_CHARS) ), file ",
                                          0),
                  0u);
    }
    EXPECT_NO_THROW(dpy_writeChar(0xD7, 0));
}

// Every glyph, at every column (so at every bit offset within the plane
// bytes), normal and inverse, on the text plane and the overlay plane: the
// cell's pixels become the glyph's, every other pixel keeps its value, and
// the composite follows text XOR graphics. The planes start with a noisy
// pattern so that a stray or missing bit shows.
TEST_F(DisplayTest, GlyphsReplaceExactlyTheirCellPixels) {
    uint8_t image[DPY_BYTES_PER_SCREEN];
    // A fixed seed makes the noise, and with it any failure, reproducible. Each plane takes a
    // different byte of the generator state, so the three differ.
    uint32_t noise = 12345;
    for (int i = 0; i < DPY_BYTES_PER_SCREEN; ++i) {
        noise = noise * 1103515245u + 12345u;
        dpy_textPlane[i] = uint8_t(noise >> 16);
        dpy_overlayPlane[i] = uint8_t(noise >> 8);
        image[i] = uint8_t(noise >> 24);
    }
    // The graphics go in 200-byte writes, within the 210-byte limit checked in
    // GraphicsWritesAreBoundedAndChecked; 24 writes cover the 4800 bytes.
    for (int o = 0; o < DPY_BYTES_PER_SCREEN; o += 200) scr_writeGraphics(image, o, 200);
    // These are model copies of the two planes. Each draw is applied to its model through
    // setPixel, and the whole real plane is then compared, so any bit touched outside the cell
    // fails.
    std::vector<uint8_t> text(dpy_textPlane, dpy_textPlane + DPY_BYTES_PER_SCREEN);
    std::vector<uint8_t> overlay(dpy_overlayPlane, dpy_overlayPlane + DPY_BYTES_PER_SCREEN);
    auto setPixel = [](std::vector<uint8_t>& plane, int x, int y, bool dark) {
        const uint8_t bit = uint8_t(0x80 >> (x % 8));
        uint8_t& byte = plane[y * 30 + x / 8];
        byte = dark ? uint8_t(byte | bit) : uint8_t(byte & ~bit);
    };
    for (unsigned code = 0x20; code <= 0xD7; ++code) {
        if (!isDisplayCode(code)) continue;
        const uint8_t* g = glyphOf(uint8_t(code));
        for (int line : {0, 3, 7})
            for (int column = 0; column < 16; ++column)
                for (bool inverse : {false, true})
                    for (bool toOverlay : {false, true}) {
                        dpy_drawChar(uint8_t(code), toOverlay, line, column, inverse);
                        std::vector<uint8_t>& plane = toOverlay ? overlay : text;
                        for (int r = 0; r < 20; ++r)
                            for (int x = 0; x < 15; ++x) {
                                // The expected bit is the glyph bit XOR inverse XOR toOverlay: a
                                // set pixel of a normal glyph drawn to the overlay becomes a
                                // cleared bit.
                                const bool set = x < 8 ? (g[2 * r] >> (7 - x)) & 1 : (g[2 * r + 1] >> (15 - x)) & 1;
                                // The overlay plane is stored inverted.
                                setPixel(plane, 15 * column + x, 20 * line + r, set != (inverse != toOverlay));
                            }
                        const uint8_t* actual = toOverlay ? dpy_overlayPlane : dpy_textPlane;
                        ASSERT_EQ(std::memcmp(actual, plane.data(), DPY_BYTES_PER_SCREEN), 0)
                            << "code " << code << " line " << line << " column " << column << " inverse " << inverse
                            << " overlay " << toOverlay;
                    }
    }
    // The composite follows the text model only, since the overlay is never shown here. A
    // composite 1 bit is light, hence the complement.
    for (int i = 0; i < DPY_BYTES_PER_SCREEN; ++i)
        ASSERT_EQ(dpy_compositeBitmap[i], uint8_t(~(text[i] ^ image[i]))) << "composite byte " << i;
}

TEST_F(DisplayTest, WritingTextWrapsAfterTheLastCell) {
    dpy_setCursor(7, 15);
    dpy_writeText("AB", 2, 0);
    EXPECT_TRUE(cellShows(7, 15, 'A'));
    EXPECT_TRUE(cellShows(0, 0, 'B'));
    EXPECT_EQ(dpy_cursorLine(), 0);
    EXPECT_EQ(dpy_cursorColumn(), 1);
    dpy_writeText("XYZ", 0, 0);  // a count of 0 does nothing
    EXPECT_EQ(dpy_cursorColumn(), 1);
}

// Only attribute value 1 inverts; value 2 draws as normal.
TEST_F(DisplayTest, InverseOnlyWhenTheArgumentIsOne) {
    dpy_setCursor(2, 3);
    dpy_writeText("MM", 2, 1);
    EXPECT_TRUE(cellShows(2, 3, 'M', true));
    dpy_setCursor(2, 3);
    dpy_writeText("M", 1, 2);
    EXPECT_TRUE(cellShows(2, 3, 'M', false));
}

// Offset 300 is raster 10, byte 0, and scr_writeGraphics takes its bytes from the same offset in
// image.
TEST_F(DisplayTest, TextAndGraphicsPixelsSetInBothShowLight) {
    scr_writeCharAt(0, 0, 0xB9, 0);  // solid block: text pixels dark
    ASSERT_TRUE(textPixel(5, 10));
    uint8_t image[DPY_BYTES_PER_SCREEN] = {};
    image[10 * 30] = 0xFF;  // raster 10, pixels 0..7
    image[11 * 30 + 20] = 0xFF;  // raster 11, pixels 160..167 (no text there)
    displayDirty = false;
    scr_writeGraphics(image, 300, 1);
    scr_writeGraphics(image, 11 * 30 + 20, 1);
    EXPECT_TRUE(displayDirty);
    // The composite is text XOR graphics with 1 as light, so a pixel dark in both ends up light.
    EXPECT_FALSE(dpy_pixelDark(5, 10));  // both set: light
    // Raster 11 was written only at byte 20 (pixels 160..167), so pixel 5 shows the text alone.
    EXPECT_TRUE(dpy_pixelDark(5, 11));   // text only
    EXPECT_TRUE(dpy_pixelDark(160, 11)); // graphics only
    // Composite bit 1 is light.
    EXPECT_EQ(dpy_compositeBitmap[0], 0xFF);
}

TEST_F(DisplayTest, OverlayHidesThePictureAndHidingItRestoresIt) {
    scr_setCursor(3, 4);
    scr_writeText("Hello", 5, 0);
    uint8_t image[DPY_BYTES_PER_SCREEN] = {};
    std::memset(image + 4000, 0xAA, 30);
    scr_writeGraphics(image, 4000, 30);
    std::vector<uint8_t> before(dpy_compositeBitmap, dpy_compositeBitmap + DPY_BYTES_PER_SCREEN);

    // Writing the overlay only fills the overlay plane; the composite changes only once
    // scr_showOverlay runs.
    scr_writeOverlay("Help text");
    EXPECT_EQ(std::vector<uint8_t>(dpy_compositeBitmap, dpy_compositeBitmap + DPY_BYTES_PER_SCREEN), before)
        << "writing the overlay alone changes nothing on the screen";
    scr_showOverlay();
    EXPECT_TRUE(cellShows(0, 0, 'H', true));  // light letters on a dark screen
    // Cell (3, 4) held the H of Hello; under the overlay it shows the overlay's own inverse blank.
    EXPECT_TRUE(cellShows(3, 4, ' ', true));
    EXPECT_TRUE(dpy_pixelDark(0, 4000 / 30));  // graphics hidden: background dark

    // Text written while the overlay is shown waits behind it.
    scr_writeCharAt(3, 4, 'J', 0);
    EXPECT_TRUE(cellShows(3, 4, ' ', true));
    scr_hideOverlay();
    EXPECT_TRUE(cellShows(3, 4, 'J'));
    // Putting the H back makes the composite equal the saved picture, so hiding the overlay has
    // restored text and graphics unchanged.
    scr_writeCharAt(3, 4, 'H', 0);
    EXPECT_EQ(std::vector<uint8_t>(dpy_compositeBitmap, dpy_compositeBitmap + DPY_BYTES_PER_SCREEN), before);
    // The overlay text stays readable after hiding, and the cells after "Help text" are blanks.
    EXPECT_EQ(std::string(dpy_overlayText(), 12), "Help text   ");
}

TEST_F(DisplayTest, ClearBlanksTextAndGraphicsAndHomesTheCursor) {
    scr_setCursor(5, 5);
    scr_writeText("XX", 2, 1);
    uint8_t image[DPY_BYTES_PER_SCREEN];
    std::memset(image, 0x5A, sizeof image);
    for (int o = 0; o < DPY_BYTES_PER_SCREEN; o += 200) scr_writeGraphics(image, o, 200);
    scr_clear();
    // A cleared screen is light in every pixel, including where the 0x5A graphics and the inverted
    // XX were.
    for (int i = 0; i < DPY_BYTES_PER_SCREEN; ++i) ASSERT_EQ(dpy_compositeBitmap[i], 0xFF) << i;
    EXPECT_EQ(dpy_cursorLine(), 0);
    EXPECT_EQ(dpy_cursorColumn(), 0);
}

TEST_F(DisplayTest, GraphicsWritesAreBoundedAndChecked) {
    static uint8_t image[DPY_BYTES_PER_SCREEN];
    // The offset must lie inside the 4800-byte image even for length 0, offset + length must not
    // pass its end (4700 + 101 = 4801), and one write carries at most 210 bytes. The last call,
    // 4590 + 210 = 4800, meets every limit exactly.
    EXPECT_THROW(scr_writeGraphics(image, 4800, 0), AssertionFailure);
    EXPECT_TRUE(testHost.transcript().find("ASSERT failed: offset < DPY_BYTES_PER_SCREEN") != std::string::npos);
    EXPECT_THROW(scr_writeGraphics(image, 4700, 101), AssertionFailure);
    EXPECT_TRUE(testHost.transcript().find("ASSERT failed: offset+length <=DPY_BYTES_PER_SCREEN") !=
                std::string::npos);
    EXPECT_THROW(scr_writeGraphics(image, 0, 211), AssertionFailure);
    EXPECT_TRUE(testHost.transcript().find("ASSERT failed: length <= SCR_MAX_GRAPHICS_WRITE") !=
                std::string::npos);
    EXPECT_NO_THROW(scr_writeGraphics(image, 4590, 210));
}

// ---- screen memory

// Each test starts without page hooks; the page module's come back afterwards.
class ScreenMemoryTest : public InstrumentTest {
protected:
    // Page hooks that were bound before SetUp cleared them; TearDown restores them after the base
    // TearDown.
    ScreenPageHooks bound;
    void SetUp() override {
        InstrumentTest::SetUp();
        bound = setScreenPageHooks({});
    }
    void TearDown() override {
        InstrumentTest::TearDown();
        setScreenPageHooks(bound);
    }

    // Flushes the graphics and notes what went through the screen I/O layer.
    void runs() {
        scr_resetTraffic();
        flushGraphics(nullptr, false);
        lastWrites = scr_traffic().graphicsWrites;
        lastBytes = scr_traffic().graphicsBytes;
    }
    long lastWrites = 0, lastBytes = 0;
};

struct RunCase {
    const char* name;
    std::vector<int> changed;  // byte offsets that differ
    long writes;
    long bytes;
};

// Changed bytes 10 and 13 go as one run of 4 that carries the two equal bytes between them. A gap
// of four (10 and 15) is bridged into 6 bytes, while a gap of five (10 and 16) gives two 1-byte
// runs. Each case starts from resetAllModules, so earlier cases leave nothing pending.
TEST_F(ScreenMemoryTest, GraphicsFlushSendsBoundedRunsBridgingShortGaps) {
    const RunCase cases[] = {
        {"bytes 10 and 13: one run of 4", {10, 13}, 1, 4},
        {"bytes 10 and 16: two runs", {10, 16}, 2, 2},
        {"gap of four bridged", {10, 15}, 1, 6},
        {"last bytes of the image", {4795, 4799}, 2, 2},
        {"nothing changed", {}, 0, 0},
    };
    for (const RunCase& c : cases) {
        resetAllModules();
        for (int o : c.changed) {
            screenGraphics[o] = 0x11;
            markGraphicsWritten(o, 1);
        }
        runs();
        EXPECT_EQ(lastWrites, c.writes) << c.name;
        EXPECT_EQ(lastBytes, c.bytes) << c.name;
        // After the flush, both the shadow copy and the emulated display's graphics plane must
        // equal screen memory.
        EXPECT_EQ(std::memcmp(screenGraphics, shadowGraphics, DPY_BYTES_PER_SCREEN), 0) << c.name;
        EXPECT_EQ(std::memcmp(screenGraphics, dpy_graphicsPlane, DPY_BYTES_PER_SCREEN), 0) << c.name;
    }
}

// The 300 changed bytes go as a 210-byte write and a 90-byte write.
TEST_F(ScreenMemoryTest, ALongChangeIsSplitAt210Bytes) {
    std::memset(screenGraphics + 1000, 0x3C, 300);
    markGraphicsWritten(1000, 300);
    runs();
    EXPECT_EQ(lastWrites, 2);
    EXPECT_EQ(lastBytes, 300);
    // A second flush has nothing left to send.
    runs();
    EXPECT_EQ(lastWrites, 0);
}

// Only the rasters named as written are compared after a complete flush; the
// runs sent are those of a comparison of the whole image. Writes straddle
// raster boundaries, and a run that reaches into an unwritten raster goes on
// over its equal bytes as before.
TEST_F(ScreenMemoryTest, GraphicsFlushComparesTheWrittenRastersOnly) {
    runs();  // the reset marked everything: nothing differs
    EXPECT_EQ(lastWrites, 0);

    struct Write {
        int offset, length;
    };
    struct Case {
        const char* name;
        std::vector<Write> writes;
        long runs, bytes;
    };
    // The long stretch of 1000 bytes needs five writes, 4 * 210 + 160. The first-and-last case
    // gives 1 + 2 bytes in two runs.
    const Case cases[] = {
        {"one byte", {{95, 1}}, 1, 1},
        {"across a raster boundary", {{58, 4}}, 1, 4},
        {"two rasters apart", {{30 * 10 + 29, 1}, {30 * 12, 1}}, 2, 2},
        {"gap bridged over a raster boundary", {{30 * 20 + 28, 1}, {30 * 21 + 1, 1}}, 1, 4},
        {"last raster", {{4799, 1}}, 1, 1},
        {"first and last raster", {{0, 1}, {4798, 2}}, 2, 3},
        {"a long stretch", {{100, 1000}}, 5, 1000},
    };
    // Each case writes a new value so that its bytes differ from what earlier cases left in the
    // shadow; writing the same value again would change nothing.
    uint8_t value = 0;
    for (const Case& c : cases) {
        ++value;
        for (const Write& w : c.writes) {
            std::memset(screenGraphics + w.offset, value, size_t(w.length));
            markGraphicsWritten(w.offset, w.length);
        }
        runs();
        EXPECT_EQ(lastWrites, c.runs) << c.name;
        EXPECT_EQ(lastBytes, c.bytes) << c.name;
        EXPECT_EQ(std::memcmp(screenGraphics, shadowGraphics, DPY_BYTES_PER_SCREEN), 0) << c.name;
        EXPECT_EQ(std::memcmp(screenGraphics, dpy_graphicsPlane, DPY_BYTES_PER_SCREEN), 0) << c.name;
        // The second flush sends nothing because the first one updated the shadow.
        runs();
        EXPECT_EQ(lastWrites, 0) << c.name << ": sent twice";
    }

    // Unnamed writes wait until their raster is named or the shadows are reset.
    screenGraphics[30 * 50] = 0x42;
    runs();
    EXPECT_EQ(lastWrites, 0);
    // Naming any byte of raster 50 gets the whole raster compared, so the earlier unnamed change
    // at its byte 0 goes out as one 1-byte write.
    markGraphicsWritten(30 * 50 + 29, 1);
    runs();
    EXPECT_EQ(lastWrites, 1);
    screenGraphics[30 * 70] = 0x42;
    // redisplayAll resets the shadows, so the unnamed change in raster 70 reaches the display on
    // the next flush.
    redisplayAll(false);
    runs();
    EXPECT_EQ(std::memcmp(screenGraphics, dpy_graphicsPlane, DPY_BYTES_PER_SCREEN), 0);
}

// While the second hook reports a page change, the flush sends nothing but keeps raster 40 marked.
// Once the signal clears, the next flush sends its 30 bytes as one write.
TEST_F(ScreenMemoryTest, CutShortFlushKeepsItsRastersForTheNext) {
    static bool signalled = false;
    setScreenPageHooks({nullptr, [] { return signalled; }});
    // A first flush clears the all-marked state left by the reset.
    runs();
    std::memset(screenGraphics + 30 * 40, 0x7E, 30);
    markGraphicsWritten(30 * 40, 30);
    signalled = true;
    runs();
    EXPECT_EQ(lastWrites, 0);
    signalled = false;
    runs();
    EXPECT_EQ(lastWrites, 1);
    EXPECT_EQ(lastBytes, 30);
}

// The graphic routine receives the flag given as flushGraphics' second argument and runs before
// the comparison. What it draws and marks (bit 0x80 of byte 15 in raster 80, pixel 120) therefore
// goes out in this same flush.
TEST_F(ScreenMemoryTest, TheGraphicRoutineDrawsBeforeTheFlush) {
    static bool seenChanged;
    flushGraphics(
        [](bool changed) {
            seenChanged = changed;
            screenGraphics[30 * 80 + 15] = 0x80;  // pixel (120, 80)
            markGraphicsWritten(30 * 80 + 15, 1);
        },
        true);
    EXPECT_TRUE(seenChanged);
    EXPECT_TRUE(dpy_pixelDark(120, 80));
}

// The first flush sends the eight changed cells. Afterwards only cell 16's attribute differs,
// which costs one character write.
TEST_F(ScreenMemoryTest, TextFlushSendsOnlyChangedCells) {
    std::memcpy(screenText + 16, "Altitude", 8);
    screenAttr[16] = 1;
    scr_resetTraffic();
    flushText();
    EXPECT_EQ(scr_traffic().charWrites, 8);
    EXPECT_TRUE(cellShows(1, 0, 'A', true));
    EXPECT_TRUE(cellShows(1, 1, 'l'));
    // Only the attribute of one cell changes: one write.
    screenAttr[16] = 0;
    scr_resetTraffic();
    flushText();
    EXPECT_EQ(scr_traffic().charWrites, 1);
    EXPECT_TRUE(cellShows(1, 0, 'A'));
}

// While a page change is signalled, neither flush sends anything. Both changes stay pending and go
// out once the signal clears, as one character and one 20-byte graphics run.
TEST_F(ScreenMemoryTest, FlushesStopWhileAPageChangeIsSignalled) {
    static bool signalled = true;
    setScreenPageHooks({nullptr, [] { return signalled; }});
    screenText[0] = 'Q';
    std::memset(screenGraphics, 1, 20);
    markGraphicsWritten(0, 20);
    scr_resetTraffic();
    flushText();
    flushGraphics(nullptr, false);
    EXPECT_EQ(scr_traffic().charWrites, 0);
    EXPECT_EQ(scr_traffic().graphicsWrites, 0);
    signalled = false;
    flushText();
    flushGraphics(nullptr, false);
    EXPECT_EQ(scr_traffic().charWrites, 1);
    EXPECT_EQ(scr_traffic().graphicsWrites, 1);
}

TEST_F(ScreenMemoryTest, RedisplayResendsEverythingAndReselectsThePage) {
    static int reselected = -1;
    // The first hook reselects the page and receives the title flag, stored here as 0 or 1.
    setScreenPageHooks({[](bool title) { reselected = title; }, nullptr});
    std::memcpy(screenText, "Page", 4);
    screenGraphics[100] = 0xF0;
    markGraphicsWritten(100, 1);
    flushText();
    flushGraphics(nullptr, false);

    requestRedisplay(true);
    bool withTitle = false;
    // takeRedisplayRequest hands out a request only once: it returns true with the title flag, and
    // a second call finds nothing.
    ASSERT_TRUE(takeRedisplayRequest(&withTitle));
    EXPECT_TRUE(withTitle);
    bool again = false;
    EXPECT_FALSE(takeRedisplayRequest(&again));

    // redisplayAll calls the reselect hook and clears the display. The next flushes send only the
    // four "Page" cells and the one graphics byte, so only what differs from a cleared screen is
    // resent.
    redisplayAll(withTitle);
    EXPECT_EQ(reselected, 1);
    EXPECT_TRUE(cellShows(0, 0, ' '));  // the screen was cleared
    scr_resetTraffic();
    flushText();
    flushGraphics(nullptr, false);
    EXPECT_EQ(scr_traffic().charWrites, 4);
    EXPECT_EQ(scr_traffic().graphicsBytes, 1);
    EXPECT_TRUE(cellShows(0, 0, 'P'));
}

// ---- texts

TEST(PrintableChar, RendersCustomCharactersAsTheirTexts) {
    // This is not a fixture test, so it installs its own host to collect log lines and removes it
    // at the end.
    TestHost h;
    setHost(&h);
    EXPECT_STREQ(cu_printableChar('A'), "A");
    EXPECT_STREQ(cu_printableChar(0x84), ".4");
    EXPECT_STREQ(cu_printableChar(0x8F), ":5");
    EXPECT_STREQ(cu_printableChar(0xBA), "o:");
    EXPECT_STREQ(cu_printableChar(0xC1), "ao");
    EXPECT_STREQ(cu_printableChar(0xD5), ":9");
    // Codes up to 0xD6 map without a log line; 0xD7 and 0xE0 give "?" and each logs a warning
    // naming the code.
    EXPECT_STREQ(cu_printableChar(0xD6), " ");
    EXPECT_TRUE(h.lines.empty());
    EXPECT_STREQ(cu_printableChar(0xD7), "?");
    EXPECT_STREQ(cu_printableChar(0xE0), "?");
    EXPECT_EQ(h.lines, (std::vector<std::string>{
                           "& cu_printableChar: character xD7 is not properly mapped to printable character(s)",
                           "& cu_printableChar: character xE0 is not properly mapped to printable character(s)"}));
    // printableText applies the same mapping to each byte of a string.
    EXPECT_EQ(printableText("Dr\xBB" "cke 2\x84" "9"), "Dru:cke 2.49");
    setHost(nullptr);
}

// The buffer is prefilled with 'Z' so that any cell formatScreenText leaves unwritten shows up. It
// must end with a terminator at DPY_SCREEN_CHARS and zeros after the text, which are then compared
// as blanks.
std::string laidOut(const char* text) {
    char out[DPY_SCREEN_CHARS + 1];
    std::memset(out, 'Z', sizeof out);
    formatScreenText(text, out);
    EXPECT_EQ(out[DPY_SCREEN_CHARS], 0);
    // Cells after the text's end count as blanks.
    const size_t end = std::strlen(out);
    for (size_t k = end; k < DPY_SCREEN_CHARS; ++k) EXPECT_EQ(out[k], 0);
    return std::string(out, end) + std::string(DPY_SCREEN_CHARS - end, ' ');
}

// Builds the expected screen: each row is padded or cut to 16 cells, and the whole is padded to
// the full screen size.
std::string lines(std::initializer_list<const char*> rows) {
    std::string s;
    for (const char* r : rows) {
        std::string row(r);
        row.resize(16, ' ');
        s += row;
    }
    s.resize(DPY_SCREEN_CHARS, ' ');
    return s;
}

// "0123456789 abcd" is 15 cells, so adding " efgh" would need 20 and wraps, while "0123456789
// abcde" fills exactly 16. The long word is cut after "Altimeter", the custom cell and "kollsm",
// which make 16 cells. A tab counts as a blank, and both nullptr and "" give an empty screen.
TEST_F(DisplayTest, ScreenTextLayout) {
    struct Case {
        const char* text;
        std::string expected;
    } cases[] = {
        {"Select Area to\nconfigure", lines({"Select Area to", "configure"})},
        {nullptr, lines({})},
        {"", lines({})},
        // The word that does not fit starts the next line; leading blanks drop.
        {"MacCready setting for speed", lines({"MacCready", "setting for", "speed"})},
        {"   indented\n\n  text", lines({"indented", "text"})},
        // Exactly filling a line.
        {"0123456789 abcd efgh", lines({"0123456789 abcd", "efgh"})},
        {"0123456789 abcde fgh", lines({"0123456789 abcde", "fgh"})},
        // A word of 16 or more characters breaks at the line end.
        {"Altimeter\xBAkollsmanwindow x", lines({"Altimeter\xBAkollsm", "anwindow x"})},
        {"a\tb", lines({"a b"})},
    };
    for (const Case& c : cases) EXPECT_EQ(laidOut(c.text), c.expected) << (c.text ? c.text : "(null)");
    EXPECT_TRUE(testHost.lines.empty());
}

TEST_F(DisplayTest, ScreenTextOverflowIsLogged) {
    std::string text;
    for (int k = 0; k < 8; ++k) text += "line" + std::to_string(k) + "\n";
    text += "rest \xC0\nend";
    const std::string out = laidOut(text.c_str());
    EXPECT_EQ(out.substr(112, 16), "line7           ");
    EXPECT_EQ(testHost.lines, std::vector<std::string>{"& Help text overflow: \\nrest a:\\nend"});
}

}  // namespace
