/*
 * Reads the declared task from IGC text. The first C record is a header, and each later C record
 * is a point: take-off, start, turnpoints, finish and landing. L records in any of three recorder
 * forms add a task time and observation zones, and the first one seen wins. After the scan, the
 * take-off and landing are separated from the task points, and points without a position are
 * dropped. present is set only when at least two positioned points remain. igcTaskZones and
 * igcTaskAreas convert the zones, numbering the start's zone -1.
 */
#include "sitecompiler/igc_task.h"

#include <cctype>
#include <cstdlib>

namespace ndbc {
namespace {

// 'C' followed by 24 digits.
constexpr size_t kHeaderLength = 25;        // C DDMMYY HHMMSS DDMMYY TTTT NN
// 'C' + 8 latitude characters + 9 longitude characters; the point's name follows from column 18.
constexpr size_t kPointLineMinLength = 18;  // C DDMMmmm N DDDMMmmm E
constexpr int32_t kUnitsPerDegree = 360000;
constexpr int32_t kUnitsPerMilliMinute = 6;
constexpr int kFirstZoneIndex = -1;         // the start's zone number in IGC zone lines

// The zone-line sources.
constexpr std::string_view kZonePrefixes[] = {"LSEEYOU OZ=", "LXCMOZ=", "LLXVOZ="};
// The task lines that carry an area task's time.
constexpr std::string_view kTaskLinePrefixes[] = {"LSEEYOU TSK,", "LXCMTSK,", "LLXVTSK,"};
constexpr std::string_view kTaskTimeKey = "TaskTime=";
constexpr int32_t kLongestTaskSeconds = 24 * 3600;

bool allDigits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

std::string withoutTrailingBlanks(std::string_view s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return std::string(s);
}

// A latitude and longitude both exactly 0 are treated as having no position.
bool isPlaceholder(const TaskPlace& p) { return p.lat == 0 && p.lon == 0; }

}  // namespace

// Worked example "4728500N": degrees are 47 and milli-minutes are 28500, so 47*360000 + 28500*6 =
// 17,091,000. This matches the same point in CUP form.
std::optional<int32_t> parseIgcCoordinate(std::string_view field, bool latitude) {
    const size_t degreeDigits = latitude ? 2 : 3;
    if (field.size() != degreeDigits + 6) return std::nullopt;
    if (!allDigits(field.substr(0, degreeDigits + 5))) return std::nullopt;
    const char hemisphere = field.back();
    if (latitude ? (hemisphere != 'N' && hemisphere != 'S') : (hemisphere != 'E' && hemisphere != 'W'))
        return std::nullopt;
    const int degrees = std::atoi(std::string(field.substr(0, degreeDigits)).c_str());
    const int milliMinutes = std::atoi(std::string(field.substr(degreeDigits, 5)).c_str());
    const int32_t limit = (latitude ? 90 : 180) * kUnitsPerDegree;
    // Minute values from 60.000 upward are refused.
    if (milliMinutes >= 60000) return std::nullopt;
    int32_t v = degrees * kUnitsPerDegree + milliMinutes * kUnitsPerMilliMinute;
    // The limit is inclusive, so exactly 90 or 180 degrees is accepted.
    if (v > limit) return std::nullopt;
    return (hemisphere == 'S' || hemisphere == 'W') ? -v : v;
}

IgcDeclaredTask readIgcTask(std::string_view text) {
    IgcDeclaredTask task;
    std::vector<TaskPlace> lines;  // point lines in order, placeholders included
    bool headerSeen = false, broken = false;
    size_t pos = 0;
    int lineNo = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNo;
        // Removing '\r' handles CRLF line ends.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        auto problem = [&](const std::string& what) {
            task.problems.push_back("line " + std::to_string(lineNo) + ": " + what);
        };
        if (line[0] == 'C') {
            // Once the declaration is broken, later C lines are ignored, but L lines are still
            // read.
            if (broken) continue;
            if (!headerSeen) {
                // Characters 1 to 24 must all be digits; only the first C record is checked this
                // way.
                if (line.size() < kHeaderLength || !allDigits(line.substr(1, kHeaderLength - 1))) {
                    problem("task declaration not understood; declared task ignored");
                    broken = true;
                } else {
                    headerSeen = true;
                }
                continue;
            }
            const std::optional<int32_t> lat =
                line.size() >= kPointLineMinLength ? parseIgcCoordinate(line.substr(1, 8), true) : std::nullopt;
            const std::optional<int32_t> lon =
                line.size() >= kPointLineMinLength ? parseIgcCoordinate(line.substr(9, 9), false) : std::nullopt;
            if (!lat || !lon) {
                problem("task point not understood; declared task ignored");
                broken = true;
                continue;
            }
            // Trailing blanks are removed from the name so that the same place written twice
            // compares equal.
            lines.push_back(TaskPlace{withoutTrailingBlanks(line.substr(kPointLineMinLength)), *lat, *lon});
            continue;
        }
        // Records other than C and L carry no task data here.
        if (line[0] != 'L') continue;
        for (std::string_view prefix : kTaskLinePrefixes) {
            if (line.substr(0, prefix.size()) != prefix) continue;
            const size_t at = line.find(kTaskTimeKey);
            if (at == std::string_view::npos) break;
            std::string_view value = line.substr(at + kTaskTimeKey.size());
            // The value runs up to the next comma, or to the line's end.
            value = value.substr(0, value.find(','));
            const std::optional<int32_t> seconds = parseTaskTime(value);
            if (!seconds) problem("task time '" + std::string(value) + "' not understood");
            // Recorders that write two forms: the first wins, as for the zones.
            else if (!task.taskTimeSeconds) task.taskTimeSeconds = seconds;
            break;
        }
        for (std::string_view prefix : kZonePrefixes) {
            if (line.substr(0, prefix.size()) != prefix) continue;
            std::string why;
            const std::optional<ObservationZone> zone = parseObservationZone(line.substr(prefix.size()), why);
            if (!zone) {
                problem("observation zone: " + why);
                break;
            }
            // Recorders that write two forms give the same zones twice: the first wins.
            bool known = false;
            // Zones are matched by index, so a second recorder form repeating a zone is ignored.
            for (const ObservationZone& z : task.zones) known = known || z.index == zone->index;
            if (!known) task.zones.push_back(*zone);
            break;
        }
    }
    // A broken or missing declaration returns with present false; its problems are still returned.
    if (broken || !headerSeen) return task;
    // Placeholder lines count toward these four.
    if (lines.size() < 4) {
        task.problems.push_back("declared task has " + std::to_string(lines.size()) +
                                " points, at least 4 expected (take-off, start, finish, landing); ignored");
        return task;
    }
    // A take-off or landing without a position is left unset rather than reported.
    if (!isPlaceholder(lines.front())) task.takeoff = lines.front();
    if (!isPlaceholder(lines.back())) task.landing = lines.back();
    // lines[1] is the start, so the point numbers in messages count from 1 at the start.
    for (size_t i = 1; i + 1 < lines.size(); ++i) {
        if (isPlaceholder(lines[i])) {
            task.problems.push_back("declared task point " + std::to_string(i) + " ('" + lines[i].name +
                                    "') has no position; left out");
            continue;
        }
        task.points.push_back(lines[i]);
    }
    if (task.points.size() < 2) {
        task.problems.push_back("declared task has fewer than two points with a position; ignored");
        task.points.clear();
        return task;
    }
    // A single area zone makes the whole task an area task.
    for (const ObservationZone& z : task.zones) task.areaTask = task.areaTask || z.area;
    task.present = true;
    return task;
}

