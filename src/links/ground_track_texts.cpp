// The GPS ground track for the value formatting of fields: the cruise page's
// track and speed field, and the direction arrow that replaces the "Brg"
// label of bearing fields.
#include "display/value_format.h"
#include "links/gps_state.h"

namespace {

bool bindGroundTrackTexts() {
    ValueTextSources sources = valueTextSources();
    sources.magneticGroundTrack = gps_magneticGroundTrack;
    sources.directionArrowShown = gps_directionArrowShown;
    setValueTextSources(sources);
    return true;
}
const bool groundTrackTextsBound = bindGroundTrackTexts();

}  // namespace
