/*
 * Reads the pilot's IGC file, or CUP and OpenAir files, whole and hands the text to the replay
 * converter or the site compiler. It then writes what comes back into the session's working
 * folder, under a stem made from the source file's name. Each step that fails stops the chain and
 * leaves its reason in the result's error. A failed conversion reports its heading with at most
 * twelve of its messages.
 */
#include "shell/pilot_files.h"

#include <sys/stat.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include "sitecompiler/site_compiler.h"
#include "replay/igc_replay.h"

namespace {

// Lines of a conversion report shown to the pilot; the rest is counted.
constexpr size_t kSummaryLines = 12;

bool readWholeFile(const std::string& path, std::string* text, std::string* error) {
    struct stat info;
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        *error = "Cannot read " + path + ": not a file";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    text->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // A file that exists but cannot be opened leaves the stream failed without eof, and that case
    // becomes "Cannot read".
    if (!in && !in.eof()) {
        *error = "Cannot read " + path;
        return false;
    }
    return true;
}

bool writeWholeFile(const std::string& path, const std::string& text, std::string* error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing before the check lets a failure to flush the last bytes show in the stream state,
    // not only a failure to open.
    out.close();
    if (!out) {
        *error = "Cannot write " + path;
        return false;
    }
    return true;
}

// With 15 messages the text is the heading, the first 12 messages each on its own line, then "...
// and 3 more".
std::string summarise(const std::string& heading, const std::vector<std::string>& messages) {
    std::string text = heading;
    for (size_t i = 0; i < messages.size() && i < kSummaryLines; ++i) text += "\n" + messages[i];
    if (messages.size() > kSummaryLines)
        text += "\n... and " + std::to_string(messages.size() - kSummaryLines) + " more";
    return text;
}

// Only '/' separates folders: a path without one comes back whole, and a path ending in '/' gives
// "".
std::string baseName(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::string pilotWorkFolder() {
    // The lambda runs once per process, so a failure to make the folder is kept as well and every
    // later call also gets "".
    static std::string folder = [] {
        std::string parent = "/tmp";
        const char* tmp = std::getenv("TMPDIR");
        // TMPDIR counts only when it is set, non-empty and holds no space or tab; otherwise the
        // folder goes under /tmp.
        if (tmp && *tmp && std::string(tmp).find_first_of(" \t") == std::string::npos) parent = tmp;
        std::string pattern = parent + "/kv42demo.XXXXXX";
        // mkdtemp replaces the XXXXXX in pattern's own buffer, so on success pattern holds the
        // name of the folder it made.
        return mkdtemp(pattern.data()) ? pattern : std::string();
    }();
    return folder;
}

// Example: "/f/My flight.v2.igc" gives "My flight.v2" after the last dot is cut, then
// "My_flight_v2". ".igc" keeps its dot (dot is 0) and becomes "_igc". An empty name gives "file",
// and stems are cut to 60 characters.
std::string workFileStem(const std::string& path) {
    std::string name = baseName(path);
    const size_t dot = name.find_last_of('.');
    if (dot != std::string::npos && dot > 0) name.erase(dot);
    std::string stem;
    for (char c : name)
        stem += std::isalnum((unsigned char)c) || c == '-' || c == '_' ? c : '_';
    return stem.empty() ? "file" : stem.substr(0, 60);
}

PilotFileResult convertFlightForReplay(const std::string& igcPath) {
    PilotFileResult result;
    igcreplay::ReplayOptions options;
    if (!readWholeFile(igcPath, &options.igcText, &result.error)) return result;
    const std::string folder = pilotWorkFolder();
    if (folder.empty()) {
        result.error = "No working folder for the converted flight";
        return result;
    }
    // The NMEA file and the script share this stem, so a later flight with the same stem replaces
    // the earlier pair.
    const std::string base = folder + "/" + workFileStem(igcPath);
    options.igcName = baseName(igcPath);
    options.nmeaName = base + ".nmea";
    const igcreplay::ReplayResult replay = igcreplay::convertIgcFlight(options);
    if (!replay.ok) {
        result.error = summarise(replay.error, replay.messages);
        return result;
    }
    result.path = base + ".tst";
    // The NMEA file is written first; if that fails, the script is not written and writeWholeFile
    // has set the error.
    if (!writeWholeFile(options.nmeaName, replay.nmeaText, &result.error) ||
        !writeWholeFile(result.path, replay.scriptText, &result.error))
        return result;
    result.summary = summarise(options.igcName + ": " + std::to_string(replay.fixes) + " fixes, " +
                                   std::to_string(replay.seconds) + " seconds",
                               replay.messages);
    result.ok = true;
    return result;
}

PilotFileResult compileSiteFiles(const std::string& cupPath, const std::string& airspacePath, int site) {
    PilotFileResult result;
    ndbc::SiteOptions options;
    // A file that cannot be read stops the work before the working folder is made or anything is
    // compiled.
    if (!readWholeFile(cupPath, &options.waypointsText, &result.error)) return result;
    options.waypointsName = baseName(cupPath);
    if (!airspacePath.empty()) {
        if (!readWholeFile(airspacePath, &options.airspaceText, &result.error)) return result;
        options.haveAirspace = true;
        options.airspaceName = baseName(airspacePath);
    }
    options.site = site;
    const std::string folder = pilotWorkFolder();
    if (folder.empty()) {
        result.error = "No working folder for the compiled site";
        return result;
    }
    const ndbc::SiteResult compiled = ndbc::compileSite(options);
    if (!compiled.ok) {
        result.error = summarise(compiled.error, compiled.messages);
        return result;
    }
    // The database is named after the waypoint file's stem, never the airspace file's.
    result.path = folder + "/" + workFileStem(cupPath) + ".ndb";
    if (!writeWholeFile(result.path, compiled.ndbText, &result.error)) return result;
    result.summary = summarise(options.waypointsName + ": " + std::to_string(compiled.keptPoints.size()) +
                                   " points, " + std::to_string(compiled.keptAirspaces.size()) +
                                   " airspaces for site " + std::to_string(site),
                               compiled.messages);
    result.ok = true;
    return result;
}
