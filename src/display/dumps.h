#pragma once
// Dumps of the screen: the text screen, the graphics and the meters to the
// debug log, and an Encapsulated PostScript picture of the screen.
#include <cstdint>

// "D S": help screen, question or the text screen as last sent.
void dumpScreenText();
// "D G": the non-blank rasters of the graphics as last sent.
void dumpGraphics();
// "D M": meters and audio state.
void dumpMeters();
// Dumps asked for by "D S", "D M" and "D G": they run (and are cleared)
// after the next navigation cycle, screen first, then meters, then graphics.
struct DumpRequests {
    bool screen;
    bool meters;
    bool graph;
};
extern DumpRequests dumpRequests;
void runDeferredDumps();

// "D P": the screen as EPS, drawn with the procedures of the prologue file
// "pixeldf3.dat". Succeeds without writing while PostScript dumps are off.
bool writeEps(const char* fileName);

// PostScript dumps are switched off outside developer mode.
extern bool epsDumpsEnabled;
// The one directory that holds "pixeldf3.dat". Unset (or empty) it is looked
// for in the working directory and its data/, in data/ beside the program's
// bin/ directory, then in the source tree's data/.
void setEpsPrologueDirectory(const char* directory);

// Hooks of the modules that own help, questions and audio.
struct DumpSources {
    bool (*helpOnDisplay)();           // a help or detail screen is on display
    const char* (*questionText)();     // pending question in the language in use, or nullptr
    // Audio state for the meter dump; false while the audio is off.
    bool (*audioState)(int* highHz, int* highDac, int* lowHz, int* lowDac, int* onTime,
                       int* offTime, bool* warble);
};
// Returns the sources bound before.
DumpSources setDumpSources(const DumpSources& sources);
const DumpSources& dumpSources();

// No dump requested (program start).
void dumps_reset();
// After a command: the screen, meter and graph dumps "D" asked for.
void deferredDumpsStep(int unused);
