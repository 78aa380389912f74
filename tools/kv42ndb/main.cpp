// kv42ndb: compiles a site for the instrument from a SeeYou CUP waypoint file
// and an optional OpenAir airspace file into a navigation database text file.
#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "navdata/compiler/site_compiler.h"

namespace {

constexpr off_t kMaxInputBytes = 32 * 1024 * 1024;

const char kUsage[] =
    "usage: kv42ndb --waypoints FILE.cup [--airspace FILE.txt] [--home NAME]\n"
    "               [--description TEXT] [--reference LAT,LON] [--site 1|2]\n"
    "               [--radius KM] [--box-margin KM] [--short-names name|code]\n"
    "               [--timezone H:M] [--magvar DEGREES] [-v] -o SITE.ndb\n"
    "  LAT,LON in decimal degrees (south and west negative) or as 50:49:23N,006:11:10E\n";

bool readFile(const std::string& name, std::string* out, std::string* error) {
    struct stat info;
    if (stat(name.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        *error = "cannot read " + name + ": not a file";
        return false;
    }
    if (info.st_size > kMaxInputBytes) {
        *error = "cannot read " + name + ": larger than 32 MB";
        return false;
    }
    std::ifstream in(name, std::ios::binary);
    if (!in) {
        *error = "cannot read " + name;
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    *out = text.str();
    return true;
}

std::string baseName(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool parseNumber(const std::string& s, double* out) {
    char* end = nullptr;
    *out = std::strtod(s.c_str(), &end);
    return !s.empty() && end == s.c_str() + s.size() && std::isfinite(*out);
}

bool parseReference(const std::string& text, ndbc::GeoPoint* out) {
    size_t comma = text.find(',');
    if (comma == std::string::npos) return false;
    double lat, lon;
    if (parseNumber(text.substr(0, comma), &lat) && parseNumber(text.substr(comma + 1), &lon)) {
        if (std::fabs(lat) > 90 || std::fabs(lon) > 180) return false;
        *out = ndbc::GeoPoint{int32_t(std::lround(lat * 360000)), int32_t(std::lround(lon * 360000))};
        return true;
    }
    return ndbc::parseOpenAirPoint(text.substr(0, comma) + " " + text.substr(comma + 1), out);
}

int fail(const std::string& message) {
    std::fprintf(stderr, "kv42ndb: %s\n", message.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    ndbc::SiteOptions options;
    std::string waypoints, airspace, output;
    bool verbose = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&](std::string* into) {
            if (i + 1 >= argc) return false;
            *into = argv[++i];
            return true;
        };
        std::string v;
        bool ok = true;
        if (arg == "--waypoints") ok = value(&waypoints);
        else if (arg == "--airspace") ok = value(&airspace);
        else if (arg == "--home") ok = value(&options.home);
        else if (arg == "--description") ok = value(&options.description);
        else if (arg == "--timezone") ok = value(&options.timezone);
        else if (arg == "--magvar") ok = value(&options.magvar);
        else if (arg == "-o" || arg == "--output") ok = value(&output);
        else if (arg == "-v" || arg == "--verbose") verbose = true;
        else if (arg == "--reference") ok = value(&v) && (options.haveReference = parseReference(v, &options.reference));
        else if (arg == "--site") ok = value(&v) && (v == "1" || v == "2") && ((options.site = v[0] - '0'), true);
        else if (arg == "--radius") ok = value(&v) && parseNumber(v, &options.radiusKm) && options.radiusKm >= 0;
        else if (arg == "--box-margin")
            ok = value(&v) && parseNumber(v, &options.boxMarginKm) && options.boxMarginKm >= 0 && options.boxMarginKm <= 100;
        else if (arg == "--short-names") ok = value(&v) && (v == "name" || v == "code") && ((options.shortNamesFromCode = v == "code"), true);
        else if (arg == "-h" || arg == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        } else ok = false;
        if (!ok) {
            std::fprintf(stderr, "kv42ndb: bad argument '%s'\n%s", arg.c_str(), kUsage);
            return 2;
        }
    }
    if (waypoints.empty() || output.empty()) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    std::string error;
    if (!readFile(waypoints, &options.waypointsText, &error)) return fail(error);
    options.waypointsName = baseName(waypoints);
    if (!airspace.empty()) {
        if (!readFile(airspace, &options.airspaceText, &error)) return fail(error);
        options.haveAirspace = true;
        options.airspaceName = baseName(airspace);
    }
    ndbc::SiteResult result = ndbc::compileSite(options);
    for (const std::string& m : result.messages) std::printf("%s\n", m.c_str());
    if (!result.ok) return fail(result.error);
    if (verbose) {
        for (const auto& kp : result.keptPoints)
            std::printf("kept point '%s' from '%s'\n", kp.shortName.c_str(),
                        result.waypoints[size_t(kp.source)].name.c_str());
        for (int a : result.keptAirspaces)
            std::printf("kept airspace '%s' (line %d)\n", result.airspaces[size_t(a)].name.c_str(),
                        result.airspaces[size_t(a)].line);
    }
    std::ofstream out(output, std::ios::binary | std::ios::trunc);
    out << result.ndbText;
    out.close();
    if (!out) return fail("cannot write " + output);
    std::printf("wrote %s: home '%s', reference %.5f,%.5f\n", output.c_str(), result.homeShortName.c_str(),
                result.reference.lat / 360000.0, result.reference.lon / 360000.0);
    return 0;
}
