/*
 * Stores time, date and position from RMC, GGA and GLL sentences into gpsFix, preferring RMC over
 * GGA and GGA over GLL. Once an RMC has arrived, GGA supplies only satellites, HDOP and altitude,
 * and GLL is ignored. Absurd values are counted as rejected and are not stored. nmeaStore_reset
 * clears the preference.
 */
#include "links/nmea_store.h"

#include <cmath>

#include "core/rtclock.h"
#include "core/unixtime.h"
#include "links/gps_fix.h"
#include "links/gps_week_rollover.h"
#include "links/nmea_fields.h"

namespace {

struct SentenceFlags {
    bool rmcSeen;
    bool ggaSeen;
    bool timeSeen;
    // The hhmmss number of the last GGA or GLL while no RMC has been seen.
    long lastGgaGllTime;  // hhmmss
} flags;

// The fields that the storing step takes from a position sentence; all empty
// for a sentence without a fix.
struct PositionFields {
    std::string_view time, date, lat, latHemisphere, lon, lonHemisphere, speed, track;
    bool isRMC = false;
};

bool validDate(int day, int month, int year) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12 || day < 1) return false;
    // This rule holds for the range because 2000 is a leap year and 1900 and 2100 lie outside it.
    const bool leap = year % 4 == 0;  // 1970..2069 only
    return day <= days[month - 1] + (month == 2 && leap ? 1 : 0);
}

void storeTime(long hhmmss, int32_t now) {
    if (hhmmss == 0) return;  // a time of exactly 000000 counts as absent
    const long hh = hhmmss / 10000, mm = hhmmss / 100 % 100, ss = hhmmss % 100;
    if (hhmmss < 0 || hh > 23 || mm > 59 || ss > 59) {
        nmeaStore_countRejected();
        return;
    }
    // Example: 123456 gives 45296 s. Fractional seconds are lost because the integer parse stops
    // at the point.
    gpsFix.utcSeconds = int32_t(hh * 3600 + mm * 60 + ss);
    gpsFix.timeTick = now;
    gpsFix.timeValid = true;
}

void storeDate(long ddmmyy) {
    if (ddmmyy == 0) return;
    int day = int(ddmmyy / 10000), month = int(ddmmyy / 100 % 100), yy = int(ddmmyy % 100);
    if (ddmmyy < 0 || ddmmyy > 311299 || !validDate(day, month, yy >= 70 ? 1900 + yy : 2000 + yy)) {
        nmeaStore_countRejected();
        return;
    }
    gps_repairWeekRollover(&day, &month, &yy);
    gpsFix.day = uint8_t(day);
    gpsFix.month = uint8_t(month);
    // After the repair, two-digit years above 93 are read as 19xx and the rest as 20xx.
    gpsFix.year = yy > 93 ? 1900 + yy : 2000 + yy;
    gpsFix.dateValid = true;
    // storeTime runs first in store, so a valid time from this same sentence is used here.
    gpsFix.fixTime = UnixTime(gpsFix.utcSeconds, day, month, gpsFix.year);
}

void clearPosition() {
    gpsFix.positionValid = false;
    gpsFix.speedTrackValid = false;
}

void storeSpeedAndTrack(std::string_view speedField, std::string_view trackField) {
    const double knots = nmea_fieldReal(speedField);
    const double degrees = nmea_fieldReal(trackField);
    // Moving slowly with a zero track is treated as no track; nmeaStore_RMC has already cleared
    // speedTrackValid.
    if (knots <= 0.5 && degrees == 0) return;  // standing still: no track
    if (knots < 0 || knots > 100000 || degrees < 0 || degrees > 360) {
        nmeaStore_countRejected();
        return;
    }
    gpsFix.speedTrackValid = true;
    // A knot is about 0.5144 m/s, so 10 knots gives 51440.
    gpsFix.groundSpeed = int32_t(knots * 5144);
    int32_t track = int32_t(degrees * 100 + 0.5);
    // A track that rounds to 0, such as 0.004 degrees, is stored as 36000, so 0 never stands for a
    // valid track.
    gpsFix.track = track == 0 ? 36000 : track;
}

