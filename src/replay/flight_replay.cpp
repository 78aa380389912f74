#include "replay/flight_replay.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "replay/replay_support.h"

namespace igcreplay {
namespace {

constexpr size_t kBytesPerCycle = 60;
constexpr double kKnotsPerKmh = 1 / 1.852;

std::string hhmmss(int64_t time) {
    const int64_t s = ((time % 86400) + 86400) % 86400;
    char text[16];
    std::snprintf(text, sizeof text, "%02d%02d%02d", int(s / 3600), int(s / 60 % 60), int(s % 60));
    return text;
}

std::string clockText(int64_t time) {
    const std::string t = hhmmss(time);
    return t.substr(0, 2) + ":" + t.substr(2, 2) + ":" + t.substr(4, 2);
}

std::string coordinate(int32_t thousandths, int degreeDigits, char positive, char negative) {
    const int32_t a = std::abs(thousandths);
    char text[32];
    std::snprintf(text, sizeof text, "%0*d%02d.%03d,%c", degreeDigits, a / 60000, a / 1000 % 60,
                  a % 1000, thousandths < 0 ? negative : positive);
    return text;
}

std::string finished(const std::string& body) {
    char text[8];
    std::snprintf(text, sizeof text, "*%02X\r\n", nmeaChecksum(body));
    return "$" + body + text;
}

int32_t altitudeOf(const IgcFix& f) { return f.pressureAltitude != 0 ? f.pressureAltitude : f.gnssAltitude; }

// Ground speed (km/h) and track (degrees) from one fix to the next.
void motion(const IgcFix& from, const IgcFix& to, double* kmh, double* track) {
    const double hours = double(to.time - from.time) / 3600.0;
    const GeoFix a{from.latitude, from.longitude}, b{to.latitude, to.longitude};
    *kmh = hours > 0 ? greatCircleKm(a, b) / hours : 0;
    *track = initialCourseDeg(a, b);
}

// Indicated from true airspeed with the standard atmosphere's density.
double indicatedKmh(double trueKmh, double altitudeM) {
    const double base = 1 - 2.25577e-5 * altitudeM;
    const double sigma = base > 0 ? std::pow(base, 4.2559) : 1;
    return trueKmh * std::sqrt(sigma);
}

}  // namespace

std::string fixSentences(const IgcFix& fix, double speedKnots, double trackDeg) {
    const CivilDate date = civilFromDays(fix.time >= 0 ? fix.time / 86400 : (fix.time - 86399) / 86400);
    const std::string time = hhmmss(fix.time);
    const std::string position =
        coordinate(fix.latThousandths, 2, 'N', 'S') + "," + coordinate(fix.lonThousandths, 3, 'E', 'W');
    if (trackDeg >= 359.95) trackDeg = 0;
    char rmc[128], gga[128];
    std::snprintf(rmc, sizeof rmc, "GPRMC,%s,A,%s,%05.1f,%05.1f,%02d%02d%02d,,", time.c_str(),
                  position.c_str(), speedKnots, trackDeg, date.day, date.month, date.year % 100);
    const int32_t gnss = fix.gnssAltitude != 0 ? fix.gnssAltitude : fix.pressureAltitude;
    std::snprintf(gga, sizeof gga, "GPGGA,%s,%s,1,08,1.0,%d.0,M,0.0,M,,", time.c_str(),
                  position.c_str(), int(gnss));
    return finished(rmc) + finished(gga);
}

ReplaySummary writeReplay(const IgcFlight& flight, const std::string& sourceName,
                          const std::string& nmeaPath, std::string& nmea, std::string& script) {
    ReplaySummary summary;
    const std::vector<IgcFix>& fixes = flight.fixes;
    script += "! Replay of " + sourceName + ": " + std::to_string(fixes.size()) + " fixes";
    if (!fixes.empty())
        script += ", " + clockText(fixes.front().time) + " to " + clockText(fixes.back().time) + " UTC";
    script += "\n! Every second: T 1, then altitude, airspeed and vario; the NMEA file is\n"
              "! padded so that each fix is read in the second it was recorded.\n";
    script += "G F " + nmeaPath + "\n";
    nmea += std::string(kBytesPerCycle - 2, ' ') + "\r\n";  // read by the cycle of G F
    if (fixes.empty()) {
        script += "G X\n";
        return summary;
    }
    size_t k = 0;  // fixes[k] is the last fix at or before the second
    for (int64_t t = fixes.front().time; t <= fixes.back().time; ++t) {
        while (k + 1 < fixes.size() && fixes[k + 1].time <= t) ++k;
        const IgcFix& a = fixes[k];
        const IgcFix& b = k + 1 < fixes.size() ? fixes[k + 1] : fixes[k];
        const double span = double(b.time - a.time);
        const double share = span > 0 ? double(t - a.time) / span : 0;
        const double alt = altitudeOf(a) + (altitudeOf(b) - altitudeOf(a)) * share;
        const double climb = span > 0 ? (altitudeOf(b) - altitudeOf(a)) / span : 0;
        double kmh = 0, track = 0;
        if (span > 0) motion(a, b, &kmh, &track);
        double trueKmh = kmh;
        if (a.trueAirspeedKmh >= 0)
            trueKmh = a.trueAirspeedKmh + ((b.trueAirspeedKmh >= 0 ? b.trueAirspeedKmh : a.trueAirspeedKmh) -
                                           a.trueAirspeedKmh) * share;

        std::string block;
        if (t == a.time) {
            double fixKmh = 0, fixTrack = 0;
            if (k > 0) motion(fixes[k - 1], a, &fixKmh, &fixTrack);
            block = fixSentences(a, fixKmh * kKnotsPerKmh, fixTrack);
            ++summary.fixes;
        }
        int cycles = kReplayCommandsPerSecond;
        while (block.size() + 2 > size_t(cycles) * kBytesPerCycle) ++cycles;
        block += std::string(size_t(cycles) * kBytesPerCycle - block.size() - 2, ' ') + "\r\n";
        nmea += block;

        char line[160];
        std::snprintf(line, sizeof line, "T 1\nI A %.1f\nI P %.1f\nI V %.2f\n", alt,
                      indicatedKmh(trueKmh, alt), climb);
        script += line;
        for (int extra = kReplayCommandsPerSecond; extra < cycles; ++extra) script += "Z\n";
        ++summary.seconds;
    }
    script += "G X\n";
    return summary;
}

}  // namespace igcreplay
