// Datalogger control: recording on and off, the fix decision per GPS fix,
// pilot and motor events, and the stored flight written out as a file.
#include "flight/datalogger.h"

#include <algorithm>
#include <cstdio>

#include "core/debuglog.h"
#include "core/inputs.h"
#include "core/navstruc.h"
#include "core/questions.h"
#include "core/rtclock.h"
#include "core/scheduler.h"
#include "core/service_codes.h"
#include "core/unit_routines.h"
#include "display/value_format.h"
#include "flight/airdata.h"
#include "flight/glider_library.h"
#include "links/flarm.h"
#include "links/gps_state.h"
#include "navdata/datalogger_rules.h"
#include "navdata/pointdb.h"
#include "navdata/pointrecord.h"

using namespace datalog;
using flightrec::FixKind;

namespace {

constexpr size_t kFlightMemoryBytes = 200000;
// GPStimeSinceFix is compared against this, in ticks at 75 per second.
constexpr int32_t kGpsFixMaxAgeTicks = 750;      // 10 s: older, the GPS is not operating
constexpr long kAutoStartSeconds = 15;
// This is the gap, in instrument seconds since the last logged fix, after which recording stops
// and the flight is closed.
constexpr long kNoFixStopSeconds = 28800;        // 8 h
constexpr long kSecondsPerDay = 86400;
constexpr int kSerialNumberDigits = 5;
constexpr int32_t kKmhUnits = 2777;              // 1/10000 m/s per km/h
constexpr int kCompassHeadingNone = 999;
constexpr int kCompassPitch = 157;               // what the instrument writes without a compass
constexpr int kCompassRoll = -99;
constexpr int kPilotNameChars = 10, kContestIdChars = 3;

const MLPair kNoGps = {"GPS not operating, Data-Logger not started !\nPress HELP...", nullptr};
const MLPair kEraseToStart = {
    "Starting logger will erase the flight stored in the KV42, which has not been saved to a PC.\n"
    "Press ENTER to erase & start...",
    nullptr};
const MLPair kEraseQuestion = {"Erase the old flight record in the KV42 ?\nENTER: Erase,\nHELP: Save log.", nullptr};
const MLPair kUnsavedWarning = {
    "Warning: The unsaved flight log stored in this KV42 will be erased when you take off!\nPress HELP to continue...",
    nullptr};
const MLPair kNoChangeWhileRecording = {
    "The pilot name and contest ID cannot be changed while the recorder is running", nullptr};
const MLPair kMemoryFull = {
    "Flight memory full!\nNo more fixes are\nrecorded; the\nflight so far is\nkept.\nPress HELP...",
    "Flugspeicher\nvoll! Keine\nweiteren Punkte.\nDer Flug bis\nhierher bleibt\nerhalten.\nDr\xBB" "cke HELP..."};

// There is one instance, state. datalog_reset restores it, and the recorder it describes is reset
// alongside.
struct DataloggerState {
    int mode = Datalogger_off;
    long lastTick = 0;             // time_of_day of the last logged fix
    long lastUtcSeconds = 0;
    uint32_t lastInstrumentTime = 0;  // seconds since 1970, 0: none yet
    bool closing = false;
    bool pilotConfirmedStart = false;
    bool pilotEventPending = false;
    bool flightSaved = false;
    bool motorOn = false;          // motor state last logged
    bool warningShown = false;     // the unsaved-flight warning
    bool autoStartTiming = false;
    long autoStartSecond = 0;
    bool autoStartTried = false;
    bool memoryFullTold = false;
    // notRecordingCycle compares this with clock_day, so the unsaved-flight warning comes only on
    // a later day of the month.
    int flightDay = 0;             // day of month the stored flight was recorded
    // FlightEventsCycle works on each GPS fix once. A cycle that sees the same counter does
    // nothing while recording.
    uint32_t lastFixCounter = 0;
};

DataloggerState state;
flightrec::FlightRecorder recorder;
FlightNotifiers notifiers = nullptr;

bool testFlight() { return combination.value == kServiceCodeTestFlight; }
bool recording() { return state.mode != Datalogger_off; }
int32_t valueOr0(const NAV_Variable& v) { return v.value == BIG_AMNT ? 0 : v.value; }

void publish(NAV_Variable* var, int32_t v) {
    if (var->value != v) setValue(var, v);
}

// Each variable holds a character index. Trailing spaces are dropped, so "AB   " gives "AB", and
// all spaces give an empty string.
std::string charactersOf(const NAV_Variable* vars, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += characterOfIndex(vars[i].value);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

long flightDate() {
    const GPSPublished& gps = gpsPublished();
    if (gps.day != 0) return long(gps.day) * 10000 + long(gps.month) * 100 + long(gps.year % 100);
    // The date is day*10000 + month*100 + two-digit year. clock_month counts from 0, hence the +1.
    // The GPS date is used whenever it has a nonzero day.
    return long(clock_day.value) * 10000 + long(clock_month.value + 1) * 100 + long(clock_year.value % 100);
}

FixKind kindOfMode(int mode) {
    return mode == Datalogger_engineering ? FixKind::Engineering
           : mode == Datalogger_compass   ? FixKind::Compass
                                          : FixKind::Basic;
}

int autoMode() { return compassIsInstalled.value ? Datalogger_compass : Datalogger_engineering; }

void showStatus() {
    // The status is 1 while recording, 2 when a saved flight is still stored, and 0 otherwise.
    publish(&datalog_status, recording() ? 1 : (state.flightSaved && recorder.hasFlight() ? 2 : 0));
}

void updateMemoryUse() {
    publish(&datalog_percentFull, percentFull(recorder.freeBytes(), recorder.memorySize()));
    publish(&datalog_pointsLogged, int32_t(recorder.header().fixCount));
}

// Centimetres to whole metres, rounded: truncating loses up to a metre
// on top of the altimeter's own steps.
// Worked in 64 bits: an altitude near the integer limits must not overflow.
int32_t metres(int32_t cm) {
    const int64_t c = cm;
    // The rounding goes half away from zero: 149 cm gives 1 m, 150 gives 2, and -150 gives -2.
    return int32_t(c >= 0 ? (c + 50) / 100 : -((-c + 50) / 100));
}

void fillBasic(flightrec::loggerBasicFix& f, const GPSPublished& gps) {
    f.UTCseconds = uint32_t(gps.utcSeconds);
    f.lat_TofM = thousandthsOfMinute(gps.latitude);
    f.long_TofM = thousandthsOfMinute(gps.longitude);
    f.valid = 1;
    f.Palt_M = int16_t(metres(valueOr0(altitude_ICAO_std)));
    f.Galt_M = int16_t(metres(valueOr0(GPSaltitude)));
}

void fillEngineering(flightrec::loggerEngineeringFix& f, const GPSPublished& gps) {
    fillBasic(f, gps);
    f.g_H = int16_t(valueOr0(g_load) / 10);
    const int32_t tas = valueOr0(true_airspeed) / kKmhUnits;
    // A negative airspeed is clamped to 0 before the unsigned cast.
    f.tas_kph = uint16_t(tas < 0 ? 0 : tas);
    // Track speed and direction are written only on a new fix. Otherwise they keep what the fix
    // was built with.
    if (gps.newFix) {
        f.trackSpeed_kph = uint16_t(gps.groundSpeed / kKmhUnits);
        // Centidegrees are turned into whole degrees, so 36050 gives 360 and then 0.
        f.trackDirectionTrue = uint16_t(gps.track / 100 % 360);
    }
}

void writeFix(const GPSPublished& gps) {
    if (gps.positionValid) {
        bool stored = false;
        switch (kindOfMode(state.mode)) {
            case FixKind::Basic: {
                flightrec::loggerBasicFix f;
                fillBasic(f, gps);
                stored = recorder.addFix(f);
                break;
            }
            case FixKind::Engineering: {
                flightrec::loggerEngineeringFix f;
                fillEngineering(f, gps);
                stored = recorder.addFix(f);
                break;
            }
            case FixKind::Compass: {
                flightrec::loggerCompassEngineeringFix f;
                fillEngineering(f, gps);
                f.compassTrueHeading = kCompassHeadingNone;
                // The pitch is capped at kMaxAttitudeDegrees so that it fits the fix's range.
                f.compassPitchUp = int8_t(std::min(kCompassPitch, flightrec::kMaxAttitudeDegrees));
                f.compassRollLeft = int8_t(kCompassRoll);
                stored = recorder.addFix(f);
                break;
            }
        }
        // Only what was stored is counted; the pilot hears once that the
        // memory is full, and the flight stays readable up to there.
        if (!stored && recorder.memoryFull() && !state.memoryFullTold) {
            state.memoryFullTold = true;
            XXXprintf("& Flight memory full after %ld fixes\n", recorder.header().fixCount);
            showMessage(&kMemoryFull);
        }
    }
    // The timestamps advance even without a valid position, so the next interval is measured from
    // this cycle.
    state.lastTick = time_of_day.value;
    state.lastUtcSeconds = gps.utcSeconds;
    state.lastInstrumentTime = currentUnixTime();
    updateMemoryUse();
}

// The PEV (mark) and motor buttons as this step consumes them.
void takePilotEvent() {
    ButtonInput& mark = buttonInput[BTN_MARK];
    // The NAV bit is cleared so that each press is seen once here. Both a held button and a
    // completed press count.
    if (mark.changed & INPUT_BIT_NAV) {
        mark.changed &= uint8_t(~INPUT_BIT_NAV);
        if (mark.held || mark.upCount > 0) {
            state.pilotEventPending = true;
            if (airData.inFlight) flarm_pilotEvent();  // FLARM records it too
        }
    }
}

bool motorEvent(const GPSPublished& gps) {
    ButtonInput& motor = buttonInput[BTN_MOTOR];
    // Without valid GPS time the change is left unconsumed, so it is logged once the time is
    // valid.
    if (!gps.timeValid || !(motor.changed & INPUT_BIT_NAV)) return false;
    motor.changed &= uint8_t(~INPUT_BIT_NAV);
    // A button state equal to the last logged one writes no event.
    if (motor.held == state.motorOn) return false;
    state.motorOn = motor.held;
    datalog_writeEvent(state.motorOn ? flightrec::EV_EON : flightrec::EV_EOF, "");
    return true;
}

void notRecordingCycle(const GPSPublished& gps) {
    // The warning is shown once per stored flight that is unsaved and from another day, and only
    // once the position is valid.
    if (gps.positionValid && recorder.hasFlight() && !state.flightSaved && !state.warningShown &&
        clock_day.value != state.flightDay) {
        showMessage(&kUnsavedWarning);
        state.warningShown = true;
    }
    const bool flying = aboveFlyingSpeed(int_cal_airspeed.value) || testFlight();
    // Leaving flight or losing the position resets the timer and allows a new start attempt later.
    if (!flying || !gps.positionValid) {
        state.autoStartTiming = false;
        state.autoStartTried = false;
        return;
    }
    if (!state.autoStartTiming) {
        state.autoStartTiming = true;
        state.autoStartSecond = gps.utcSeconds;
        return;
    }
    long elapsed = gps.utcSeconds - state.autoStartSecond;
    // This handles UTC midnight. Starting at 86395 with a current 5 gives -86390 + 86400 = 10 s.
    if (elapsed < 0) elapsed += kSecondsPerDay;
    // Each continuous flying period gets one attempt, made after more than 15 s.
    if (elapsed > kAutoStartSeconds && !state.autoStartTried) {
        XXXprintf("; try to auto-start the flight recorder..\n");
        StartDatalogger(autoMode());
        state.warningShown = false;
        state.autoStartTried = true;
    }
}

void startAnswered(bool yes) {
    // The recording state is checked again because a start may have happened while the question
    // was open.
    if (yes && !recording()) StartDatalogger(autoMode());
}

// Erasing also clears the motor state and the memory-full notice, so a new flight starts from
// scratch.
void eraseFlight(bool log) {
    state.mode = Datalogger_off;
    recorder.erase();
    state.lastTick = 0;
    state.lastUtcSeconds = 0;
    state.motorOn = false;
    state.memoryFullTold = false;
    state.flightSaved = false;
    publish(&datalog_startStopButton, 0);
    publish(&datalog_debug_mode, 0);
    showStatus();
    updateMemoryUse();
    if (log) XXXprintf("; StopDatalogger\n");
}

void eraseAnswered(bool yes) {
    if (yes) eraseFlight(true);
}

}  // namespace

// ---- interface

void datalog_reset() {
    state = DataloggerState();
    recorder = flightrec::FlightRecorder();
    notifiers = nullptr;
}

void datalog_setup(int) { recorder.setup(kFlightMemoryBytes); }

int datalog_mode() { return state.mode; }
const flightrec::FlightRecorder& datalog_recorder() { return recorder; }
flightrec::FlightRecorder& datalog_recorderForTests() { return recorder; }
void datalog_setNotifiers(FlightNotifiers n) { notifiers = n; }

void datalog_writeEvent(int code, const char* text) {
    // A failed event shares the memory-full flag with fixes, so the pilot is told only once.
    if (!recorder.addEvent(uint32_t(gpsPublished().utcSeconds), code, text) && recorder.memoryFull() &&
        !state.memoryFullTold) {
        state.memoryFullTold = true;
        showMessage(&kMemoryFull);
    }
}

bool StartDatalogger(int mode) {
    // Precondition: the logger is off. Callers check recording() first or are answered only when
    // it is off.
    NAV_ASSERT(state.mode == Datalogger_off);
    // With no fix, or a fix at least 10 s old, nothing is changed and false is returned.
    if (GPStimeSinceFix.value == BIG_AMNT || GPStimeSinceFix.value >= kGpsFixMaxAgeTicks) {
        showMessage(&kNoGps);
        return false;
    }
    state.flightDay = clock_day.value;
    recorder.newFlight(kindOfMode(mode));
    recorder.setSerialNumber(valueOr0(serial_number));
    recorder.setDatumCode(flightrec::kWgs84DatumCode);
    // The site's time zone is used when valid site info exists, otherwise 0.
    const SiteHeader* site = SiteInfo::siteValid() ? SiteInfo::header() : nullptr;
    recorder.setTimeZone(site ? site->timezoneMinutes : 0);
    recorder.setDate(flightDate());
    recorder.setPilotName(charactersOf(datalog_pilot, kPilotNameChars));
    const int32_t row = glider_type.value;
    // A glider row outside the table gives an empty type.
    recorder.setGliderType(row >= 0 && row < kGliderTypeCount ? gliderName(row) : "");
    recorder.setCompetitionId(charactersOf(datalog_contestID, kContestIdChars));
    recorder.setAltimeterSetting(valueOr0(alt_setting));
    state.mode = mode;
    state.flightSaved = false;
    state.memoryFullTold = false;
    // Zero turns off the 8-hour check until the first fix is logged.
    state.lastInstrumentTime = 0;
    publish(&datalog_startStopButton, 1);
    publish(&datalog_debug_mode, mode);
    showStatus();
    updateMemoryUse();
    XXXprintf("; StartDatalogger (mode=%s)\n", modeName(mode));
    return true;
}

void StopDatalogger(bool close) {
    state.mode = Datalogger_off;
    publish(&datalog_startStopButton, 0);
    publish(&datalog_debug_mode, 0);
    // Only a closing stop finishes the flight record. datalog_stopForSaving stops without closing
    // and leaves that to the saving routines.
    if (close) {
        state.closing = true;
        recorder.closeFlight();
        state.closing = false;
    }
    showStatus();
    XXXprintf("; StopDatalogger\n");
}

bool datalog_stopForSaving() {
    if (!recorder.hasFlight()) return false;
    if (recording()) StopDatalogger(false);
    return true;
}

bool datalog_saveFlightAsIgc(const std::string& path, std::string& error) {
    if (!recorder.hasFlight()) {
        error = "no flight is stored";
        return false;
    }
    if (recording()) StopDatalogger(true);
    // A flight stopped for saving has no security record yet.
    if (!recorder.isClosed()) recorder.closeFlight();
    flightrec::outputIGC_File file(path);
    if (!recorder.render(file)) {
        // The file's own error is preferred. The generic text is used only when it is empty.
        error = file.error().empty() ? "cannot write " + path : file.error();
        return false;
    }
    state.flightSaved = true;
    showStatus();
    XXXprintf("; Flight saved as %s (%ld fixes)\n", path.c_str(), recorder.header().fixCount);
    return true;
}

void datalog_markPilotEvent() { state.pilotEventPending = true; }

bool datalog_sendFlightToPc() {
    if (!datalog_stopForSaving()) return false;
    if (!recorder.isClosed()) recorder.closeFlight();
    flightrec::outputIGC_NAV out;
    if (!recorder.render(out)) return false;
    state.flightSaved = true;
    showStatus();
    return true;
}

void FlightEventsCycle(int) {
    const GPSPublished& gps = gpsPublished();
    takePilotEvent();
    if (!recording()) {
        state.pilotEventPending = false;
        notRecordingCycle(gps);
        return;
    }
    if (gps.fixCounter == state.lastFixCounter) return;
    state.lastFixCounter = gps.fixCounter;

    const uint32_t now = currentUnixTime();
    // More than 8 h since the last logged fix, by the instrument clock, ends the flight.
    if (state.lastInstrumentTime != 0 && long(now) - long(state.lastInstrumentTime) > kNoFixStopSeconds) {
        StopDatalogger(true);
        return;
    }
    // The interval is derived from the GPS time and the tick count of the last logged fix.
    const long interval = intervalSinceLastFix(gps.timeValid, gps.utcSeconds, state.lastUtcSeconds,
                                               time_of_day.value, state.lastTick);
    // A motor change, a pilot event, a confirmed start or a notifier each mark an event, which
    // fixDue takes into account beside the interval.
    bool event = motorEvent(gps);
    if (state.pilotEventPending) {
        state.pilotEventPending = false;
        datalog_writeEvent(flightrec::EV_PEV, "Pilot event button");
        event = true;
    }
    if (state.pilotConfirmedStart) {
        state.pilotConfirmedStart = false;
        datalog_writeEvent(flightrec::EV_STA, "Pilot confirmed START");
        event = true;
    }
    if (notifiers && notifiers()) event = true;
    if (fixDue(state.mode, interval, event)) writeFix(gps);
}

// ---- action routines

namespace datalog_routines {

void startStopPressed(NAV_Variable*) {
    if (recording()) {
        StopDatalogger(true);
    } else if (!recorder.hasFlight() || state.flightSaved) {
        StartDatalogger(autoMode());
    } else {
        askYesNo(&kEraseToStart, startAnswered);
    }
}

void resetPressed(NAV_Variable*) {
    // An unsaved flight is erased only after the pilot confirms. Otherwise it is erased without
    // logging the stop.
    if (recorder.hasFlight() && !state.flightSaved)
        askYesNo(&kEraseQuestion, eraseAnswered);
    else
        eraseFlight(false);
}

void debugModeChanged(NAV_Variable* var) {
    int32_t mode;
    {
        DbLock lock;
        applyDelta(var);
        mode = var->value;
    }
    // Choosing the mode already running does nothing.
    if (mode == state.mode) return;
    if (mode == Datalogger_off) {
        StopDatalogger(true);
    } else if (recording()) {
        // Another mode while recording would end this flight unsaved: kept.
        setValue(var, state.mode);
    } else if (!StartDatalogger(mode)) {
        setValue(var, Datalogger_off);
    }
}

void dumpPressed(NAV_Variable*) {
    flightrec::outputIGC_NAV out;
    recorder.render(out);
}

void pilotOrIdChanged(NAV_Variable* var) {
    // While recording, the pending change is thrown away and the stored pilot name and ID stay.
    if (recording()) {
        {
            DbLock lock;
            clearDelta(var);
        }
        showMessage(&kNoChangeWhileRecording);
        return;
    }
    DbLock lock;
    applyDelta(var);
}

// The three notifier sizes are drawn again (not their change routine,
// which is this one's caller).
void redrawNotifierSizes() {
    DbLock lock;
    // This sets those valueChanged bits on each of the three sizes and keeps any bits already set.
    for (NAV_Variable* v : {&datalog_startNotifySize, &datalog_TPnotifySize, &datalog_finishNotifySize})
        v->valueChanged |= 0x0B;
}

// The three notifier sizes are shown in the unit chosen for them.
void noticeUnitsChanged(NAV_Variable* var) {
    NAV_ASSERT(var == &datalog_notice_units);
    {
        DbLock lock;
        applyDelta(var);
    }
    // The unit settings are recomputed before the sizes are redrawn.
    unitSettingChanged(nullptr);
    redrawNotifierSizes();
}

void notifierZoneChanged(NAV_Variable* var) {
    {
        DbLock lock;
        applyDelta(var);
    }
    redrawNotifierSizes();
}

}  // namespace datalog_routines

// The flag is consumed on the next new fix while recording, which writes the STA event. When not
// recording it stays pending.
void datalog_pilotConfirmedStart() { state.pilotConfirmedStart = true; }
