/*
 * Writes the debug dumps of the screen: the text screen, the graphics and the meters go to the
 * debug log, and the whole screen goes to an EPS file. Requests from "D" are held in dumpRequests
 * until runDeferredDumps takes and clears them, then runs them in a fixed order. The text and
 * meter dumps query the hooks held in sources, and a null hook counts as "nothing to report".
 * writeEps copies the prologue file, then writes one drawing command for each horizontal run of
 * dark pixels on the screen.
 */
#include "display/dumps.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "core/debuglog.h"
#include "core/navstruc.h"
#include "core/regular_files.h"
#include "display/dpyemu.h"
#include "display/screen_memory.h"
#include "display/screen_text.h"

bool epsDumpsEnabled = true;
DumpRequests dumpRequests = {};

void dumps_reset() { dumpRequests = {}; }

void deferredDumpsStep(int) { runDeferredDumps(); }

namespace {

// Held by value. Any hook may be null, so each use checks it before calling.
DumpSources sources;
// Empty means the search over the candidate paths in openPrologue.
std::string prologueDirectory;

// Eight lines of 16 cells; cells after the text's end are blanks.
void logScreenLines(const char* text) {
    char cells[DPY_SCREEN_CHARS];
    std::memset(cells, ' ', sizeof cells);
    std::memcpy(cells, text, strnlen(text, DPY_SCREEN_CHARS));
    for (int line = 0; line < DLINES; ++line) {
        std::string printable;
        for (int c = 0; c < DCOLS; ++c) printable += cu_printableChar(uint8_t(cells[line * DCOLS + c]));
        XXXprintf("; %s\n", printable.c_str());
    }
}

// The data directory beside the program's bin/ directory (build tree).
std::string programDataDirectory() {
    std::error_code error;
    // The error_code overload reports failure instead of throwing. An unreadable link gives an
    // empty string, which openPrologue skips. For example, /x/build/bin/prog gives /x/build/data.
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : (exe.parent_path().parent_path() / "data").string();
}

// The prologue: in the configured directory only, or else in the working
// directory, the data directory of the build tree, then that of the sources.
FILE* openPrologue() {
    // A configured directory is the only place tried, with no fallback if the file is missing
    // there.
    if (!prologueDirectory.empty()) return openRegularFile((prologueDirectory + "/pixeldf3.dat").c_str(), "rb");
    const std::string programData = programDataDirectory();
    const std::string candidates[] = {
        "pixeldf3.dat",
        "data/pixeldf3.dat",
        programData.empty() ? std::string() : programData + "/pixeldf3.dat",
        std::string(KV42_SOURCE_DIR) + "/data/pixeldf3.dat",
    };
    for (const std::string& path : candidates) {
        if (path.empty()) continue;
        // Candidates are tried in order, and the first file that opens wins.
        if (FILE* f = openRegularFile(path.c_str(), "rb")) return f;
    }
    return nullptr;
}

}  // namespace

void runDeferredDumps() {
    const DumpRequests requested = dumpRequests;
    // Cleared before the dumps run, so a request made while they run stays set for the next call.
    dumpRequests = {};
    if (requested.screen) dumpScreenText();
    if (requested.meters) dumpMeters();
    if (requested.graph) dumpGraphics();
}

DumpSources setDumpSources(const DumpSources& s) {
    const DumpSources previous = sources;
    sources = s;
    // Handing back the previous hooks lets a caller restore them later.
    return previous;
}
const DumpSources& dumpSources() { return sources; }
// Null is turned into an empty string, which brings back the default search.
void setEpsPrologueDirectory(const char* directory) { prologueDirectory = directory ? directory : ""; }

void dumpScreenText() {
    // The question is fetched before the help check so that having both on screen can be reported.
    const char* question = sources.questionText ? sources.questionText() : nullptr;
    if (sources.helpOnDisplay && sources.helpOnDisplay()) {
        if (question) XXXprintf("& Both help and question on screen, unexpected but may be OK\n");
        logScreenLines(dpy_overlayText());
        return;
    }
    if (question) {
        char laidOut[DPY_SCREEN_CHARS + 1];
        formatScreenText(question, laidOut);
        logScreenLines(laidOut);
        return;
    }
    for (int line = 0; line < DLINES; ++line) {
        // A cell may print as two characters: its mark is repeated so that
        // the marks keep lining up with the printed line.
        std::string printable, marks;
        for (int c = 0; c < DCOLS; ++c) {
            const int cell = line * DCOLS + c;
            const char* shown = cu_printableChar(uint8_t(shadowText[cell]));
            printable += shown;
            marks.append(std::strlen(shown), shadowAttr[cell] ? '*' : ' ');
        }
        XXXprintf("; %s %s\n", printable.c_str(), marks.c_str());
    }
}

