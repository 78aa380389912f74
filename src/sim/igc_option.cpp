// "--igc FILE": the stored flight as an IGC file when the run ends, closed
// first (with its security record) when it is still being recorded.
#include "sim/igc_option.h"

#include <cstdio>
#include <string>

#include "flight/datalogger.h"
#include "sim/sim_host.h"

namespace {

std::string igcFile;

void writeFlight() {
    std::string error;
    if (!datalog_saveFlightAsIgc(igcFile, error)) std::fprintf(stderr, "kv42sim: --igc: %s\n", error.c_str());
}

}  // namespace

void igcOption(const char* value) {
    if (igcFile.empty()) addExitHook(writeFlight);
    igcFile = value;
}
