/*
 * Checks the conversion between a civil date with a second of day and an unsigned 32-bit Unix
 * time, in both directions, over the years 1980 to 2099. Fixed dates are checked each way, then
 * one test walks a day/month/year counter over the whole range against the day count of
 * daysFromCivil. Other tests cover the log lines for years before 1980, months outside 1 to 12,
 * and secondsToHMS.
 */
#include "core/unixtime.h"

#include <gtest/gtest.h>

#include "test_host.h"

namespace {

// Days since 1970-01-01 of a civil date (proleptic Gregorian), as reference.
int64_t daysFromCivil(int y, int m, int d) {
    // Counts January and February as the end of the previous year, so a leap day falls last in the
    // counted year.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // The offset makes 1970-01-01 day 0: y becomes 1969, era 4, yoe 369, doy 306, doe 135080, and
    // 4*146097+135080 is 719468.
    return era * 146097 + doe - 719468;
}

struct DateCase {
    int32_t second;
    int day, month, year;
    uint32_t expected;
};

// Expected values are seconds since 1970; 1 January 1980 lies 3652 days (two leap years) after it,
// times 86400.
const DateCase kDates[] = {
    {0, 1, 1, 1980, 315532800u},          // first representable day
    {0, 29, 2, 2000, 951782400u},         // leap day of a century year
    {86399, 28, 2, 1980, 320630399u},     // last second before a leap day
    {0, 1, 3, 1980, 320716800u},          // day after a leap day
    {0, 31, 12, 1981, 378604800u},        // end of a year in the middle of a block
    {0, 1, 1, 1983, 410227200u},          // last year of a four-year block
    {36000, 13, 7, 1994, 774093600u},     // the clock's start-up date
    {0, 1, 1, 2038, 2145916800u},         // beyond the signed 32-bit range
    {86399, 31, 12, 2099, 4102444799u},   // last representable second
};

class UnixTimeTest : public InstrumentTest {};

TEST_F(UnixTimeTest, KnownDatesBothWays) {
    for (const DateCase& c : kDates) {
        SCOPED_TRACE(testing::Message() << c.day << "." << c.month << "." << c.year);
        EXPECT_EQ(UnixTime(c.second, c.day, c.month, c.year), c.expected);
        const DateTime t = UnixTimeToDMY(c.expected);
        EXPECT_EQ(t.secondOfDay, c.second);
        EXPECT_EQ(t.day, c.day);
        EXPECT_EQ(t.month, c.month);
        EXPECT_EQ(t.year, c.year);
    }
    // In-range dates must not produce any log line.
    EXPECT_TRUE(testHost.lines.empty());
}

TEST_F(UnixTimeTest, EveryDayFrom1980To2099RoundTrips) {
    const int64_t first = daysFromCivil(1980, 1, 1), last = daysFromCivil(2099, 12, 31);
    int y = 1980, m = 1, d = 1;
    static const int kMonthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int64_t day = first; day <= last; ++day) {
        // A nonzero second of day checks that the time part survives the round trip on each date,
        // not only the date part.
        const uint32_t expected = uint32_t(day * 86400 + 43210);
        ASSERT_EQ(UnixTime(43210, d, m, y), expected) << d << "." << m << "." << y;
        const DateTime t = UnixTimeToDMY(expected);
        ASSERT_EQ(t.day, d);
        ASSERT_EQ(t.month, m);
        ASSERT_EQ(t.year, y);
        ASSERT_EQ(t.secondOfDay, 43210);
        // The plain y % 4 test is enough here because 2000, the only century year in range, is a
        // leap year.
        const int monthDays = kMonthDays[m - 1] + (m == 2 && y % 4 == 0);
        if (++d > monthDays) {
            d = 1;
            if (++m > 12) m = 1, ++y;
        }
    }
}

TEST_F(UnixTimeTest, YearsBefore1980AreLogged) {
    UnixTime(0, 1, 1, 1979);
    EXPECT_TRUE(testHost.hasLine(
        "& Borland UnixTime requires year>=1980; called with 1979. Date weirdness will follow!"));
    testHost.lines.clear();
    // One second before the first representable day.
    UnixTimeToDMY(315532799u);
    ASSERT_EQ(testHost.lines.size(), 2u);
    EXPECT_EQ(testHost.lines[0], "& Borland's UnixTimeToDMY requires year>=1980.");
    EXPECT_EQ(testHost.lines[1], "& Earlier time_t provided; Date weirdness will follow!");
}

TEST_F(UnixTimeTest, MonthOutsideTheYearDoesNotReadPastTheTable) {
    EXPECT_EQ(UnixTime(0, 1, 13, 1990), UnixTime(0, 1, 12, 1990));
    EXPECT_EQ(UnixTime(0, 1, 0, 1990), UnixTime(0, 1, 1, 1990));
}

TEST(SecondsToHMS, Splits) {
    int h, m, s;
    secondsToHMS(86399, &h, &m, &s);
    // Packs h, m and s into one decimal number so one comparison checks all three; 36061 s is 10
    // h, 1 min, 1 s.
    EXPECT_EQ(h * 10000 + m * 100 + s, 235959);
    secondsToHMS(36061, &h, &m, &s);
    EXPECT_EQ(h * 10000 + m * 100 + s, 100101);
}

}  // namespace
