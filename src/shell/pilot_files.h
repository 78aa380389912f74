#pragma once
// The pilot's own files in the desktop program: an IGC flight converted and
// replayed, a site compiled from a waypoint file (and an airspace file) and
// loaded. The converted files go to a working folder of this session.
#include <string>

// The session's working folder (created on first use), "" when none can be
// made. Its path holds no blanks, so that "G F" and "L" commands take it.
std::string pilotWorkFolder();

// A file name stem for the working folder: the file's own name without its
// folder and extension, reduced to letters, digits, '-' and '_'.
std::string workFileStem(const std::string& path);

struct PilotFileResult {
    bool ok = false;
    std::string error;     // why nothing was done
    std::string path;      // the file written (script or database)
    std::string summary;   // what the conversion reported, for the pilot
};

// Converts an IGC file into a replay script and its NMEA file in the
// working folder.
PilotFileResult convertFlightForReplay(const std::string& igcPath);
// Compiles a waypoint file (CUP) and, unless airspacePath is empty, an
// OpenAir file into a navigation database for the site in use.
PilotFileResult compileSiteFiles(const std::string& cupPath, const std::string& airspacePath, int site);
