#include "core/unixtime.h"

#include <algorithm>

#include "core/debuglog.h"

namespace {

constexpr uint32_t kSecondsPerDay = 86400;
constexpr uint32_t kUnix1980 = 315532800;  // 1980-01-01 00:00
constexpr int kDaysPerFourYears = 1461;
// Day of the year on which each month begins (non-leap year).
constexpr int kMonthStart[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

}  // namespace

uint32_t UnixTime(int32_t secondOfDay, int day, int month, int year) {
    if (year < 1980)
        XXXprintf("& Borland UnixTime requires year>=1980; called with %d. Date weirdness will follow!\n",
                  year);
    // A month outside 1..12 would index past the table; it counts as the
    // nearest month.
    month = std::clamp(month, 1, 12);
    const int yearInBlock = ((year % 4) + 4) % 4;
    // Unsigned arithmetic: the four-year blocks since year 0 wrap around 2^32
    // and land on 1980 exactly.
    uint32_t base = uint32_t(year / 4) * 126230400u + uint32_t(yearInBlock) * 31536000u - 2038973056u;
    if (yearInBlock != 0) base += kSecondsPerDay;
    const int leapDay = (yearInBlock == 0 && month >= 3) ? 1 : 0;
    const int32_t dayOfYear = day + kMonthStart[month - 1] - 1 + leapDay;
    return base + uint32_t(dayOfYear) * kSecondsPerDay + uint32_t(secondOfDay);
}

DateTime UnixTimeToDMY(uint32_t unixTime) {
    if (unixTime < kUnix1980)
        XXXprintf("& Borland's UnixTimeToDMY requires year>=1980.\n"
                  "& Earlier time_t provided; Date weirdness will follow!\n");
    const uint32_t sinceEpoch = unixTime - kUnix1980;
    DateTime result{};
    result.secondOfDay = int32_t(sinceEpoch % kSecondsPerDay);
    const uint32_t days = sinceEpoch / kSecondsPerDay;
    result.year = 1980 + 4 * int(days / kDaysPerFourYears);
    int dayOfYear = int(days % kDaysPerFourYears);
    bool leap = true;  // the first year of each block
    if (dayOfYear > 365) {
        dayOfYear -= 366;
        result.year += 1 + dayOfYear / 365;
        dayOfYear %= 365;
        leap = false;
    }
    if (leap && dayOfYear == 59) {
        result.month = 2;
        result.day = 29;
        return result;
    }
    if (leap && dayOfYear > 59) --dayOfYear;
    int month = 11;
    while (kMonthStart[month] > dayOfYear) --month;
    result.month = month + 1;
    result.day = dayOfYear - kMonthStart[month] + 1;
    return result;
}

void secondsToHMS(int32_t seconds, int* hours, int* minutes, int* secs) {
    *hours = seconds / 3600;
    *minutes = (seconds / 60) % 60;
    *secs = seconds % 60;
}
