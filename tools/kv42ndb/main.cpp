// kv42ndb: compiles a site for the instrument from a SeeYou CUP waypoint file
// and an optional OpenAir airspace file into a navigation database text file
// sized for the site it is meant for (by default the start-up site).
#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "core/file_replace.h"
#include "sitecompiler/cup_task.h"
#include "sitecompiler/site_compiler.h"
#include "sitecompiler/task_script.h"
#include "sitecompiler/text_encoding.h"

namespace {

// Inputs larger than this, 32 MiB, are refused from their stat size before they are opened.
constexpr off_t kMaxInputBytes = 32 * 1024 * 1024;
// Upper bound for --radius; a larger value is a bad argument.
constexpr double kMostRadiusKm = 20000;  // half the way round the earth

// Shown alone on stderr after a bad or missing argument, and followed by kOptions on stdout for
// --help.
const char kUsage[] =
    "usage: kv42ndb --waypoints FILE.cup [--airspace FILE.txt] [--home NAME]\n"
    "               [--description TEXT] [--reference LAT,LON] [--site 1|2]\n"
    "               [--radius KM] [--box-margin KM] [--short-names auto|name|code]\n"
    "               [--timezone H:M] [--magvar DEGREES] [--task-script FILE.tst]\n"
    "               [-v] -o SITE.ndb\n";

const char kOptions[] =
    "\n"
    "Compiles a site for the instrument from a SeeYou CUP waypoint file and an\n"
    "optional OpenAir airspace file; load it with the L command.\n"
    "\n"
    "  --waypoints FILE.cup   the waypoints (CUP; UTF-8, code page 1252 or UTF-16)\n"
    "  --airspace FILE.txt    the airspace (OpenAir)\n"
    "  -o, --output SITE.ndb  the navigation database file to write; an earlier\n"
    "                         file of that name is replaced only when all is written\n"
    "  --home NAME            the home point, by full name, code or short name\n"
    "                         (default: the first airfield, else the first landing place)\n"
    "  --description TEXT     the site description (default: \"Site from FILE.cup\")\n"
    "  --reference LAT,LON    the centre of the site's map (default: the home point);\n"
    "                         decimal degrees (south and west negative) or 50:49:23N,006:11:10E\n"
    "  --site 1|2             the site the file is for: site 1 (the site the instrument\n"
    "                         starts with, the default) holds 600 points in 64 KB,\n"
    "                         site 2 900 points in 96 KB; what does not fit is left out,\n"
    "                         the farthest from the reference point first\n"
    "  --radius KM            leave out airspace farther than this from the reference\n"
    "                         point, up to 20000 (default: no limit)\n"
    "  --box-margin KM        widen each airspace's bounding box by this much, 0 to 100,\n"
    "                         so the instrument checks it early enough (default 5)\n"
    "  --short-names auto|name|code\n"
    "                         the 7-character point names: auto (default) takes the\n"
    "                         code column when it fits, else the name; name always the\n"
    "                         name; code the code, cut where longer. A prefix that every\n"
    "                         waypoint carries (a running number) is left off; names\n"
    "                         are kept unique\n"
    "  --timezone H:M         the site's time zone offset, or u for unknown (default)\n"
    "  --magvar DEGREES       the magnetic variation, below 40, or u for unknown (default)\n"
    "  --task-script FILE.tst\n"
    "                         also write a script that loads the site (by the name\n"
    "                         given to -o) and sets the CUP file's first task\n"
    "  -v, --verbose          also list each point and airspace kept or left out\n"
    "  -h, --help             this text\n";

// Reads the whole file, in binary mode, into *out; on failure it fills *error and returns false. A
// missing file and a directory both report "not a file", since a failed stat and a non-regular
// file share one branch.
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

// Only '/' separates: "maps/alps.cup" gives "alps.cup", and a path without one is returned whole.
std::string baseName(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// True only for a non-empty string that strtod consumes to its end with a finite result, so
// "12km", "inf" and "nan" fail; *out is written either way.
bool parseNumber(const std::string& s, double* out) {
    char* end = nullptr;
    *out = std::strtod(s.c_str(), &end);
    return !s.empty() && end == s.c_str() + s.size() && std::isfinite(*out);
}

// Decimal degrees come first, scaled by 360000 (hundredths of an arcsecond), so 50.5 becomes
// 18180000. A numeric pair beyond 90 or 180 in magnitude fails outright. Any other text goes, with
// its comma turned into a space, to the OpenAir point parser, which takes forms like
// 50:49:23N,006:11:10E.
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

bool parseShortNameSource(const std::string& v, ndbc::ShortNameSource* out) {
    if (v == "auto") *out = ndbc::ShortNameSource::Auto;
    else if (v == "name") *out = ndbc::ShortNameSource::Name;
    else if (v == "code") *out = ndbc::ShortNameSource::Code;
    else return false;
    return true;
}

// Runtime failures exit with status 1, argument errors with 2.
int fail(const std::string& message) {
    std::fprintf(stderr, "kv42ndb: %s\n", message.c_str());
    return 1;
}

}  // namespace

// Every argument is parsed before any file is read, and both outputs are written only after the
// site and any task script are built.
int main(int argc, char** argv) {
    ndbc::SiteOptions options;
    std::string waypoints, airspace, output, taskScript;
    bool verbose = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Takes the next argument into *into, or returns false when the option is last, which ends
        // in a bad-argument exit.
        auto value = [&](std::string* into) {
            if (i + 1 >= argc) return false;
            *into = argv[++i];
            return true;
        };
        std::string v;
        bool ok = true;
        // A missing or invalid value makes ok false. --reference records in haveReference whether
        // it parsed, --site takes only 1 or 2 and stores that digit, --radius must be 0 to 20000
        // km and --box-margin 0 to 100. Repeated options keep their last value.
        if (arg == "--waypoints") ok = value(&waypoints);
        else if (arg == "--airspace") ok = value(&airspace);
        else if (arg == "--home") ok = value(&options.home);
        else if (arg == "--description") ok = value(&options.description);
        else if (arg == "--timezone") ok = value(&options.timezone);
        else if (arg == "--magvar") ok = value(&options.magvar);
        else if (arg == "-o" || arg == "--output") ok = value(&output);
        else if (arg == "--task-script") ok = value(&taskScript);
        else if (arg == "-v" || arg == "--verbose") verbose = true;
        else if (arg == "--reference") ok = value(&v) && (options.haveReference = parseReference(v, &options.reference));
        else if (arg == "--site") ok = value(&v) && (v == "1" || v == "2") && ((options.site = v[0] - '0'), true);
        else if (arg == "--radius")
            ok = value(&v) && parseNumber(v, &options.radiusKm) && options.radiusKm >= 0 && options.radiusKm <= kMostRadiusKm;
        else if (arg == "--box-margin")
            ok = value(&v) && parseNumber(v, &options.boxMarginKm) && options.boxMarginKm >= 0 && options.boxMarginKm <= 100;
        else if (arg == "--short-names") ok = value(&v) && parseShortNameSource(v, &options.shortNames);
        else if (arg == "-h" || arg == "--help") {
            // Help exits 0 at once, even when required options are missing.
            std::fputs(kUsage, stdout);
            std::fputs(kOptions, stdout);
            return 0;
        } else ok = false;
        if (!ok) {
            // The offending word is shown through ndbc::excerpt, followed by the short usage; the
            // exit status is 2.
            std::fprintf(stderr, "kv42ndb: bad argument '%s'\n%s", ndbc::excerpt(arg).c_str(), kUsage);
            return 2;
        }
    }
    if (waypoints.empty() || output.empty()) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    std::string error;
    // Only the base name is kept as waypointsName, and the task warnings below are prefixed with
    // it.
    if (!readFile(waypoints, &options.waypointsText, &error)) return fail(error);
    options.waypointsName = baseName(waypoints);
    if (!airspace.empty()) {
        if (!readFile(airspace, &options.airspaceText, &error)) return fail(error);
        options.haveAirspace = true;
        options.airspaceName = baseName(airspace);
    }
    ndbc::SiteResult result = ndbc::compileSite(options);
    // Compiler messages are printed before the error check, so they also appear when compilation
    // fails.
    for (const std::string& m : result.messages) std::printf("%s\n", m.c_str());
    if (!result.ok) return fail(result.error);
    // Each kept point's source indexes result.waypoints, and each kept airspace number indexes
    // result.airspaces.
    if (verbose) {
        for (const auto& kp : result.keptPoints)
            std::printf("kept point '%s' from '%s'\n", std::string(ndbc::trimBlanks(kp.shortName)).c_str(),
                        ndbc::excerpt(result.waypoints[size_t(kp.source)].name).c_str());
        for (int a : result.keptAirspaces)
            std::printf("kept airspace '%s' (line %d)\n", ndbc::excerpt(result.airspaces[size_t(a)].name).c_str(),
                        result.airspaces[size_t(a)].line);
        for (const std::string& d : result.details) std::printf("%s\n", d.c_str());
    }
    // The task text is built before anything is written. A CUP file without a task, or a task that
    // cannot be scripted, ends with status 1 and leaves both targets as they were.
    std::string taskText;
    if (!taskScript.empty()) {
        std::vector<std::string> warnings;
        const std::vector<ndbc::CupTask> tasks = ndbc::readCupTasks(options.waypointsText, warnings);
        for (const std::string& w : warnings) std::printf("%s: %s\n", options.waypointsName.c_str(), w.c_str());
        if (tasks.empty()) return fail(options.waypointsName + " has no task");
        // With several tasks only the first is scripted, and a note says so.
        if (tasks.size() > 1)
            std::printf("%s: %zu tasks, the first one is set\n", options.waypointsName.c_str(), tasks.size());
        // The script refers to the database by the -o path, which is the file written below.
        const ndbc::TaskScript script = ndbc::cupTaskScript(result, tasks.front(), output);
        if (!script.ok) return fail("task '" + tasks.front().description + "': " + script.error);
        for (const std::string& n : ndbc::cupTaskZones(tasks.front()).notes) std::printf("task: %s\n", n.c_str());
        taskText = script.text;
    }
    // The database is written first; a failure exits 1 before the task script is attempted.
    if (!replaceFile(output, result.ndbText, &error)) return fail(error);
    // The reference is divided by 360000 back to decimal degrees for display.
    std::printf("wrote %s for site %d%s: %zu points, %zu airspaces; home '%s', reference %.5f,%.5f\n",
                output.c_str(), result.site, result.site == SiteInfo::kStartUpSite ? " (the start-up site)" : "",
                result.keptPoints.size(), result.keptAirspaces.size(),
                std::string(ndbc::trimBlanks(result.homeShortName)).c_str(), result.reference.lat / 360000.0,
                result.reference.lon / 360000.0);
    // Written only when --task-script was given, after the database.
    if (!taskScript.empty()) {
        if (!replaceFile(taskScript, taskText, &error)) return fail(error);
        std::printf("wrote %s\n", taskScript.c_str());
    }
    return 0;
}
