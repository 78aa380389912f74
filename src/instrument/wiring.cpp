// The wiring table of the instrument: what runs, and in which order.
//
// The scheduler (core/startup.cpp, core/navcycle.cpp, core/periodic.cpp)
// calls the steps in its fixed order; this table says which module's function
// each step is, in that order. The action routines follow by number, then the
// hooks through which the core and the display reach the modules above them,
// then every module's reset in the order a fresh instrument needs them.
// What is not built yet is listed in not_built.cpp; the simulation's own
// slots are bound in simcmd/simulation_wiring.cpp.
#include "instrument/wiring.h"

#include <cstdio>

#include "core/debuglog.h"
#include "core/display_hooks.h"
#include "core/inputs.h"
#include "core/mathpak.h"
#include "core/navstruc.h"
#include "core/questions.h"
#include "core/routine_ids.h"
#include "core/rtclock.h"
#include "core/scheduler.h"
#include "core/settings.h"
#include "core/signals.h"
#include "core/type_catalogue.h"
#include "core/unit_routines.h"
#include "core/variable_choices.h"
#include "display/buttons.h"
#include "display/dpyemu.h"
#include "display/custom_page.h"
#include "display/dumps.h"
#include "display/graphic_pages.h"
#include "display/help.h"
#include "display/pages.h"
#include "display/screen_memory.h"
#include "display/screen_text.h"
#include "display/screenio.h"
#include "display/turnpoint_editing.h"
#include "display/value_format.h"
#include "flight/aat.h"
#include "flight/air_sensors.h"
#include "flight/airdata.h"
#include "flight/airspace_warning.h"
#include "flight/alternates.h"
#include "flight/club.h"
#include "flight/altimeter.h"
#include "flight/averages.h"
#include "flight/battery_watch.h"
#include "flight/climb_cruise.h"
#include "flight/datalogger.h"
#include "flight/display_bindings.h"
#include "flight/flight_notifiers.h"
#include "flight/glider_library.h"
#include "flight/gmeter.h"
#include "flight/link_pages.h"
#include "flight/map_information.h"
#include "flight/pda_output.h"
#include "flight/polar.h"
#include "flight/sensor_temperature.h"
#include "flight/settings_bindings.h"
#include "flight/tall_monkey.h"
#include "flight/task.h"
#include "flight/vario_audio.h"
#include "flight/wind.h"
#include "instrument/not_built.h"
#include "links/flarm.h"
#include "links/flarm_graphics.h"
#include "links/gps_fix.h"
#include "links/gps_position.h"
#include "links/gps_state.h"
#include "links/nmea_calibration.h"
#include "links/nmea_read.h"
#include "links/reset_questions.h"
#include "links/serial_stream.h"
#include "links/timekeeping.h"
#include "navdata/ndbparser.h"
#include "navdata/pointdb.h"

