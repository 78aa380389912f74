/*
 * Serves the GPS side of the simulation's G command. The binding at static initialisation puts the
 * redirection and simulated-fix functions into the command backends. The redirection is stored and
 * pushed to the GPS stream whenever that stream is open. gpsSim_fix fills the shared fix record
 * the way the NMEA reader would and counts a message, so the next supervision step treats it as a
 * new one.
 */
#include "links/gps_sim.h"

#include "core/navstruc.h"
#include "core/registry.h"
#include "core/rtclock.h"
#include "core/scheduler.h"
#include "core/unixtime.h"
#include "flight/mathpak.h"
#include "links/gps_fix.h"
#include "links/serial_stream.h"
#include "simcmd/command_backends.h"

namespace {

struct Redirection {
    FILE* input;
    FILE* output;
    int pcPort;  // 255 none, 0 COM1, 1 COM2
} redirection = {nullptr, nullptr, 255};

void resetRedirection() { redirection = {nullptr, nullptr, 255}; }
KV42_ON_RESET(resetRedirection);

void apply() {
    if (GPSserialStreamHandle == BadSerialStreamHandle) return;
    // Any port choice other than 0 or 1 becomes kNoPort.
    const int8_t pcPort = redirection.pcPort == 0 || redirection.pcPort == 1 ? int8_t(redirection.pcPort) : kNoPort;
    nssSim_redirectSerialStream(GPSserialStreamHandle, pcPort, redirection.input, redirection.output);
}

// The lambda runs during static initialisation of this file, so the backends are bound before any
// command runs.
const bool backendsBound = [] {
    commandBackends.gpsSimulatedFix = gpsSim_fix;
    // The backend passes the port first, and gpsSim_redirect takes it last.
    commandBackends.gpsRedirectStream = [](int pcPort, FILE* input, FILE* output) {
        gpsSim_redirect(input, output, pcPort);
    };
    return true;
}();

}  // namespace

void gpsSim_redirect(FILE* input, FILE* output, int pcPort) {
    redirection = Redirection{input, output, pcPort};
    apply();
}

void gpsSim_streamOpened() {
    // The untouched default (no files, port 255) leaves nothing to apply.
    if (redirection.input || redirection.output || redirection.pcPort != 255) apply();
}

void gpsSim_fix(bool valid, int32_t xCm, int32_t yCm, bool hasMotion, int32_t track, int32_t speed) {
    GPSFixRecord& f = gpsFix;
    const int32_t now = time_of_day.value;
    f.timeTick = f.sentenceTick = now;
    f.timeValid = true;
    // The fix time comes from the instrument's time of day and date.
    f.utcSeconds = now / TICKS_PER_SECOND;
    f.dateValid = true;
    f.day = uint8_t(clock_day.value);
    // The clock month counts from 0, while the record's month runs 1..12.
    f.month = uint8_t(clock_month.value + 1);
    f.year = fullYear(clock_year.value);
    f.fixTime = UnixTime(f.utcSeconds, f.day, f.month, f.year);
    f.instrumentTime = currentUnixTime();
    f.positionValid = valid;
    f.speedTrackValid = false;
    if (valid) {
        const LatLon p = flatToLatLon(FlatXY{xCm, yCm});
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
    // The new count is what gps_step notices as a new message.
    ++f.messageCount;
}
