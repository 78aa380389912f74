#pragma once
// Turns an IGC flight record into a replay for the instrument: the text of a
// recorded NMEA file and the text of a command script that attaches it with
// "G F" and flies the flight second by second. A pure function over values:
// kv42igc writes the two texts to files, the desktop program can run them
// without going through a command-line tool.
#include <string>
#include <vector>

#include "replay/flight_replay.h"

namespace igcreplay {

struct ReplayOptions {
    std::string igcText;   // the IGC file's bytes
    std::string igcName;   // for messages and the script's heading comment
    std::string nmeaName;  // the name by which the script's "G F" finds the NMEA file
    DisplayUnits units = DisplayUnits::Instrument;
    std::string preFlightScript;  // lines run before the GPS comes on (a declared task's site and task)
};

struct ReplayResult {
    bool ok = false;
    std::string error;                  // why there is no replay
    std::string nmeaText;               // the recorded sentences, paced for the script
    std::string scriptText;             // the replay script
    std::vector<std::string> messages;  // what was converted, skipped or assumed ("line N: ...")
    long fixes = 0;                     // fixes in the NMEA text
    long seconds = 0;                   // seconds of flight the script steps
};

ReplayResult convertIgcFlight(const ReplayOptions& options);

// The same with the two texts handed to out as they are made, in pieces (the
// result's texts stay empty): for a caller that writes them to files.
ReplayResult convertIgcFlight(const ReplayOptions& options, ReplaySink& out);

}  // namespace igcreplay
