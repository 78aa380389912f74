/*
 * Reads the waypoint part of a CUP file into CupWaypoint records. The bytes are first turned into
 * plain text by plainText, and any note it gives becomes a warning. Each line is split by
 * splitCsvLine and its fields are looked up by column name: a first line starting with "name" sets
 * the order, otherwise kDefaultColumns does. Coordinates become 1/100 arc-second, elevations
 * become metres, and the style becomes a small integer. Reading stops at the first line starting
 * with "-----". Lines that are dropped, and values taken as unknown, leave a "line N: " warning.
 */
#include "sitecompiler/cup_reader.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>

#include "sitecompiler/text_encoding.h"

namespace ndbc {
namespace {

// Casting to unsigned char keeps std::tolower defined for bytes above 127, such as UTF-8 or code
// page 1252 letters.
std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// What a site can store: latitudes up to 89, longitudes up to 179 degrees
// and 59.99999 minutes (1/100 arc-second).
constexpr int32_t kLatitudeLimit = 90 * 360000;
// 180 * 360000 = 64,800,000 units. readCup refuses values whose magnitude reaches these limits, so
// exactly 90 or 180 degrees is refused even though parseCupCoordinate accepts it.
constexpr int32_t kLongitudeLimit = 180 * 360000;
// Elevations beyond ±9000 m, and styles above 99 or below 0, are taken as unknown.
constexpr double kMostElevationMetres = 9000;
constexpr double kMostStyle = 99;

// The column order used when the first line is not a header; a header line replaces the whole map.
const std::vector<std::string> kDefaultColumns = {"name", "code", "country", "lat", "lon", "elev",
                                                  "style", "rwdir", "rwlen", "freq", "desc"};

// A number with optional fraction; false when it is not one.
bool parseNumber(std::string_view s, double* out) {
    // The field is copied so that strtod sees a terminated string. The end check means the whole
    // text must be the number, so "12abc" fails. The isfinite check refuses results such as "inf"
    // and "nan".
    if (s.empty() || s.size() > 30) return false;
    std::string text(s);
    char* end = nullptr;
    *out = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size() && std::isfinite(*out);
}

// The unit suffix is stripped before the number is parsed. For example, "1200ft" gives 1200 *
// 0.3048 = 365.76 m, and "500 m" gives "500 " and then 500. "ft" is tested before "m", and a bare
// number is taken as metres.
bool parseElevation(std::string_view field, double* metres) {
    std::string s = lower(trimBlanks(field));
    double factor = 1.0;
    if (s.size() >= 2 && s.compare(s.size() - 2, 2, "ft") == 0) {
        factor = 0.3048;
        s.resize(s.size() - 2);
    } else if (!s.empty() && s.back() == 'm') {
        s.pop_back();
    }
    double value = 0;
    if (!parseNumber(trimBlanks(s), &value)) return false;
    *metres = value * factor;
    return true;
}

}  // namespace

// CUP style 2, 4 and 5 count as airfields, and style 3 counts as an outlanding.
bool isAirfieldStyle(int style) { return style == 2 || style == 4 || style == 5; }
bool isOutlandingStyle(int style) { return style == 3; }

// Worked example "4728.500N": whole is "4728", so degrees are 47 and minutes are 28. The fraction
// "500" has scale 1000. (500*6000+500)/1000 gives 3000 units. The value is 47*360000 + 28*6000 +
// 3000 = 17,091,000.
bool parseCupCoordinate(std::string_view field, bool latitude, int32_t* out) {
    field = trimBlanks(field);
    size_t degreeDigits = latitude ? 2 : 3;
    // The shortest accepted field is degrees, two minute digits and the hemisphere letter, such as
    // "4728N".
    if (field.size() < degreeDigits + 3) return false;
    char hemisphere = char(std::toupper(static_cast<unsigned char>(field.back())));
    bool positive = hemisphere == (latitude ? 'N' : 'E');
    bool negative = hemisphere == (latitude ? 'S' : 'W');
    if (!positive && !negative) return false;
    std::string_view number = field.substr(0, field.size() - 1);
    size_t dot = number.find('.');
    std::string_view whole = number.substr(0, dot);
    std::string_view fraction = dot == std::string_view::npos ? std::string_view() : number.substr(dot + 1);
    // Degrees and minutes must be zero-padded to their fixed width, so "428.5N" is refused.
    if (whole.size() != degreeDigits + 2) return false;
    for (char c : whole)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    for (char c : fraction)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    int64_t degrees = std::stoi(std::string(whole.substr(0, degreeDigits)));
    int64_t minutes = std::stoi(std::string(whole.substr(degreeDigits)));
    int64_t fractionValue = 0, scale = 1;
    // Only the first nine fraction digits count. This keeps scale at or below 1e9 and
    // fractionValue * 6000 within int64.
    for (size_t i = 0; i < fraction.size() && i < 9; ++i) {
        fractionValue = fractionValue * 10 + (fraction[i] - '0');
        scale *= 10;
    }
    if (minutes >= 60 || degrees > (latitude ? 90 : 180)) return false;
    // Adding scale/2 rounds the fraction to the nearest unit instead of truncating it.
    int64_t value = degrees * 360000 + minutes * 6000 + (fractionValue * 6000 + scale / 2) / scale;
    // Degrees up to 90 or 180 pass the earlier check, but degrees plus minutes must not exceed
    // exactly 90 or 180 degrees.
    if (value > (latitude ? 32400000 : 64800000)) return false;
    *out = int32_t(negative ? -value : value);
    return true;
}

// A double quote anywhere outside quotes starts quoted mode, even mid-field. Inside quotes, commas
// are kept as text and "" gives one quote. Every field is trimmed. An empty line or a line without
// commas still yields one field, and a trailing comma yields an empty last field.
std::vector<std::string> splitCsvLine(std::string_view line) {
    std::vector<std::string> fields;
    std::string field;
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields.emplace_back(trimBlanks(field));
            field.clear();
        } else {
            field += c;
        }
    }
    fields.emplace_back(trimBlanks(field));
    return fields;
}

