/*
 * Converts an IGC record into a replay in steps that both convertIgcFlight overloads share.
 * readFlight checks the NMEA name, parses the record and moves the reader's problems into the
 * result's messages. A FlightTrack built from the fixes then goes to writeReplay, and finish
 * copies its summary into the result. The overloads differ only in where writeReplay puts the two
 * texts: into result.nmeaText and result.scriptText, or into the sink. On an early failure the
 * result comes back with ok false and error set.
 */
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
    // Spaces, control characters and DEL reject the name. Reading bytes as unsigned lets bytes of
    // 0x80 and above pass, so UTF-8 names are accepted rather than read as negative and refused.
    for (unsigned char c : name)
        if (c <= ' ' || c == 0x7F) return false;
    return true;
}

// Reads the flight; false (with result.error) when there is nothing to replay.
bool readFlight(const ReplayOptions& options, ReplayResult& result, IgcFlight& flight) {
    if (!nameFitsCommand(options.nmeaName)) {
        result.error = "the NMEA file name '" + options.nmeaName +
                       "' is empty or holds a blank or control character, which a G F command cannot name";
        return false;
    }
    flight = readIgc(options.igcText);
    // The problems are moved before the empty check, so a record with no usable fixes still
    // reports what was skipped.
    result.messages = std::move(flight.problems);
    if (flight.fixes.empty()) {
        result.error = "no fixes";
        return false;
    }
    // Added after the reader's own messages, so it comes last among them.
    if (!flight.hasDate) result.messages.push_back("no date record; 01.01.2000 assumed");
    return true;
}

ReplaySettings settingsOf(const ReplayOptions& options) {
    return ReplaySettings{options.igcName, options.nmeaName, options.units, options.preFlightScript};
}

void finish(ReplayResult& result, const ReplaySummary& s) {
    result.fixes = s.fixes;
    result.seconds = s.seconds;
    result.ok = true;
}

}  // namespace

ReplayResult convertIgcFlight(const ReplayOptions& options) {
    ReplayResult result;
    IgcFlight flight;
    if (!readFlight(options, result, flight)) return result;
    // The track appends its own messages after those of the reader.
    const FlightTrack track(flight, &result.messages);
    finish(result, writeReplay(flight, track, settingsOf(options), result.nmeaText, result.scriptText));
    return result;
}

ReplayResult convertIgcFlight(const ReplayOptions& options, ReplaySink& out) {
    ReplayResult result;
    IgcFlight flight;
    if (!readFlight(options, result, flight)) return result;
    const FlightTrack track(flight, &result.messages);
    finish(result, writeReplay(flight, track, settingsOf(options), out));
    return result;
}

}  // namespace igcreplay