// Takes "5400s" or "01:30:00", which both give 5400. The result must lie from 1 s to 24 h, and
// "24:00:00" is accepted. The seconds form allows at most six digits.
std::optional<int32_t> parseTaskTime(std::string_view value) {
    int64_t seconds = 0;
    if (!value.empty() && value.back() == 's') {
        value.remove_suffix(1);
        if (!allDigits(value) || value.size() > 6) return std::nullopt;
        seconds = std::atoll(std::string(value).c_str());
    } else {
        // HH:MM:SS
        if (value.size() != 8 || value[2] != ':' || value[5] != ':') return std::nullopt;
        const std::string_view h = value.substr(0, 2), m = value.substr(3, 2), s = value.substr(6, 2);
        if (!allDigits(h) || !allDigits(m) || !allDigits(s)) return std::nullopt;
        const int mm = std::atoi(std::string(m).c_str()), ss = std::atoi(std::string(s).c_str());
        if (mm >= 60 || ss >= 60) return std::nullopt;
        seconds = int64_t(std::atoi(std::string(h).c_str())) * 3600 + mm * 60 + ss;
    }
    if (seconds <= 0 || seconds > kLongestTaskSeconds) return std::nullopt;
    return int32_t(seconds);
}

std::vector<AreaZone> igcTaskAreas(const IgcDeclaredTask& task, std::vector<std::string>& notes) {
    if (!task.present || !task.areaTask) return {};
    // The turnpoint count is the number of points minus start and finish.
    return areaZones(task.zones, kFirstZoneIndex, int(task.points.size()) - 2, notes);
}

InstrumentZones igcTaskZones(const IgcDeclaredTask& task) {
    if (!task.present) return {};
    return instrumentZones(task.zones, kFirstZoneIndex, int(task.points.size()) - 2);
}

}  // namespace ndbc
