// The start-up sequence: every module initialised in a fixed order, each
// named step announced in the log window and on row 4 of the display. A warm
// boot runs it again once cold-start initialisation is complete; the steps
// marked cold-only then skip their work.
#include <cstdio>
#include <cstdlib>

#include "core/debuglog.h"
#include "core/display_hooks.h"
#include "core/entry_points.h"
#include "core/host.h"
#include "core/navstruc.h"
#include "core/questions.h"
#include "core/routine_ids.h"
#include "core/rtclock.h"
#include "core/scheduler.h"
#include "core/signals.h"

namespace {

constexpr char kBootBanner[] = "   ZEVA KV42B    Initializing...";  // display rows 0 and 1
constexpr int kProgressRow = 4;
constexpr int kDoneColumn = 12;

bool coldStart() { return !sched_ColdStart_Init_Completed; }
int warmFlag() { return coldStart() ? 0 : 1; }

void call(EntryPoint which) { callEntryPoint(which, warmFlag()); }
void callOnColdStart(EntryPoint which) {
    if (coldStart()) call(which);
}

// Announces a step before its work and reports it done afterwards.
template <typename Work>
void runStep(const char* name, Work work) {
    logToWindow("Entering %s... ", name);
    char progress[17];
    std::snprintf(progress, sizeof progress, "%.11s...  ", name);
    screenWriteAt(kProgressRow, kDoneColumn, "    ");
    screenWriteAt(kProgressRow, 0, progress);
    work();
    logToWindow(" ...completed\n");
    screenWriteAt(kProgressRow, kDoneColumn, "Done");
}

// A step of another module is announced only when that module is built
// (its entry point bound); otherwise nothing runs and nothing is logged.
void runModuleStep(const char* name, EntryPoint which, bool coldOnly = false) {
    if (!isEntryPointBound(which)) return;
    runStep(name, [=] {
        if (!coldOnly || coldStart()) call(which);
    });
}

void runChangeRoutineOnce(int number) {
    if (VarRoutine routine = changeRoutine(number)) routine(nullptr);
}

void nothing() {}

}  // namespace

void data_init() {
    rtc_readClock();
    if (!coldStart()) return;
    XXXprintf("& Counts of NAV_Variable action routines: change=%d, leave=%d, ENTER=%d\n",
              kChangeRoutineCount, kLeaveRoutineCount, kEnterRoutineCount);
    call(EntryPoint::CloseCommandFiles);
    runChangeRoutineOnce(CR_UNITS);
    runChangeRoutineOnce(CR_TASK_SPEED_UNITS);
    markChanged(&use_flap_switch_option);
    call(EntryPoint::DataInitFlightState);
    call(EntryPoint::DataInitFields);
}

bool startupSequence() {
    logToWindow("Entering dpy_init... ");
    call(EntryPoint::DisplayInit);
    logToWindow(" ...completed\n");
    screenWriteText(kBootBanner, int(sizeof kBootBanner - 1));
    call(EntryPoint::SlaveLinkReset);
    if (coldStart()) installSignalHandlers();

    runStep("RTclock_init", RTclock_init);
    runModuleStep("realtime_init", EntryPoint::RealtimeInit);
    runModuleStep("userIO_init", EntryPoint::UserIOInit);
    runModuleStep("calibrat_init", EntryPoint::CalibratInit);
    runStep("questionInit", questionInit);
    runModuleStep("polar_init", EntryPoint::PolarInit, true);
    runStep("data_init", data_init);
    runStep("keyboard_init", nothing);
    runModuleStep("services_init", EntryPoint::ServicesInit);
    runModuleStep("twoseat_init", EntryPoint::TwoseatInit);
    runModuleStep("gmeter_init", EntryPoint::GmeterInit);
    runModuleStep("pointdb_init", EntryPoint::PointdbInit, true);
    runModuleStep("GPS_init", EntryPoint::GPSInit);
    runStep("compass_init", nothing);
    runStep("serialno_init", nothing);
    runStep("initSlaveCommunications", nothing);
    runModuleStep("senstemp_init", EntryPoint::SenstempInit);
    runStep("nav_init", [] {
        call(EntryPoint::NavInitAirData);
        call(EntryPoint::NavInitAverages);
        requestNavFreshStart();
    });
    runModuleStep("kv42cal_init", EntryPoint::Kv42calInit);
    runModuleStep("ClubMode_init", EntryPoint::ClubModeInit);
    callOnColdStart(EntryPoint::CustomPageSetup);
    callOnColdStart(EntryPoint::RecorderSetup);
    call(EntryPoint::PDAOutputReset);
    call(EntryPoint::AlternatesSetup);
    runModuleStep("disp_init", EntryPoint::DispInit);
    call(EntryPoint::USBStatusTexts);
    runModuleStep("FLARM_init", EntryPoint::FLARMInit);
    return true;
}

void sched_ForceColdstart() {
    XXXprintf(";sched_ForceColdstart: exit(1)\n");
    host().exitProgram(1);
    std::abort();  // a host that returns is a bug of the host
}
