#include "replay/igc_replay.h"

#include "replay/flight_replay.h"
#include "replay/flight_track.h"
#include "replay/igc_reader.h"

namespace igcreplay {

namespace {

// The command language ends a file name at the first blank: "G F my flight.nmea"
// would open "my".
bool nameFitsCommand(const std::string& name) {
    if (name.empty()) return false;
    for (unsigned char c : name)
        if (c <= ' ' || c == 0x7F) return false;
    return true;
}

}  // namespace

ReplayResult convertIgcFlight(const ReplayOptions& options) {
    ReplayResult result;
    if (!nameFitsCommand(options.nmeaName)) {
        result.error = "the NMEA file name '" + options.nmeaName +
                       "' is empty or holds a blank or control character, which a G F command cannot name";
        return result;
    }
    IgcFlight flight = readIgc(options.igcText);
    result.messages = std::move(flight.problems);
    if (flight.fixes.empty()) {
        result.error = "no fixes";
        return result;
    }
    if (!flight.hasDate) result.messages.push_back("no date record; 01.01.2000 assumed");
    const FlightTrack track(flight, &result.messages);
    ReplaySettings settings;
    settings.sourceName = options.igcName;
    settings.nmeaName = options.nmeaName;
    settings.units = options.units;
    const ReplaySummary s = writeReplay(flight, track, settings, result.nmeaText, result.scriptText);
    result.fixes = s.fixes;
    result.seconds = s.seconds;
    result.ok = true;
    return result;
}

}  // namespace igcreplay
