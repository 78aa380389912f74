#pragma once
// The steps of the start-up sequence and of the navigation cycle that belong
// to other modules. The scheduler calls them in its fixed order; the wiring
// table (src/instrument/wiring.cpp) binds every step that is built, and a
// step that is not built yet does nothing.
//
// Every entry point takes one int argument; its meaning is given per step
// (most ignore it).
#include <cstdint>

enum class EntryPoint : int {
    // ---- start-up sequence (argument: 1 on a warm boot, 0 on a cold start)
    RealtimeInit,         // sensor inputs to their resting values (air data)
    UserIOInit,           // button and knob state, climb/cruise from flap switch
    CalibratInit,         // airspeed-sensor coefficient self-check (air data)
    PolarInit,            // build the polar (cold start only; scheduler checks)
    DataInitFlightState,  // reset flight and task state (cold start only)
    CloseCommandFiles,    // close every open command file (cold start only)
    DataInitFields,       // NMEA_baud_rate field: no cursor stop, redraw (cold only)
    ServicesInit,         // battery-check timer
    TwoseatInit,          // turnpoint-editing two-seat state
    GmeterInit,           // g-meter scale refresh request
    PointdbInit,          // load the selected site (cold start only)
    GPSInit,              // GPS state reset (argument: warm boot flag)
    SenstempInit,         // sensor-temperature recomputation request
    NavInitAirData,       // air-data start-up
    NavInitAverages,      // averager start-up
    Kv42calInit,          // factory calibration values
    ClubModeInit,         // club-mode start state
    CustomPageSetup,      // custom page set-up (cold start only)
    RecorderSetup,        // flight-recorder store with 200000 bytes (cold only)
    PDAOutputReset,       // PDA-link output state
    AlternatesSetup,      // alternates (argument: warm boot flag)
    DispInit,             // mark the whole display for redrawing
    USBStatusTexts,       // "USB: YO Flights" and "USB  Ready"
    FLARMInit,            // FLARM traffic state
    DisplayInit,          // display emulation: text position to row 0, col 0
    SlaveLinkReset,       // slave-display link state

    // ---- navigation cycle prologue
    ExternalVarioCheck,   // argument: 1 when the fresh-start request is set
    TaskClearPerCycle,    // task per-cycle state (on a fresh start)
    VarioStep,
    AirspeedInFlightStep,
    SpeedCommandInputs,
    // ---- phase 1
    PressureAltitudeDensity,
    EnergyAltitude,
    // ---- phase 2 (the periodic update runs between ClimbCruise and GPSState)
    SensorTemperature,
    GMeter,
    ClimbCruise,
    GPSState,
    // ---- phase 3 (the floating-point handler is re-armed after GPSWind)
    GPSWind,
    BatteryWatch,
    ExpectedCruiseHeading,
    // ---- phase 4 (the camera button is handled after TallMonkey)
    TaskProgress,
    AssignedAreaTask,
    PositionUpdate,
    MapInformation,
    FlightEvents,
    PDAOutput,
    TallMonkey,
    PhotoStart,           // run when the camera button's up-count was not 0
    TurnpointEditing,
    // ---- phase 5
    Alternates,
    // ---- phase 6
    Averages,
    CameraTaskBookkeeping,
    ClubMode,
    FLARM,
    // ---- epilogue
    VarioMeters,
    VarioAudio,
    // ---- periodic update (argument: the tick step n)
    AveragingStep,        // called n/15 times with argument 0
    InFlightCounters,     // only while int_cal_airspeed is above the flying speed
    SinkIntegral,         // polar sink times n/75 s off the sink integral
    // ---- one instrument cycle after a command (besides do_nav)
    HandleButtons,        // button and knob handling
    RefreshDisplay,       // one display update of the pages
    DeferredDumps,        // screen, meter and graph dumps requested by "D"
    // ---- other hooks the core needs from later modules
    GPSClockOffsetRestart,     // the time of day was set: GPS supervision clock offset
    TurnpointQuestionTimerRestart, // the time of day was set: turnpoint-question timer
    TaskResetOrStart,     // task_ResetOrStart (argument: 1 start, 0 reset)
    DeadReckoningWind,    // a confirmed turnpoint moved the reference position:
                          // the wind module may offer its dead-reckoning estimate

    Count
};

using EntryFunction = void (*)(int arg);

// The wiring binds the steps once; tests may put their own in (and back).
bool bindEntryPoint(EntryPoint which, EntryFunction fn);
void callEntryPoint(EntryPoint which, int arg = 0);
bool isEntryPointBound(EntryPoint which);
// The function bound to an entry point, or nullptr (tests save and restore it).
EntryFunction boundEntryPoint(EntryPoint which);
