#pragma once
// Reading the fixes of an IGC flight record: B records with the date from the
// HFDTE header, the true airspeed from a TAS extension when the I record
// declares one, and the altimeter setting when the file records one. Lines
// that cannot be used are reported (each kind a few times, then counted) and
// skipped; nothing in the file can make the flight longer than a day.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace igcreplay {

struct IgcFix {
    int64_t time;              // UTC, seconds since 1970
    int32_t latitude;          // 1/100 arc-second, north positive
    int32_t longitude;         // 1/100 arc-second, east positive
    int32_t latThousandths;    // the record's own form: thousandths of a minute
    int32_t lonThousandths;
    bool valid3D;              // validity 'A'; 'V' fixes are kept and marked
    int32_t pressureAltitude;  // m
    int32_t gnssAltitude;      // m
    double trueAirspeedKmh;    // < 0: none
    long line;                 // where the fix is in the file
};

struct IgcFlight {
    std::vector<IgcFix> fixes;          // in time order, no two at the same second
    std::vector<std::string> problems;  // "line N: ..." for what was skipped or assumed
    bool hasDate = false;
    bool hasAltimeterSetting = false;
    double altimeterSettingHpa = 0;     // QNH the pilot set, from the header or a log record
};

// No fixes are kept beyond a day after the first: a file whose times jump
// about cannot make an endless replay.
constexpr int64_t kMaxFlightSeconds = 86400;
// A step forward longer than this is only a gap in the recording when the
// fix after it carries on from there; otherwise the fix is skipped.
constexpr int64_t kMaxGapSeconds = 3600;

// Reads the whole record.
IgcFlight readIgc(std::string_view text);

}  // namespace igcreplay
