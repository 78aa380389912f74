/*
 * Turns OpenAir text into one OpenAirSpace per AC record, reading each line's record word and
 * handing the rest of the line to a handler. ReaderState carries what records share between lines.
 * V X= sets the centre and V D= the direction, which later DA, DB and DC records copy into their
 * outline parts; the direction goes back to clockwise at every AC, while the centre carries over.
 * Problems become warnings prefixed with the line number, and an airspace with an unreadable part
 * is kept but marked not usable.
 */
#include "sitecompiler/openair_reader.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <cstring>

#include "navdata/airspace_block.h"
#include "sitecompiler/text_encoding.h"

namespace ndbc {
namespace {

constexpr double kMetresPerNauticalMile = 1852.0;
constexpr double kMostRadiusNm = 500;  // arcs and circles

std::string upper(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = char(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

struct Scanner {
    std::string_view s;
    size_t i = 0;
    void skipBlanks() {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    }
    // An unsigned decimal number; false when there are no digits.
    bool number(double* out) {
        size_t start = i;
        while (i < s.size() && (std::isdigit(static_cast<unsigned char>(s[i])) || s[i] == '.')) ++i;
        // Accepts digits and dots only, with no sign. More than 20 characters is refused, and so
        // is text such as "1.2.3" that strtod does not read to its end.
        if (i == start || i - start > 20) return false;
        std::string text(s.substr(start, i - start));
        char* end = nullptr;
        *out = std::strtod(text.c_str(), &end);
        return end == text.c_str() + text.size();
    }
};

// Degrees[:minutes[:seconds]] and a hemisphere letter, in 1/100 arc-second.
bool parseAngle(Scanner& sc, bool latitude, int32_t* out) {
    // Up to three colon-separated parts, each of which may have decimals, so "50:49.383N" reads as
    // degrees and decimal minutes. Example: 50:49:23 N gives 50*360000 + 49*6000 + 23*100 =
    // 18296300; the limits below are 90 and 180 degrees in these units.
    double parts[3] = {0, 0, 0};
    int n = 0;
    sc.skipBlanks();
    while (n < 3) {
        if (!sc.number(&parts[n])) return false;
        ++n;
        sc.skipBlanks();
        if (sc.i < sc.s.size() && sc.s[sc.i] == ':') {
            ++sc.i;
            sc.skipBlanks();
            continue;
        }
        break;
    }
    // The hemisphere letter must follow the last number after blanks only; without it the angle is
    // refused.
    if (sc.i >= sc.s.size()) return false;
    char h = char(std::toupper(static_cast<unsigned char>(sc.s[sc.i++])));
    bool positive = h == (latitude ? 'N' : 'E');
    bool negative = h == (latitude ? 'S' : 'W');
    if ((!positive && !negative) || parts[1] >= 60 || parts[2] >= 60) return false;
    double units = std::round(parts[0] * 360000 + parts[1] * 6000 + parts[2] * 100);
    if (units > (latitude ? 32400000 : 64800000)) return false;
    *out = int32_t(negative ? -units : units);
    return true;
}

// One instance exists per readOpenAir call. It writes into the caller's spaces and warnings, and
// line is the number of the line being read.
struct ReaderState {
    std::vector<OpenAirSpace>& spaces;
    std::vector<std::string>& warnings;
    GeoPoint centre;
    bool haveCentre = false;
    bool clockwise = true;
    int line = 0;
    bool trailingTextNoted = false;

    void warn(const std::string& text) { warnings.push_back("line " + std::to_string(line) + ": " + text); }
    std::string named(const OpenAirSpace* a) const { return "airspace '" + excerpt(a->name) + "'"; }
    // A coordinate of a record; text after it (a label, as in the format's
    // own sample) is ignored and said once per file.
    bool point(std::string_view text, GeoPoint* out) {
        std::string_view trailing;
        if (!parseOpenAirPoint(text, out, &trailing)) return false;
        if (!trailing.empty() && !trailingTextNoted) {
            trailingTextNoted = true;
            warn("text after a coordinate ignored: '" + excerpt(trailing) + "' (said once)");
        }
        return true;
    }
    OpenAirSpace* current() { return spaces.empty() ? nullptr : &spaces.back(); }
    // The airspace a boundary record belongs to; nullptr (with a warning) before any AC.
    OpenAirSpace* boundaryOwner() {
        OpenAirSpace* a = current();
        if (!a) warn("boundary record before the first AC record ignored");
        return a;
    }
    // Without an earlier V X= in the file, the airspace is marked not usable; the parts already
    // read stay in it.
    bool needCentre(OpenAirSpace* a) {
        if (haveCentre) return true;
        warn("arc or circle without a centre (V X=), " + named(a) + " left out");
        a->usable = false;
        return false;
    }
};

// kind is the record's second letter: 'C' for DC, 'A' for DA, anything else DB. The centre and
// direction are copied from the state as they stand now, so a later V record does not change this
// part. Any failed check marks the airspace not usable and adds no part.
void readArcOrCircle(ReaderState& st, char kind, std::string_view args) {
    OpenAirSpace* a = st.boundaryOwner();
    if (!a) return;
    OutlinePart part;
    part.centre = st.centre;
    part.clockwise = st.clockwise;
    if (kind == 'C') {
        Scanner sc{args};
        sc.skipBlanks();
        double nm = 0;
        bool ok = sc.number(&nm);
        sc.skipBlanks();
        // The radius is in nautical miles, above 0 and at most 500, with nothing after it; 10
        // becomes 18520 m. It is checked before the centre, so a bad radius gets its own warning.
        if (!ok || sc.i != args.size() || nm <= 0 || nm > kMostRadiusNm) {
            st.warn("bad circle radius, " + st.named(a) + " left out");
            a->usable = false;
            return;
        }
        if (!st.needCentre(a)) return;
        part.kind = OutlinePart::Circle;
        part.radiusMetres = nm * kMetresPerNauticalMile;
    } else if (kind == 'A') {
        double v[3];
        Scanner sc{args};
        bool ok = true;
        // Reads three comma-separated numbers, the radius and then the start and end bearing, each
        // with an optional leading minus.
        for (int k = 0; k < 3 && ok; ++k) {
            sc.skipBlanks();
            bool negative = sc.i < args.size() && args[sc.i] == '-';
            if (negative) ++sc.i;
            ok = sc.number(&v[k]);
            if (negative) v[k] = -v[k];
            sc.skipBlanks();
            if (k < 2) ok = ok && sc.i < args.size() && args[sc.i++] == ',';
        }
        ok = ok && sc.i == args.size();
        if (!ok || v[0] <= 0 || v[0] > kMostRadiusNm) {
            st.warn("bad DA record, " + st.named(a) + " left out");
            a->usable = false;
            return;
        }
        if (!st.needCentre(a)) return;
        // Bearings from -360 to 360 stay as written, negatives included. Others wrap into 0..360
        // with a warning: 450 becomes 90, and -400 becomes 320.
        for (int k = 1; k <= 2; ++k) {
            if (v[k] >= -360 && v[k] <= 360) continue;
            double normal = std::fmod(v[k], 360.0);
            if (normal < 0) normal += 360.0;
            char text[80];
            std::snprintf(text, sizeof text, "DA bearing %.6g is not within -360..360, taken as %.6g", v[k], normal);
            st.warn(text);
            v[k] = normal;
        }
        part.kind = OutlinePart::Arc;
        part.radiusMetres = v[0] * kMetresPerNauticalMile;
        part.startBearing = v[1];
        part.endBearing = v[2];
    } else {
        // Splits at the first comma into a start point and an end point; st.point lets text follow
        // either coordinate. radiusMetres is left at 0 for this kind.
        size_t comma = args.find(',');
        if (comma == std::string_view::npos || !st.point(args.substr(0, comma), &part.start) ||
            !st.point(args.substr(comma + 1), &part.end)) {
            st.warn("bad DB record, " + st.named(a) + " left out");
            a->usable = false;
            return;
        }
        if (!st.needCentre(a)) return;
        part.kind = OutlinePart::Arc;
        part.hasEndPoints = true;
    }
    a->parts.push_back(part);
}

// Needs a one-letter name directly followed by '=', so "X = ..." with a blank before the '=' is
// refused. Names other than X and D are passed over without a warning.
void readVariable(ReaderState& st, std::string_view args) {
    args = trimBlanks(args);
    if (args.size() < 2 || args[1] != '=') {
        st.warn("bad V record ignored");
        return;
    }
    char name = char(std::toupper(static_cast<unsigned char>(args[0])));
    std::string_view value = trimBlanks(args.substr(2));
    if (name == 'X') {
        if (st.point(value, &st.centre))
            st.haveCentre = true;
        else
            st.warn("bad centre in V X=, ignored");
    } else if (name == 'D') {
        if (!value.empty() && (value[0] == '+' || value[0] == '-'))
            st.clockwise = value[0] == '+';
        else
            st.warn("bad direction in V D=, ignored");
    }
}

}  // namespace

// Latitude must come before longitude. When trailing is null, any text left after the two angles
// fails the point; otherwise that text is handed back trimmed.
bool parseOpenAirPoint(std::string_view text, GeoPoint* out, std::string_view* trailing) {
    Scanner sc{text};
    GeoPoint p;
    if (!parseAngle(sc, true, &p.lat)) return false;
    if (!parseAngle(sc, false, &p.lon)) return false;
    sc.skipBlanks();
    std::string_view rest = trimBlanks(text.substr(sc.i));
    if (!rest.empty() && !trailing) return false;
    if (trailing) *trailing = rest;
    *out = p;
    return true;
}

// Blanks are dropped and letters uppercased, so "1500 ft MSL" reads as "1500FTMSL". The bytes are
// the kind, a metres flag and the value as little-endian 16 bits: "3500ft" is 3500 = 0x0DAC,
// giving out[2] 0xAC and out[3] 0x0D. On every false return out stays all zero.
bool parseAltitudeLimit(std::string_view text, uint8_t out[4]) {
    std::string s;
    for (char c : upper(trimBlanks(text)))
        if (c != ' ' && c != '\t') s += c;
    std::memset(out, 0, 4);
    auto store = [&](uint8_t kind, bool metres, double value) {
        if (value < 0 || value > 65535) return false;
        out[0] = kind;
        out[1] = metres ? 1 : 0;
        uint16_t v = uint16_t(std::lround(value));
        out[2] = uint8_t(v & 0xFF);
        out[3] = uint8_t(v >> 8);
        return true;
    };
    if (s == "GND" || s == "SFC" || s == "AGL" || s == "ASFC") return store(ALT_AGL, false, 0);
    if (s == "UNL" || s == "UNLIM" || s == "UNLTD" || s == "UNLIMITED") return store(ALT_UNLIMITED, false, 0);
    Scanner sc{s};
    if (s.compare(0, 2, "FL") == 0) {
        sc.i = 2;
        double fl = 0;
        return sc.number(&fl) && sc.i == s.size() && store(ALT_FL, false, fl);
    }
    double value = 0;
    if (!sc.number(&value)) return false;
    std::string rest = s.substr(sc.i);
    bool metres = false;
    // Longer units are tried first; otherwise "F" would match "FEET" and leave "EET", which fails
    // as a reference word.
    for (const char* unit : {"FEET", "FT", "F"}) {
        if (rest.compare(0, std::strlen(unit), unit) == 0) {
            rest.erase(0, std::strlen(unit));
            break;
        }
    }
    for (const char* unit : {"METERS", "MTR", "M"}) {
        // "MSL" begins with M: only a metre unit when no reference word follows as "SL".
        if (rest.compare(0, std::strlen(unit), unit) == 0 && rest.compare(0, 3, "MSL") != 0) {
            rest.erase(0, std::strlen(unit));
            metres = true;
            break;
        }
    }
    uint8_t kind = ALT_MSL;
    if (rest == "GND" || rest == "AGL" || rest == "SFC" || rest == "ASFC")
        kind = ALT_AGL;
    else if (!(rest.empty() || rest == "MSL" || rest == "AMSL" || rest == "ALT"))
        return false;
    // Zero is taken as the ground whatever reference follows, so "0 MSL" is stored as ALT_AGL with
    // value 0.
    if (value == 0) kind = ALT_AGL;  // "0" is the ground
    return store(kind, metres, value);
}

int airspaceTypeOf(std::string_view word) {
    static const struct {
        const char* word;
        int type;
    } kTypes[] = {{"A", 1},    {"B", 2},    {"C", 3},    {"D", 4},    {"E", 5},    {"F", 6},    {"G", 7},
                  {"CTR", 8},  {"R", 9},    {"Q", 10},   {"MOA", 11}, {"MTA", 11}, {"P", 12},   {"GP", 13},
                  {"W", 14},   {"TMZ", 15}, {"RMZ", 16}, {"TMA", 17}, {"ATZ", 18}, {"TRA", 19}, {"TSA", 20},
                  {"CTA", 21}};
    std::string w = upper(trimBlanks(word));
    for (const auto& t : kTypes)
        if (w == t.word) return t.type;
    return 0;
}

// The note from plainText, if any, goes first and has no line prefix. An airspace that failed is
// still returned, with usable false.
std::vector<OpenAirSpace> readOpenAir(std::string_view bytes, std::vector<std::string>& warnings) {
    std::vector<OpenAirSpace> spaces;
    ReaderState st{spaces, warnings};
    std::string note;
    const std::string plain = plainText(bytes, &note);
    if (!note.empty()) warnings.push_back(note);
    std::string_view text = plain;
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // When no newline is left, the last line takes the rest of the text, so a file without a
        // final newline is read whole.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++st.line;
        line = trimBlanks(line);
        if (line.empty() || line[0] == '*') continue;
        size_t split = line.find_first_of(" \t");
        std::string record = upper(line.substr(0, split));
        std::string_view args = split == std::string_view::npos ? std::string_view() : line.substr(split + 1);
        // Text after '*' is a comment for every record except AN, so a name may contain '*'.
        if (record != "AN") args = trimBlanks(args.substr(0, args.find('*')));
        args = trimBlanks(args);
        OpenAirSpace* a = st.current();
        if (record == "AC") {
            OpenAirSpace next;
            next.line = st.line;
            next.cls = std::string(args);
            spaces.push_back(next);
            // The direction goes back to clockwise for each airspace; the centre is not reset.
            st.clockwise = true;
        } else if (record == "AN" || record == "AY" || record == "AL" || record == "AH") {
            if (!a) {
                st.warn(record + " record before the first AC record ignored");
                continue;
            }
            if (record == "AN") a->name = std::string(args);
            if (record == "AY") a->typeWord = std::string(args);
            if (record == "AL" || record == "AH") {
                bool floor = record == "AL";
                (floor ? a->floorText : a->ceilingText) = std::string(args);
                // The text is kept even when it cannot be read, and the four bytes then stay all
                // zero.
                if (!parseAltitudeLimit(args, floor ? a->floor : a->ceiling))
                    st.warn("altitude limit '" + excerpt(args) + "' not understood, stored as unknown");
            }
        } else if (record == "V") {
            readVariable(st, args);
        } else if (record == "DP") {
            if (!(a = st.boundaryOwner())) continue;
            OutlinePart part;
            if (!st.point(args, &part.point)) {
                st.warn("bad DP record, " + st.named(a) + " left out");
                // Reading goes on after a bad point, and later parts are still added to the
                // airspace.
                a->usable = false;
                continue;
            }
            a->parts.push_back(part);
        } else if (record == "DA" || record == "DB" || record == "DC") {
            readArcOrCircle(st, record[1], args);
        } else if (record == "DY") {
            if (!(a = st.boundaryOwner())) continue;
            st.warn("airways (DY) are not supported, " + st.named(a) + " left out");
            a->usable = false;
        } else if (record == "AT" || record == "AF" || record == "AG" || record == "AA" || record == "AI" ||
                   record == "SP" || record == "SB") {
            // labels, radio, activation times and drawing styles mean nothing to the instrument
        } else {
            st.warn("unknown record '" + excerpt(record) + "' ignored");
        }
    }
    return spaces;
}

}  // namespace ndbc
