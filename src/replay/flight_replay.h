#pragma once
// Turns an IGC flight into a replay for the instrument: a recorded NMEA file
// (one GPRMC and one GPGGA sentence per fix) and a command script that
// attaches it with "G F" and, for every second of the flight, advances the
// clock ("T 1") and sets altitude, airspeed and vario ("I A", "I P", "I V").
//
// The NMEA reader takes at most 60 bytes per navigation cycle, one cycle runs
// after every command, so each second's sentences are padded to exactly the
// bytes that the second's commands read: the fixes arrive at the second they
// were recorded.
#include <string>

#include "replay/igc_reader.h"

namespace igcreplay {

constexpr int kReplayCommandsPerSecond = 4;  // T 1, I A, I P, I V

struct ReplaySummary {
    long seconds = 0;
    long fixes = 0;
};

// Appends the replay to nmea and script; nmeaName is the name by which the
// script's "G F" finds the NMEA file.
ReplaySummary writeReplay(const IgcFlight& flight, const std::string& sourceName,
                          const std::string& nmeaName, std::string& nmea, std::string& script);

// The two sentences of one fix, with CR LF line ends.
std::string fixSentences(const IgcFix& fix, double speedKnots, double trackDeg);

}  // namespace igcreplay
