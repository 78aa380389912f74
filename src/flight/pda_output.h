#pragma once
// The PDA link: once per navigation cycle, while the PDA option is on and the
// GPS stream is open, the instrument tells a moving-map program about the
// task (settings, then one turnpoint per cycle), its altitude, climb and wind,
// the polar and the altimeter setting, each when it changed.
struct NAV_Variable;

// The PDA-link step of the navigation cycle (phase 4).
void PdaOutputCycle(int unused);
// Start-up: the task goes out again, every turnpoint not sent.
void PdaOutputReset(int unused);
// The module's state at program start.
void pda_reset();
// ENTER on the remaining task distance: the pilot asks for the task again.
void pda_taskRefresh(NAV_Variable* var);
