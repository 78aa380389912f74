/*
 * compileSite turns CUP waypoint text, and optionally OpenAir airspace text, into the text of a
 * navigation database file for site 1 or 2. It fills the SiteResult in stages, and each failing
 * check returns early with only an error set. First it reads and checks the inputs. It then orders
 * the waypoints home first and the rest by distance from the reference point, and keeps as many as
 * the site holds. Airspaces that encode and lie within the radius are added nearest first by
 * AirspaceSelection while they fit the bytes the points leave. Last it writes the header, one P
 * line and PointRecord per kept point, and the airspace block as A lines.
 */
#include "sitecompiler/site_compiler.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numeric>
#include <set>

#include "sitecompiler/airspace_encoder.h"
#include "sitecompiler/text_encoding.h"
#include "core/mathpak.h"
#include "navdata/ndbfields.h"
#include "navdata/ndbparser.h"
#include "navdata/pointdb.h"
#include "navdata/pointnames.h"

namespace ndbc {
namespace {

// Airspace block bytes written per A line, as comma-separated decimals.
constexpr int kAirspaceBytesPerLine = 24;
constexpr size_t kMostWarningsShown = 20;  // per input file; the rest are details

// resize both cuts and pads: "ABC" at width 5 gives "ABC  ", and "ABCDEFG" gives "ABCDE".
std::string padded(std::string s, size_t width) {
    s.resize(width, ' ');
    return s;
}

std::string trimmed(std::string_view s) { return std::string(trimBlanks(s)); }

// Compares case-insensitively after trimming, so " Abc" equals "aBC ". Each character goes through
// unsigned char because tolower is undefined for negative char values.
bool sameText(std::string_view a, std::string_view b) {
    a = trimBlanks(a);
    b = trimBlanks(b);
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Degrees and minutes with five decimals: enough to come back to the same
// 1/100 arc-second when the file is read.
std::string formatCoordinate(int32_t value, bool latitude) {
    // Zero counts as north or east.
    char hemisphere = value < 0 ? (latitude ? 'S' : 'W') : (latitude ? 'N' : 'E');
    // The value is widened before it is negated, so INT32_MIN does not overflow.
    int64_t v = value < 0 ? -int64_t(value) : value;
    // The value is in 1/100 arc-seconds: 360000 per degree and 6000 per minute.
    long long degrees = v / 360000, minutes = v % 360000 / 6000;
    // Rounds half up to 1/100000 minute. Example: v = 4512345 gives 12 degrees and 32 minutes,
    // with 345 left over, so (34500000 + 3000) / 6000 = 5750 and the text is "12:32.05750N". The
    // largest remainder, 5999, gives 99983, so the five digits never carry over.
    long long fraction = (v % 6000 * 100000 + 3000) / 6000;
    char buf[40];
    // Latitude degrees take two digits and longitude degrees three.
    std::snprintf(buf, sizeof buf, latitude ? "%02lld:%02lld.%05lld%c" : "%03lld:%02lld.%05lld%c", degrees, minutes,
                  fraction, hemisphere);
    return buf;
}

// Flat-earth approximation: the longitude difference is scaled by the cosine of the mean latitude,
// then combined with the latitude difference by Pythagoras. It is only used to rank points and
// airspaces by nearness.
double roughDistanceKm(GeoPoint a, GeoPoint b) {
    double meanLat = (double(a.lat) + b.lat) / 2 / kUnitsPerDegree * M_PI / 180.0;
    double dLat = (double(a.lat) - b.lat) / kUnitsPerDegree * kKmPerDegree;
    // Example: longitudes 179 and -179 differ by 358, and remainder turns that into -2.
    double dLonDeg = std::remainder((double(a.lon) - b.lon) / kUnitsPerDegree, 360.0);  // the short way round
    double dLon = dLonDeg * kKmPerDegree * std::cos(meanLat);
    return std::hypot(dLat, dLon);
}

// Every waypoint is a turnpoint. Airfields are also landable and airports, and outlanding styles
// are also landable.
uint8_t flagsOf(const CupWaypoint& wp) {
    if (isAirfieldStyle(wp.style)) return PT_AIRPORT | PT_LANDABLE | PT_TURNPOINT;
    if (isOutlandingStyle(wp.style)) return PT_LANDABLE | PT_TURNPOINT;
    return PT_TURNPOINT;
}

// An airfield gives "ALT", an outlanding field "LT", and any other point "T".
std::string flagLetters(uint8_t flags) {
    std::string s;
    if (flags & PT_AIRPORT) s += 'A';
    if (flags & PT_LANDABLE) s += 'L';
    if (flags & PT_TURNPOINT) s += 'T';
    return s;
}

// An airfield's four-letter code doubles as its ICAO code.
std::string icaoOf(const CupWaypoint& wp) {
    std::string code = trimmed(wp.code);
    // Only airfield-style points with exactly four characters qualify.
    if (!isAirfieldStyle(wp.style) || code.size() != 4) return "";
    // Uppercase ASCII letters only: "EDDF" passes, while "eddf" and "ED1F" give an empty ICAO.
    for (char c : code)
        if (c < 'A' || c > 'Z') return "";
    return code;
}

// 80 characters shown as 5 rows of 16: the full name, the frequency where the
// point detail screen leaves room for it, then runway and description.
std::string descriptionOf(const CupWaypoint& wp) {
    // Row 1: the name, cut and padded to 16.
    std::string text = padded(toDatabaseText(trimmed(wp.name)).substr(0, 16), 16);
    // Row 2: nine blanks and then up to 7 characters of frequency, 16 in all.
    text += padded("         " + toDatabaseText(trimmed(wp.frequency)).substr(0, 7), 16);
    // Row 3 stays blank.
    text += padded("", 16);
    std::string rest;
    // The runway prefix appears only when a direction or length is given, e.g. "Rwy 09 800 ".
    if (!trimmed(wp.runwayDirection).empty() || !trimmed(wp.runwayLength).empty())
        rest = "Rwy " + trimmed(wp.runwayDirection) + " " + trimmed(wp.runwayLength) + " ";
    std::string desc = wp.description;
    // The two-character sequence backslash-n in the CUP description becomes one blank.
    for (size_t at; (at = desc.find("\\n")) != std::string::npos;) desc.replace(at, 2, " ");
    rest += trimmed(desc);
    text += toDatabaseText(rest);
    // The text is fitted to the field and then stripped of trailing blanks. A point with only a
    // name keeps just its name, but a frequency keeps the padding of row 1.
    text.resize(kDescriptionLength, ' ');
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

// The home point: by full name, code or short name; without a wish the first
// airfield, else the first landing place, else the first waypoint.
// A text as the loader stores it: its character table applied, blank padded.
// A character the loader would refuse is kept, so that it shows as a difference.
void storedText(const std::string& text, char* out, size_t width) {
    // The whole field is blanked first, so shorter text ends up blank padded. Text longer than the
    // field is cut.
    std::memset(out, ' ', width);
    for (size_t i = 0; i < text.size() && i < width; ++i) {
        uint8_t mapped = ndbfield::mapTextChar(uint8_t(text[i]));
        out[i] = char(mapped ? mapped : uint8_t(text[i]));
    }
}

// The elevation field written for a waypoint: whole metres, sea level as 1 m.
long elevationMetresOf(const CupWaypoint& wp) {
    // lround rounds halves away from zero: 0.4 m and -0.4 m both become 0, which is written as 1.
    long metres = std::lround(wp.elevationMetres);
    return metres == 0 ? 1 : metres;
}

PointRecord recordOf(const CupWaypoint& wp, const std::string& shortName) {
    PointRecord rec;
    // Zeroing the whole record leaves the ICAO bytes zero when there is no code.
    std::memset(&rec, 0, sizeof rec);
    rec.attributes = flagsOf(wp);
    storedText(trimmed(shortName), rec.shortName, kShortNameLength);
    rec.latitude = wp.lat;
    rec.longitude = wp.lon;
    // A point without elevation stores 0. Because elevationMetresOf never returns 0, a stored 0
    // only ever means "no elevation".
    rec.elevation = int16_t(wp.hasElevation ? elevationMetresOf(wp) : 0);
    storedText(descriptionOf(wp), rec.description, kDescriptionLength);
    std::string icao = icaoOf(wp);
    // The ICAO is copied without a terminator and is cut to the field's size.
    std::memcpy(rec.icao, icao.data(), std::min(icao.size(), sizeof rec.icao));
    return rec;
}

// The home point: without a wish, the first airfield, else the first landing place, else index 0
// (the caller guarantees at least 2 waypoints). With a wish, full name and code are searched over
// all waypoints before any short name is tried. A short name may match either the wish as typed or
// its database-text form. Returns -1 when nothing matches.
int findHome(const std::vector<CupWaypoint>& wps, const std::vector<std::string>& shortNames,
             const std::string& wanted) {
    if (wanted.empty()) {
        for (size_t i = 0; i < wps.size(); ++i)
            if (isAirfieldStyle(wps[i].style)) return int(i);
        for (size_t i = 0; i < wps.size(); ++i)
            if (isOutlandingStyle(wps[i].style)) return int(i);
        return 0;
    }
    for (size_t i = 0; i < wps.size(); ++i)
        if (sameText(wps[i].name, wanted) || sameText(wps[i].code, wanted)) return int(i);
    for (size_t i = 0; i < wps.size(); ++i)
        if (sameText(shortNames[i], wanted) || sameText(shortNames[i], toDatabaseText(wanted))) return int(i);
    return -1;
}

std::string siteText(int site) {
    return "site " + std::to_string(site) +
           (site == SiteInfo::kStartUpSite ? " (the site the instrument starts with)" : "");
}

// The airspaces chosen, nearest first, while the block fits into the room
// the points leave and every element offset fits into 16 bits.
class AirspaceSelection {
public:
    AirspaceSelection(const std::vector<EncodedAirspace>& encoded, size_t room) : encoded_(encoded), room_(room) {}

    // Greedy: a rejected airspace does not stop later, smaller ones from being tried.
    bool tryAdd(size_t idx) {
        const EncodedAirspace& a = encoded_[idx];
        if (blockSize_ + a.size() > room_ || chosen_.size() >= kMaxAirspaces) return false;
        // The largest element offset is that of the last airspace in block order.
        size_t elements = elementBytes_ + a.elements.size();
        // chosen_ is ordered by index, so block order is file order and the last airspace is the
        // one with the largest index.
        size_t last = chosen_.empty() ? idx : std::max(*chosen_.rbegin(), idx);
        // The total element bytes minus the last airspace's own bytes is the offset where its
        // elements start. Example: 65000 bytes chosen plus 1000 new bytes, with the new one last,
        // gives an offset of 65000, which is accepted.
        if (elements - encoded_[last].elements.size() > kMaxElementOffset) return false;
        chosen_.insert(idx);
        blockSize_ += a.size();
        elementBytes_ = elements;
        return true;
    }
    // In file order.
    std::vector<const EncodedAirspace*> list() const {
        std::vector<const EncodedAirspace*> out;
        for (size_t i : chosen_) out.push_back(&encoded_[i]);
        return out;
    }

private:
    static constexpr size_t kMaxAirspaces = 0xFFFF;
    static constexpr size_t kMaxElementOffset = 0xFFFF;
    // A reference: the encoded vector must outlive the selection.
    const std::vector<EncodedAirspace>& encoded_;
    size_t room_;
    std::set<size_t> chosen_;
    size_t blockSize_ = kAirspaceHeaderSize + 1;  // header and check byte
    size_t elementBytes_ = 0;
};

}  // namespace

// Checks, point selection, airspace selection and writing run in that order. ok is set only at the
// very end.
SiteResult compileSite(const SiteOptions& o) {
    SiteResult r;
    // messages are shown by default; details hold the per-item lists for verbose output.
    auto note = [&](const std::string& m) { r.messages.push_back(m); };
    auto detail = [&](const std::string& m) { r.details.push_back(m); };
    std::vector<std::string> warnings;
    r.waypoints = readCup(o.waypointsText, warnings);
    // A file that is not what it claims to be would bury the totals under its warnings.
    auto noteWarnings = [&](const std::string& file) {
        // Example: 25 warnings put 20 into messages and 5 into details, followed by "5 more
        // warnings".
        for (size_t i = 0; i < warnings.size(); ++i)
            (i < kMostWarningsShown ? r.messages : r.details).push_back(file + ": " + warnings[i]);
        if (warnings.size() > kMostWarningsShown)
            note(file + ": " + std::to_string(warnings.size() - kMostWarningsShown) + " more warnings (-v lists them)");
    };
    // Read problems are reported even when a later check rejects the run.
    noteWarnings(o.waypointsName);
    if (o.site != 1 && o.site != 2) {
        r.error = "the site must be 1 or 2";
        return r;
    }
    r.site = o.site;
    if (r.waypoints.size() < 2) {
        r.error = "a site needs at least 2 waypoints, " + o.waypointsName + " has " + std::to_string(r.waypoints.size());
        return r;
    }
    // Short names are computed over every waypoint read, not only the kept ones. findHome can then
    // match any short name, and the kept points take their names from this one list.
    const std::vector<std::string> allShortNames = shortNamesOf(r.waypoints, o.shortNames);
    int home = findHome(r.waypoints, allShortNames, o.home);
    if (home < 0) {
        r.error = "home point '" + excerpt(o.home) + "' is not among the waypoints (full name, code or short name)";
        return r;
    }
    const CupWaypoint& homeWp = r.waypoints[size_t(home)];
    // A home that is not landable only gives a warning.
    if (!(flagsOf(homeWp) & PT_LANDABLE))
        note("warning: home point '" + excerpt(homeWp.name) + "' is not a landing place (the loader will say so)");
    GeoPoint homePos{homeWp.lat, homeWp.lon};
    r.reference = o.haveReference ? o.reference : homePos;
    int minutes = 0;
    int32_t tenths = 0;
    // Time zone and magnetic variation are only validated here. The option text itself goes into
    // the H line unchanged.
    if (!ndbfield::isUnknown(o.timezone) && !ndbfield::parseTimezone(o.timezone, &minutes)) {
        r.error = "time zone '" + excerpt(o.timezone) + "' is not h:m (less than 24 hours) or u";
        return r;
    }
    // The value is read in tenths of a degree, so 39.9 gives 399 and passes, while 40 gives 400
    // and is refused.
    if (!ndbfield::isUnknown(o.magvar) && (!ndbfield::parseTenths(o.magvar, &tenths) || std::abs(tenths) >= 400)) {
        r.error = "magnetic variation '" + excerpt(o.magvar) + "' is not a number below 40 degrees or u";
        return r;
    }

    // Points: the nearest to the reference point when there are more than the site holds.
    const int most = SiteInfo::maxROMpoints(o.site);
    std::vector<int> order(r.waypoints.size());
    std::iota(order.begin(), order.end(), 0);
    // Home always sorts first. Other points sort by distance from the reference, and stable_sort
    // keeps file order among equal distances.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        if (a == home || b == home) return a == home && b != home;
        return roughDistanceKm(GeoPoint{r.waypoints[size_t(a)].lat, r.waypoints[size_t(a)].lon}, r.reference) <
               roughDistanceKm(GeoPoint{r.waypoints[size_t(b)].lat, r.waypoints[size_t(b)].lon}, r.reference);
    });
    std::vector<bool> keep(r.waypoints.size(), false);
    for (size_t i = 0; i < order.size(); ++i) {
        // The first `most` entries of the distance order are kept, which always includes home.
        if (int(i) < most) {
            keep[size_t(order[i])] = true;
        } else {
            ++r.pointsLeftOut;
            detail("left out waypoint '" + excerpt(r.waypoints[size_t(order[i])].name) + "': " + siteText(o.site) +
                   " holds at most " + std::to_string(most) + " points");
        }
    }
    int fromCode = 0;
    // Walking in file order makes keptPoints, and so the P lines and records, follow file order
    // rather than distance order.
    for (size_t i = 0; i < r.waypoints.size(); ++i) {
        if (!keep[i]) continue;
        r.keptPoints.push_back({int(i), allShortNames[i]});
        if (int(i) == home) r.homeShortName = allShortNames[i];
        std::string code = trimmed(toDatabaseText(trimmed(r.waypoints[i].code)));
        // A short name counts as taken from the code when its trimmed text occurs inside the
        // trimmed code, e.g. code "EDDF" with short name "EDDF".
        fromCode += !code.empty() && code.find(trimmed(allShortNames[i])) != std::string::npos;
    }
    note("short names: " + std::to_string(fromCode) + " from the code column, " +
         std::to_string(r.keptPoints.size() - size_t(fromCode)) + " from the name (-v lists them)");
    if (r.pointsLeftOut)
        note("left out to fit " + siteText(o.site) + ": " + std::to_string(r.pointsLeftOut) +
             " waypoints farthest from the reference point (it holds at most " + std::to_string(most) +
             " points" + (o.site == 1 ? "; --site 2 holds " + std::to_string(SiteInfo::maxROMpoints(2)) : "") +
             ")");
    // Dropped means read but not kept, which here is the same as pointsLeftOut.
    note("waypoints: " + std::to_string(r.keptPoints.size()) + " kept, " +
         std::to_string(r.waypoints.size() - r.keptPoints.size()) + " dropped");

