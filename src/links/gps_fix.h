#pragma once
// The GPS fix record: the latest fix as the NMEA reader (or the simulated fix
// of the G command) left it, read by the GPS supervision.
#include <cstdint>

struct GPSFixRecord {
    int32_t timeTick;        // time_of_day when the last time of day arrived
    bool timeValid;
    int32_t utcSeconds;      // UTC second of the day
    bool dateValid;
    uint8_t day;             // 1..31
    uint8_t month;           // 1..12
    int32_t year;            // four digits
    int64_t fixTime;         // UTC date and time of the fix, seconds since 1970
    int32_t sentenceTick;    // time_of_day when the last position sentence was taken
    int64_t instrumentTime;  // the instrument clock (seconds since 1970) at that moment
    bool positionValid;
    int8_t satellitesUsed;
    bool altitudeMissing;
    bool pdopValid;
    int32_t latitude;        // 1/100 arc-second, north positive
    int32_t longitude;       // 1/100 arc-second, east positive
    int32_t altitude;        // cm
    int32_t pdop;
    int32_t hdop;            // x 1000
    int32_t satellitesTracked;
    bool speedTrackValid;
    int32_t track;           // 1/100 degree true, 1..36000
    int32_t groundSpeed;     // 1/10000 m/s
    uint32_t messageCount;   // position messages stored so far (new-message detection)
};

extern GPSFixRecord gpsFix;

// Zeroes the record (GPS initialisation).
void gpsFix_clear();
