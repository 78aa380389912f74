/*
 * Turns CUP waypoints and optional OpenAir airspace into the text of a navigation database file
 * for site 1 or 2. compileSite checks its options, stopping with error set and ok false at the
 * first failure, and collects notes in messages. It keeps at most the site's point count, home
 * first and then those nearest the reference point, and gives them unique short names through
 * makeShortNames. It then adds encoded airspaces nearest first while the block fits what the point
 * records leave of the image. The text is written last: comments, V and H lines, one P line per
 * kept point and A lines carrying the block's bytes.
 */
#include "navdata/compiler/site_compiler.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <unordered_set>

#include "navdata/compiler/airspace_encoder.h"
#include "navdata/compiler/text_encoding.h"
#include "navdata/ndbfields.h"
#include "navdata/pointdb.h"
#include "navdata/pointnames.h"

namespace ndbc {
namespace {

// Kilometres per degree of arc, applied to latitude and longitude alike.
constexpr double kKmPerDegree = 111.1949266967614;
// The farthest the reference point may lie from home by loaderDistanceKm; this is checked only
// when airspace is compiled.
constexpr double kMaxHomeDistanceKm = 300.0;
constexpr int kAirspaceBytesPerLine = 24;

// Pads with blanks or cuts to exactly width characters.
std::string padded(std::string s, size_t width) {
    s.resize(width, ' ');
    return s;
}

std::string trimmed(std::string_view s) { return std::string(trimBlanks(s)); }

// Compares case-insensitively after trimming blanks, byte by byte through tolower.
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
    char hemisphere = value < 0 ? (latitude ? 'S' : 'W') : (latitude ? 'N' : 'E');
    int64_t v = value < 0 ? -int64_t(value) : value;
    long long degrees = v / 360000, minutes = v % 360000 / 6000;
    // Adding 3000, half of 6000, rounds to the nearest 1/100000 minute; the largest remainder,
    // 5999, gives 99983, so nothing carries into minutes. Example: 12 degrees, 30 minutes and 3
    // units give 12:30.00050N.
    long long fraction = (v % 6000 * 100000 + 3000) / 6000;
    char buf[40];
    // Latitude takes two degree digits, longitude three.
    std::snprintf(buf, sizeof buf, latitude ? "%02lld:%02lld.%05lld%c" : "%03lld:%02lld.%05lld%c", degrees, minutes,
                  fraction, hemisphere);
    return buf;
}

// The home distance rule of the loader: degrees of latitude and longitude
// taken alike, without a correction for latitude.
double loaderDistanceKm(GeoPoint a, GeoPoint b) {
    double dLat = (double(a.lat) - b.lat) / 360000.0 * kKmPerDegree;
    double dLon = (double(a.lon) - b.lon) / 360000.0 * kKmPerDegree;
    return std::hypot(dLat, dLon);
}

double roughDistanceKm(GeoPoint a, GeoPoint b) {
    // Unlike loaderDistanceKm, longitude shrinks by the cosine of the mean latitude in radians;
    // here it orders the points.
    double meanLat = (double(a.lat) + b.lat) / 2 / 360000.0 * M_PI / 180.0;
    double dLat = (double(a.lat) - b.lat) / 360000.0 * kKmPerDegree;
    double dLon = (double(a.lon) - b.lon) / 360000.0 * kKmPerDegree * std::cos(meanLat);
    return std::hypot(dLat, dLon);
}

// Airfields are airport, landable and turnpoint; outlanding places are landable and turnpoint;
// everything else is a turnpoint only.
uint8_t flagsOf(const CupWaypoint& wp) {
    if (isAirfieldStyle(wp.style)) return PT_AIRPORT | PT_LANDABLE | PT_TURNPOINT;
    if (isOutlandingStyle(wp.style)) return PT_LANDABLE | PT_TURNPOINT;
    return PT_TURNPOINT;
}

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
    // Only an airfield code of exactly four letters A-Z after trimming qualifies; anything else
    // leaves the field empty.
    if (!isAirfieldStyle(wp.style) || code.size() != 4) return "";
    for (char c : code)
        if (c < 'A' || c > 'Z') return "";
    return code;
}