    // Airspace: the nearest that fit into what the points leave of the image.
    std::vector<uint8_t> block;
    size_t airspaceRead = 0;
    if (o.haveAirspace) {
        // Clearing the warnings keeps the waypoint warnings from being reported again under the
        // airspace file's name.
        warnings.clear();
        r.airspaces = readOpenAir(o.airspaceText, warnings);
        // All airspaces read are counted, so the "dropped" total later covers unusable ones,
        // failed encodings, the radius and lack of room.
        airspaceRead = r.airspaces.size();
        noteWarnings(o.airspaceName);
        // This check runs only when airspace is given.
        if (homeRuleDistanceKm(homePos.lat, homePos.lon, r.reference.lat, r.reference.lon) > kMaxHomeDistanceKm) {
            r.error = "the reference point is more than 300 km from the home point";
            return r;
        }
        EncodeOptions eo;
        eo.reference = r.reference;
        eo.boxMarginMetres = o.boxMarginKm * 1000.0;
        std::vector<EncodedAirspace> encoded;
        for (size_t i = 0; i < r.airspaces.size(); ++i) {
            const OpenAirSpace& a = r.airspaces[i];
            std::string label = "airspace '" + excerpt(a.name) + "' (line " + std::to_string(a.line) + ")";
            if (!a.usable) continue;  // the reader said why
            EncodedAirspace e;
            std::string reason;
            if (!encodeAirspace(a, eo, &e, &reason)) {
                note("dropped " + label + ": " + reason);
                continue;
            }
            // A radius of 0 means no limit.
            if (o.radiusKm > 0 && e.distanceKm > o.radiusKm) {
                char radius[32];
                // %g prints 50 as "50" and 12.5 as "12.5".
                std::snprintf(radius, sizeof radius, "%g", o.radiusKm);
                note("dropped " + label + ": farther than " + radius + " km");
                continue;
            }
            // source links back to r.airspaces, for line numbers and keptAirspaces.
            e.source = int(i);
            encoded.push_back(std::move(e));
        }
        size_t recordArea = SiteInfo::imageSize(o.site) - kSiteHeaderSize;
        // The airspace budget is what the kept point records leave of the image after the site
        // header.
        size_t budget = recordArea - r.keptPoints.size() * kPointRecordSize;
        std::vector<size_t> byDistance(encoded.size());
        std::iota(byDistance.begin(), byDistance.end(), size_t(0));
        // Nearest first, with file order kept among ties.
        std::stable_sort(byDistance.begin(), byDistance.end(),
                         [&](size_t a, size_t b) { return encoded[a].distanceKm < encoded[b].distanceKm; });
        AirspaceSelection selection(encoded, budget);
        for (size_t idx : byDistance) {
            if (selection.tryAdd(idx)) continue;
            ++r.airspacesLeftOut;
            detail("left out airspace '" + excerpt(encoded[idx].name) + "' (line " +
                   std::to_string(r.airspaces[size_t(encoded[idx].source)].line) + "): no room left in site " +
                   std::to_string(o.site));
        }
        std::vector<const EncodedAirspace*> list = selection.list();
        int longNames = 0;
        for (const EncodedAirspace* e : list) {
            r.keptAirspaces.push_back(e->source);
            // A name counts as cut when its display form is longer than the airspace name field.
            longNames += toDisplayText(trimmed(e->name)).size() > size_t(kAirspaceNameLength);
        }
        if (longNames) note("airspace names: " + std::to_string(longNames) + " cut to 12 characters");
        // With nothing chosen the block stays empty, and the header then says 0 airspace bytes.
        if (!list.empty()) block = buildAirspaceBlock(r.reference, list);
        if (r.airspacesLeftOut)
            note("left out to fit " + siteText(o.site) + ": " + std::to_string(r.airspacesLeftOut) +
                 " airspaces farthest from the reference point (-v lists them" +
                 (o.site == 1 ? "; --site 2 has room for more" : "") + ")");
        note("airspaces: " + std::to_string(list.size()) + " kept, " + std::to_string(airspaceRead - list.size()) +
             " dropped, " + std::to_string(block.size()) + " bytes of " + std::to_string(budget) + " free");
    }
    r.airspaceBytes = block.size();

