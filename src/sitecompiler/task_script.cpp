/*
 * makeTaskScript writes the command lines that enter a task the way a pilot would. It sorts the
 * site's short names into the instrument's name order to find each task point's position. Then,
 * for each of the 12 slots, it writes a long step back followed by a step forward to that
 * position. Zone lines follow when zones are given, then the area-task lines. cupTaskScript maps
 * CUP task point names to the kept points' short names, builds the script, and puts a title and a
 * load line for the database in front of it.
 */
#include "sitecompiler/task_script.h"

#include <algorithm>

#include "navdata/pointnames.h"
#include "navdata/pointrecord.h"

namespace ndbc {
namespace {

// Slot 0 is the start, slots 1 to 10 are turnpoints, and slot 11 is the landing point.
constexpr int kLandingSlot = kMaxTaskTurnpoints + 1;
constexpr int kMaxAreas = 6;          // the instrument's areas
// task_max_time is given in ticks: 3600 s becomes 270000.
constexpr int64_t kTicksPerSecond = 75;
// Room for the RAM points a pilot may have added: stepping this far back
// always runs off the start of the name index.
constexpr int kRAMpointAllowance = 32;

// slotName(3) gives "taskPoints[3]".
std::string slotName(int slot) { return "taskPoints[" + std::to_string(slot) + "]"; }

}  // namespace

TaskScript makeTaskScript(const TaskScriptInput& input) {
    TaskScript out;
    const size_t count = input.taskShortNames.size();
    if (count < 2) {
        out.error = "a task needs a start and a finish";
        return out;
    }
    // count is at least 2 here. Example: 12 names hold 10 turnpoints and pass, while 13 are
    // refused.
    if (count - 2 > size_t(kMaxTaskTurnpoints)) {
        out.error = "the task has " + std::to_string(count - 2) + " turnpoints; the instrument holds " +
                    std::to_string(kMaxTaskTurnpoints);
        return out;
    }
    // The name index: position 0 holds the home point's copy, the points
    // follow in the instrument's name order.
    std::vector<std::string> order = input.siteShortNames;
    std::sort(order.begin(), order.end(), [](const std::string& a, const std::string& b) {
        return ComparePointNames(a.c_str(), b.c_str(), kShortNameLength) < 0;
    });
    // Returns the sorted index plus 1, because position 0 is the home copy, or -1 when the name is
    // absent. Names are compared over the short-name length.
    auto positionOf = [&](const std::string& name) -> int {
        for (size_t i = 0; i < order.size(); ++i)
            if (ComparePointNames(order[i].c_str(), name.c_str(), kShortNameLength) == 0) return int(i) + 1;
        return -1;
    };
    // Example: 100 site points step back 133.
    const int back = int(order.size()) + 1 + kRAMpointAllowance;

    std::string text = "! Task:";
    for (const std::string& n : input.taskShortNames) {
        std::string shown = n;
        while (!shown.empty() && shown.back() == ' ') shown.pop_back();
        text += " " + shown;
    }
    text += "\n";
    for (int slot = 0; slot <= kLandingSlot; ++slot) {
        std::string name;
        if (slot == 0) name = input.taskShortNames.front();
        else if (slot == kLandingSlot) name = input.taskShortNames.back();
        else if (size_t(slot) < count - 1) name = input.taskShortNames[slot];
        text += "- " + slotName(slot) + " " + std::to_string(back) + "\n";
        if (name.empty()) continue;
        const int position = positionOf(name);
        if (position < 0) {
            out.error = "task point '" + name + "' is not in the site";
            return out;
        }
        // Start and landing slots never hold "no point": stepping back ends on
        // position 0. The turnpoint slots end on "no point", before position 0.
        const bool withNone = slot != 0 && slot != kLandingSlot;
        // Example: a point at position 5 takes "+ 6" in a turnpoint slot and "+ 5" in the start or
        // landing slot.
        text += "+ " + slotName(slot) + " " + std::to_string(withNone ? position + 1 : position) + "\n";
    }
    auto zoneLines = [&](const char* type, const char* size, const std::optional<InstrumentZone>& z) {
        // Nothing is written for a zone the task does not give.
        if (!z) return;
        text += ": " + std::string(type) + " " + std::to_string(z->type) + "\n";
        text += ": " + std::string(size) + " " + std::to_string(z->size) + "\n";
    };
    zoneLines("datalog_startNotifyType", "datalog_startNotifySize", input.zones.start);
    zoneLines("datalog_TPnotifyType", "datalog_TPnotifySize", input.zones.turnpoint);
    zoneLines("datalog_finishNotifyType", "datalog_finishNotifySize", input.zones.finish);
    if (!input.areas.empty()) {
        if (input.areas.size() > size_t(kMaxAreas)) {
            out.error = "the area task has " + std::to_string(input.areas.size()) + " areas; the instrument holds " +
                        std::to_string(kMaxAreas);
            return out;
        }
        // The areas are set on the AAT page (where the targets wait until
        // the page is left), each around its turnpoint.
        text += "! Area task: the areas around the turnpoints\n: competitionRules 1\nP AAT_setup_page\n";
        for (size_t i = 0; i < input.areas.size(); ++i) {
            const AreaZone& a = input.areas[i];
            // Area i belongs to turnpoint i+1 of the task. Like a turnpoint slot, it steps one
            // past the index position.
            const int position = positionOf(input.taskShortNames[i + 1]);
            text += ": aats_AreaNo " + std::to_string(i + 1) + "\n";
            text += "- aats_Point " + std::to_string(back) + "\n";
            text += "+ aats_Point " + std::to_string(position + 1) + "\n";
            text += ": aats_AreaType " + std::to_string(a.type) + "\n";
            // Only area type 1 takes radials and a minimum radius. Every type takes a maximum
            // radius.
            if (a.type == 1) {
                text += ": aats_Radial_1 " + std::to_string(a.radial1) + "\n";
                text += ": aats_Radial_2 " + std::to_string(a.radial2) + "\n";
                text += ": aats_Min_Radius " + std::to_string(a.minRadius) + "\n";
            }
            text += ": aats_Max_Radius " + std::to_string(a.maxRadius) + "\n";
        }
        text += "P title_page\n";
        if (input.taskTimeSeconds > 0)
            text += ": task_max_time " + std::to_string(int64_t(input.taskTimeSeconds) * kTicksPerSecond) + "\n";
    }
    out.ok = true;
    out.text = std::move(text);
    return out;
}

}  // namespace ndbc

