// "--png FILE [--scale N]": a picture of the display after the run.
#include "sim/png_option.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "display/png_output.h"
#include "simcmd/command_files.h"
#include "sim/sim_host.h"

namespace {

std::string pngFile;
int pngScale = 1;

void writePicture() {
    // The picture replaces its file: never the log or a file the run reads.
    std::string error = fileInUseConflict(pngFile.c_str(), FileUse::Writing);
    if (!error.empty())
        error = "cannot write " + pngFile + ": " + error;
    else
        error = writeScreenPng(pngFile.c_str(), pngScale);
    if (!error.empty()) reportOutputFailure("--png: " + error);
}

}  // namespace

void pngOption(const char* value) {
    if (pngFile.empty()) addExitHook(writePicture);
    pngFile = value;
}

void scaleOption(const char* value) {
    char* end = nullptr;
    const long scale = std::strtol(value, &end, 10);
    if (end == value || *end || scale < 1 || scale > 16) {
        std::fprintf(stderr, "kv42sim: --scale needs a whole number from 1 to 16, not \"%s\"\n", value);
        std::exit(2);
    }
    pngScale = int(scale);
}

int pictureScale() { return pngScale; }
