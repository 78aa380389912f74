/*
 * Builds the declared task's site file and script lines for an IGC replay. The flight's first and
 * last fixes go with the IGC text to the site compiler's declared-task replay. On failure, ok
 * stays false and a note is added that the flight replays without a task.
 */
#include "declared_task.h"

#include "sitecompiler/declared_task_replay.h"
#include "replay/igc_reader.h"

namespace {

// A GNSS altitude of 0 counts as missing, so the pressure altitude is used instead.
ndbc::GroundFix groundFixOf(const igcreplay::IgcFix& f) {
    return ndbc::GroundFix{f.latitude, f.longitude, f.gnssAltitude != 0 ? f.gnssAltitude : f.pressureAltitude};
}

}  // namespace

DeclaredTaskFiles declaredTaskFiles(const std::string& igcText, const std::string& ndbName) {
    DeclaredTaskFiles out;
    ndbc::DeclaredTaskOptions options;
    options.igcText = igcText;
    options.ndbName = ndbName;
    const igcreplay::IgcFlight flight = igcreplay::readIgc(igcText);
    if (!flight.fixes.empty()) {
        options.groundFixes.push_back(groundFixOf(flight.fixes.front()));
        options.groundFixes.push_back(groundFixOf(flight.fixes.back()));
    }
    const ndbc::DeclaredTaskResult r = ndbc::declaredTaskReplay(options);
    out.messages = r.messages;
    if (!r.ok) {
        out.messages.push_back(r.error + "; the flight replays without a task");
        return out;
    }
    out.ok = true;
    out.ndbText = r.ndbText;
    out.scriptLines = r.scriptText;
    out.summary = "declared task";
    return out;
}
