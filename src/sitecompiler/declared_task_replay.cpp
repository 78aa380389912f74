/*
 * Turns an IGC flight's declared task into a site and a replay script. The task is read with
 * readIgcTask, and its distinct places are written as CUP text: take-off, task points, then
 * landing. Points near a ground fix get that fix's altitude as their elevation. The text is
 * compiled into a site with compileSite. Each task point is then mapped to the short name the
 * compiler kept, and those names, the zones and any areas go to makeTaskScript. A failure at any
 * stage sets error and returns early, keeping the messages gathered so far.
 */
#include "sitecompiler/declared_task_replay.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/mathpak.h"
#include "sitecompiler/igc_task.h"
#include "sitecompiler/site_compiler.h"
#include "sitecompiler/task_script.h"

namespace ndbc {
namespace {

constexpr int kCupWaypointStyle = 1;
constexpr int kCupAirfieldStyle = 2;  // grass airfield: a landing place
// One minute of arc is 6000 units, so one thousandth of a minute is 6 units.
constexpr int32_t kUnitsPerMilliMinute = 6;

struct SitePoint {
    TaskPlace place;
    int style = kCupWaypointStyle;
};

// This is a flat approximation: the latitude difference is scaled by kKmPerDegree, and the
// longitude difference is shrunk by the cosine of the mean latitude. That is enough for the 15 km
// ground-fix test.
double distanceKm(int32_t lat1, int32_t lon1, int32_t lat2, int32_t lon2) {
    const double dLat = (lat2 - lat1) / kUnitsPerDegree * kKmPerDegree;
    const double meanLat = (double(lat1) + lat2) / 2 / kUnitsPerDegree * M_PI / 180;
    const double dLon = (lon2 - lon1) / kUnitsPerDegree * kKmPerDegree * std::cos(meanLat);
    return std::sqrt(dLat * dLat + dLon * dLon);
}

// "DDMM.mmmN" / "DDDMM.mmmE".
std::string cupCoordinate(int32_t units, bool latitude) {
    const char hemisphere = latitude ? (units < 0 ? 'S' : 'N') : (units < 0 ? 'W' : 'E');
    const int32_t a = std::abs(units);
    const int degrees = a / 360000;
    const int milliMinutes = (a % 360000) / kUnitsPerMilliMinute;
    char text[20];
    std::snprintf(text, sizeof text, latitude ? "%02d%02d.%03d%c" : "%03d%02d.%03d%c", degrees, milliMinutes / 1000,
                  milliMinutes % 1000, hemisphere);
    return text;
}

// A quote inside the name is doubled, matching the "" rule that splitCsvLine reads back.
std::string quoted(const std::string& s) {
    std::string out = "\"";
    for (char c : s) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

// Name and position must both match, so two names at one position stay separate points.
bool samePlace(const TaskPlace& a, const TaskPlace& b) {
    return a.name == b.name && a.lat == b.lat && a.lon == b.lon;
}

// The index of the place in the site's points, adding it when new.
size_t addPoint(std::vector<SitePoint>& points, const TaskPlace& p, int style) {
    for (size_t i = 0; i < points.size(); ++i) {
        if (samePlace(points[i].place, p)) {
            if (style == kCupAirfieldStyle) points[i].style = style;
            return i;
        }
    }
    points.push_back(SitePoint{p, style});
    return points.size() - 1;
}

}  // namespace

DeclaredTaskResult declaredTaskReplay(const DeclaredTaskOptions& options) {
    DeclaredTaskResult r;
    const IgcDeclaredTask task = readIgcTask(options.igcText);
    for (const std::string& p : task.problems) r.messages.push_back(p);
    if (!task.present) {
        r.error = "no declared task";
        return r;
    }
    // When present is set the task has at least two points, so the subtraction does not wrap. For
    // example, 7 points means 5 turnpoints.
    if (task.points.size() - 2 > size_t(kMaxTaskTurnpoints)) {
        r.error = "the declared task has " + std::to_string(task.points.size() - 2) +
                  " turnpoints; the instrument holds " + std::to_string(kMaxTaskTurnpoints);
        return r;
    }

    // The site: take-off place first (it becomes the home point), then the task, then the landing place.
    std::vector<SitePoint> points;
    // Adding the take-off first puts it at index 0.
    if (task.takeoff) addPoint(points, *task.takeoff, kCupAirfieldStyle);
    std::vector<size_t> taskIndex;
    // taskIndex keeps each task point's index in points. A place repeated in the task shares one
    // index.
    for (const TaskPlace& p : task.points) taskIndex.push_back(addPoint(points, p, kCupWaypointStyle));
    if (task.landing) addPoint(points, *task.landing, kCupAirfieldStyle);
    // The instrument's home must be a landing place: without a declared
    // take-off place the finish is home, where the flight returns.
    if (!task.takeoff && points[taskIndex.back()].style != kCupAirfieldStyle) {
        points[taskIndex.back()].style = kCupAirfieldStyle;
        r.messages.push_back("the finish '" + task.points.back().name + "' is the site's home, taken as a landing place");
    }
    // This is reached only when every place is the same one. For example, a task from "A" to "A"
    // with no take-off or landing gets a second point "A 2".
    if (points.size() < 2) {
        // A task from a point back to itself: the site needs two points.
        TaskPlace copy = points.front().place;
        copy.name += " 2";
        points.push_back(SitePoint{copy, kCupWaypointStyle});
    }

    // The header follows the default column order. Each row leaves code, country, rwdir, rwlen and
    // freq empty.
    std::string cup = "name,code,country,lat,lon,elev,style,rwdir,rwlen,freq,desc\n";
    for (const SitePoint& p : points) {
        std::string elevation;
        // The first ground fix within the radius gives the elevation. With none, the field stays
        // empty and the point has no elevation.
        for (const GroundFix& g : options.groundFixes) {
            const double km = distanceKm(p.place.lat, p.place.lon, g.lat, g.lon);
            if (km <= kGroundFixRadiusKm) {
                // The "m" suffix is read as metres by the CUP reader's elevation parsing.
                elevation = std::to_string(g.altitudeMetres) + "m";
                char note[160];
                std::snprintf(note, sizeof note, "elevation of '%s': %d m, from the flight on the ground %.1f km away",
                              p.place.name.c_str(), g.altitudeMetres, km);
                r.messages.push_back(note);
                break;
            }
        }
        cup += quoted(p.place.name) + ",,," + cupCoordinate(p.place.lat, true) + "," +
               cupCoordinate(p.place.lon, false) + "," + elevation + "," + std::to_string(p.style) +
               ",,,,Declared task point\n";
    }
    SiteOptions site;
    site.waypointsText = cup;
    site.waypointsName = "declared task";
    site.description = "Declared task";
    // Home: the declared take-off place, else the finish, where the flight returns.
    site.home = task.takeoff ? task.takeoff->name : task.points.back().name;
    const SiteResult compiled = compileSite(site);
    // The compiler's counts say nothing about the task; its warnings do.
    for (const std::string& m : compiled.messages)
        if (m.rfind("short names:", 0) != 0 && m.rfind("waypoints:", 0) != 0) r.messages.push_back(m);
    if (!compiled.ok) {
        r.error = "the task's site cannot be compiled: " + compiled.error;
        return r;
    }
    TaskScriptInput in;
    // shortOf is indexed by k.source, which matches the order in which points were written to the
    // CUP text.
    std::vector<std::string> shortOf(points.size());
    for (const SiteResult::KeptPoint& k : compiled.keptPoints) {
        in.siteShortNames.push_back(k.shortName);
        shortOf[size_t(k.source)] = k.shortName;
    }
    for (size_t i : taskIndex) {
        // An empty short name means the compiler left that point out, so no script can name it.
        if (shortOf[i].empty()) {
            r.error = "task point '" + points[i].place.name + "' was left out of the site";
            return r;
        }
        in.taskShortNames.push_back(shortOf[i]);
    }
    in.zones = igcTaskZones(task);
    // An area task has no turnpoint zones: what is said of them does not apply.
    for (const std::string& n : in.zones.notes)
        if (!task.areaTask || n.find("turnpoint") == std::string::npos) r.messages.push_back(n);
    std::vector<std::string> areaNotes;
    in.areas = igcTaskAreas(task, areaNotes);
    for (const std::string& n : areaNotes) r.messages.push_back(n);
    if (task.areaTask) {
        in.taskTimeSeconds = task.taskTimeSeconds.value_or(0);
        char note[120];
        std::snprintf(note, sizeof note, "area task: %zu areas around the turnpoints", in.areas.size());
        std::string m = note;
        if (in.taskTimeSeconds > 0) {
            // Example: 5400 s prints as "1:30".
            std::snprintf(note, sizeof note, ", minimum time %d:%02d", in.taskTimeSeconds / 3600,
                          in.taskTimeSeconds / 60 % 60);
            m += note;
        }
        r.messages.push_back(m);
    }
    const TaskScript script = makeTaskScript(in);
    if (!script.ok) {
        r.error = script.error;
        return r;
    }
    r.ndbText = compiled.ndbText;
    // The script starts with a comment line and then "L" with the site's name, before the task
    // lines.
    r.scriptText = "! The declared task, on its own site\nL " + options.ndbName + "\n" + script.text;
    r.ok = true;
    return r;
}

}  // namespace ndbc
