/*
 * Formats the PDA and GPRMC sentences from task and fix records. Each builder resets a
 * SentenceBuilder to the sentence head and appends fields converted from the instrument's
 * fixed-point units, leaving a field blank or stopping early where a value is BIG_AMNT or absent.
 * Only nmea_writeRMC finishes the sentence with its checksum and writes it to the GPS stream.
 */
#include "links/pda_sentences.h"

#include <cstdio>
#include <cstring>

#include "core/navstruc.h"
#include "links/serial_stream.h"

namespace {
// Example: a 90-minute task limit of 405000 ticks is sent as 90.
constexpr int kTicksPerMinute = 4500;       // 75 ticks a second
constexpr double kClimbPerMps = 10000.0;    // climb rates in 1/10000 m/s
// 1 km/h is 0.2777 m/s, so a wind strength of 27770 is sent as 10.
constexpr int kSpeedPerKmh = 2777;          // 1/10000 m/s per km/h
constexpr int kConfidencePerPercent = 1000; // 1/1000 percent
constexpr int kCmPerMetre = 100;
constexpr int kCentiDegrees = 100;
constexpr double kPaPerHpa = 100.0;
// 1 knot is 0.5144 m/s, so a speed of 51440 is sent as 10.0 knots.
constexpr double kSpeedPerKnot = 5144.0;    // 1/10000 m/s per knot

// Notifier types 0..3: none, cylinder, FAI sector, line.
char notifierLetter(int32_t type) {
    static const char kLetters[] = "NCFL";
    // Any type outside 0..3 is sent as no notifier.
    return type >= 0 && type < 4 ? kLetters[type] : 'N';
}

void appendFormatted(SentenceBuilder& s, const char* format, double a) {
    char piece[48];
    const int n = std::snprintf(piece, sizeof piece, format, a);
    // The length that snprintf returns is appended, so a format must stay well inside the
    // 48-character piece.
    s.append(piece, size_t(n));
}

// A value in its unit, or nothing when there is none.
void appendScaled(SentenceBuilder& s, int32_t value, int32_t perUnit) {
    // Integer division truncates, so an altitude of 123456 cm is sent as 1234 m.
    if (value != BIG_AMNT) s.integer(value / perUnit);
}
}  // namespace

void pda_buildTask(SentenceBuilder& s, const PdaTaskSettings& t) {
    s.set("$PZVA,TSK,");
    s.character(t.competitionRules == 1 ? 'A' : 'R');
    s.comma();
    // An unlimited time (BIG_AMNT) is sent as 0 minutes.
    s.integer(t.maxTimeTicks == BIG_AMNT ? 0 : t.maxTimeTicks / kTicksPerMinute);
    s.comma();
    s.character(notifierLetter(t.startType));
    s.comma();
    s.valueOrBlank(t.startSize);
    s.comma();
    s.character(notifierLetter(t.finishType));
    s.comma();
    s.valueOrBlank(t.finishSize);
    s.valueOrBlank(t.finishAltitude);
    s.character(notifierLetter(t.turnpointType));
    s.comma();
    s.valueOrBlank(t.turnpointSize);
}

void pda_buildTaskPoint(SentenceBuilder& s, const PdaTaskPoint& p) {
    s.set("$PZVA,PT,");
    // Slots 0..11 are sent as 1..12. An undefined slot ends the sentence after its number.
    s.integer(p.slot + 1);
    if (!p.defined) return;
    s.comma();
    s.text(p.name);
    s.comma();
    s.position(p.latitude, p.longitude);
    s.character(p.achieved ? 'Y' : 'N');
    s.comma();
    // timeOfDay brings its own trailing comma. Without a start time the field stays empty.
    if (p.startTime != kPdaNoStartTime) s.timeOfDay(p.startTime);
    if (!p.area) return;
    const PdaArea& a = *p.area;
    s.comma();
    s.position(a.targetLatitude, a.targetLongitude);
    // Radii go from cm to whole metres. A cylinder area stops here, and only a sector adds its
    // inner radius and two radials in whole degrees.
    s.longInteger(a.maxRadius / kCmPerMetre);
    if (!a.sector) return;
    s.comma();
    s.longInteger(a.minRadius / kCmPerMetre);
    s.comma();
    s.integer(a.radial1 / kCentiDegrees);
    s.comma();
    s.integer(a.radial2 / kCentiDegrees);
}

void pda_buildFlightValues(SentenceBuilder& s, const PdaFlightValues& v) {
    s.set("$PZVA,PDA1,");
    appendScaled(s, v.altitude, kCmPerMetre);
    s.comma();
    // Example: a climb of 12345 becomes 1.2345 m/s and is sent as 1.23.
    if (v.climb != BIG_AMNT) appendFormatted(s, "%.2f", v.climb / kClimbPerMps);
    // The whole wind group is left out unless both direction and strength are known.
    if (v.windDirection == BIG_AMNT || v.windStrength == BIG_AMNT) return;
    s.comma();
    s.integer(v.windDirection / kCentiDegrees);
    s.comma();
    s.integer(v.windStrength / kSpeedPerKmh);
    s.comma();
    appendScaled(s, v.windConfidence, kConfidencePerPercent);
}

void pda_buildPolar(SentenceBuilder& s, double a, double b, double c, double iasFactor) {
    char piece[96];
    const int n = std::snprintf(piece, sizeof piece, "%.7f,%.6f,%.5f,%.4f", a, b, c, iasFactor);
    s.set("$PZVA,POLAR,");
    s.append(piece, size_t(n));
}

void pda_buildAltimeterSetting(SentenceBuilder& s, int32_t altSettingPa) {
    s.set("$PZVA,SET,");
    // Pascals become hPa in a six-character field: 99500 is sent as " 995.0".
    appendFormatted(s, "%6.1f", altSettingPa / kPaPerHpa);
}

void nmea_buildRMC(SentenceBuilder& s, const RmcFix& f) {
    s.set("$GPRMC,");
    s.timeOfDay(f.utcSeconds);
    s.character(f.valid ? 'A' : 'V');
    s.comma();
    s.position(f.latitude, f.longitude);
    // Zero speed and zero track together give two empty fields. Otherwise both are zero-padded, so
    // 51440 and 9000 become "010.0,090.0,".
    if (f.speed != 0 || f.track != 0) {
        char piece[48];
        const int n = std::snprintf(piece, sizeof piece, "%05.1f,%05.1f,", f.speed / kSpeedPerKnot,
                                    double(f.track) / kCentiDegrees);
        s.append(piece, size_t(n));
    } else {
        s.append(",,");
    }
    char date[24];
    // After the six-digit date, the two trailing commas leave the last two fields empty.
    s.append(date, size_t(std::snprintf(date, sizeof date, "%06ld,,", f.ddmmyy)));
}

void nmea_writeRMC(const RmcFix& fix) {
    SentenceBuilder s;
    nmea_buildRMC(s, fix);
    // The checksum and CR LF are added before sending.
    s.finish();
    if (GPSserialStreamHandle != BadSerialStreamHandle)
        nss_writeSerialStream(GPSserialStreamHandle, s.c_str(), uint32_t(s.length()));
}
