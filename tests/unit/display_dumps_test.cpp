// Screen dumps: text, graphics and meters to the log, and EPS pictures that
// Ghostscript must render exactly as the screen shows them.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/navstruc.h"
#include "display/dpyemu.h"
#include "display/dumps.h"
#include "display/screen_memory.h"
#include "display/screenio.h"
#include "test_host.h"

namespace {

namespace fs = std::filesystem;

// Each test starts without help, question or audio sources; the bindings of
// the other modules come back afterwards.
class DumpTest : public InstrumentTest {
protected:
    // Scratch directory for one test, named after the process id and the test name so that
    // concurrent runs and separate tests never share files; TearDown removes it with everything in
    // it.
    fs::path dir;
    // Dump sources that were bound before SetUp cleared them; setDumpSources returns the previous
    // set, and TearDown hands it back.
    DumpSources bound;
    void SetUp() override {
        InstrumentTest::SetUp();
        bound = setDumpSources({});
        dir = fs::temp_directory_path() /
              ("kv42_dumps_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    void TearDown() override {
        // Undoes what single tests change: the prologue directory returns to its default and EPS
        // dumps are switched on again, since EpsFailuresAreReported turns them off. The sources
        // are restored only after the base TearDown has run.
        setEpsPrologueDirectory(nullptr);
        epsDumpsEnabled = true;
        fs::remove_all(dir);
        InstrumentTest::TearDown();
        setDumpSources(bound);
    }

    // Text, an inverted cell, custom characters and a graphic pattern that
    // partly overlaps the text.
    void drawSampleScreen() {
        std::memcpy(screenText, "Alt  1234 \x94\xB9\xC7", 13);
        // The literal is split so that the hex escape ends before the 5; written as one, the 5
        // would be read as part of the escape.
        std::memcpy(screenText + 16 * 7, "MC 2\x84" "5", 6);
        screenAttr[0] = 1;
        flushText();
        // Diagonal stripes where (x + y) % 7 < 3 over rasters 60..99 and pixels 20..219, plus a
        // border on raster 60 and on pixel 219. A raster is 30 bytes with pixel 0 in the high bit,
        // so x 20 lands in byte 2 as 0x80 >> 4 = 0x08.
        for (int y = 60; y < 100; ++y)
            for (int x = 20; x < 220; ++x)
                if ((x + y) % 7 < 3 || y == 60 || x == 219) screenGraphics[y * 30 + x / 8] |= uint8_t(0x80 >> (x % 8));
        std::memset(screenGraphics + 5 * 30, 0xFF, 30);  // raster 5 crosses the text line
        // Marking the whole image as written makes the flush compare every raster, so all these
        // bytes are sent.
        markGraphicsWritten(0, DPY_BYTES_PER_SCREEN);
        flushGraphics(nullptr, false);
    }

    std::string slurp(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    // Renders an EPS file with Ghostscript into a 240 x 160 bitmap (true = dark).
    bool renderWithGhostscript(const fs::path& eps, std::vector<bool>* dark) {
        // -dEPSCrop sizes the page to the EPS bounding box and -r72 gives one device pixel per
        // PostScript point, so the 240 x 160 screen comes out as a 240 x 160 raw PBM.
        // Ghostscript's messages go to gs.log for the failure report.
        const fs::path pbm = dir / "out.pbm";
        const std::string cmd = "gs -q -dSAFER -dBATCH -dNOPAUSE -dEPSCrop -r72 -sDEVICE=pbmraw -sOutputFile=" +
                                pbm.string() + " " + eps.string() + " >" + (dir / "gs.log").string() + " 2>&1";
        if (std::system(cmd.c_str()) != 0) {
            ADD_FAILURE() << "gs failed: " << slurp(dir / "gs.log");
            return false;
        }
        std::ifstream in(pbm, std::ios::binary);
        // A PBM header holds the magic, optional comment lines, then width and height, followed by
        // one whitespace byte that get() consumes before the packed bits.
        std::string magic;
        int w = 0, h = 0;
        in >> magic >> std::ws;
        while (in.peek() == '#') in.ignore(1 << 16, '\n');  // comment lines
        in >> w >> h;
        in.get();
        if (magic != "P4" || w != 240 || h != 160) {
            ADD_FAILURE() << "unexpected bitmap " << magic << " " << w << "x" << h;
            return false;
        }
        // P4 packs each row MSB first into whole bytes. 240 pixels fill exactly 30 bytes, so rows
        // carry no padding. A 1 bit in PBM is black, hence dark.
        std::vector<unsigned char> bytes(30 * 160);
        in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()));
        dark->assign(240 * 160, false);
        for (int y = 0; y < 160; ++y)
            for (int x = 0; x < 240; ++x) (*dark)[size_t(y * 240 + x)] = (bytes[size_t(y * 30 + x / 8)] >> (7 - x % 8)) & 1;
        return true;
    }

