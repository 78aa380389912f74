// The parts of the instrument that are not built yet. When a part is built,
// bind its slots in wiring.cpp and take it off this list (the wiring check
// and WiringTest.EverySlotIsBoundOrListed hold the two together).
#include "instrument/not_built.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "core/routine_ids.h"

namespace {

using EP = EntryPoint;

constexpr EntryPoint kSlaveSteps[] = {EP::SlaveLinkReset};
constexpr CommandGap kSlaveCommands[] = {{'D', '0'}, {'D', '1'}, {'D', '2'}, {'D', 'O'}};

const NotBuiltPart kParts[] = {
    {"slave display link (D 0, D 1, D 2, D O)", kSlaveSteps, {}, {}, {}, {}, {}, kSlaveCommands},
};

template <typename T, typename Member>
bool listed(Member member, T value) {
    for (const NotBuiltPart& part : kParts) {
        const auto& slots = part.*member;
        if (std::find(slots.begin(), slots.end(), value) != slots.end()) return true;
    }
    return false;
}

}  // namespace

std::span<const NotBuiltPart> notBuiltParts() { return kParts; }

bool stepNotBuilt(EntryPoint which) { return listed(&NotBuiltPart::steps, which); }
bool changeRoutineNotBuilt(int number) { return number != 0 && listed(&NotBuiltPart::changeRoutines, number); }
bool leaveRoutineNotBuilt(int number) { return number != 0 && listed(&NotBuiltPart::leaveRoutines, number); }
bool enterRoutineNotBuilt(int number) { return number != 0 && listed(&NotBuiltPart::enterRoutines, number); }
bool graphicNotBuilt(GraphicId id) { return listed(&NotBuiltPart::graphics, id); }
bool leaveCheckNotBuilt(LeaveCheckId id) { return listed(&NotBuiltPart::leaveChecks, id); }
bool detailSourceNotBuilt(DetailSourceId id) { return listed(&NotBuiltPart::detailSources, id); }

bool commandNotBuilt(char letter, char option) {
    const char l = char(std::toupper((unsigned char)letter));
    // Every command line asks: the letters with a gap are known at once.
    static const uint32_t lettersWithGaps = [] {
        uint32_t mask = 0;
        for (const NotBuiltPart& part : kParts)
            for (const CommandGap& gap : part.commands) mask |= 1u << (gap.letter - 'A');
        return mask;
    }();
    if (l < 'A' || l > 'Z' || !(lettersWithGaps & (1u << (l - 'A')))) return false;
    const char o = char(std::toupper((unsigned char)option));
    for (const NotBuiltPart& part : kParts)
        for (const CommandGap& gap : part.commands)
            if (gap.letter == l && (gap.option == 0 || gap.option == o)) return true;
    return false;
}
