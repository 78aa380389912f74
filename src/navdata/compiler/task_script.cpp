#include "navdata/compiler/task_script.h"

#include <algorithm>

#include "navdata/pointnames.h"
#include "navdata/pointrecord.h"

namespace ndbc {
namespace {

constexpr int kLandingSlot = kMaxTaskTurnpoints + 1;
// Room for the RAM points a pilot may have added: stepping this far back
// always runs off the start of the name index.
constexpr int kRAMpointAllowance = 32;

std::string slotName(int slot) { return "taskPoints[" + std::to_string(slot) + "]"; }

}  // namespace

TaskScript makeTaskScript(const TaskScriptInput& input) {
    TaskScript out;
    const size_t count = input.taskShortNames.size();
    if (count < 2) {
        out.error = "a task needs a start and a finish";
        return out;
    }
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
    auto positionOf = [&](const std::string& name) -> int {
        for (size_t i = 0; i < order.size(); ++i)
            if (ComparePointNames(order[i].c_str(), name.c_str(), kShortNameLength) == 0) return int(i) + 1;
        return -1;
    };
    const int back = int(order.size()) + 1 + kRAMpointAllowance;

    std::string text = "! Task:";
    for (const std::string& n : input.taskShortNames) text += " " + n;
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
        text += "+ " + slotName(slot) + " " + std::to_string(withNone ? position + 1 : position) + "\n";
    }
    auto zoneLines = [&](const char* which, const std::optional<InstrumentZone>& z) {
        if (!z) return;
        text += ": datalog_" + std::string(which) + "NotifyType " + std::to_string(z->type) + "\n";
        text += ": datalog_" + std::string(which) + "NotifySize " + std::to_string(z->size) + "\n";
    };
    zoneLines("start", input.zones.start);
    zoneLines("TP", input.zones.turnpoint);
    zoneLines("finish", input.zones.finish);
    out.ok = true;
    out.text = std::move(text);
    return out;
}

}  // namespace ndbc
