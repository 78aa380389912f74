/*
 * Advances the in-flight decision one cycle as a pure function, returning the new state, any
 * take-off or landing, and when the run that decided it began; each cycle at the other speed
 * clears the opposite run.
 */
#include "flight/flight_detection.h"

#include "core/navstruc.h"

FlightDetectionStep detectFlight(const FlightDetection& state, int32_t now, bool fast) {
    FlightDetectionStep step{state, FlightTransition::None, BIG_AMNT};
    FlightDetection& next = step.next;
    if (!fast) {
        next.fastSince = BIG_AMNT;
        if (!next.inFlight) return step;
        if (next.slowSince == BIG_AMNT || now < next.slowSince) next.slowSince = now;
        if (now > next.slowSince + kLandingTicks) {
            step.transition = FlightTransition::Landing;
            step.since = next.slowSince;
            next.inFlight = false;
            next.slowSince = BIG_AMNT;
        }
        return step;
    }
    next.slowSince = BIG_AMNT;
    if (next.inFlight) return step;
    if (next.fastSince == BIG_AMNT || now < next.fastSince) next.fastSince = now;
    // Take-off comes at exactly kTakeoffTicks (a run from 1000 decides at 3250), while landing
    // needs now beyond slowSince + 5250.
    if (now >= next.fastSince + kTakeoffTicks) {
        step.transition = FlightTransition::Takeoff;
        step.since = next.fastSince;
        next.fastSince = BIG_AMNT;
        next.inFlight = true;
    }
    return step;
}
