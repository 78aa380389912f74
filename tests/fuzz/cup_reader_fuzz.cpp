// libFuzzer target: arbitrary bytes as a CUP waypoint file. The reader must
// never crash or hang, keep only waypoints a site can store, quote at most
// an excerpt of the input in its warnings, and the short names made from
// what it read must be unique.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <unordered_set>
#include <vector>

#include "fuzz_host.h"
#include "sitecompiler/cup_reader.h"
#include "sitecompiler/short_names.h"
#include "navdata/pointnames.h"
#include "navdata/pointrecord.h"

namespace {

constexpr int32_t kLatitudeLimit = 90 * 360000;
constexpr int32_t kLongitudeLimit = 180 * 360000;
constexpr size_t kLongestWarning = 200;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> warnings;
    std::vector<ndbc::CupWaypoint> wps = ndbc::readCup(text, warnings);
    for (const std::string& w : warnings) FUZZ_EXPECT(w.size() <= kLongestWarning);
    for (const ndbc::CupWaypoint& wp : wps) {
        FUZZ_EXPECT(std::abs(wp.lat) < kLatitudeLimit && std::abs(wp.lon) < kLongitudeLimit);
        FUZZ_EXPECT(!wp.hasElevation || (wp.elevationMetres >= -9000 && wp.elevationMetres <= 9000));
    }
    for (auto source : {ndbc::ShortNameSource::Auto, ndbc::ShortNameSource::Name, ndbc::ShortNameSource::Code}) {
        std::vector<std::string> names = ndbc::shortNamesOf(wps, source);
        FUZZ_EXPECT(names.size() == wps.size());
        std::unordered_set<std::string> keys;
        for (const std::string& n : names) {
            FUZZ_EXPECT(n.size() == size_t(kShortNameLength));
            FUZZ_EXPECT(keys.insert(pointNameKey(n.c_str(), kShortNameLength)).second);
        }
    }
    return 0;
}
