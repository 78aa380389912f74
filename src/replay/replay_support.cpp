/*
 * Stand-alone calculations with no shared state. They convert between civil dates and day counts
 * from 1970, and give the haversine distance and initial course on a sphere of radius 6371 km for
 * points in 1/100 arc-second. There is also the XOR checksum of an NMEA sentence.
 */
#include "replay/replay_support.h"

#include <algorithm>
#include <cmath>

namespace igcreplay {
namespace {

constexpr double kEarthRadiusKm = 6371.0;
constexpr double kPi = 3.14159265358979323846;
// One unit is 1/360000 degree, so 360000 units make one degree.
constexpr double kRadiansPerUnit = kPi / 180.0 / 360000.0;  // units of 1/100 arc-second

}  // namespace

// Howard Hinnant's days-from-civil: years start in March so that the leap
// day is the last day of the year.
int64_t daysFromCivil(int year, int month, int day) {
    // January and February count as months of the year before. For 1970-01-01: y=1969, era=4,
    // yearOfEra=369, dayOfYear=306, dayOfEra=135080, and 4*146097+135080-719468=0.
    const int64_t y = int64_t(year) - (month <= 2 ? 1 : 0);
    // Floors the division for negative years, which truncating division would round toward zero.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yearOfEra = y - era * 400;
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

CivilDate civilFromDays(int64_t days) {
    days += 719468;
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const int64_t dayOfEra = days - era * 146097;
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t mp = (5 * dayOfYear + 2) / 153;
    const int day = int(dayOfYear - (153 * mp + 2) / 5 + 1);
    const int month = int(mp < 10 ? mp + 3 : mp - 9);
    return CivilDate{day, month, int(yearOfEra + era * 400 + (month <= 2 ? 1 : 0))};
}

double greatCircleKm(GeoFix from, GeoFix to) {
    const double phi1 = from.latitude * kRadiansPerUnit, phi2 = to.latitude * kRadiansPerUnit;
    const double dLambda = (double(to.longitude) - from.longitude) * kRadiansPerUnit;
    const double s1 = std::sin((phi2 - phi1) / 2), s2 = std::sin(dLambda / 2);
    const double h = s1 * s1 + std::cos(phi1) * std::cos(phi2) * s2 * s2;
    // Rounding can push sqrt(h) just above 1 for nearly antipodal points, and asin would then give
    // NaN.
    return 2 * std::asin(std::min(1.0, std::sqrt(h))) * kEarthRadiusKm;
}

double initialCourseDeg(GeoFix from, GeoFix to) {
    const double phi1 = from.latitude * kRadiansPerUnit, phi2 = to.latitude * kRadiansPerUnit;
    const double dLambda = (double(to.longitude) - from.longitude) * kRadiansPerUnit;
    const double y = std::sin(dLambda) * std::cos(phi2);
    const double x = std::cos(phi1) * std::sin(phi2) - std::sin(phi1) * std::cos(phi2) * std::cos(dLambda);
    // The same point leaves both terms zero; it returns 0 instead of relying on atan2(0,0).
    if (x == 0 && y == 0) return 0;
    const double deg = std::atan2(y, x) * 180.0 / kPi;
    return deg < 0 ? deg + 360.0 : deg;
}

uint8_t nmeaChecksum(std::string_view body) {
    if (!body.empty() && body.front() == '$') body.remove_prefix(1);
    uint8_t sum = 0;
    for (char c : body) {
        // Stopping at '*' lets a whole sentence with its checksum suffix be passed in.
        if (c == '*') break;
        sum ^= uint8_t(c);
    }
    return sum;
}

}  // namespace igcreplay
