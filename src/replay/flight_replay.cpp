/*
 * Builds a flight replay from a parsed IGC flight and its per-second track: a stream of NMEA
 * sentences and a matching command script. writeReplay first writes the script's heading and
 * set-up lines. It then walks every second from the first fix to the last. For each second it
 * appends that second's fix sentences and pads them to a whole number of 60-byte cycles, then
 * writes the script commands that make the instrument read exactly those cycles. Both texts build
 * up in local strings that go to the ReplaySink in pieces; the string overload just supplies a
 * sink that appends.
 */
#include "replay/flight_replay.h"

#include <cmath>

#include "replay/gps_warnings.h"
#include "replay/replay_support.h"
#include "replay/text_append.h"

namespace igcreplay {
namespace {

constexpr int64_t kSecondsPerDay = 86400;
// time_of_day is set in these ticks, so 12:34:00 (45240 s) is written as 3393000.
constexpr int kTicksPerSecond = 75;
constexpr double kStandardHpa = 1013.25;
constexpr double kMaxKnots = 999.9;  // the speed field's width
constexpr size_t kScriptBytesPerSecond = 48;  // T 1 and the three inputs, a little more
constexpr size_t kPieceBytes = 128 * 1024;   // of NMEA text handed on at a time

// Display unit settings of the metric choice: variable and choice.
struct UnitChoice {
    const char* variable;
    int choice;
};
constexpr UnitChoice kMetricUnits[] = {
    {"hght_units", 1},  {"dist_units", 1},  {"speed_units", 1},   {"climb_units", 1},
    {"press_units", 2}, {"temp_units", 0},  {"water_units", 1},   {"weight_units", 1},
    {"task_true_avg_speed_units", 1},       {"datalog_notice_units", 1},
};

// The second modulo keeps times before day 0 in 0..86399: -1 gives 86399, and dayOf(-1) gives -1.
int64_t secondOfDay(int64_t time) { return ((time % kSecondsPerDay) + kSecondsPerDay) % kSecondsPerDay; }
int64_t dayOf(int64_t time) { return (time - secondOfDay(time)) / kSecondsPerDay; }

void putHhmmss(LineBuffer& out, int64_t time) {
    const int64_t s = secondOfDay(time);
    out.digits(uint64_t(s / 3600), 2);
    out.digits(uint64_t(s / 60 % 60), 2);
    out.digits(uint64_t(s % 60), 2);
}

void appendClock(std::string& out, int64_t time) {
    const int64_t s = secondOfDay(time);
    appendDigits(out, s / 3600, 2);
    out += ':';
    appendDigits(out, s / 60 % 60, 2);
    out += ':';
    appendDigits(out, s % 60, 2);
}

// ddmm.mmm,N or dddmm.mmm,E from thousandths of a minute.
void putCoordinate(LineBuffer& out, int32_t thousandths, int degreeDigits, char positive, char negative) {
    // Widened to 64 bits before negating, so the smallest int32 cannot overflow; 3012345 gives
    // degrees 50, minutes 12 and fraction 345, that is "5012.345,N".
    const uint64_t a = uint64_t(thousandths < 0 ? -int64_t(thousandths) : thousandths);
    out.digits(a / 60000, degreeDigits);
    out.digits(a / 1000 % 60, 2);
    out.put('.');
    out.digits(a % 1000, 3);
    out.put(',');
    out.put(thousandths < 0 ? negative : positive);
}

// Closes the sentence in out ('$' first): checksum and line end.
void finishSentence(LineBuffer& out) {
    static const char kHex[] = "0123456789ABCDEF";
    // The checksum covers the text so far, so it must be taken before '*' is put; it prints as two
    // upper-case hex digits, high nibble first.
    const uint8_t sum = nmeaChecksum(out.view());
    out.put('*');
    out.put(kHex[sum >> 4]);
    out.put(kHex[sum & 15]);
    out.put("\r\n");
}

// The instrument's altimeter offset for a setting: the height, in its
// standard atmosphere, at which the pressure equals the setting.
double altimeterOffsetM(double hpa) { return (1 - std::pow(hpa / kStandardHpa, 0.1903)) * 44348.4; }

// The sign is written apart from the magnitude, so ("T", -5) gives "T -5\n"; zero still gets one
// digit.
void appendCommand(std::string& script, const char* text, int64_t value) {
    script += text;
    script += ' ';
    if (value < 0) {
        script += '-';
        value = -value;
    }
    appendDigits(script, value, 1);
    script += '\n';
}

// Date, time of day (the minute through the pilot's question, the seconds
// with T), altimeter and units, all with the GPS off; then the GPS on, the
// cruise page and the NMEA file. The clock ends one second before the first fix.
void appendSetUp(std::string& script, const IgcFlight& flight, const FlightTrack& track,
                 const ReplaySettings& settings) {
    // Starting one second early means the first loop's "T 1" brings the clock to the first fix; at
    // 12:34:17 the minute is 12:34:00 and "T 17" follows.
    const int64_t start = track.firstTime() - 1;
    const int64_t minute = start - secondOfDay(start) % 60;
    const CivilDate date = civilFromDays(dayOf(minute));
    script += "! GPS off while the clock is set: its jump is no GPS outage.\n";
    script += ": gpsTypeInUse 0\n";
    script += ": clock_day 1\n";  // a day every month has, while the month changes
    appendCommand(script, ": clock_year", date.year % 100);
    // The month is written zero-based here, so March is written as 2.
    appendCommand(script, ": clock_month", date.month - 1);
    appendCommand(script, ": clock_day", date.day);
    script += "! The time of day to the minute, as the pilot sets it: ENTER, then yes.\n";
    script += "P timer_page\nC time_of_day\n";
    appendCommand(script, ": time_of_day", secondOfDay(minute) * kTicksPerSecond);
    script += "B U E\nB U E\n";
    // The T command is left out when the start already falls on a whole minute.
    if (start > minute) appendCommand(script, "T", start - minute);
    if (flight.hasAltimeterSetting) {
        script += "! Altimeter set to the QNH that the flight recorded.\n";
    } else {
        script += "! Altimeter at the standard setting (the file records no QNH): the altitude\n"
                  "! shown is the recorded pressure altitude.\n";
    }
    const double hpa = flight.hasAltimeterSetting ? flight.altimeterSettingHpa : kStandardHpa;
    // The setting is sent in hundredths of a hectopascal, rounded, so 1013.25 is sent as 101325.
    appendCommand(script, ": alt_setting", std::llround(hpa * 100));
    // The start time interval's countdown is the pilot's own timer, not part
    // of the recording; its 10-minute warning would wait over every page.
    script += ": start_time_interval 0\n";
    if (settings.units == DisplayUnits::Metric)
        for (const UnitChoice& u : kMetricUnits) {
            script += ": ";
            appendCommand(script, u.variable, u.choice);
        }
    script += settings.preFlightScript;
    // A newline is added to the caller's lines when missing, so the GPS command still starts its
    // own line.
    if (!settings.preFlightScript.empty() && settings.preFlightScript.back() != '\n') script += '\n';
    script += ": gpsTypeInUse 1\nP cruise_page\n";
    script += "G F " + settings.nmeaName + "\n";
}

void appendSecond(std::string& script, const SensorSecond& s, double altimeterOffset) {
    LineBuffer line;
    line.put("T 1\nI A ");
    line.fixed(s.pressureAltitudeM - altimeterOffset, 1);
    line.put("\nI P ");
    line.fixed(s.indicatedKmh, 1);
    line.put("\nI V ");
    line.fixed(s.climbMps, 2);
    line.put('\n');
    script += line.view();
}

}  // namespace

void appendFixSentences(std::string& out, const IgcFix& fix, double speedKnots, double trackDeg) {
    // The negated test also turns NaN into 0; the upper clamp keeps the field at its fixed width.
    if (!(speedKnots >= 0)) speedKnots = 0;
    if (speedKnots > kMaxKnots) speedKnots = kMaxKnots;
    // From 359.95 up the value would round to 360.0 at one decimal, so it is sent as 0, as are NaN
    // and negatives.
    if (!(trackDeg >= 0 && trackDeg < 359.95)) trackDeg = 0;
    const CivilDate date = civilFromDays(dayOf(fix.time));
    LineBuffer line;
    line.put("$GPRMC,");
    putHhmmss(line, fix.time);
    line.put(fix.valid3D ? ",A," : ",V,");
    putCoordinate(line, fix.latThousandths, 2, 'N', 'S');
    line.put(',');
    putCoordinate(line, fix.lonThousandths, 3, 'E', 'W');
    line.put(',');
    line.fixed(speedKnots, 1, 3);
    line.put(',');
    line.fixed(trackDeg, 1, 3);
    line.put(',');
    // The date field is DDMMYY, taken from the fix's own day.
    line.digits(uint64_t(date.day), 2);
    line.digits(uint64_t(date.month), 2);
    line.digits(uint64_t(date.year % 100), 2);
    line.put(",,");
    finishSentence(line);
    out += line.view();

    line.clear();
    line.put("$GPGGA,");
    putHhmmss(line, fix.time);
    line.put(',');
    putCoordinate(line, fix.latThousandths, 2, 'N', 'S');
    line.put(',');
    putCoordinate(line, fix.lonThousandths, 3, 'E', 'W');
    // A valid fix claims quality 1, 8 satellites and HDOP 1.0; an invalid one claims 0, 00 and
    // 99.9.
    line.put(fix.valid3D ? ",1,08,1.0," : ",0,00,99.9,");
    // A GNSS altitude of 0 counts as missing and the pressure altitude stands in; the sign goes
    // out separately because digits takes an unsigned value.
    const int32_t gnss = fix.gnssAltitude != 0 ? fix.gnssAltitude : fix.pressureAltitude;
    if (gnss < 0) line.put('-');
    line.digits(uint64_t(gnss < 0 ? -int64_t(gnss) : gnss), 1);
    line.put(".0,M,0.0,M,,");
    finishSentence(line);
    out += line.view();
}

namespace {

// Appends to two strings, which grow once to the replay's size.
class StringSink : public ReplaySink {
public:
    StringSink(std::string& nmea, std::string& script, size_t seconds) : nmea_(nmea), script_(script) {
        // The reserve covers every second's four cycles of 60 bytes, plus 64 spare cycles; the
        // script gets 48 bytes a second plus 4 KB for the set-up.
        nmea_.reserve(nmea_.size() + (seconds * kReplayCommandsPerSecond + 64) * kNmeaBytesPerCycle);
        script_.reserve(script_.size() + seconds * kScriptBytesPerSecond + 4096);
    }
    void nmea(std::string_view text) override { nmea_ += text; }
    void script(std::string_view text) override { script_ += text; }

private:
    std::string& nmea_;
    std::string& script_;
};

}  // namespace

ReplaySummary writeReplay(const IgcFlight& flight, const FlightTrack& track, const ReplaySettings& settings,
                          std::string& nmea, std::string& script) {
    // Seconds are counted inclusively; an empty track reserves nothing.
    StringSink sink(nmea, script, track.fixes().empty() ? 0 : size_t(track.lastTime() - track.firstTime() + 1));
    return writeReplay(flight, track, settings, sink);
}

ReplaySummary writeReplay(const IgcFlight& flight, const FlightTrack& track, const ReplaySettings& settings,
                          ReplaySink& out) {
    ReplaySummary summary;
    std::string nmea, script;  // the pieces not yet handed on
    nmea.reserve(kPieceBytes + kReplayCommandsPerSecond * kNmeaBytesPerCycle * 4);
    script.reserve(kPieceBytes / 4);
    const std::vector<ReplayFix>& fixes = track.fixes();
    // With no fixes nothing reaches the sink, not even the heading.
    if (fixes.empty()) return summary;
    const int64_t first = track.firstTime(), last = track.lastTime();

    script += "! Replay of " + settings.sourceName + ": " + std::to_string(fixes.size()) + " fixes, ";
    appendClock(script, first);
    script += " to ";
    appendClock(script, last);
    const CivilDate day = civilFromDays(dayOf(first));
    script += " UTC on ";
    appendDigits(script, day.day, 2);
    script += '.';
    appendDigits(script, day.month, 2);
    script += '.';
    appendDigits(script, day.year, 4);
    script += ".\n! Every second: T 1, then altitude, airspeed and vario; the NMEA file is\n"
              "! padded so that each fix is read in the second it was recorded.\n";
    appendSetUp(script, flight, track, settings);
    // Together with CR LF this is exactly one cycle's 60 bytes, so the first second's sentences
    // line up with its commands.
    nmea.append(kNmeaBytesPerCycle - 2, ' ');  // read by the cycle of G F
    nmea += "\r\n";

    const double offset =
        flight.hasAltimeterSetting ? altimeterOffsetM(flight.altimeterSettingHpa) : 0;
    GpsWarnings warnings(first - 1);
    size_t k = 0;  // the next fix to send
    for (int64_t t = first; t <= last; ++t) {
        const size_t blockStart = nmea.size();
        // Fixes are matched in order, one per second, so they must be sorted by time and fall on
        // whole seconds from first to last.
        const bool hasFix = k < fixes.size() && fixes[k].fix->time == t;
        bool valid = false;
        if (hasFix) {
            const ReplayFix& f = fixes[k++];
            appendFixSentences(nmea, *f.fix, f.speedKnots, f.trackDeg);
            valid = f.fix->valid3D;
            ++summary.fixes;
        }
        const int answers = warnings.second(t, hasFix, valid);
        // The count includes the CR LF that ends the block. For example, 250 bytes with no answers
        // needs 5 cycles: 50 blanks of padding and one extra Z line.
        const size_t used = nmea.size() - blockStart + 2;
        int cycles = kReplayCommandsPerSecond + answers;
        while (used > size_t(cycles) * kNmeaBytesPerCycle) ++cycles;
        nmea.append(size_t(cycles) * kNmeaBytesPerCycle - used, ' ');
        nmea += "\r\n";

        appendSecond(script, track.at(t), offset);
        // There is one Z line for each cycle beyond the commands and answers, so the script runs
        // as many commands as this second's block has cycles.
        for (int extra = kReplayCommandsPerSecond + answers; extra < cycles; ++extra) script += "Z\n";
        for (int a = 0; a < answers; ++a) script += "B U H\n";
        ++summary.seconds;
        // Pieces are handed on only between seconds, so each NMEA piece and script piece covers
        // the same seconds.
        if (nmea.size() >= kPieceBytes) {
            out.nmea(nmea);
            nmea.clear();
            out.script(script);
            script.clear();
        }
    }
    // "G X" follows the last second, and the remaining pieces are handed on however short they
    // are.
    script += "G X\n";
    out.nmea(nmea);
    out.script(script);
    return summary;
}

}  // namespace igcreplay