namespace {

using EP = EntryPoint;
using namespace datalog_routines;

// Pairs a scheduler slot with the module function that fills it. wireInstrument binds each pair by
// its EntryPoint, so the slot decides where a function lands; the table's order mirrors the
// scheduler's order for the reader.
struct Step {
    EntryPoint which;
    EntryFunction fn;
};

// ---- scheduler steps, in the order the scheduler calls them
constexpr Step kSteps[] = {
    // start-up sequence (argument: 1 on a warm boot)
    {EP::DisplayInit, startupDisplayInit},      // "dpy_init"
    {EP::UserIOInit, userIOInitEntry},          // "userIO_init"
    {EP::CalibratInit, calibratInit},           // "calibrat_init"
    {EP::PolarInit, polarInit},                 // "polar_init", cold start only
    {EP::DataInitFlightState, task_initFlightState},  // "data_init", cold start only
    {EP::DataInitFields, dataInitFields},             // "data_init", cold start only
    {EP::ServicesInit, servicesInit},           // "services_init"
    {EP::TwoseatInit, tpe_twoSeatInit},         // "twoseat_init"
    {EP::GmeterInit, gmeterInit},               // "gmeter_init"
    {EP::PointdbInit, pointdb_initStep},        // "pointdb_init"
    {EP::GPSInit, gps_startupInit},             // "GPS_init"
    {EP::SenstempInit, senstempInit},           // "senstemp_init"
    {EP::NavInitAirData, navInitAirData},       // "nav_init"
    {EP::NavInitAverages, navInitAverages},     // "nav_init"
    {EP::Kv42calInit, kv42calInit},             // "kv42cal_init"
    {EP::CustomPageSetup, customPage_setup},    // cold start only
    {EP::RecorderSetup, datalog_setup},         // cold start only
    {EP::PDAOutputReset, PdaOutputReset},
    {EP::AlternatesSetup, alternates_setup},
    {EP::DispInit, dispInitEntry},              // "disp_init"
    {EP::USBStatusTexts, links_usbStatusTexts},
    {EP::FLARMInit, FlarmInit},                 // "FLARM_init"
    // navigation cycle prologue
    {EP::ExternalVarioCheck, externalVarioCheck},
    {EP::TaskClearPerCycle, task_clearPerCycle},
    {EP::VarioStep, varioStep},
    {EP::AirspeedInFlightStep, airspeedInFlightStep},
    {EP::SpeedCommandInputs, speedCommandStep},
    // phase 1
    {EP::PressureAltitudeDensity, pressureAltitudeDensity},
    {EP::EnergyAltitude, energyAltitudeStep},
    // phase 2
    {EP::SensorTemperature, sensorTemperatureStep},
    {EP::GMeter, gMeterStep},
    {EP::ClimbCruise, climbCruiseStep},
    {EP::GPSState, gps_step},
    // phase 3
    {EP::GPSWind, wind_gpsWindStep},
    {EP::BatteryWatch, batteryWatch},
    {EP::ExpectedCruiseHeading, wind_bestHeadingStep},
    // phase 4
    {EP::TaskProgress, task_progressStep},
    {EP::AssignedAreaTask, aat_step},
    {EP::PositionUpdate, gps_positionStep},
    {EP::MapInformation, mapInfo_step},
    {EP::FlightEvents, FlightEventsCycle},
    {EP::PDAOutput, PdaOutputCycle},
    {EP::TallMonkey, tallMonkey_step},
    {EP::PhotoStart, task_photoStart},
    {EP::TurnpointEditing, tpe_navigationStep},
    // phase 5
    {EP::Alternates, alternates_step},
    {EP::ClubMode, club_step},
    {EP::ClubModeInit, club_startupRequest},
    // phase 6
    {EP::Averages, averagesStep},
    {EP::CameraTaskBookkeeping, task_proximityQuestionStep},
    {EP::FLARM, FlarmCycle},
    // epilogue
    {EP::VarioMeters, varioMetersStep},
    {EP::VarioAudio, varioAudioStep},
    // periodic update
    {EP::AveragingStep, averagingStep},
    {EP::InFlightCounters, task_inFlightCounters},
    {EP::SinkIntegral, sinkIntegral},
    // one instrument cycle after a command
    {EP::HandleButtons, handleButtonsEntry},
    {EP::RefreshDisplay, refreshEntry},
    {EP::DeferredDumps, deferredDumpsStep},
    // the time of day was set; the task is reset or started
    {EP::GPSClockOffsetRestart, gps_restartClockOffset},
    {EP::TurnpointQuestionTimerRestart, task_restartQuestionTimer},
    {EP::TaskResetOrStart, task_resetOrStartHook},
    // a confirmed turnpoint moved the reference position
    {EP::DeadReckoningWind, wind_deadReckoningQuestion},
};

// Pairs an action routine number with its function. One function may sit under several numbers:
// tpe_toggleAttribute fills six toggle numbers in both the change and the ENTER table, and
// polarVariableChanged serves both glider type and polar edit.
struct Routine {
    int number;
    VarRoutine fn;
};

// ---- action routines, by number
constexpr Routine kChangeRoutines[] = {
    {CR_DEFAULT, defaultChange},
    {CR_UNITS, unitSettingChanged},
    {CR_TASK_SPEED_UNITS, taskSpeedUnitsChanged},
    {CR_NOTICE_UNITS, noticeUnitsChanged},
    {CR_NOTIFIER_ZONE, notifierZoneChanged},
    {CR_DATALOG_DEBUG_MODE, debugModeChanged},
    {CR_DATALOG_PILOT_ID, pilotOrIdChanged},
    {CR_ALTITUDE, altitudeEntered},
    {CR_ALT_SETTING, altSettingEntered},
    {CR_AIRSPEED_CAPTURE, airspeedCalibrationEntered},
    {CR_G_CAPTURE, gMeterCaptureChanged},
    {CR_G_TRIM, gMeterTrimChanged},
    {CR_SENSOR_TEMP_CAL, sensorTemperatureCalibrationChanged},
    {CR_FLAP_SWITCH_OPTION, flapSwitchOptionChanged},
    {CR_GLIDER_TYPE, polarVariableChanged},
    {CR_POLAR_EDIT, polarVariableChanged},
    {CR_WATER_LOAD, polarWeightChanged},
    {CR_BUG_LOAD, polarBugsChanged},
    {CR_MACCREADY, polarMcChanged},
    {CR_MC_FROM_SPEED, polarMcFromSpeed},
    {CR_POINT_STEP, tpe_stepPoint},
    {CR_ARRIVAL_ALT, task_arrivalAltitudeChanged},
    {CR_START_TIME_INTERVAL, task_startTimeIntervalChanged},
    {CR_TASK_MAX_TIME, task_maxTimeChanged},
    {CR_START_BUTTON, task_startButtonChanged},
    {CR_TASK_POINT, task_pointChanged},
    {CR_VARIATION, tpe_variationChanged},
    {CR_MONKEY_DISTANCE, tallMonkey_distanceEntered},
    {CR_SET_WIND, wind_setByPilot},
    {CR_WIND_BAND_SCROLL, wind_bandScroll},
    {CR_POSITION_CORRECTION, wind_positionCorrected},
    {CR_POINT_POSITION, tpe_positionChanged},
    {CR_CONTINGENCY_ORDER, alternates_orderChanged},
    {CR_CLUB_GOTO, club_goToWhereChanged},
    {CR_CLUB_ALTERNATE_ORDINAL, club_ordinalChanged},
    {CR_CLUB_DESTINATION, club_destinationChanged},
    {CR_CONTINGENCY_TURN, alternates_turnChanged},
    {CR_MAP_ALTERNATE_SELECT, alternates_mapSelectChanged},
    {CR_TWO_SEAT, tpe_twoSeatChanged},
    {CR_SITE, pointdb_siteNumberChanged},
    {CR_POINT_NAME, tpe_nameChanged},
    {CR_MAP_ALTERNATES_OPTION, alternates_mapOptionChanged},
    {CR_GPS_TYPE, gps_typeChanged},
    {CR_NMEA_BAUD_RATE, gps_baudRateChanged},
    {CR_HOME_POINT, tpe_homeChanged},
    {CR_POINT_ELEVATION, tpe_elevationChanged},
    {CR_TOGGLE_LANDABLE, tpe_toggleAttribute},
    {CR_TOGGLE_STARTPOINT, tpe_toggleAttribute},
    {CR_TOGGLE_AIRPORT, tpe_toggleAttribute},
    {CR_TOGGLE_FINISHPOINT, tpe_toggleAttribute},
    {CR_TOGGLE_TURNPOINT, tpe_toggleAttribute},
    {CR_TOGGLE_MARKED, tpe_toggleAttribute},
    {CR_POINT_ICAO, tpe_icaoChanged},
    {CR_MAP_SCROLL, mapInfo_scroll},
    {CR_MAP_MODE, mapInfo_modeChanged},
    {CR_OPTIONAL_PAGES, pages_optionalPagesChanged},
    {CR_FACTORY_COMBINATION, pages_combinationChanged},
    {CR_CUSTOM_FIELD_SELECT, customPage_fieldSelectChanged},
    {CR_CUSTOM_DOUBLE_HEIGHT, customPage_doubleHeightChanged},
    {CR_CUSTOM_PAGE_ENABLED, customPage_enabledChanged},
    {CR_DATE, dateChanged},
    {CR_COMPETITION_RULES, aat_competitionRulesChanged},
    {CR_AAT_AREA_NO, aat_areaNoChanged},
    {CR_AAT_POINT, aat_pointChanged},
    {CR_AAT_GEOMETRY, aat_geometryChanged},
    {CR_FLARM_TARGET_SELECT, flarm_targetSelectChanged},
    {CR_VOLUME_SCALE, volumeScaleChanged},
};

// checkWiring passes no reserved list for leave routines, so every number from 1 to
// kLeaveRoutineCount must be here or on the not-built list. startTimeIntervalAsk is also the ENTER
// routine of the start time interval, so leaving the field and pressing ENTER ask the same
// question.
constexpr Routine kLeaveRoutines[] = {
    {LR_START_TIME_INTERVAL, startTimeIntervalAsk},
    {LR_TIME_OF_DAY, timeOfDayLeave},
};

// Numbers in kReservedEnterRoutines are skipped by checkWiring. Every other ENTER number must be
// bound here or named as not built, and not both.
constexpr Routine kEnterRoutines[] = {
    {ER_FINISH_BUTTON, task_finishButton},
    {ER_TASK_POINT_TOGGLE, task_pointToggle},
    {ER_ACCEPT_GPS_WIND, wind_acceptGpsWind},
    {ER_ACAL_RESET, airspeedCalibrationReset},
    {ER_POINT_DELETE, tpe_deleteOrRestore},
    {ER_CONTINGENCY_GO, alternates_goButton},
    {ER_CONTINGENCY_RESTORE, alternates_restoreButton},
    {ER_MAP_GO_DIRECT, alternates_mapGoDirect},
    {ER_MAP_ENTER, mapInfo_enter},
    {ER_GPS_MARK, gps_markPressed},
    {ER_START_TIME_INTERVAL, startTimeIntervalAsk},
    {ER_TIME_OF_DAY, timeOfDayEnter},
    {ER_SAVE_CAL, settings_saveCalibrationButton},
    {ER_DUMP, settings_dumpButton},
    {ER_RESET_OPTIONS, reset_askResetOptions},
    {ER_REBOOT, reset_askReboot},
    {ER_CLEAR_PERMANENTS, reset_askClearPermanents},
    {ER_CLEAR_FACTORY, reset_askClearFactory},
    {ER_FLASH, reset_askFlash},
    {ER_DATALOG_START_STOP, startStopPressed},
    {ER_DATALOG_RESET, resetPressed},
    {ER_DUMP_IGC, dumpPressed},
    {ER_FLARM_ACK, flarm_acknowledgeAlert},
    {ER_RESET_CUSTOM_PAGE, customPage_resetLayout},
    {ER_STEP_UP, stepUp},
    {ER_PDA_TASK_REFRESH, pda_taskRefresh},
    {ER_MARK_NEXT_POINT, task_markNextPoint},
    {ER_SITE_ERASE, tpe_eraseSite},
    {ER_TOGGLE_LANDABLE, tpe_toggleAttribute},
    {ER_TOGGLE_STARTPOINT, tpe_toggleAttribute},
    {ER_TOGGLE_AIRPORT, tpe_toggleAttribute},
    {ER_TOGGLE_FINISHPOINT, tpe_toggleAttribute},
    {ER_TOGGLE_TURNPOINT, tpe_toggleAttribute},
    {ER_TOGGLE_MARKED, tpe_toggleAttribute},
    {ER_CLEAR_POINT_EDITS, tpe_clearPointEdits},
    {ER_PCL_FINISHED, pcl_finishedPressed},
    {ER_PCL_DOWNLOAD, pcl_downloadPressed},
    {ER_PCL_LOAD_TEST_LOG, pcl_loadTestLogPressed},
    {ER_USB_SAVE_LOG, usb_saveLogPressed},
    {ER_USB_LOAD_SOFTWARE, usb_loadSoftwarePressed},
    {ER_LOAD_DATABASE, links_loadDatabasePressed},
};

// ---- hooks of the core and the display into the modules above them
void writeNormalText(const char* text, int count) { scr_writeText(text, count, 0); }

// Kept as a named constant because two places install it: bindHooks, and an entry of kResets that
// puts these sources back after a test replaced them.
constexpr ValueTextSources kValueTexts = {pointNameText, pointSequenceNumber, gliderNameOfRow,
                                          gliderRowSteppedByName, gps_magneticGroundTrack,
                                          gps_directionArrowShown};

// The graphic routines of the pages.
struct Graphic {
    GraphicId id;
    GraphicRoutine fn;
};
// Bound one by one in bindHooks. checkWiring tests GraphicId 1 to Count-1 against this binding, so
// an id missing here must be on the not-built list.
constexpr Graphic kGraphics[] = {
    {GraphicId::FinalGlideAndDecorations, graph_finalGlideAndDecorations},
    {GraphicId::TallFinalGlide, graph_tallFinalGlide},
    {GraphicId::Heightband, graph_heightband},
    {GraphicId::SpeedCommandAndDecorations, graph_speedCommandAndDecorations},
    {GraphicId::FieldDecorations, graph_fieldDecorations},
    {GraphicId::WindArrow, graph_windArrow},
    {GraphicId::CustomPage, graph_customPage},
    {GraphicId::FlarmWarning, graph_flarmWarning},
    {GraphicId::FlarmRadar, graph_flarmRadar},
    {GraphicId::MovingMap, graph_movingMap},
    {GraphicId::LineTest, graph_lineTest},
};

// Runs once, from wireInstrument, after the tables are bound and before checkWiring, which reads
// the graphics, leave checks and detail sources bound here.
void bindHooks() {
    // writeNormalText adapts scr_writeText to the two-argument text hook by passing 0 as its third
    // argument.
    bindDisplayHooks({scr_setCursor, writeNormalText, formatScreenText, cu_printableChar});
    setFieldWalker(walkFieldsOfVariable);
    setScreenPageHooks({reselectPage, pageChangeSignalled});
    setValueTextSources(kValueTexts);
    setDumpSources({helpOnDisplayForDump, questionTextForDump, audioStateForDump});
    // detail is value-initialised, so any source not assigned below stays empty; detailSourceBound
    // then reports it unbound, and checkWiring requires it on the not-built list.
    DetailSources detail{};
    detail.pointData = pointDetailData;
    detail.selectedMapAlternate = alternates_selectedMapPoint;
    detail.densityAltitude = densityAltitudeForDetail;
    detail.pistonPowerPercent = pistonPowerPercentForDetail;
    detail.customPageDetail = customPage_detail;
    detail.areaDetail = aat_areaDetail;
    setDetailSources(detail);
    // Only these three leave checks are bound. Every other LeaveCheckId from 1 up must be listed
    // as not built.
    bindLeaveCheck(LeaveCheckId::SiteSetup, tpe_siteSetupLeave);
    bindLeaveCheck(LeaveCheckId::TurnpointSetup, tpe_turnpointSetupLeave);
    bindLeaveCheck(LeaveCheckId::GliderSetup, polarValidCheck);
    for (const Graphic& g : kGraphics) bindGraphicRoutine(g.id, g.fn);
    // Built the same way as detail: sources left unassigned stay empty.
    GraphicSources graphics{};
    graphics.externalVarioInUse = externalVarioInUse;
    graphics.taskPointDone = taskPointDoneForGraphics;
    graphics.heightBandClimb = heightBandClimbForGraphics;
    graphics.mapRecord = mapRecordForGraphics;
    graphics.areaArcs = mapInfo_areaArcs;
    graphics.flarmWarning = flarm_warningView;
    graphics.flarmTargets = flarm_radarTargets;
    setGraphicSources(graphics);
    gps_setHomePositionProvider(gps_homeFromPointdb);
    gps_setSpecialPointMover(gps_moveSpecialPoint);
    gps_setSiteReloadCheck(gps_siteReloaded);
    sti_setRestartRecorder(datalog_markPilotEvent);  // a restart in flight is a pilot event of the flight
}

// What the recorder's flight events notify: the turnpoint, start and finish
// notifiers, then the airspace check.
bool recorderNotifiers() {
    // Two statements rather than flightNotifiers() || airspace_checkFix(), so the airspace check
    // runs on every call even when a notifier already reported an event.
    bool event = flightNotifiers();
    if (airspace_checkFix()) event = true;
    return event;
}

// FLARM's sentences from the NMEA reader, and what it asks of the flight.
void connectFlarm() {
    // connectFlarm sits in kResets after flarm_reset, so the handler and the queries are installed
    // again on every reset.
    NMEA_setFlarmHandler(HandleFlarmSentence);
    // The lambdas capture nothing, so they convert to the plain function pointers
    // FlarmFlightQueries holds. The explicit uint8_t return type makes the second one match
    // taskChangeCount. Both read airData and task_model() at call time, not when bound.
    flarm_setFlightQueries({[] { return airData.inFlight; }, []() -> uint8_t { return task_model().changeCount; }});
}

// ---- resets, in order: the shared-data lock and the variables first (other
// modules' resets fill in their choices), then the modules from the top layer
// down, as a fresh instrument has always started.
constexpr ResetFunction kResets[] = {
    navstruc_reset,
    resetVariables,
    installVariableChoices,
    settings_reset,  // the USER slots on their own integers before the modules bind theirs
    // flight
    airSensors_reset,
    airData_reset,
    alternates_reset,
    club_reset,
    [] {
        // Placed after both alternates_reset and club_reset, so the link is made once both modules
        // are back at their program-start state.
        alternates_setClubLink({club_isActive, club_goToAlternate});
        setClubModeQuery(club_isActive);
    },
    averages_reset,
    batteryWatch_reset,
    datalog_reset,
    flightNotifiers_reset,
    pda_reset,
    airspace_reset,
    [] { datalog_setNotifiers(recorderNotifiers); },
    flarm_reset,
    connectFlarm,
    gliderLibrary_reset,
    gMeter_reset,
    polar_reset,
    sensorTemperature_reset,
    settings_bindFlightIntegers,  // after the settings' own reset below
    task_resetModule,
    aat_reset,
    [] { task_setAreaHooks({aat_requestRebuild, aat_relocateTarget}); },
    tallMonkey_reset,
    mapInfo_reset,
    varioAudio_reset,
    varioMeters_reset,
    wind_reset,
    // links
    gpsFix_clear,
    gpsPointdb_reset,
    gpsPosition_reset,
    gpsState_reset,
    nmeaCalibration_reset,
    nmeaRead_reset,
    nss_reset,
    timekeeping_reset,
    resetQuestions_reset,
    // display
    buttons_reset,
    dpy_reset,
    dumps_reset,
    graphicPages_reset,
    customPage_reset,
    pageState_reset,
    pageVisibility_reset,
    [] { setValueTextSources(kValueTexts); },  // a test may have put its own in
    refresh_reset,
    screenMemory_reset,
    screenIO_reset,
    tpe_reset,
    // navdata
    ndbparser_resetNotes,
    pointdb_reset,
    // core
    debugLog_reset,
    inputs_reset,
    mathpak_reset,
    navCycle_reset,
    periodic_reset,
    questions_reset,
    RTclock_init,  // a battery-backed clock: here it starts where RTclock_init puts it
    signals_reset,
    resetUnitSelection,
};

// Set by the first wireInstrument call. Binding happens once per program, while the resets can
// repeat through resetInstrument.
bool wired = false;

// Calls each reset in kResets order, so the connecting lambdas always follow the resets of the
// modules they join.
void runResets() {
    for (ResetFunction reset : kResets) reset();
}

// "what" names the kind of slot; the number is its index in its table.
void failSlot(const char* what, int number, bool bound) {
    // snprintf truncates rather than overflows if what is long. For example, failSlot("page
    // graphic", 4, true) yields "page graphic 4 is bound but listed as not built".
    char text[120];
    std::snprintf(text, sizeof text, "%s %d is %s", what, number,
                  bound ? "bound but listed as not built" : "neither bound nor listed as not built");
    // The file and __LINE__ point at this line, not at the table entry; the text carries which
    // slot failed.
    assertionFailed(text, "wiring.cpp", __LINE__);
}

// A linear search of kSimulationSteps (RealtimeInit, CloseCommandFiles). These are filled by
// wireSimulation, so checkWiring never compares them with the not-built list.
bool isSimulationStep(EntryPoint which) {
    for (EntryPoint step : kSimulationSteps)
        if (step == which) return true;
    return false;
}

// Walks numbers 1 to count; 0 is never checked. Comparing isBound with notBuilt(n) catches both
// mistakes. For example, number 5 unbound (false) and not listed (false) are equal, so the call is
// failSlot(what, 5, false), reporting "neither bound nor listed as not built".
template <typename Bound, typename NotBuilt>
void checkRoutines(const char* what, int count, Bound bound, NotBuilt notBuilt, const int* reserved, int reservedCount) {
    for (int n = 1; n <= count; ++n) {
        bool isReserved = false;
        // Every reserved entry is scanned with |=. For leave routines reservedCount is 0, so the
        // loop body never runs and the null pointer is never read.
        for (int r = 0; r < reservedCount; ++r) isReserved |= reserved[r] == n;
        if (isReserved) continue;
        // bound is a lookup such as changeRoutine(n) that gives the bound function or null.
        const bool isBound = bound(n) != nullptr;
        if (isBound == notBuilt(n)) failSlot(what, n, isBound);
    }
}

}  // namespace

