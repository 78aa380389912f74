// The GPS ground track for the value formatting of fields: the cruise page's
// track and speed field, and the direction arrow that replaces the "Brg"
// label of bearing fields.
#include "core/navstruc.h"
#include "core/scheduler.h"
#include "display/value_format.h"
#include "links/gps_state.h"

namespace {

// Known while the GPS reports a fresh track and speed.
int32_t magneticGroundTrack() {
    const GPSPublished& gps = gpsPublished();
    return gps.newFix ? gps.heading : BIG_AMNT;
}

// The arrow applies with a ground track, in flight, and not while circling
// unless the pilot wants arrows in climb too.
bool directionArrowShown() {
    const bool inFlight = int_cal_airspeed.value != BIG_AMNT && int_cal_airspeed.value > IN_FLIGHT_AIRSPEED;
    const bool circlingHidesIt = gliderIsCircling.value != 0 && option_enable_ArrowsInClimb.value != 1;
    return magneticGroundTrack() != BIG_AMNT && inFlight && !circlingHidesIt;
}

bool bindGroundTrackTexts() {
    ValueTextSources sources = valueTextSources();
    sources.magneticGroundTrack = magneticGroundTrack;
    sources.directionArrowShown = directionArrowShown;
    setValueTextSources(sources);
    return true;
}
const bool groundTrackTextsBound = bindGroundTrackTexts();

}  // namespace
