/*
 * Reads the task section of CUP text. Lines are ignored until one equals the mark exactly. After
 * that, each line starting with a quote becomes a CupTask of named points. Each "ObsZone=" line is
 * parsed by parseObservationZone and attached to the most recent task. All other lines are passed
 * over. cupTaskZones later turns a task's zones into the instrument's form, numbering the start's
 * zone 0.
 */
#include "sitecompiler/cup_task.h"

#include "sitecompiler/cup_reader.h"

namespace ndbc {
namespace {

constexpr std::string_view kTaskSectionMark = "-----Related Tasks-----";
constexpr std::string_view kZonePrefix = "ObsZone=";
constexpr int kStartZoneIndex = 0;  // CUP numbers the start's zone 0

// Removing '\r' lets files with CRLF line ends match the section mark.
std::string_view trimLine(std::string_view s) {
    while (!s.empty() && (s.back() == '\r' || s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    return s;
}

}  // namespace

std::vector<CupTask> readCupTasks(std::string_view text, std::vector<std::string>& warnings) {
    std::vector<CupTask> tasks;
    bool inTasks = false;
    int lineNo = 0;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = trimLine(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++lineNo;
        if (!inTasks) {
            // Every line up to and including the mark is passed over; without the mark, no tasks
            // are read.
            inTasks = line == kTaskSectionMark;
            continue;
        }
        if (line.empty()) continue;
        auto warn = [&](const std::string& what) {
            warnings.push_back("line " + std::to_string(lineNo) + ": " + what);
        };
        if (line.front() == '"') {
            std::vector<std::string> fields = splitCsvLine(line);
            // Description, take-off, at least start and finish, landing.
            if (fields.size() < 5) {
                warn("task with " + std::to_string(fields.size()) + " fields skipped (at least 5 expected)");
                continue;
            }
            CupTask task;
            task.line = lineNo;
            task.description = fields[0];
            task.takeoff = fields[1];
            task.landing = fields.back();
            // Fields between the take-off and the landing are the points. For example,
            // ["Desc","Home","A","B","C","Home"] gives the points A, B and C. Point numbers in
            // warnings count from 1 at the start.
            for (size_t i = 2; i + 1 < fields.size(); ++i) {
                if (fields[i].empty()) {
                    warn("empty task point " + std::to_string(i - 1) + " left out");
                    continue;
                }
                task.points.push_back(fields[i]);
            }
            // The task is kept only if a start and a finish remain after empty names are dropped.
            if (task.points.size() < 2) {
                warn("task with fewer than two points skipped");
                continue;
            }
            tasks.push_back(std::move(task));
            continue;
        }
        if (line.substr(0, kZonePrefix.size()) == kZonePrefix) {
            // An ObsZone line belongs to the task line read before it.
            if (tasks.empty()) {
                warn("observation zone before any task skipped");
                continue;
            }
            std::string why;
            const std::optional<ObservationZone> zone = parseObservationZone(line.substr(kZonePrefix.size()), why);
            if (!zone) {
                warn("observation zone skipped: " + why);
                continue;
            }
            tasks.back().zones.push_back(*zone);
        }
        // "Options", "Point=" and "STARTS=" lines carry nothing the instrument uses.
    }
    return tasks;
}

InstrumentZones cupTaskZones(const CupTask& task) {
    // The turnpoint count is the number of points minus start and finish; for example, 4 points
    // give 2 turnpoints.
    return instrumentZones(task.zones, kStartZoneIndex, int(task.points.size()) - 2);
}

}  // namespace ndbc