    // Writes the screen as EPS, renders it and compares every pixel with dpy_pixelDark.
    // differing++ runs only for a differing pixel, so all differences are counted but only the
    // first five are reported. The dark-pixel count rules out two blank pictures agreeing.
    void expectGhostscriptShowsTheScreen(const char* what) {
        // GTEST_SKIP returns from this helper only; a test that calls it twice skips at each call.
        if (std::system("gs --version >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "Ghostscript (gs) is not installed; tools/install-deps.sh installs it";
        const fs::path eps = dir / "screen.eps";
        ASSERT_TRUE(writeEps(eps.c_str()));
        std::vector<bool> dark;
        ASSERT_TRUE(renderWithGhostscript(eps, &dark));
        int differing = 0, darkCount = 0;
        for (int y = 0; y < 160; ++y)
            for (int x = 0; x < 240; ++x) {
                darkCount += dpy_pixelDark(x, y);
                if (dark[size_t(y * 240 + x)] != dpy_pixelDark(x, y) && differing++ < 5)
                    ADD_FAILURE() << what << ": pixel " << x << "," << y << " differs";
            }
        EXPECT_EQ(differing, 0) << what;
        EXPECT_GT(darkCount, 1000) << what;
    }
};

// The second comparison runs with the help overlay shown, so the EPS must reproduce the overlay
// picture as well as text and graphics.
TEST_F(DumpTest, GhostscriptRendersTheEpsExactlyAsTheScreen) {
    drawSampleScreen();
    expectGhostscriptShowsTheScreen("text and graphics");
    scr_writeOverlay("Help on the altitude field");
    scr_showOverlay();
    expectGhostscriptShowsTheScreen("overlay");
}

TEST_F(DumpTest, EpsRunsUseTheShortProceduresAndSetpixels) {
    screenGraphics[30 * 3] = 0x80;            // raster 4: one pixel at x 1
    screenGraphics[30 * 3 + 2] = 0xFF;        // and 10 pixels: 17..26
    screenGraphics[30 * 3 + 3] = 0xC0;
    std::memset(screenGraphics + 30 * 9 + 28, 0xFF, 2);  // raster 10: 225..240
    screenGraphics[30 * 9 + 27] = 0x01;
    // Offset 90 with length 210 covers byte rows 3 through 9, which include both rows drawn above.
    markGraphicsWritten(30 * 3, 30 * 7);
    flushGraphics(nullptr, false);
    const fs::path eps = dir / "runs.eps";
    ASSERT_TRUE(writeEps(eps.c_str()));
    const std::string text = slurp(eps);
    const std::string prologue = slurp(fs::path(KV42_SOURCE_DIR) / "data" / "pixeldf3.dat");
    // The EPS must start with the prologue file's bytes exactly as stored.
    ASSERT_EQ(text.substr(0, prologue.size()), prologue);
    // Rasters and pixels in the EPS count from 1: byte row 3 is raster 4. Bytes 2 and 3 (0xFF,
    // 0xC0) give pixels 17..26, written with X10. The low bit of byte 27 (pixel 224) joins bytes
    // 28..29 into one run of 17 pixels, written with Setpixels and its length. The lone pixel uses
    // X.
    EXPECT_EQ(text.substr(prologue.size()),
              "1 4 X\n17 4 X10\n224 10 17 Setpixels\nshowpage restore\n%%Trailer\n");
}

// With no pixel set, only the prologue and the closing lines remain, with no run lines at all.
TEST_F(DumpTest, EmptyScreenGivesOnlyTheFrame) {
    const fs::path eps = dir / "empty.eps";
    ASSERT_TRUE(writeEps(eps.c_str()));
    const std::string prologue = slurp(fs::path(KV42_SOURCE_DIR) / "data" / "pixeldf3.dat");
    EXPECT_EQ(slurp(eps), prologue + "showpage restore\n%%Trailer\n");
}

TEST_F(DumpTest, PrologueIsCopiedUpToItsEndMark) {
    // The 0xFF byte ends the prologue: neither it nor anything after it reaches the EPS.
    std::ofstream(dir / "pixeldf3.dat", std::ios::binary) << "%!PS header\n\xFFnot copied";
    setEpsPrologueDirectory(dir.c_str());
    ASSERT_TRUE(writeEps((dir / "a.eps").c_str()));
    EXPECT_EQ(slurp(dir / "a.eps"), "%!PS header\nshowpage restore\n%%Trailer\n");
}

TEST_F(DumpTest, EpsFailuresAreReported) {
    // The header is opened before the output file: when the header is missing, the failure is
    // logged and b.eps is never created.
    setEpsPrologueDirectory((dir / "nowhere").c_str());
    EXPECT_FALSE(writeEps((dir / "b.eps").c_str()));
    EXPECT_EQ(testHost.lines, std::vector<std::string>{"& Can't open postscript header file pixeldf3.dat."});
    EXPECT_FALSE(fs::exists(dir / "b.eps"));

    testHost.lines.clear();
    setEpsPrologueDirectory(nullptr);
    // A path in a directory that does not exist gives the output-file message instead.
    EXPECT_FALSE(writeEps((dir / "no" / "such" / "dir.eps").c_str()));
    EXPECT_EQ(testHost.lines, std::vector<std::string>{"& Can't open EPS output file"});

    // Switched off (outside developer mode): succeeds without writing.
    epsDumpsEnabled = false;
    EXPECT_TRUE(writeEps((dir / "c.eps").c_str()));
    EXPECT_FALSE(fs::exists(dir / "c.eps"));
}

TEST_F(DumpTest, ScreenTextDumpShowsTheTextAndTheInvertedCells) {
    // Twelve cells, with the literal split as before. Cells 0, 1 and 8..11 are inverted.
    std::memcpy(screenText, "MC  2\x84" "5 Alt\xBA", 12);
    screenAttr[0] = screenAttr[1] = 1;
    for (int c = 8; c < 12; ++c) screenAttr[c] = 1;
    flushText();
    // Drawn into screen memory but not yet sent: not in the dump.
    screenText[20] = 'Z';
    dumpScreenText();
    ASSERT_EQ(testHost.lines.size(), 8u);
    // Each screen line is dumped as its printed text, a blank, then a mark line of the same width
    // with * under inverted cells. Here cells 0..1 give "**", and cells 8..11 give five stars
    // because cell 11 prints as two characters. An empty line is two runs of 16 blanks.
    const std::string blankLine(16, ' ');
    // Cells that print as two characters (".4", "o:") get two marks, so each
    // mark stands at the same place as its character.
    EXPECT_EQ(testHost.lines[0], "; MC  2.45 Alto:    "
                                 " **       *****    ");
    EXPECT_EQ(testHost.lines[1], "; " + blankLine + " " + blankLine);
}

// Without help, the question replaces the screen text, padded to 16 columns and with no mark
// column. With help and a question both present, a warning comes first and then the overlay text,
// laid out 16 cells per line.
TEST_F(DumpTest, ScreenTextDumpPrefersHelpThenTheQuestion) {
    // A static local lets the lambdas below read the flag without capturing anything.
    static bool help;
    // The third source, for audio, is left null.
    setDumpSources({[] { return help; }, [] { return (const char*)"Start task now?"; }, nullptr});
    help = false;
    dumpScreenText();
    ASSERT_EQ(testHost.lines.size(), 8u);
    EXPECT_EQ(testHost.lines[0], "; Start task now? ");
    EXPECT_EQ(testHost.lines[1], "; " + std::string(16, ' '));

    testHost.lines.clear();
    help = true;
    scr_writeOverlay("MacCready       setting");
    dumpScreenText();
    ASSERT_EQ(testHost.lines.size(), 9u);
    EXPECT_EQ(testHost.lines[0], "& Both help and question on screen, unexpected but may be OK");
    EXPECT_EQ(testHost.lines[1], "; MacCready       ");
    EXPECT_EQ(testHost.lines[2], "; setting         ");
}

TEST_F(DumpTest, GraphicsDumpListsNonBlankRasters) {
    screenGraphics[0] = 0xA5;              // line 1, raster 1
    screenGraphics[(20 + 19) * 30 + 29] = 0x01;  // line 2, raster 20, last byte
    markGraphicsWritten(0, DPY_BYTES_PER_SCREEN);
    flushGraphics(nullptr, false);
    screenGraphics[50 * 30] = 0xFF;        // not flushed: not dumped
    markGraphicsWritten(50 * 30, 1);
    dumpGraphics();
    EXPECT_EQ(testHost.lines,
              (std::vector<std::string>{";1 1:   a5" + std::string(58, '0'),
                                        ";2 20:  " + std::string(58, '0') + "01"}));
}

// With no audio source, the audio line reads OFF. With one, two lines follow the meters: the
// frequencies with their DAC values, then the warble timing and the output volume. On 4 and off 3
// print as Warble, but with both zero the line reads Solid even though warble is reported true.
TEST_F(DumpTest, MeterDump) {
    meter[0].value = 120;
    meter[1].value = -7;
    volume_output.value = 5;
    dumpMeters();
    EXPECT_EQ(testHost.lines, (std::vector<std::string>{";Meter 1 120", ";Meter 2 -7", "; Audio OFF"}));

    // The lambda reads this static without capturing it, and the comma operator chains its six
    // assignments into one statement.
    static int onTime;
    setDumpSources({nullptr, nullptr, [](int* hh, int* hd, int* lh, int* ld, int* on, int* off, bool* warble) {
                        *hh = 1200, *hd = 40, *lh = 600, *ld = 80, *on = onTime, *off = onTime ? 3 : 0;
                        *warble = true;
                        return true;
                    }});
    testHost.lines.clear();
    onTime = 4;
    dumpMeters();
    onTime = 0;
    dumpMeters();
    EXPECT_EQ(testHost.lines,
              (std::vector<std::string>{";Meter 1 120", ";Meter 2 -7",
                                        "; Audio ON, High freq 1200 (DAC 40), Low freq 600 (DAC 80)",
                                        ";       Warble (on 4 off 3), Out-vol 5", ";Meter 1 120", ";Meter 2 -7",
                                        "; Audio ON, High freq 1200 (DAC 40), Low freq 600 (DAC 80)",
                                        ";       Solid, Out-vol 5"}));
}

}  // namespace
