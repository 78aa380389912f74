// The GPS command "G q ...": simulated fixes, and the recorded-sentence
// input and output files of the GPS serial stream. The files belong to the
// interpreter; the stream only holds them.
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/debuglog.h"
#include "core/regular_files.h"
#include "simcmd/command_files.h"
#include "simcmd/interpreter_internal.h"
#include "simworld/gps_sim.h"

namespace simcmd {
namespace {

constexpr int kNoPcPort = 255;

FILE* gpsInputFile = nullptr;
FILE* gpsOutputFile = nullptr;

// Closing the output writes its last line; a failure there is told too.
bool closeFile(FILE*& file) {
    forgetOpenFile(file);
    const bool closed = !file || std::fclose(file) == 0;
    file = nullptr;
    return closed;
}

}  // namespace

void gpsFiles_reset() {
    closeFile(gpsInputFile);
    closeFile(gpsOutputFile);
}

namespace {

void redirectStream(int pcPort) {
    gpsSim_redirect(gpsInputFile, gpsOutputFile, pcPort);
}

// Replaces one of the two files. The stream is told about the change even
// when the new file cannot be opened, so it never holds a closed file. The
// output must not be a file the run reads or writes already (a script, the
// log, the input), and the input not one it writes.
const char* replaceFile(FILE*& file, const std::string& name, FileUse use) {
    const bool output = use == FileUse::Writing;
    if (!closeFile(file) && output) XXXprintf("& Could not finish writing the GPS output file\n");
    std::string why = fileInUseConflict(name.c_str(), use);
    const bool inUse = !why.empty();
    if (!inUse) file = openRegularFile(name.c_str(), output ? "wb" : "rb", &why);
    if (file) noteOpenFile(file, use, output ? "the GPS output file" : "the GPS input file");
    // Whole sentences reach the file as they are written, so a full disk is
    // seen at the sentence that does not fit.
    if (file && output) std::setvbuf(file, nullptr, _IOLBF, BUFSIZ);
    redirectStream(kNoPcPort);
    if (file) return nullptr;
    if (inUse || errno == EINVAL) return resultf("& Could not open %s: %s", name.c_str(), why.c_str());
    return resultf("& Could not open %s", name.c_str());
}

// Limits of a simulated fix: half the earth's circumference either way from
// the map origin, a compass track, and the ground speeds the NMEA input takes.
constexpr double kMaxOffsetKm = 20000;
constexpr double kMaxTrackDegrees = 360;
constexpr double kMaxGroundSpeedKmh = 185200;  // 100000 knots

const char* simulatedFix(char kind, double x, double y, bool withTrack, double track, double speed) {
    if (kind != 'P' && kind != 'M') return kGpsHelp;
    if (!(std::fabs(x) <= kMaxOffsetKm && std::fabs(y) <= kMaxOffsetKm))
        return "& G: x and y must lie within 20000 km of the map origin";
    if (withTrack && !(track >= 0 && track <= kMaxTrackDegrees))
        return "& G: the track must be 0 to 360 degrees";
    if (withTrack && !(speed >= 0 && speed <= kMaxGroundSpeedKmh))
        return "& G: the speed must be 0 to 185200 km/h";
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
        return replaceFile(gpsInputFile, scriptRelativeInput(name), FileUse::Reading);
    case 'L':
        if (!names.word(name)) return "G L filename expected.\n";
        return replaceFile(gpsOutputFile, name, FileUse::Writing);
    case 'X':
        closeFile(gpsInputFile);
        if (!closeFile(gpsOutputFile)) XXXprintf("& Could not finish writing the GPS output file\n");
        redirectStream(kNoPcPort);
        return nullptr;
    case '0': redirectStream(kNoPcPort); return nullptr;
    case '1': redirectStream(0); return nullptr;
    case '2': redirectStream(1); return nullptr;
    default: return kGpsHelp;
    }
}

}  // namespace simcmd
