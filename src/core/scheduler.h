#pragma once
// The instrument's scheduler: the start-up sequence, the navigation cycle and
// the periodic update that applies simulated time.
#include <cstdint>

constexpr int PER_UPDATE = 15;           // ticks per periodic-update step (0.2 s)
constexpr int TICKS_PER_SECOND = 75;
constexpr int32_t TICKS_PER_DAY = 6480000;

// Simulated time waiting to be applied, in ticks; raised by the T command.
extern uint16_t sched_NAVtimeTicks;

// Runs the start-up sequence (cold start, or warm boot once
// sched_ColdStart_Init_Completed is set). Returns true when finished.
bool startupSequence();
// One navigation cycle.
void do_nav();
// Logs ";sched_ForceColdstart: exit(1)" and ends the program with status 1.
[[noreturn]] void sched_ForceColdstart();
