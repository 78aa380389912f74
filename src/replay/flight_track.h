#pragma once
// What a replay derives from the recorded fixes. Fixes marked invalid ('V')
// are replayed as invalid and give the sensors nothing; a valid fix far off
// the track (faster than a glider flies from both its neighbours) is left out
// and reported. From the rest come, for every second, the altitude, airspeed
// and climb for the simulated sensors, each over a few seconds so that one
// noisy fix does not jump them, and each within what a glider and the
// instrument's sensors can do.
#include <cstdint>
#include <string>
#include <vector>

#include "replay/igc_reader.h"

namespace igcreplay {

struct SensorSecond {
    double pressureAltitudeM;  // standard atmosphere
    double indicatedKmh;
    double climbMps;
};

struct ReplayFix {
    const IgcFix* fix;
    double speedKnots;  // ground speed and true track around the fix
    double trackDeg;
};

class FlightTrack {
public:
    // flight must outlive the track; problems receives the fixes left out.
    FlightTrack(const IgcFlight& flight, std::vector<std::string>* problems);

    // The fixes to replay, in time order.
    const std::vector<ReplayFix>& fixes() const { return fixes_; }
    int64_t firstTime() const { return first_; }
    int64_t lastTime() const { return first_ + int64_t(seconds_.size()) - 1; }
    // The sensor values of a second from firstTime() to lastTime().
    const SensorSecond& at(int64_t time) const { return seconds_[size_t(time - first_)]; }

private:
    std::vector<ReplayFix> fixes_;
    std::vector<SensorSecond> seconds_;
    int64_t first_ = 0;
};

// Indicated airspeed for a true airspeed at a pressure altitude (standard
// atmosphere density).
double indicatedFromTrueKmh(double trueKmh, double pressureAltitudeM);

}  // namespace igcreplay