void dumpGraphics() {
    for (int line = 1; line <= DLINES; ++line) {
        for (int raster = 1; raster <= DPY_CELL_HEIGHT; ++raster) {
            const uint8_t* bytes =
                shadowGraphics + ((line - 1) * DPY_CELL_HEIGHT + raster - 1) * DPY_BYTES_PER_RASTER;
            bool blank = true;
            char hex[2 * DPY_BYTES_PER_RASTER + 1];
            for (int k = 0; k < DPY_BYTES_PER_RASTER; ++k) {
                if (bytes[k]) blank = false;
                // A size of 3 covers two hex digits and the terminator. The last write ends inside
                // the 61-byte buffer.
                std::snprintf(hex + 2 * k, 3, "%02x", bytes[k]);
            }
            // All-zero rasters are left out.
            if (!blank) XXXprintf(";%d %d:\t%s\n", line, raster, hex);
        }
    }
}

void dumpMeters() {
    XXXprintf(";Meter %d %ld\n", 1, long(meter[0].value));
    XXXprintf(";Meter %d %ld\n", 2, long(meter[1].value));
    // These start at zero in case the hook leaves some of them unset.
    int highHz = 0, highDac = 0, lowHz = 0, lowDac = 0, onTime = 0, offTime = 0;
    bool warble = false;
    if (sources.audioState &&
        sources.audioState(&highHz, &highDac, &lowHz, &lowDac, &onTime, &offTime, &warble)) {
        XXXprintf("; Audio ON, High freq %d (DAC %d), Low freq %d (DAC %d)\n", highHz, highDac, lowHz,
                  lowDac);
        if (onTime == 0 && offTime == 0)
            XXXprintf(";       Solid,");
        else
            XXXprintf(";       %s (on %d off %d),", warble ? "Warble" : "Chop", onTime, offTime);
        XXXprintf(" Out-vol %d\n", int(volume_output.value));
    } else {
        XXXprintf("; Audio OFF\n");
    }
}

bool writeEps(const char* fileName) {
    // Reports success when disabled, so callers go on as if a dump had been written.
    if (!epsDumpsEnabled) return true;
    FILE* header = openPrologue();
    if (!header) {
        XXXprintf("& Can't open postscript header file pixeldf3.dat.\n");
        return false;
    }
    // Written beside the target and renamed over it when complete: a full
    // disk leaves the previous dump as it was.
    ReplacingFile replacing(fileName);
    FILE* out = replacing.stream();
    if (!out) {
        std::fclose(header);
        XXXprintf("& Can't open EPS output file\n");
        return false;
    }
    // Copies up to EOF or the first 0xFF byte, which itself is not copied. Because fgetc returns
    // an int, 0xFF cannot be confused with EOF.
    for (int c; (c = std::fgetc(header)) != EOF && c != 0xFF;) std::fputc(c, out);
    std::fclose(header);

    for (int y = 1; y <= DPY_RASTERS_PER_SCREEN; ++y) {
        int x = 1;
        while (x <= DPY_PIXELS_PER_RASTER) {
            if (!dpy_pixelDark(x - 1, y - 1)) {
                ++x;
                continue;
            }
            const int first = x;
            while (x <= DPY_PIXELS_PER_RASTER && dpy_pixelDark(x - 1, y - 1)) ++x;
            const int length = x - first;
            std::fprintf(out, "%d %d ", first, y);
            if (length == 1)
                std::fprintf(out, "X\n");
            else if (length < 11)
                std::fprintf(out, "X%d\n", length);
            else
                std::fprintf(out, "%d Setpixels\n", length);
        }
    }
    std::fprintf(out, "showpage restore\n");
    // "%%%%" prints as "%%Trailer".
    std::fprintf(out, "%%%%Trailer\n");
    // The target is replaced only if commit succeeds, and its result is returned.
    return replacing.commit();
}
