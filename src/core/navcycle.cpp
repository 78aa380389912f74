// The navigation cycle do_nav: a prologue, seven phases in a fixed order and
// an epilogue. The computations belong to other modules (entry points).
#include "core/debuglog.h"
#include "core/entry_points.h"
#include "core/inputs.h"
#include "core/navstruc.h"
#include "core/questions.h"
#include "core/scheduler.h"
#include "core/signals.h"

namespace {

// Number of phases that do_nav runs in each cycle; do_navPhase handles the numbers 0 to 6.
constexpr int kPhaseCount = 7;
// The phase that do_nav is running, as read by navPhase; it is 0 between cycles.
uint8_t phase = 0;
// Set by requestNavFreshStart and taken by the prologue of the next do_nav.
bool freshStartRequested = false;

}  // namespace

void navCycle_reset() {
    phase = 0;
    freshStartRequested = false;
}

namespace {

void call(EntryPoint which, int arg = 0) { callEntryPoint(which, arg); }

// The camera button's presses since the last cycle start a photo.
void handleCameraButton() {
    // The navigation bit of changed is cleared and upCount is zeroed, so each batch of presses
    // leads to at most one PhotoStart call and is not counted again in the next cycle.
    ButtonInput& camera = buttonInput[BTN_CAMERA];
    if (!(camera.changed & INPUT_BIT_NAV)) return;
    camera.changed &= ~INPUT_BIT_NAV;
    const int32_t presses = camera.upCount;
    camera.upCount = 0;
    if (presses != 0) call(EntryPoint::PhotoStart, presses);
}

}  // namespace

uint8_t navPhase() { return phase; }
void requestNavFreshStart() { freshStartRequested = true; }

void do_navPhase(int which) {
    switch (which) {
    case 0:
        // Answers given since the last cycle are delivered before any phase computation, and the
        // routines of variables changed for CHG_DISPATCH run right after.
        deliverAnswers();
        dispatchActionRoutines(CHG_DISPATCH);
        break;
    case 1:
        call(EntryPoint::PressureAltitudeDensity);
        call(EntryPoint::EnergyAltitude);
        break;
    case 2:
        call(EntryPoint::SensorTemperature);
        call(EntryPoint::GMeter);
        call(EntryPoint::ClimbCruise);
        periodicUpdate();
        call(EntryPoint::GPSState);
        break;
    case 3:
        call(EntryPoint::GPSWind);
        rearmFpeHandler();
        call(EntryPoint::BatteryWatch);
        call(EntryPoint::ExpectedCruiseHeading);
        break;
    case 4:
        call(EntryPoint::TaskProgress);
        call(EntryPoint::AssignedAreaTask);
        call(EntryPoint::PositionUpdate);
        call(EntryPoint::MapInformation);
        call(EntryPoint::FlightEvents);
        call(EntryPoint::PDAOutput);
        call(EntryPoint::TallMonkey);
        handleCameraButton();
        call(EntryPoint::TurnpointEditing);
        break;
    case 5:
        call(EntryPoint::Alternates);
        break;
    case 6:
        call(EntryPoint::Averages);
        call(EntryPoint::CameraTaskBookkeeping);
        call(EntryPoint::ClubMode);
        call(EntryPoint::FLARM);
        break;
    default:
        // Reached only when the phase number is outside 0 to 6.
        XXXprintf("& Unknown phase %d in do_nav.\n", which);
        break;
    }
}

void do_nav() {
    // The vario check is told whether a fresh start is pending; the per-cycle task clear then runs
    // once, and the request is dropped after it.
    call(EntryPoint::ExternalVarioCheck, freshStartRequested ? 1 : 0);
    if (freshStartRequested) {
        call(EntryPoint::TaskClearPerCycle);
        freshStartRequested = false;
    }
    call(EntryPoint::VarioStep);
    call(EntryPoint::AirspeedInFlightStep);
    call(EntryPoint::SpeedCommandInputs);

    // phase itself is the loop counter, so navPhase reports the phase that is running; it is set
    // back to 0 afterwards.
    for (phase = 0; phase < kPhaseCount; ++phase) do_navPhase(phase);
    phase = 0;

    call(EntryPoint::VarioMeters);
    call(EntryPoint::VarioAudio);
}
