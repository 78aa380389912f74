/*
 * Tests the order in which one navigation cycle calls its steps, using a recorder that logs each
 * entry point with its two numbers. They also check that a fresh-start request changes only the
 * next cycle, and that camera presses seen in phase 4 start one photo. Two more checks: an unknown
 * phase is logged, and phase 0 hands over a pending yes/no answer before the variables' change
 * routines run. The two phase-0 callbacks write to a shared file-level list of events.
 */
#include <gtest/gtest.h>

#include "core/inputs.h"
#include "core/mltext.h"
#include "core/navstruc.h"
#include "core/questions.h"
#include "core/routine_ids.h"
#include "core/scheduler.h"
#include "entry_recorder.h"
#include "test_host.h"

namespace {

using EP = EntryPoint;

// Each test reads its expected steps from the recorder held by this fixture.
class NavCycleTest : public InstrumentTest {
protected:
    EntryRecorder recorder;
};

// The prologue, the phases (with the phase each step runs in) and the epilogue.
const std::vector<EntryCall> kCycle = {
    {EP::ExternalVarioCheck, 0, 0},
    {EP::VarioStep, 0, 0},
    {EP::AirspeedInFlightStep, 0, 0},
    {EP::SpeedCommandInputs, 0, 0},
    {EP::PressureAltitudeDensity, 0, 1},
    {EP::EnergyAltitude, 0, 1},
    {EP::SensorTemperature, 0, 2},
    {EP::GMeter, 0, 2},
    {EP::ClimbCruise, 0, 2},
    {EP::SinkIntegral, 0, 2},  // the end of the periodic update
    {EP::GPSState, 0, 2},
    {EP::GPSWind, 0, 3},
    {EP::BatteryWatch, 0, 3},
    {EP::ExpectedCruiseHeading, 0, 3},
    {EP::TaskProgress, 0, 4},
    {EP::AssignedAreaTask, 0, 4},
    {EP::PositionUpdate, 0, 4},
    {EP::MapInformation, 0, 4},
    {EP::FlightEvents, 0, 4},
    {EP::PDAOutput, 0, 4},
    {EP::TallMonkey, 0, 4},
    {EP::TurnpointEditing, 0, 4},
    {EP::Alternates, 0, 5},
    {EP::Averages, 0, 6},
    {EP::CameraTaskBookkeeping, 0, 6},
    {EP::ClubMode, 0, 6},
    {EP::FLARM, 0, 6},
    {EP::VarioMeters, 0, 0},
    {EP::VarioAudio, 0, 0},
};

// A full do_nav call must produce exactly kCycle: the prologue and epilogue in phase 0, with
// phases 1 to 6 between them, in that order.
TEST_F(NavCycleTest, StepsRunInTheirPhases) {
    do_nav();
    EXPECT_EQ(recorder.calls(), kCycle);
}

// The request alone does nothing. The next cycle calls ExternalVarioCheck with its second number
// set to 1, then TaskClearPerCycle, and the cycle after that is back to plain kCycle.
TEST_F(NavCycleTest, FreshStartIsHandledByTheNextCycleOnly) {
    requestNavFreshStart();
    do_nav();
    ASSERT_GE(recorder.calls().size(), 2u);
    EXPECT_EQ(recorder.calls()[0], (EntryCall{EP::ExternalVarioCheck, 1, 0}));
    EXPECT_EQ(recorder.calls()[1], (EntryCall{EP::TaskClearPerCycle, 0, 0}));
    recorder.clear();
    do_nav();
    EXPECT_EQ(recorder.calls(), kCycle);
}

TEST_F(NavCycleTest, CameraPressesStartAPhoto) {
    struct Case {
        uint8_t changed;
        int32_t presses;
        int photos;
    };
    // Two presses with a new change start only one photo, and zero presses start none. A change
    // marked only INPUT_BIT_BUTTONS starts none, and its count is left as it was.
    for (const Case c : {Case{INPUT_NEW, 2, 1}, Case{INPUT_NEW, 0, 0}, Case{INPUT_BIT_BUTTONS, 3, 0}}) {
        recorder.clear();
        buttonInput[BTN_CAMERA].changed = c.changed;
        buttonInput[BTN_CAMERA].upCount = c.presses;
        do_navPhase(4);
        EXPECT_EQ(recorder.count(EP::PhotoStart), c.photos);
        EXPECT_EQ(buttonInput[BTN_CAMERA].changed & INPUT_BIT_NAV, 0);
        EXPECT_EQ(buttonInput[BTN_CAMERA].upCount, (c.changed & INPUT_BIT_NAV) ? 0 : c.presses);
    }
    // One new press in phase 4 must put PhotoStart between TallMonkey and TurnpointEditing, at the
    // very end of the calls.
    const std::vector<EP> order = [&] {
        recorder.clear();
        buttonInput[BTN_CAMERA] = {INPUT_NEW, false, 1};
        do_navPhase(4);
        return recorder.order();
    }();
    EXPECT_EQ(std::vector<EP>(order.end() - 3, order.end()),
              (std::vector<EP>{EP::TallMonkey, EP::PhotoStart, EP::TurnpointEditing}));
}

// Phase 7 is outside 0 to 6, so the only effect is the log line and no step runs.
TEST_F(NavCycleTest, UnknownPhaseIsLogged) {
    do_navPhase(7);
    EXPECT_TRUE(testHost.hasLine("& Unknown phase 7 in do_nav."));
    EXPECT_TRUE(recorder.calls().empty());
}

// Phase 0 delivers an answer before it runs the action routines.
std::vector<std::string> phase0Events;
// These are plain function callbacks that cannot capture, so both write into the shared
// phase0Events.
void answerReceived(bool yes) { phase0Events.push_back(yes ? "answer yes" : "answer no"); }
void changeRoutineRan(NAV_Variable* var) {
    phase0Events.push_back("change routine");
    DbLock lock;
    applyDelta(var);
}
const MLPair kQuestion{"Start the task?", nullptr};

// Binds CR_DEFAULT to changeRoutineRan and gives the dummy variable a pending delta of 1 marked
// CHG_ALL. It then asks and answers a question, so one phase-0 run has both kinds of work to do.
TEST_F(NavCycleTest, PhaseZeroDeliversAnswersThenActionRoutines) {
    phase0Events.clear();
    const VarRoutine saved = changeRoutine(CR_DEFAULT);
    bindChangeRoutine(CR_DEFAULT, changeRoutineRan);
    NAV_Variable& var = dummyVariable;
    var.value = 0;
    const uint32_t savedRoutines = var.routines;
    var.routines = makeRoutines(CR_DEFAULT, 0, 0);
    var.delta = 1;
    setDeltaChanged(&var, CHG_ALL);
    ASSERT_TRUE(askYesNo(&kQuestion, answerReceived));
    ASSERT_EQ(answerQuestion(true), 2);
    do_navPhase(0);
    // The variable's routines and the routine binding are put back before the check, so later
    // tests see the originals.
    var.routines = savedRoutines;
    bindChangeRoutine(CR_DEFAULT, saved);
    EXPECT_EQ(phase0Events, (std::vector<std::string>{"answer yes", "change routine"}));
}

}  // namespace
