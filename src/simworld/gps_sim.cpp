/*
 * Feeds the instrument's GPS side from the simulation. gpsSim_redirect hangs caller-owned files
 * and a PC port on the GPS's embedded serial port. gpsSim_fix writes a synthetic fix straight into
 * the shared gpsFix record, stamped from the instrument clock, then emits a matching RMC sentence
 * on the GPS stream.
 */
#include "simworld/gps_sim.h"

#include "core/navstruc.h"
#include "core/rtclock.h"
#include "core/scheduler.h"
#include "core/unixtime.h"
#include "core/mathpak.h"
#include "links/gps_fix.h"
#include "links/gps_state.h"
#include "links/pda_sentences.h"
#include "links/serial_stream.h"

void gpsSim_redirect(FILE* input, FILE* output, int pcPort) {
    // Any value other than 0 or 1, including the default 255, becomes kNoPort.
    const int8_t port = pcPort == 0 || pcPort == 1 ? int8_t(pcPort) : kNoPort;
    nssSim_redirectEmbeddedPort(kGpsEmbeddedPort, port, input, output);
}

void gpsSim_fix(bool valid, int32_t xCm, int32_t yCm, bool hasMotion, int32_t track, int32_t speed) {
    GPSFixRecord& f = gpsFix;
    const int32_t now = time_of_day.value;
    f.timeTick = f.sentenceTick = now;
    f.timeValid = true;
    f.utcSeconds = now / TICKS_PER_SECOND;
    f.dateValid = true;
    f.day = uint8_t(clock_day.value);
    f.month = uint8_t(clock_month.value + 1);
    f.year = fullYear(clock_year.value);
    f.fixTime = UnixTime(f.utcSeconds, f.day, f.month, f.year);
    f.instrumentTime = currentUnixTime();
    f.positionValid = valid;
    // This is cleared on every call, so an invalid or motionless fix never keeps the track of an
    // earlier fix.
    f.speedTrackValid = false;
    // The position is converted even for an invalid fix, because the RMC sentence carries it
    // either way.
    const LatLon p = flatToLatLon(FlatXY{xCm, yCm});
    if (valid) {
        f.latitude = p.lat;
        f.longitude = p.lon;
        f.satellitesUsed = 4;
        f.altitude = altitude.value;
        f.pdopValid = true;
        f.pdop = 20;
        f.hdop = 20;
        f.satellitesTracked = 5;
        if (hasMotion) {
            f.speedTrackValid = true;
            f.track = normalizeAngle(track);
            f.groundSpeed = speed;
        }
    }
    ++f.messageCount;
    // The simulated receiver talks on the GPS stream too, so that a GPS log
    // file (G L) records the simulated flight.
    constexpr long kDayFactor = 10000, kMonthFactor = 100, kCentury = 100;
    // For example, day 7, month 3 and year 2024 give 7*10000 + 3*100 + 24 = 70324.
    const long ddmmyy = f.day * kDayFactor + f.month * kMonthFactor + f.year % kCentury;
    // Track and speed are passed whenever hasMotion is set, even when valid is false and
    // speedTrackValid stays false.
    nmea_writeRMC(RmcFix{f.utcSeconds, valid, p.lat, p.lon, hasMotion ? track : 0,
                         hasMotion ? speed : 0, ddmmyy});
}
