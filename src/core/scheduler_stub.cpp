// Placeholder until the scheduler lands: keeps the library linkable.
#include "core/debuglog.h"
#include "core/host.h"
#include "core/rtclock.h"
#include "core/scheduler.h"

uint16_t sched_NAVtimeTicks = 0;
bool startupSequence() { return true; }
void do_nav() {}
void sched_ForceColdstart() {
    XXXprintf(";sched_ForceColdstart: exit(1)\n");
    host().exitProgram(1);
}
void rtc_advanceSeconds(int32_t) {}
void rtc_readClock() {}
