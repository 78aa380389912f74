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
#include <ostream>
#include <string>

#include "links/igc_reader.h"

constexpr int kReplayCommandsPerSecond = 4;  // T 1, I A, I P, I V

struct ReplaySummary {
    long seconds = 0;
    long fixes = 0;
};

// nmeaPath is the name by which the script's "G F" finds the NMEA file.
ReplaySummary flightReplay_write(const IgcFlight& flight, const std::string& sourceName,
                                 const std::string& nmeaPath, std::ostream& nmea,
                                 std::ostream& script);

// The two sentences of one fix, with CR LF line ends.
std::string flightReplay_sentences(const IgcFix& fix, double speedKnots, double trackDeg);