// 80 characters shown as 5 rows of 16: the full name, the frequency where the
// point detail screen leaves room for it, then runway and description.
std::string descriptionOf(const CupWaypoint& wp) {
    std::string text = padded(toDatabaseText(trimmed(wp.name)).substr(0, 16), 16);
    // Nine blanks and up to 7 frequency characters fill the second 16-character row.
    text += padded("         " + toDatabaseText(trimmed(wp.frequency)).substr(0, 7), 16);
    text += padded("", 16);
    std::string rest;
    if (!trimmed(wp.runwayDirection).empty() || !trimmed(wp.runwayLength).empty())
        rest = "Rwy " + trimmed(wp.runwayDirection) + " " + trimmed(wp.runwayLength) + " ";
    std::string desc = wp.description;
    // Each literal backslash-n pair becomes a blank, and the search restarts from the beginning
    // each time.
    for (size_t at; (at = desc.find("\\n")) != std::string::npos;) desc.replace(at, 2, " ");
    rest += trimmed(desc);
    text += toDatabaseText(rest);
    // Cut or padded to the full length, then trailing blanks are dropped.
    text.resize(kDescriptionLength, ' ');
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

int findHome(const std::vector<CupWaypoint>& wps, const std::string& wanted) {
    // With no home named, this takes the first airfield, else the first outlanding place, else
    // index 0. A named home matches name or code by sameText, and the result is -1 when none does.
    if (wanted.empty()) {
        for (size_t i = 0; i < wps.size(); ++i)
            if (isAirfieldStyle(wps[i].style)) return int(i);
        for (size_t i = 0; i < wps.size(); ++i)
            if (isOutlandingStyle(wps[i].style)) return int(i);
        return 0;
    }
    for (size_t i = 0; i < wps.size(); ++i)
        if (sameText(wps[i].name, wanted) || sameText(wps[i].code, wanted)) return int(i);
    return -1;
}

}  // namespace

std::vector<std::string> makeShortNames(const std::vector<std::string>& names) {
    std::vector<std::string> result;
    std::unordered_set<std::string> taken;  // name keys: equal keys are equal names
    auto nameTaken = [&](const std::string& name) { return taken.count(pointNameKey(name.c_str(), kShortNameLength)) > 0; };
    for (size_t i = 0; i < names.size(); ++i) {
        std::string base = trimmed(toDatabaseText(names[i]));
        // Blank names get WP and their 1-based index.
        if (base.empty()) base = "WP" + std::to_string(i + 1);
        std::string candidate = padded(base.substr(0, kShortNameLength), kShortNameLength);
        // Collisions add the suffix 2, 3 and so on, shortening the base to fit: if 'Alpha F' is
        // taken, 'Alpha Fields' becomes 'Alpha2'. Earlier names keep theirs.
        for (int k = 2; nameTaken(candidate); ++k) {
            std::string suffix = std::to_string(k);
            candidate = padded(trimmed(base.substr(0, kShortNameLength - suffix.size())) + suffix, kShortNameLength);
        }
        taken.insert(pointNameKey(candidate.c_str(), kShortNameLength));
        result.push_back(candidate);
    }
    return result;
}

