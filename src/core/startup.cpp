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
    runStep("realtime_init", [] { call(EntryPoint::RealtimeInit); });
    runStep("userIO_init", [] { call(EntryPoint::UserIOInit); });
    runStep("calibrat_init", [] { call(EntryPoint::CalibratInit); });
    runStep("questionInit", questionInit);
    runStep("polar_init", [] { callOnColdStart(EntryPoint::PolarInit); });
    runStep("data_init", data_init);
    runStep("keyboard_init", nothing);
    runStep("services_init", [] { call(EntryPoint::ServicesInit); });
    runStep("twoseat_init", [] { call(EntryPoint::TwoseatInit); });
    runStep("gmeter_init", [] { call(EntryPoint::GmeterInit); });
    runStep("pointdb_init", [] { callOnColdStart(EntryPoint::PointdbInit); });
    runStep("GPS_init", [] { call(EntryPoint::GPSInit); });
    runStep("compass_init", nothing);
    runStep("serialno_init", nothing);
    runStep("initSlaveCommunications", nothing);
    runStep("senstemp_init", [] { call(EntryPoint::SenstempInit); });
    runStep("nav_init", [] {
        call(EntryPoint::NavInitAirData);
        call(EntryPoint::NavInitAverages);
        requestNavFreshStart();
    });
    runStep("kv42cal_init", [] { call(EntryPoint::Kv42calInit); });
    runStep("ClubMode_init", [] { call(EntryPoint::ClubModeInit); });
    callOnColdStart(EntryPoint::CustomPageSetup);
    callOnColdStart(EntryPoint::RecorderSetup);
    call(EntryPoint::PDAOutputReset);
    call(EntryPoint::AlternatesSetup);
    runStep("disp_init", [] { call(EntryPoint::DispInit); });
    call(EntryPoint::USBStatusTexts);
    runStep("FLARM_init", [] { call(EntryPoint::FLARMInit); });
    return true;
}

void sched_ForceColdstart() {
    XXXprintf(";sched_ForceColdstart: exit(1)\n");
    host().exitProgram(1);
    std::abort();  // a host that returns is a bug of the host
}
