#pragma once
// What the instrument does not have yet, part by part: the scheduler steps,
// action routines, page graphics, leave checks and detail-screen sources that
// stay empty, and the simulation commands whose effect is missing. The wiring checks every empty
// slot against this list; a command of the list answers kNotInThisBuild.
#include <span>

#include "core/entry_points.h"
#include "display/help.h"
#include "display/page_types.h"

constexpr char kNotInThisBuild[] = "? not in this build";

// A command by its letter and, where it matters, its first option letter
// (0: every form of the command).
struct CommandGap {
    char letter;
    char option;
};

struct NotBuiltPart {
    const char* name;  // as README's "What runs today" names it
    std::span<const EntryPoint> steps;
    std::span<const int> changeRoutines;
    std::span<const int> leaveRoutines;
    std::span<const int> enterRoutines;
    std::span<const GraphicId> graphics;
    std::span<const LeaveCheckId> leaveChecks;
    std::span<const CommandGap> commands;
    std::span<const DetailSourceId> detailSources;
};

std::span<const NotBuiltPart> notBuiltParts();

bool stepNotBuilt(EntryPoint which);
bool changeRoutineNotBuilt(int number);
bool leaveRoutineNotBuilt(int number);
bool enterRoutineNotBuilt(int number);
bool graphicNotBuilt(GraphicId id);
bool leaveCheckNotBuilt(LeaveCheckId id);
bool detailSourceNotBuilt(DetailSourceId id);
// letter and option as typed (either case).
bool commandNotBuilt(char letter, char option);
