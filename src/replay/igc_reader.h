#pragma once
// Reading the fixes of an IGC flight record (B records, with the date from
// the HFDTE header and the true airspeed from a TAS extension when the I
// record declares one). Malformed lines are reported and skipped.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace igcreplay {

struct IgcFix {
    int64_t time;           // UTC, seconds since 1970
    int32_t latitude;       // 1/100 arc-second, north positive
    int32_t longitude;      // 1/100 arc-second, east positive
    int32_t latThousandths;  // the record's own form: thousandths of a minute
    int32_t lonThousandths;
    bool valid3D;           // validity 'A'
    int32_t pressureAltitude;  // m
    int32_t gnssAltitude;      // m
    double trueAirspeedKmh;    // < 0: none
};

struct IgcFlight {
    std::vector<IgcFix> fixes;
    std::vector<std::string> problems;  // "line N: ..." for every skipped line
    bool hasDate = false;
};

// Reads the whole record. Fixes are kept only when their time moves forward.
IgcFlight readIgc(std::string_view text);

}  // namespace igcreplay
