#pragma once
// Observation zones as task files write them ("Style=1,R1=20000m,A1=45,...",
// the form of CUP task options and of the zone lines in IGC files), and
// their translation into the instrument's notifier zones.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ndbc {

// Radii in metres, angles in degrees.
struct ObservationZone {
    int index = 0;      // the number after "OZ=" / "ObsZone="
    int style = 0;      // orientation: 0 fixed, 1 symmetric, 2 to next, 3 to previous, 4 to start
    double r1 = 0;
    double a1 = 180;    // half angle of the sector; 180 is a whole circle
    double r2 = 0;
    double a2 = 0;
    bool line = false;
    bool area = false;  // AAT=1: an assigned area
    std::optional<double> a12;  // the sector's direction (its bisector), when given
};

// Reads "n,key=value,..." (the zone number first). On failure returns
// nothing and says why in problem.
std::optional<ObservationZone> parseObservationZone(std::string_view text, std::string& problem);

// The instrument's notifier zone: type 0 none, 1 cylinder, 2 FAI sector,
// 3 line; size in cm (radius, or the length of a line).
struct InstrumentZone {
    int type = 1;
    int32_t size = 0;
};
struct InstrumentZones {
    std::optional<InstrumentZone> start, turnpoint, finish;  // nothing: no zone given
    std::vector<std::string> notes;  // what could not be carried over exactly
};

// Zones numbered from startIndex (the start) to startIndex + turnpoints + 1
// (the finish); the turnpoints share the first turnpoint's zone.
InstrumentZones instrumentZones(const std::vector<ObservationZone>& zones, int startIndex, int turnpoints);

constexpr int32_t kMaxNotifierZoneSize = 3218680;  // cm, the largest notifier size (20 miles)

// An assigned area as the instrument's AAT page takes it: type 0 cylinder,
// 1 sector clockwise from radial1 to radial2 (1/100 degree); radii in cm.
struct AreaZone {
    int type = 0;
    int32_t radial1 = 0, radial2 = 0;
    int32_t minRadius = 0, maxRadius = 0;
};
constexpr int32_t kMaxAreaRadius = 25000000;  // cm, the largest the AAT page takes
// The areas of turnpoints 1..turnpoints (zones startIndex + 1 ...); a
// turnpoint without a zone gets a cylinder of the first area's radius.
std::vector<AreaZone> areaZones(const std::vector<ObservationZone>& zones, int startIndex, int turnpoints,
                                std::vector<std::string>& notes);

}  // namespace ndbc
