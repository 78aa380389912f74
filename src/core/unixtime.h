#pragma once
// Dates and Unix time (seconds since 1970-01-01 00:00), exact for 1980..2099.
#include <cstdint>

// Seconds of the given second of day, day 1..31, month 1..12 and full year
// (1980 or later; earlier years are logged and computed all the same).
uint32_t UnixTime(int32_t secondOfDay, int day, int month, int year);

struct DateTime {
    int32_t secondOfDay;
    int day;    // 1..31
    int month;  // 1..12
    int year;   // full year
};
// The date and second of day of a Unix time (1980 or later; earlier times
// are logged and give a meaningless date).
DateTime UnixTimeToDMY(uint32_t unixTime);

// Splits seconds into hours, minutes and seconds.
void secondsToHMS(int32_t seconds, int* hours, int* minutes, int* secs);
