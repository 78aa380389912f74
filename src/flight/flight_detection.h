#pragma once
// The in-flight decision: flying starts after 30 s above flying speed
// (aboveFlyingSpeed) and ends after more than 70 s at or below it. A value
// and a step function of the time and the airspeed test; the air data
// (flight/airdata.cpp) keeps the state, logs and acts on the transitions.
#include <cstdint>

struct FlightDetection {
    bool inFlight;
    int32_t fastSince;  // time_of_day of the start of the fast run, BIG_AMNT: none
    int32_t slowSince;  // time_of_day of the start of the slow run in flight, BIG_AMNT: none
};

constexpr int32_t kTakeoffTicks = 2250;  // 30 s above flying speed
constexpr int32_t kLandingTicks = 5250;  // more than 70 s at or below it

enum class FlightTransition { None, Takeoff, Landing };

struct FlightDetectionStep {
    FlightDetection next;
    FlightTransition transition;
    int32_t since;  // take-off or landing: when the run that decided it began
};

// One cycle at time_of_day `now` (ticks); `fast`: above flying speed. A clock
// set back restarts the run.
FlightDetectionStep detectFlight(const FlightDetection& state, int32_t now, bool fast);