void store(const PositionFields& f, int32_t now) {
    const long hhmmss = nmea_fieldInt(f.time);
    storeTime(hhmmss, now);
    if (f.isRMC) storeDate(nmea_fieldInt(f.date));
    gpsFix.sentenceTick = now;
    gpsFix.instrumentTime = currentUnixTime();
    ++gpsFix.messageCount;

    int32_t lat = 0, lon = 0;
    bool latZero = true, lonZero = true;
    const bool latOK = nmea_parseCoordinate(f.lat, f.latHemisphere, 2, &lat, &latZero);
    const bool lonOK = nmea_parseCoordinate(f.lon, f.lonHemisphere, 3, &lon, &lonZero);
    // No coordinates at all means no fix, and this is not counted as rejected.
    if (latZero && lonZero) {
        clearPosition();
        return;
    }
    if (!latOK || !lonOK) {
        nmeaStore_countRejected();
        clearPosition();
        return;
    }
    gpsFix.positionValid = true;
    gpsFix.latitude = lat;
    gpsFix.longitude = lon;

    if (flags.rmcSeen) {
        storeSpeedAndTrack(f.speed, f.track);
    } else {
        // With no RMC there is no speed source. A gap of 3 or more between hhmmss numbers clears
        // speed and track; for example, 120005 after 120001 gives 4.
        if (flags.timeSeen && hhmmss != 0) {
            if (hhmmss - flags.lastGgaGllTime >= 3) {
                gpsFix.speedTrackValid = false;
                gpsFix.groundSpeed = 0;
            }
            flags.lastGgaGllTime = hhmmss;
        }
    }
}

}  // namespace

bool nmea_parseCoordinate(std::string_view field, std::string_view hemisphere, int degreeDigits,
                          int32_t* value, bool* isZero) {
    const long whole = nmea_fieldInt(field);  // digits before the point: ddmm or dddmm
    // The fraction of a minute is read from the character after ddmm or dddmm, which should be the
    // decimal point.
    const double fraction =
        field.size() > size_t(degreeDigits + 2) ? nmea_fieldReal(field.substr(degreeDigits + 2)) : 0;
    *isZero = whole == 0 && fraction == 0;
    *value = 0;
    const long degrees = whole / 100, minutes = whole % 100;
    const long maxDegrees = degreeDigits == 2 ? 90 : 180;
    if (whole < 0 || minutes > 59 || fraction < 0 || fraction >= 1) return false;
    // Units are 1/6000 minute. For example, 4807.038 gives (48·60+7)·6000 + 228 = 17322228, which
    // is checked against the limit of 90·360000.
    const long units = (degrees * 60 + minutes) * 6000 + long(fraction * 6000 + 0.5);
    if (units > maxDegrees * 360000) return false;
    const char h = hemisphere.empty() ? 0 : hemisphere[0];
    *value = int32_t(h == 'S' || h == 'W' ? -units : units);
    return true;
}

void nmeaStore_reset() {
    flags = {};
    gps_resetWeekRolloverCache();
}

void nmeaStore_RMC(const NMEASentence& s, int32_t now) {
    flags.rmcSeen = true;
    flags.timeSeen = true;
    gpsFix.speedTrackValid = false;
    PositionFields f;
    f.isRMC = true;
    // Only status 'A' with at least 11 commas supplies fields. Any other RMC reaches store with
    // none, which clears the position.
    if (s.fieldCount >= 11 && s.field(2).substr(0, 1) == "A") {
        f.time = s.field(1);
        f.lat = s.field(3);
        f.latHemisphere = s.field(4);
        f.lon = s.field(5);
        f.lonHemisphere = s.field(6);
        f.speed = s.field(7);
        f.track = s.field(8);
        f.date = s.field(9);
    }
    store(f, now);
}

void nmeaStore_GGA(const NMEASentence& s, int32_t now) {
    flags.ggaSeen = true;
    PositionFields f;
    // Without fix quality 1 or more, or with fewer than 10 commas, store runs with empty fields
    // even while RMC is in use, which clears the position.
    if (s.fieldCount >= 10 && nmea_fieldInt(s.field(6)) >= 1) {
        const long satellites = nmea_fieldInt(s.field(7));
        gpsFix.satellitesUsed = int8_t(satellites < 0 ? 0 : satellites > 127 ? 127 : satellites);
        const double hdop = nmea_fieldReal(s.field(8));
        gpsFix.hdop = hdop >= 0 && hdop < 1e6 ? int32_t(hdop * 1000) : 0;
        const long metres = nmea_fieldInt(s.field(9));
        // Whole metres are clamped to ±2e7 and stored in cm.
        gpsFix.altitude = int32_t((metres > 20000000 ? 20000000 : metres < -20000000 ? -20000000 : metres) * 100);
        if (flags.rmcSeen) return;
        flags.timeSeen = true;
        f.time = s.field(1);
        f.lat = s.field(2);
        f.latHemisphere = s.field(3);
        f.lon = s.field(4);
        f.lonHemisphere = s.field(5);
    }
    store(f, now);
}

void nmeaStore_GLL(const NMEASentence& s, int32_t now) {
    if (flags.rmcSeen || flags.ggaSeen) return;
    PositionFields f;
    // A GLL without status field 6 is accepted; with that field present, only 'A' is.
    if (s.fieldCount < 6 || s.field(6).substr(0, 1) == "A") {
        if (s.fieldCount >= 5) {
            flags.timeSeen = true;
            f.time = s.field(5);
        }
        f.lat = s.field(1);
        f.latHemisphere = s.field(2);
        f.lon = s.field(3);
        f.lonHemisphere = s.field(4);
    }
    store(f, now);
}
