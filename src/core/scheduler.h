#pragma once
// The instrument's scheduler: the start-up sequence, the navigation cycle and
// the periodic update that applies simulated time.
#include <cstdint>

#include "core/navstruc.h"

constexpr int PER_UPDATE = 15;           // ticks per periodic-update step (0.2 s)
constexpr int TICKS_PER_SECOND = 75;
constexpr int32_t TICKS_PER_DAY = 6480000;
constexpr int32_t IN_FLIGHT_AIRSPEED = 138850;  // int_cal_airspeed above this: flying (50 km/h)

// Whether a calibrated airspeed (1/10000 m/s, BIG_AMNT: none) is above the
// flying speed: the in-flight counters, the flight detection, the audio's
// slow-flight rule and every other "in flight" test use this one threshold.
constexpr bool aboveFlyingSpeed(int32_t calibratedAirspeed) {
    return calibratedAirspeed != BIG_AMNT && calibratedAirspeed > IN_FLIGHT_AIRSPEED;
}

// Simulated time waiting to be applied, in ticks; raised by the T command.
extern uint16_t sched_NAVtimeTicks;
// The simulated time the periodic update has applied since program start, in
// ticks: it never jumps, whatever the time of day is set to.
int64_t sched_appliedTicks();

// Runs the start-up sequence (cold start, or warm boot once
// sched_ColdStart_Init_Completed is set). Returns true when finished.
bool startupSequence();
// The start-up step "data_init": clock variables; on a cold start also the
// action-routine counts, closing command files and the first unit selection.
void data_init();
// One navigation cycle.
void do_nav();
// One phase (0..6) of the navigation cycle; any other number is logged.
void do_navPhase(int phase);
// The phase the navigation cycle is in (0..6).
uint8_t navPhase();
// The start-up step "nav_init" asks the next cycle for a fresh start.
void requestNavFreshStart();
// The periodic update (navigation cycle phase 2): consumes sched_NAVtimeTicks.
void periodicUpdate();
// Logs ";sched_ForceColdstart: exit(1)" and ends the program with status 1.
[[noreturn]] void sched_ForceColdstart();

// Program-start state of the navigation cycle and of the periodic update.
void navCycle_reset();
void periodic_reset();
