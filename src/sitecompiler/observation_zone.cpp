/*
 * Reads observation-zone text from task files into ObservationZone values, then turns them into
 * the instrument's notifier zones and AAT areas. Each conversion writes a note when a zone cannot
 * be carried over exactly. instrumentZones and areaZones find zones by their index, looking up
 * startIndex + k with zoneNumbered, so the caller's startIndex decides which parsed zones are the
 * start, the turnpoints and the finish. Sizes go from metres to centimetres and are cut to
 * kMaxNotifierZoneSize or kMaxAreaRadius.
 */
#include "sitecompiler/observation_zone.h"

#include <cmath>
#include <cstdlib>

namespace ndbc {
namespace {

constexpr double kFaiSectorHalfAngle = 45;
constexpr double kFullCircle = 180;

std::string trimmed(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r')) --e;
    return std::string(s.substr(b, e - b));
}

std::optional<double> parseNumber(const std::string& s) {
    char* end = nullptr;
    const double x = std::strtod(s.c_str(), &end);
    if (s.empty() || end == s.c_str() || *end != 0) return std::nullopt;
    return x;
}

// "5.000km", "5000m", "5000": metres.
std::optional<double> parseDistance(const std::string& s) {
    char* end = nullptr;
    const double x = std::strtod(s.c_str(), &end);
    if (s.empty() || end == s.c_str()) return std::nullopt;
    // Whatever strtod left unread is the unit, and it must be exactly "km", "m" or nothing, so "5
    // km" with a blank in it is refused.
    const std::string unit(end);
    if (unit == "km") return x * 1000;
    if (unit == "m" || unit.empty()) return x;
    return std::nullopt;
}

const ObservationZone* zoneNumbered(const std::vector<ObservationZone>& zones, int index) {
    for (const ObservationZone& z : zones)
        if (z.index == index) return &z;
    return nullptr;
}

// The type stays 1 (cylinder) unless a usable line or the exact 45-degree half angle applies; any
// other sector keeps r1 as a cylinder radius and says so. Example: a 40000 m cylinder is 4000000
// cm, above 3218680, so it becomes 3218680 cm with the note "cut to 32186 m".
InstrumentZone zoneFor(const ObservationZone& z, bool lineAllowed, const std::string& which,
                       std::vector<std::string>& notes) {
    InstrumentZone out;
    double sizeMetres = z.r1;
    if (z.line && lineAllowed) {
        out.type = 3;
        // A line's size is its full length, twice r1: R1=5000m gives a 10000 m line, 1000000 cm.
        sizeMetres = 2 * z.r1;
    } else if (z.line) {
        notes.push_back(which + " line becomes a cylinder");
    } else if (z.a1 == kFaiSectorHalfAngle) {
        out.type = 2;
    } else if (z.a1 != kFullCircle) {
        notes.push_back(which + " sector of " + std::to_string(int(z.a1 * 2)) + " degrees becomes a cylinder");
    }
    if (z.r2 > 0) notes.push_back(which + " inner radius left out");
    double cm = sizeMetres * 100;
    if (cm > kMaxNotifierZoneSize) {
        notes.push_back(which + " zone of " + std::to_string(long(sizeMetres)) + " m cut to " +
                        std::to_string(kMaxNotifierZoneSize / 100) + " m");
        cm = kMaxNotifierZoneSize;
    }
    out.size = int32_t(cm);
    return out;
}

}  // namespace

// Fields are split on commas and trimmed, and the first must be a whole zone number from -1 to
// 100. Fields without '=' and unknown keys are skipped, and a repeated key overwrites the earlier
// value. A bad R1, R2, A1 or A2 rejects the whole text, while a bad Style or A12 is passed over.
std::optional<ObservationZone> parseObservationZone(std::string_view text, std::string& problem) {
    ObservationZone z;
    size_t pos = 0;
    bool first = true;
    // The <= lets an empty field after a final comma be read; after the last field pos passes the
    // end. Empty text yields one empty field, which fails as a zone number.
    while (pos <= text.size()) {
        size_t comma = text.find(',', pos);
        if (comma == std::string_view::npos) comma = text.size();
        const std::string field = trimmed(text.substr(pos, comma - pos));
        pos = comma + 1;
        if (first) {
            first = false;
            const std::optional<double> n = parseNumber(field);
            if (!n || *n < -1 || *n > 100 || *n != double(int(*n))) {
                problem = "zone number '" + field + "' not understood";
                return std::nullopt;
            }
            z.index = int(*n);
            continue;
        }
        const size_t eq = field.find('=');
        if (eq == std::string::npos) continue;
        const std::string key = field.substr(0, eq), value = field.substr(eq + 1);
        if (key == "R1" || key == "R2") {
            const std::optional<double> d = parseDistance(value);
            if (!d || !(*d >= 0) || *d > 1e7) {
                problem = key + " '" + value + "' not understood";
                return std::nullopt;
            }
            (key == "R1" ? z.r1 : z.r2) = *d;
        } else if (key == "A1" || key == "A2") {
            const std::optional<double> a = parseNumber(value);
            if (!a || !(*a >= 0) || *a > 360) {
                problem = key + " '" + value + "' not understood";
                return std::nullopt;
            }
            (key == "A1" ? z.a1 : z.a2) = *a;
        } else if (key == "Style") {
            if (auto n = parseNumber(value)) z.style = int(*n);
        } else if (key == "Line") {
            z.line = value == "1";
        } else if (key == "AAT") {
            z.area = value == "1";
        } else if (key == "A12") {
            const std::optional<double> a = parseNumber(value);
            if (a && *a >= 0 && *a <= 360) z.a12 = *a;
        }
    }
    return z;
}

namespace {
constexpr double kFullCircleDeg = 360.0;
constexpr double kCmPerMetre = 100.0;
constexpr double kHundredthsPerDegree = 100.0;

int32_t radiusCm(double metres, std::vector<std::string>& notes) {
    const double cm = std::round(metres * kCmPerMetre);
    if (cm <= kMaxAreaRadius) return int32_t(cm);
    notes.push_back("area radius " + std::to_string(int(metres)) + " m is more than the AAT page takes; cut to " +
                    std::to_string(kMaxAreaRadius / 100) + " m");
    return kMaxAreaRadius;
}

// Brings any angle into 0..360 first, so -20 becomes 340 and then 34000; the final % 36000 turns a
// value that rounds up to 360.00 into 0.
int32_t radialHundredths(double degrees) {
    double d = std::fmod(degrees, kFullCircleDeg);
    if (d < 0) d += kFullCircleDeg;
    return int32_t(std::lround(d * kHundredthsPerDegree)) % 36000;
}

// A1 of 180 or more is a cylinder with only maxRadius, and R2 is not used. Otherwise the sector
// runs clockwise from A12 - A1 to A12 + A1: A12=10 and A1=30 give radial1 34000 and radial2 4000,
// with minRadius from R2.
AreaZone areaOf(const ObservationZone& z, int number, std::vector<std::string>& notes) {
    AreaZone a;
    a.maxRadius = radiusCm(z.r1, notes);
    if (z.a1 >= kFullCircleDeg / 2) return a;  // a whole circle
    if (!z.a12) {
        notes.push_back("area " + std::to_string(number) + ": a sector without its direction (A12); taken as a cylinder");
        return a;
    }
    a.type = 1;
    a.radial1 = radialHundredths(*z.a12 - z.a1);
    a.radial2 = radialHundredths(*z.a12 + z.a1);
    a.minRadius = radiusCm(z.r2, notes);
    return a;
}
}  // namespace

std::vector<AreaZone> areaZones(const std::vector<ObservationZone>& zones, int startIndex, int turnpoints,
                                std::vector<std::string>& notes) {
    std::vector<AreaZone> out;
    for (int i = 1; i <= turnpoints; ++i) {
        if (const ObservationZone* z = zoneNumbered(zones, startIndex + i)) {
            out.push_back(areaOf(*z, i, notes));
        } else {
            notes.push_back("area " + std::to_string(i) + " has no zone; taken as the first area's cylinder");
            AreaZone a;
            // Copies the first entry of out, which may itself be a fallback cylinder; the radius
            // is 0 when turnpoint 1 has no zone.
            a.maxRadius = out.empty() ? 0 : out.front().maxRadius;
            out.push_back(a);
        }
    }
    return out;
}

// Start and finish may be lines, but turnpoints may not, since they all share one zone. When
// turnpoint 1 has no zone there is no turnpoint zone at all, even if later turnpoints have one.
InstrumentZones instrumentZones(const std::vector<ObservationZone>& zones, int startIndex, int turnpoints) {
    InstrumentZones out;
    if (const ObservationZone* z = zoneNumbered(zones, startIndex)) out.start = zoneFor(*z, true, "start", out.notes);
    if (const ObservationZone* z = zoneNumbered(zones, startIndex + turnpoints + 1))
        out.finish = zoneFor(*z, true, "finish", out.notes);
    if (turnpoints <= 0) return out;
    const ObservationZone* first = zoneNumbered(zones, startIndex + 1);
    if (!first) return out;
    out.turnpoint = zoneFor(*first, false, "turnpoint", out.notes);
    for (int i = 2; i <= turnpoints; ++i) {
        const ObservationZone* other = zoneNumbered(zones, startIndex + i);
        // Only r1, a1 and line are compared, and a later turnpoint with no zone raises no note;
        // the note is written at most once.
        if (other && (other->r1 != first->r1 || other->a1 != first->a1 || other->line != first->line)) {
            out.notes.push_back("turnpoint zones differ; all take the first turnpoint's");
            break;
        }
    }
    return out;
}

}  // namespace ndbc
