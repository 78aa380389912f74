// "--frames DIR [--every N]": a numbered picture of the display every N
// instrument cycles (frame-000001.png, frame-000002.png, ...), for turning a
// run into an animation. Every cycle by default: a replay script runs one
// cycle per command, so nothing the pilot would see is left out.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "display/png_output.h"
#include "simcmd/command_files.h"
#include "sim/frames_option.h"
#include "sim/png_option.h"
#include "sim/sim_host.h"

namespace {

constexpr long kMaxEvery = 1000000;

std::string framesDir;
long every = 1;
long cycles = 0;
long framesWritten = 0;
bool framesFailed = false;

[[noreturn]] void optionError(const std::string& text) {
    std::fprintf(stderr, "kv42sim: %s\n", text.c_str());
    std::exit(2);
}

void writeFrame() {
    if (framesFailed || ++cycles % every != 0) return;
    char name[32];
    std::snprintf(name, sizeof name, "frame-%06ld.png", framesWritten + 1);
    const std::string file = framesDir + "/" + name;
    std::string error = fileInUseConflict(file.c_str(), FileUse::Writing);
    if (!error.empty())
        error = "cannot write " + file + ": " + error;
    else
        error = writeScreenPng(file.c_str(), pictureScale());
    if (!error.empty()) {
        // One message, not one per cycle: the run goes on without frames.
        framesFailed = true;
        reportOutputFailure("--frames: " + error + " (no further frames written)");
        return;
    }
    ++framesWritten;
}

}  // namespace

void framesOption(const char* value) {
    if (!*value) optionError("--frames needs a directory name");
    std::error_code ec;
    std::filesystem::create_directories(value, ec);
    if (ec) optionError(std::string("--frames: cannot create directory ") + value + ": " + ec.message());
    if (!std::filesystem::is_directory(value, ec))
        optionError(std::string("--frames: ") + value + " is not a directory");
    framesDir = value;
    static bool hooked = false;
    if (!hooked) addCycleHook(writeFrame);
    hooked = true;
}

void everyOption(const char* value) {
    char* end = nullptr;
    errno = 0;
    const long n = std::strtol(value, &end, 10);
    if (end == value || *end || errno || n < 1 || n > kMaxEvery)
        optionError(std::string("--every needs a whole number from 1 to ") + std::to_string(kMaxEvery) +
                    ", not \"" + value + "\"");
    every = n;
}