#include "sitecompiler/cup_task.h"
#include "sitecompiler/site_compiler.h"

namespace ndbc {

// The site names are taken from the kept points in file order, and makeTaskScript sorts them.
TaskScript cupTaskScript(const SiteResult& site, const CupTask& task, const std::string& ndbName) {
    TaskScriptInput in;
    for (const SiteResult::KeptPoint& k : site.keptPoints) in.siteShortNames.push_back(k.shortName);
    for (const std::string& name : task.points) {
        std::string found;
        for (const SiteResult::KeptPoint& k : site.keptPoints) {
            const CupWaypoint& wp = site.waypoints[size_t(k.source)];
            // An exact, case-sensitive match on name or non-empty code, and the first kept point
            // in file order wins. A waypoint left out to fit the site is an error.
            if (wp.name == name || (!wp.code.empty() && wp.code == name)) {
                found = k.shortName;
                break;
            }
        }
        if (found.empty()) {
            TaskScript none;
            none.error = "task point '" + name + "' is not among the site's points";
            return none;
        }
        in.taskShortNames.push_back(found);
    }
    // Only zones are set here: areas and task time stay empty, so no area-task lines are written.
    in.zones = cupTaskZones(task);
    TaskScript script = makeTaskScript(in);
    // The comment keeps to printable ASCII: the instrument's log shows nothing else.
    std::string title;
    for (unsigned char c : task.description) title += (c >= ' ' && c < 0x7F) ? char(c) : '?';
    // The title and the line that loads the database go first, and only when the script succeeded.
    if (script.ok) script.text = "! Task '" + title + "'\nL " + ndbName + "\n" + script.text;
    return script;
}

}  // namespace ndbc