std::vector<CupWaypoint> readCup(std::string_view bytes, std::vector<std::string>& warnings) {
    std::vector<CupWaypoint> points;
    std::string note;
    const std::string plain = plainText(bytes, &note);
    if (!note.empty()) warnings.push_back(note);
    std::string_view text = plain;
    std::map<std::string, size_t> columns;
    // This map holds the default positions; it applies unless the first non-empty line turns out
    // to be a header.
    for (size_t i = 0; i < kDefaultColumns.size(); ++i) columns[kDefaultColumns[i]] = i;
    bool firstLine = true;
    int lineNumber = 0;
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // The line and its '\n' are consumed. A last line without a newline takes the rest of the
        // text.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++lineNumber;
        line = trimBlanks(line);
        if (line.empty()) continue;
        // The task section is read by readCupTasks, so waypoint reading ends here.
        if (line.substr(0, 5) == "-----") break;  // the task section
        std::vector<std::string> fields = splitCsvLine(line);
        if (firstLine) {
            firstLine = false;
            // Only the first non-empty line can be a header. fields[0] always exists because
            // splitCsvLine returns at least one field. Names are lowercased, so "Name" and "LAT"
            // match the lookups.
            if (lower(fields[0]) == "name") {
                columns.clear();
                for (size_t i = 0; i < fields.size(); ++i) columns[lower(fields[i])] = i;
                continue;
            }
        }
        // A column that is absent, or a line shorter than the column's position, gives an empty
        // string. For lat and lon this then fails parsing and the line is skipped.
        auto field = [&](const char* name) -> std::string {
            auto it = columns.find(name);
            return it != columns.end() && it->second < fields.size() ? fields[it->second] : std::string();
        };
        CupWaypoint wp;
        wp.line = lineNumber;
        wp.name = field("name");
        wp.code = field("code");
        wp.country = field("country");
        const std::string at = "line " + std::to_string(lineNumber) + ": ";
        if (!parseCupCoordinate(field("lat"), true, &wp.lat) ||
            !parseCupCoordinate(field("lon"), false, &wp.lon)) {
            warnings.push_back(at + "bad latitude or longitude, waypoint '" + excerpt(wp.name) + "' skipped");
            continue;
        }
        // This range check runs after parsing, so an out-of-range coordinate gets its own warning.
        if (std::abs(wp.lat) >= kLatitudeLimit || std::abs(wp.lon) >= kLongitudeLimit) {
            warnings.push_back(at + "a site holds latitudes below 90 and longitudes below 180 degrees, waypoint '" +
                               excerpt(wp.name) + "' skipped");
            continue;
        }
        std::string elevation = field("elev");
        if (!trimBlanks(elevation).empty()) {
            // An empty elevation field leaves hasElevation false with no warning. A bad value or
            // one beyond ±9000 m is kept as unknown with a warning.
            wp.hasElevation = parseElevation(elevation, &wp.elevationMetres);
            if (!wp.hasElevation || std::fabs(wp.elevationMetres) > kMostElevationMetres) {
                wp.hasElevation = false;
                warnings.push_back(at + "bad elevation '" + excerpt(elevation) + "', taken as unknown");
            }
        }
        // Styles are small numbers; anything else is taken as unknown (0).
        std::string styleText = field("style");
        double style = 0;
        // Only whole numbers from 0 to 99 are accepted, so "2.0" counts as 2. An empty style stays
        // 0 silently, while any other text stays 0 with a warning.
        if (parseNumber(styleText, &style) && style >= 0 && style <= kMostStyle && style == std::floor(style))
            wp.style = int(style);
        else if (!trimBlanks(styleText).empty())
            warnings.push_back(at + "unknown style '" + excerpt(styleText) + "', taken as a turnpoint");
        wp.runwayDirection = field("rwdir");
        wp.runwayLength = field("rwlen");
        wp.frequency = field("freq");
        wp.description = field("desc");
        // This check comes last, so a line with a code but no name is kept.
        if (trimBlanks(wp.name).empty() && trimBlanks(wp.code).empty()) {
            warnings.push_back(at + "waypoint without a name skipped");
            continue;
        }
        points.push_back(std::move(wp));
    }
    return points;
}

}  // namespace ndbc