    // The file.
    std::string description = o.description.empty() ? "Site from " + o.waypointsName : o.description;
    std::string descText = toDatabaseText(description);
    // Cut to the description field's length.
    if (descText.size() > kDescriptionLength) {
        note("site description cut to 80 characters");
        descText.resize(kDescriptionLength);
    }
    std::string& t = r.ndbText;
    t += "! Navigation database written by kv42ndb\n";
    t += "! waypoints: " + toDatabaseText(o.waypointsName) + "\n";
    if (o.haveAirspace) t += "! airspace: " + toDatabaseText(o.airspaceName) + "\n";
    t += "! for " + siteText(o.site) + "\n";
    t += "V BRAMLONAV4\n";
    // The counts let the loader tell a file that ends early.
    t += "H \"" + descText + "\",Timezone " + o.timezone + ",Magvar " + o.magvar + ",Home \"" +
         trimmed(r.homeShortName) + "\"," + kPointsField + " " + std::to_string(r.keptPoints.size()) + "," +
         kAirspaceBytesField + " " + std::to_string(block.size()) + "\n";
    // records and keptPoints are filled in the same order, so records[i] belongs to keptPoints[i].
    for (const SiteResult::KeptPoint& kp : r.keptPoints) {
        const CupWaypoint& wp = r.waypoints[size_t(kp.source)];
        // A missing elevation is written as "u".
        std::string elevation = wp.hasElevation ? std::to_string(elevationMetresOf(wp)) + " M" : "u";
        r.records.push_back(recordOf(wp, kp.shortName));
        t += "P \"" + trimmed(kp.shortName) + "\"," + formatCoordinate(wp.lat, true) + "," +
             formatCoordinate(wp.lon, false) + "," + elevation + "," + flagLetters(flagsOf(wp)) + "," + icaoOf(wp) +
             ",\"" + descriptionOf(wp) + "\"\n";
    }
    // Example: a 50-byte block gives lines of 24, 24 and 2 values.
    for (size_t i = 0; i < block.size(); i += kAirspaceBytesPerLine) {
        t += "A ";
        for (size_t j = i; j < block.size() && j < i + kAirspaceBytesPerLine; ++j)
            t += (j > i ? "," : "") + std::to_string(block[j]);
        t += "\n";
    }
    r.ok = true;
    return r;
}

}  // namespace ndbc