// Entry points are checked from 0, while routines, graphics, leave checks and detail sources start
// at 1. wireInstrument passes false because the simulation binds its steps later; with true, both
// simulation steps must already be bound.
void checkWiring(bool withSimulation) {
    for (int i = 0; i < int(EntryPoint::Count); ++i) {
        const EntryPoint which = EntryPoint(i);
        const bool bound = isEntryPointBound(which);
        // An unbound simulation step fails only when withSimulation is set; a bound one never
        // fails here.
        if (isSimulationStep(which)) {
            if (withSimulation && !bound) failSlot("scheduler step", i, false);
            continue;
        }
        // If bound equals stepNotBuilt, the step is either bound but listed or neither bound nor
        // listed, and both cases fail.
        if (bound == stepNotBuilt(which)) failSlot("scheduler step", i, bound);
    }
    checkRoutines("change routine", kChangeRoutineCount, changeRoutine, changeRoutineNotBuilt, kReservedChangeRoutines,
                  int(std::size(kReservedChangeRoutines)));
    checkRoutines("leave routine", kLeaveRoutineCount, leaveRoutine, leaveRoutineNotBuilt, nullptr, 0);
    checkRoutines("ENTER routine", kEnterRoutineCount, enterRoutine, enterRoutineNotBuilt, kReservedEnterRoutines,
                  int(std::size(kReservedEnterRoutines)));
    // These loops start at 1, so id 0 of GraphicId, LeaveCheckId and DetailSourceId never needs
    // binding or listing.
    for (int i = 1; i < int(GraphicId::Count); ++i) {
        const bool bound = boundGraphicRoutine(GraphicId(i)) != nullptr;
        if (bound == graphicNotBuilt(GraphicId(i))) failSlot("page graphic", i, bound);
    }
    for (int i = 1; i < int(LeaveCheckId::Count); ++i) {
        const bool bound = boundLeaveCheck(LeaveCheckId(i)) != nullptr;
        if (bound == leaveCheckNotBuilt(LeaveCheckId(i))) failSlot("leave check", i, bound);
    }
    for (int i = 1; i < int(DetailSourceId::Count); ++i) {
        const bool bound = detailSourceBound(DetailSourceId(i));
        if (bound == detailSourceNotBuilt(DetailSourceId(i))) failSlot("detail source", i, bound);
    }
}

// Binds entry points, then the three routine tables, then the hooks, checks them, and only then
// runs the resets. The links added by the lambdas in kResets (club, recorder notifiers, FLARM, AAT
// hooks) are not covered by checkWiring.
void wireInstrument() {
    // A second call returns at once, so the tables are never bound twice; after the first call,
    // the resets run again only through resetInstrument.
    if (wired) return;
    wired = true;
    for (const Step& step : kSteps) bindEntryPoint(step.which, step.fn);
    for (const Routine& r : kChangeRoutines) bindChangeRoutine(r.number, r.fn);
    for (const Routine& r : kLeaveRoutines) bindLeaveRoutine(r.number, r.fn);
    for (const Routine& r : kEnterRoutines) bindEnterRoutine(r.number, r.fn);
    bindHooks();
    checkWiring(false);
    runResets();
}

// On the first call wireInstrument already runs the resets, so returning right after it keeps them
// from running twice. Later calls rerun only the resets and leave every binding in place.
void resetInstrument() {
    if (!wired) {
        wireInstrument();
        return;
    }
    runResets();
}
