#include "links/gps_sim.h"

#include "core/navstruc.h"
#include "core/registry.h"
#include "core/rtclock.h"
#include "core/scheduler.h"
#include "core/unixtime.h"
#include "flight/mathpak.h"
#include "links/gps_fix.h"
#include "links/serial_stream.h"

namespace {

struct Redirection {
    FILE* input;
    FILE* output;
    int port;  // 0 none, 1 COM1, 2 COM2
} redirection;

void resetRedirection() { redirection = {}; }
KV42_ON_RESET(resetRedirection);

void apply() {
    if (GPSserialStreamHandle == BadSerialStreamHandle) return;
    nssSim_redirectSerialStream(GPSserialStreamHandle, int8_t(redirection.port == 0 ? kNoPort : redirection.port - 1),
                                redirection.input, redirection.output);
}

}  // namespace

void gpsSim_redirect(FILE* input, FILE* output, int port) {
    redirection = Redirection{input, output, port};
    apply();
}

void gpsSim_streamOpened() {
    if (redirection.input || redirection.output || redirection.port) apply();
}

void gpsSim_fix(bool valid, double xKm, double yKm, bool hasMotion, double trackDeg, double speedKmh) {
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
    f.speedTrackValid = false;
    if (valid) {
        const LatLon p = flatToLatLon(FlatXY{int32_t(xKm * 100000), int32_t(yKm * 100000)});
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
            f.track = normalizeAngle(int32_t(trackDeg * 100));
            f.groundSpeed = int32_t(speedKmh * 2777);
        }
    }
    ++f.messageCount;
}
