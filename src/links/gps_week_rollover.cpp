/*
 * Moves a received date that lies one or two 1024-week epochs in the past forward, by going
 * through Unix time at noon of that day. It keeps the last repair, so repeats of the same day are
 * neither recomputed nor logged again.
 */
#include "links/gps_week_rollover.h"

#include <cstdint>

#include "core/debuglog.h"
#include "core/unixtime.h"

namespace {

// 1024 weeks of 7 × 86400 seconds.
constexpr int64_t kSecondsPer1024Weeks = 619315200;

struct Cache {
    bool valid;
    int day, month;                     // as received
    int repairedDay, repairedMonth, repairedYY;
} cache;

// How many epochs behind a received date lies (0: taken as it is).
int epochsBehind(int day, int month, int yy) {
    const int monthDay = month * 100 + day;
    // Years 80 to 98, and 99 before 21 August, are two epochs behind; the rest of 99, 00 to 18,
    // and 19 before 6 April are one behind; the years from there through 79 are kept.
    if ((yy >= 80 && yy <= 98) || (yy == 99 && monthDay < 821)) return 2;
    if (yy == 99 || (yy >= 0 && yy <= 18) || (yy == 19 && monthDay < 406)) return 1;
    return 0;
}

}  // namespace

void gps_resetWeekRolloverCache() { cache = {}; }

void gps_repairWeekRollover(int* day, int* month, int* yy) {
    const int epochs = epochsBehind(*day, *month, *yy);
    if (epochs == 0) return;
    // The cache is keyed by day and month only, and the year is not compared.
    if (!cache.valid || cache.day != *day || cache.month != *month) {
        cache.valid = true;
        cache.day = *day;
        cache.month = *month;
        const int year = *yy >= 70 ? 1900 + *yy : 2000 + *yy;
        // Example: 010100 is one epoch behind. 1 January 2000 at noon plus 619315200 s is 17
        // August 2019, so the date becomes 170819.
        const int64_t t = int64_t(UnixTime(43200, *day, *month, year)) + epochs * kSecondsPer1024Weeks;
        const DateTime repaired = UnixTimeToDMY(uint32_t(t));
        const int d = repaired.day, m = repaired.month, y = repaired.year;
        cache.repairedDay = d;
        cache.repairedMonth = m;
        cache.repairedYY = y % 100;
        XXXprintf("; NMEAread: GPS epoch (%d behind) corrected to 3rd: ddmmyy %2.2d%2.2d%2.2d => "
                  "%2.2d%2.2d%2.2d\n",
                  epochs, *day, *month, *yy, d, m, cache.repairedYY);
    }
    *day = cache.repairedDay;
    *month = cache.repairedMonth;
    *yy = cache.repairedYY;
}