SiteResult compileSite(const SiteOptions& o) {
    SiteResult r;
    auto note = [&](const std::string& m) { r.messages.push_back(m); };
    std::vector<std::string> warnings;
    r.waypoints = readCup(o.waypointsText, warnings);
    for (const std::string& w : warnings) note(o.waypointsName + ": " + w);
    // Checked after reading, so the reader's warnings are still reported.
    if (o.site != 1 && o.site != 2) {
        r.error = "the site must be 1 or 2";
        return r;
    }
    if (r.waypoints.size() < 2) {
        r.error = "a site needs at least 2 waypoints, " + o.waypointsName + " has " + std::to_string(r.waypoints.size());
        return r;
    }
    int home = findHome(r.waypoints, o.home);
    if (home < 0) {
        r.error = "home point '" + o.home + "' is not among the waypoints";
        return r;
    }
    const CupWaypoint& homeWp = r.waypoints[size_t(home)];
    // A home that is not landable only gets a warning.
    if (!(flagsOf(homeWp) & PT_LANDABLE))
        note("warning: home point '" + homeWp.name + "' is not a landing place (the loader will say so)");
    GeoPoint homePos{homeWp.lat, homeWp.lon};
    r.reference = o.haveReference ? o.reference : homePos;
    int minutes = 0;
    int32_t tenths = 0;
    // An unknown time zone or variation skips these checks and is written as given.
    if (!ndbfield::isUnknown(o.timezone) && !ndbfield::parseTimezone(o.timezone, &minutes)) {
        r.error = "time zone '" + o.timezone + "' is not h:m (less than 24 hours) or u";
        return r;
    }
    // Tenths of 400 or more in size, that is 40 degrees, are refused.
    if (!ndbfield::isUnknown(o.magvar) && (!ndbfield::parseTenths(o.magvar, &tenths) || std::abs(tenths) >= 400)) {
        r.error = "magnetic variation '" + o.magvar + "' is not a number below 40 degrees or u";
        return r;
    }

    // Points: the nearest to the reference point when there are more than the site holds.
    const int most = SiteInfo::maxROMpoints(o.site);
    std::vector<int> order(r.waypoints.size());
    std::iota(order.begin(), order.end(), 0);
    // Home sorts before every other point; the rest sort by rough distance to the reference, and
    // stable sorting keeps file order among ties. The first most points in this order are kept.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        if (a == home || b == home) return a == home && b != home;
        return roughDistanceKm(GeoPoint{r.waypoints[size_t(a)].lat, r.waypoints[size_t(a)].lon}, r.reference) <
               roughDistanceKm(GeoPoint{r.waypoints[size_t(b)].lat, r.waypoints[size_t(b)].lon}, r.reference);
    });
    std::vector<bool> keep(r.waypoints.size(), false);
    for (size_t i = 0; i < order.size(); ++i) {
        if (int(i) < most)
            keep[size_t(order[i])] = true;
        else
            note("dropped waypoint '" + r.waypoints[size_t(order[i])].name + "': site " + std::to_string(o.site) +
                 " holds at most " + std::to_string(most) + " points");
    }
    std::vector<std::string> sourceNames;
    // Kept points go to the file in waypoint order, not distance order, and their short names are
    // made in that same order.
    for (size_t i = 0; i < r.waypoints.size(); ++i) {
        if (!keep[i]) continue;
        const CupWaypoint& wp = r.waypoints[i];
        sourceNames.push_back(o.shortNamesFromCode && !trimmed(wp.code).empty() ? wp.code : wp.name);
        r.keptPoints.push_back({int(i), ""});
    }
    std::vector<std::string> shortNames = makeShortNames(sourceNames);
    int cut = 0, renamed = 0;
    for (size_t k = 0; k < r.keptPoints.size(); ++k) {
        r.keptPoints[k].shortName = shortNames[k];
        if (r.keptPoints[k].source == home) r.homeShortName = shortNames[k];
        std::string full = trimmed(toDatabaseText(sourceNames[k]));
        std::string shortName = trimmed(shortNames[k]);
        // A short name that is not a prefix of its full source counts as renamed; a prefix that is
        // shorter counts as cut. 'Alpha2' from 'Alpha Fields' is renamed.
        if (full.compare(0, shortName.size(), shortName) != 0)
            ++renamed;
        else if (full.size() > shortName.size())
            ++cut;
    }
    if (cut || renamed)
        note("short names: " + std::to_string(cut) + " cut to 7 characters, " + std::to_string(renamed) +
             " changed to be unique (-v lists them)");
    note("waypoints: " + std::to_string(r.keptPoints.size()) + " kept, " +
         std::to_string(r.waypoints.size() - r.keptPoints.size()) + " dropped");

    // Airspace: the nearest that fit into what the points leave of the image.
    std::vector<uint8_t> block;
    size_t airspaceRead = 0;
    if (o.haveAirspace) {
        warnings.clear();
        r.airspaces = readOpenAir(o.airspaceText, warnings);
        airspaceRead = r.airspaces.size();
        for (const std::string& w : warnings) note(o.airspaceName + ": " + w);
        // Only with airspace does a distant reference point end the compile.
        if (loaderDistanceKm(homePos, r.reference) > kMaxHomeDistanceKm) {
            r.error = "the reference point is more than 300 km from the home point";
            return r;
        }
        EncodeOptions eo;
        eo.reference = r.reference;
        eo.boxMarginMetres = o.boxMarginKm * 1000.0;
        std::vector<EncodedAirspace> encoded;
        // Unusable airspaces are skipped without a note here but still count in the dropped total,
        // which is the number read minus the number kept.
        for (size_t i = 0; i < r.airspaces.size(); ++i) {
            const OpenAirSpace& a = r.airspaces[i];
            std::string label = "airspace '" + a.name + "' (line " + std::to_string(a.line) + ")";
            if (!a.usable) continue;  // the reader said why
            EncodedAirspace e;
            std::string reason;
            if (!encodeAirspace(a, eo, &e, &reason)) {
                note("dropped " + label + ": " + reason);
                continue;
            }
            if (o.radiusKm > 0 && e.distanceKm > o.radiusKm) {
                note("dropped " + label + ": farther than " + std::to_string(int(o.radiusKm)) + " km");
                continue;
            }
            e.source = int(i);
            encoded.push_back(std::move(e));
        }
        size_t recordArea = (o.site == 1 ? SiteInfo::kImageSizeSite1 : SiteInfo::kImageSizeSite2) - kSiteHeaderSize;
        // Whatever the image holds after its header and the point records is left for the block.
        size_t budget = recordArea - r.keptPoints.size() * kPointRecordSize;
        std::vector<size_t> byDistance(encoded.size());
        std::iota(byDistance.begin(), byDistance.end(), size_t(0));
        std::stable_sort(byDistance.begin(), byDistance.end(),
                         [&](size_t a, size_t b) { return encoded[a].distanceKm < encoded[b].distanceKm; });
        std::vector<bool> chosen(encoded.size(), false);
        std::vector<const EncodedAirspace*> list;
        auto listInFileOrder = [&]() {
            list.clear();
            for (size_t i = 0; i < encoded.size(); ++i)
                if (chosen[i]) list.push_back(&encoded[i]);
        };
        // Greedy, nearest first: each candidate is added and the block measured in file order. One
        // that overflows the budget or breaks element offsets is removed and noted, and a later,
        // smaller one may still fit.
        for (size_t idx : byDistance) {
            chosen[idx] = true;
            listInFileOrder();
            if (airspaceBlockSize(list) > budget || !elementOffsetsFit(list)) {
                chosen[idx] = false;
                note("dropped airspace '" + encoded[idx].name + "' (line " +
                     std::to_string(r.airspaces[size_t(encoded[idx].source)].line) + "): no room left in site " +
                     std::to_string(o.site));
            }
        }
        // Rebuilt after the loop so keptAirspaces follows file order, which is the block's order.
        listInFileOrder();
        int longNames = 0;
        for (const EncodedAirspace* e : list) {
            r.keptAirspaces.push_back(e->source);
            // Counts names whose display text is longer than the 12 characters an entry holds.
            longNames += toDisplayText(trimmed(e->name)).size() > size_t(kAirspaceNameLength);
        }
        if (longNames) note("airspace names: " + std::to_string(longNames) + " cut to 12 characters");
        // With no airspace kept the block stays empty, so no A lines are written.
        if (!list.empty()) block = buildAirspaceBlock(r.reference, list);
        note("airspaces: " + std::to_string(list.size()) + " kept, " + std::to_string(airspaceRead - list.size()) +
             " dropped, " + std::to_string(block.size()) + " bytes of " + std::to_string(budget) + " free");
    }

    // The file.
    std::string description = o.description.empty() ? "Site from " + o.waypointsName : o.description;
    std::string descText = toDatabaseText(description);
    if (descText.size() > kDescriptionLength) {
        note("site description cut to 80 characters");
        descText.resize(kDescriptionLength);
    }
    std::string& t = r.ndbText;
    t += "! Navigation database written by kv42ndb\n";
    t += "! waypoints: " + toDatabaseText(o.waypointsName) + "\n";
    if (o.haveAirspace) t += "! airspace: " + toDatabaseText(o.airspaceName) + "\n";
    t += "V BRAMLONAV4\n";
    t += "H \"" + descText + "\",Timezone " + o.timezone + ",Magvar " + o.magvar + ",Home \"" +
         trimmed(r.homeShortName) + "\"\n";
    for (const SiteResult::KeptPoint& kp : r.keptPoints) {
        const CupWaypoint& wp = r.waypoints[size_t(kp.source)];
        std::string elevation = "u";
        if (wp.hasElevation) {
            // Elevations are rounded to whole metres, and a result of 0 is written as 1; no
            // elevation writes u.
            long metres = std::lround(wp.elevationMetres);
            elevation = std::to_string(metres == 0 ? 1 : metres) + " M";
        }
        t += "P \"" + trimmed(kp.shortName) + "\"," + formatCoordinate(wp.lat, true) + "," +
             formatCoordinate(wp.lon, false) + "," + elevation + "," + flagLetters(flagsOf(wp)) + "," + icaoOf(wp) +
             ",\"" + descriptionOf(wp) + "\"\n";
    }
    // Each A line carries up to 24 block bytes in decimal, comma separated; the last line may be
    // shorter.
    for (size_t i = 0; i < block.size(); i += kAirspaceBytesPerLine) {
        t += "A ";
        for (size_t j = i; j < block.size() && j < i + kAirspaceBytesPerLine; ++j)
            t += (j > i ? "," : "") + std::to_string(block[j]);
        t += "\n";
    }
    // ok is set only here, after the whole text is written.
    r.ok = true;
    return r;
}

}  // namespace ndbc
