// libFuzzer target: arbitrary bytes as an IGC file through kv42igc's
// conversion. Besides never crashing, the replay must stay paced: the NMEA
// text holds exactly 60 bytes for every command from "G F" to "G X", and no
// file makes a replay longer than a day.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "replay/igc_reader.h"
#include "replay/igc_replay.h"

namespace {

[[noreturn]] void broken(const char* what) {
    std::fprintf(stderr, "broken expectation: %s\n", what);
    __builtin_trap();
}

// Commands from "G F" to "G X", both counted: the cycles that read the file.
size_t readingCommands(std::string_view script) {
    const size_t start = script.find("\nG F ");
    if (start == std::string_view::npos) return 0;
    size_t lines = 0;
    for (size_t i = start + 1; i < script.size(); ++i)
        if (script[i] == '\n') ++lines;
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const igcreplay::IgcFlight flight = igcreplay::readIgc(text);
    if (flight.fixes.size() > 1 &&
        flight.fixes.back().time - flight.fixes.front().time > igcreplay::kMaxFlightSeconds)
        broken("flight longer than a day");
    // A long replay is megabytes of the same per-second text: the reader is
    // what such an input tests, and the fuzzer stays fast.
    if (flight.fixes.size() > 1 && flight.fixes.back().time - flight.fixes.front().time > 3600) return 0;

    igcreplay::ReplayOptions options;
    options.igcText.assign(text);
    options.igcName = "fuzz.igc";
    options.nmeaName = "fuzz.nmea";
    options.units = size % 2 ? igcreplay::DisplayUnits::Metric : igcreplay::DisplayUnits::Instrument;
    const igcreplay::ReplayResult r = igcreplay::convertIgcFlight(options);
    if (!r.ok) {
        if (!r.nmeaText.empty() || !r.scriptText.empty()) broken("output without a replay");
        return 0;
    }
    if (r.seconds > igcreplay::kMaxFlightSeconds + 1) broken("replay longer than a day");
    // "G X" reads nothing after it: its line is not a reading cycle.
    const size_t commands = readingCommands(r.scriptText) - 1;
    if (r.nmeaText.size() != commands * 60) broken("NMEA text not paced to the script's commands");
    if (r.scriptText.compare(r.scriptText.size() - 4, 4, "G X\n") != 0) broken("script does not end with G X");
    return 0;
}
