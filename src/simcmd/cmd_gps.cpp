// The GPS command "G q ...": simulated fixes, and the recorded-sentence
// input and output files of the GPS serial stream. The files belong to the
// interpreter; the stream only holds them.
#include <cctype>
#include <cstdio>
#include <string>

#include "core/registry.h"
#include "simcmd/command_files.h"
#include "simcmd/interpreter_internal.h"
#include "simworld/gps_sim.h"

namespace simcmd {
namespace {

constexpr int kNoPcPort = 255;

FILE* gpsInputFile = nullptr;
FILE* gpsOutputFile = nullptr;

void closeFile(FILE*& file) {
    if (file) std::fclose(file);
    file = nullptr;
}

void resetGpsFiles() {
    closeFile(gpsInputFile);
    closeFile(gpsOutputFile);
}
KV42_ON_RESET(resetGpsFiles);

void redirectStream(int pcPort) {
    gpsSim_redirect(gpsInputFile, gpsOutputFile, pcPort);
}

// Replaces one of the two files. The stream is told about the change even
// when the new file cannot be opened, so it never holds a closed file.
const char* replaceFile(FILE*& file, const std::string& name, const char* mode) {
    closeFile(file);
    file = openRegularFile(name.c_str(), mode);
    redirectStream(kNoPcPort);
    if (!file) return resultf("& Could not open %s", name.c_str());
    return nullptr;
}

const char* simulatedFix(char kind, double x, double y, bool withTrack, double track, double speed) {
    if (kind != 'P' && kind != 'M') return kGpsHelp;
    gpsSim_fix(kind == 'P', truncateToInt32(x * 100000), truncateToInt32(y * 100000), withTrack,
               withTrack ? truncateToInt32(track * 100) : 0, withTrack ? truncateToInt32(speed * 2777) : 0);
    return nullptr;
}

}  // namespace

const char* gpsCommand(const Command& cmd) {
    Scanner scan(cmd.line);
    char letter, option = 0;
    double x = 0, y = 0, track = 0, speed = 0;
    int parts = 0;
    if (scan.character(letter) && ++parts && scan.character(option) && ++parts && scan.real(x) &&
        ++parts && scan.real(y) && ++parts && scan.real(track) && ++parts && scan.real(speed))
        ++parts;
    option = char(std::toupper((unsigned char)option));
    if (parts >= 4) return simulatedFix(option, x, y, parts == 6, track, speed);

    Scanner names(cmd.line);
    names.character(letter);
    names.character(option);
    option = char(std::toupper((unsigned char)option));
    std::string name;
    switch (parts < 2 ? 0 : option) {
    case 'F':
        if (!names.word(name)) return "G F filename expected.\n";
        return replaceFile(gpsInputFile, name, "rb");
    case 'L':
        if (!names.word(name)) return "G L filename expected.\n";
        return replaceFile(gpsOutputFile, name, "wb");
    case 'X':
        closeFile(gpsInputFile);
        closeFile(gpsOutputFile);
        redirectStream(kNoPcPort);
        return nullptr;
    case '0': redirectStream(kNoPcPort); return nullptr;
    case '1': redirectStream(0); return nullptr;
    case '2': redirectStream(1); return nullptr;
    default: return kGpsHelp;
    }
}

}  // namespace simcmd
