#pragma once
// The few calculations the flight replay converter needs: civil dates,
// great-circle distance and course, the NMEA checksum. The converter runs on
// the PC only and links none of the instrument, so it carries its own.
#include <cstdint>
#include <string_view>

namespace igcreplay {

struct CivilDate {
    int day;    // 1..31
    int month;  // 1..12
    int year;   // full year
};

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar.
int64_t daysFromCivil(int year, int month, int day);
// The date of a day counted from 1970-01-01 (negative: before).
CivilDate civilFromDays(int64_t days);

struct GeoFix {
    int32_t latitude;   // 1/100 arc-second, north positive
    int32_t longitude;  // 1/100 arc-second, east positive
};

// Great-circle distance on the instrument's sphere (radius 6371 km).
double greatCircleKm(GeoFix from, GeoFix to);
// Initial course from one point to the other, 0 <= degrees < 360 (0 for the same point).
double initialCourseDeg(GeoFix from, GeoFix to);

// XOR of the characters of a sentence up to its '*', without a leading '$'.
uint8_t nmeaChecksum(std::string_view body);

}  // namespace igcreplay
