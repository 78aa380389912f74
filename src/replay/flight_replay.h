#pragma once
// Turns an IGC flight into a replay for the instrument: a recorded NMEA file
// (one GPRMC and one GPGGA sentence per fix) and a command script.
//
// The script first sets the instrument up as for the flight, with the GPS
// off so that the clock's jump is no GPS outage: date, time of day (to the
// minute through the pilot's own question, then T to the second before the
// first fix), altimeter setting, display units if asked for, and the
// caller's pre-flight lines (a declared task); then it turns the GPS on,
// shows the cruise page and attaches the NMEA file with "G F".
// For every second of the flight it advances the clock ("T 1") and sets
// altitude, airspeed and vario ("I A", "I P", "I V"); after a gap in the
// recording it answers the GPS warning the instrument showed meanwhile.
//
// The NMEA reader takes at most 60 bytes per navigation cycle and one cycle
// runs after every command, so each second's sentences are padded to exactly
// the bytes that the second's commands read: the fixes arrive at the second
// they were recorded.
#include <string>
#include <string_view>

#include "replay/flight_track.h"
#include "replay/igc_reader.h"

namespace igcreplay {

constexpr int kReplayCommandsPerSecond = 4;  // T 1, I A, I P, I V
constexpr int kNmeaBytesPerCycle = 60;

enum class DisplayUnits {
    Instrument,  // as the instrument is set
    Metric,      // metres, kilometres, km/h, m/s, hPa, °C, litres, kg
};

struct ReplaySettings {
    std::string sourceName;  // for the script's heading comment
    std::string nmeaName;    // the name by which the script's "G F" finds the NMEA file
    DisplayUnits units = DisplayUnits::Instrument;
    std::string preFlightScript;  // lines run once the instrument is set up, before the GPS comes on
};

struct ReplaySummary {
    long seconds = 0;
    long fixes = 0;
};

// Where the replay's texts go as they are made, in pieces of some 100 KB.
class ReplaySink {
public:
    virtual ~ReplaySink() = default;
    virtual void nmea(std::string_view text) = 0;
    virtual void script(std::string_view text) = 0;
};

ReplaySummary writeReplay(const IgcFlight& flight, const FlightTrack& track, const ReplaySettings& settings,
                          ReplaySink& out);
// The same, appended to nmea and script.
ReplaySummary writeReplay(const IgcFlight& flight, const FlightTrack& track, const ReplaySettings& settings,
                          std::string& nmea, std::string& script);

// Appends the two sentences of one fix, with CR LF line ends; an invalid
// fix gives status V and fix quality 0.
void appendFixSentences(std::string& out, const IgcFix& fix, double speedKnots, double trackDeg);

}  // namespace igcreplay
