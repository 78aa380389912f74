// The wind module: the circling-wind calculator fed from the GPS, its values
// and altitude-band profile published for the wind pages, the pilot's
// acceptance of an estimate, the dead-reckoning question and the drift wind.
#include "flight/wind.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>

#include "core/beep.h"
#include "core/debuglog.h"
#include "core/navstruc.h"
#include "core/questions.h"
#include "core/rtclock.h"
#include "core/scheduler.h"
#include "core/service_codes.h"
#include "core/type_catalogue.h"
#include "core/unixtime.h"
#include "display/pages.h"
#include "display/value_format.h"
#include "flight/airdata.h"
#include "flight/flight_values.h"
#include "flight/wind_drift.h"
#include "links/gps_position.h"
#include "links/gps_state.h"

// Shown by wind_acceptGpsWind after the estimate has been taken.
const MLPair windAcceptedMessage = {
    "Wind for final glide and task planning now set to estimate.\nCheck wind on final glide !",
    "Wind f\xBBr Endanflug und Aufgabenplanung jetzt auf Sch\xC0tzwert.\nWind im Endanflug pr\xBB" "fen !"};
// Filled in by wind_deadReckoningQuestion: direction in degrees, speed and unit for the estimate,
// then the same three for the wind in use.
const MLPair windDeadReckoningQuestion = {
    "Estimated wind %03d at %d %s\nYou are using %03d at %d %s\nPush ENTER to use estimate.\n"
    "Push HELP to keep old wind.",
    "Berechneter Wind %03d mit %d %s.\nSie benutzen %03d at %d %s.\nNeuen Wert \xBB" "bernehmen mit ENTER.\n"
    "Weiter mit HELP."};

namespace {

constexpr int kUnitsPerKmh = 2777;             // 1/10000 m/s
constexpr int kDisplayedBands = 5;
constexpr int kTopBandLimit = GPSwindCalculator::kBands - kDisplayedBands;  // 15
constexpr int kBandHeightMetres = 500;         // with heights in metres
constexpr int kBandHeightFeet = 610;           // 2000 ft, with heights in feet
constexpr int kMetresUnit = 1;                 // hght_units choice
// Only forward jumps of more than 5 h clear the profile.
constexpr int64_t kProfileExpirySeconds = 18000;  // a GPS time jump beyond this clears the profile
// 60 s at 75 ticks per second.
constexpr int32_t kDriftReferenceTicks = 4500;    // 60 s

// The wind-demonstration values (factory mode, service code).
constexpr int32_t kDemoDirection = 28700, kDemoStrength = 130519, kDemoConfidence = 86000;
// Directions and the heading are in 1/100 degree and strengths in 1/10000 m/s (130519 is 47 km/h).
// Confidence is percent times 1000, as publishAfterFix writes it.
constexpr int32_t kDemoHeadwind = 113857, kDemoHeading = 25500;
constexpr int32_t kDemoBandDirectionStep = 600, kDemoBandStrengthStep = 8331, kDemoBandAgeStep = 22500;

// The pilot's wind at the moment the reference was armed. Position corrections fall back to it,
// and re-arm it once it is 60 s old.
struct DriftReference {
    bool armed = false;
    int32_t time = 0;  // time_of_day when armed
    int32_t direction = 0, speed = 0;
};

// Where the corrections of the pilot started: the reference the first of a
// run of corrections replaced, and the reference the last one set.
struct CorrectionRun {
    bool active = false;
    FlatXY origin{}, originAir{};
    int64_t originTime = 0;
    FlatXY set{};
    int64_t setTime = 0;
};

// calc is created on the first GPS wind step. seenHeightUnit -1 makes that step set the band
// height, and lastGpsSecond 0 means no GPS second processed yet.
struct WindModuleState {
    std::optional<GPSwindCalculator> calc;
    int seenHeightUnit = -1;
    int64_t lastGpsSecond = 0;
    bool valid = false;
    int32_t estimatedHeading = BIG_AMNT;
    // One stored wind per altitude band; time 0 marks an empty band.
    std::array<WindValue, GPSwindCalculator::kBands> profile{};
    // The lowest of the five displayed bands, 0..kTopBandLimit.
    int topBand = 0;
    DriftReference drift;
    CorrectionRun correction;
    // The estimate offered by the pending dead-reckoning question, applied by deadReckoningAnswer.
    DriftWind deadReckoning{};
};
WindModuleState s;

int32_t directionUnits(int degrees) { return normalizeAngle(degrees * 100); }

void clearProfile() { s.profile = {}; }

// The five displayed bands, top first.
void refreshBands() {
    for (int i = 0; i < kDisplayedBands; ++i) {
        // Row 0 shows the highest band: with topBand 0, rows 0..4 show bands 4..0.
        const int band = s.topBand + kDisplayedBands - 1 - i;
        publish(gpsWind_altBand[i], band);
        const WindValue& w = s.profile[size_t(band)];
        const bool empty = w.time == 0;
        publish(gpsWind_direction[i], empty ? BIG_AMNT : directionUnits(w.direction));
        publish(gpsWind_strength[i], empty ? BIG_AMNT : w.speed * kUnitsPerKmh);
        // Ages count from the last GPS second, never go negative, and are published in ticks.
        const int64_t age = std::max<int64_t>(0, s.lastGpsSecond - w.time);
        publish(gpsWind_age[i], empty ? BIG_AMNT : truncToInt(double(age) * TICKS_PER_SECOND));
    }
}

// Band height and labels follow the unit of heights.
void followHeightUnit() {
    const int unit = hght_units.value;
    // Runs on the first step and after each unit change.
    if (unit == s.seenHeightUnit) return;
    s.seenHeightUnit = unit;
    s.calc->setBandHeight(unit == kMetresUnit ? kBandHeightMetres : kBandHeightFeet);
    // The stored bands were cut with the old band height, so they are dropped.
    clearProfile();
    {
        DbLock lock;
        for (NAV_Variable& v : gpsWind_altBand) clearDelta(&v);  // the label texts change
    }
    refreshBands();
}

void demonstrationValues() {
    publish(gpsWind_curDirection, kDemoDirection);
    publish(gpsWind_curStrength, kDemoStrength);
    publish(gpsWind_confidence, kDemoConfidence);
    publish(gpsWind_headwind, kDemoHeadwind);
    s.estimatedHeading = kDemoHeading;
    for (int i = 0; i < kDisplayedBands; ++i) {
        publish(gpsWind_direction[i], kDemoDirection + kDemoBandDirectionStep * i);
        publish(gpsWind_strength[i], kDemoStrength - kDemoBandStrengthStep * i);
        publish(gpsWind_age[i], kDemoBandAgeStep * i);
    }
}

// GPS time of the fix in seconds since 1970.
int64_t gpsSeconds(const GPSPublished& gps) {
    // A GPS report that carries a date is converted with it; otherwise its time is shifted by the
    // clock offset.
    if (gps.day >= 1 && gps.month >= 1) return int64_t(UnixTime(gps.utcSeconds, gps.day, gps.month, gps.year));
    return gps.fixTime + gps.clockOffset;
}

void publishAfterFix(const WindReport& r) {
    GPSwindCalculator& c = *s.calc;
    publish(gpsWind_headwind, r.flyingStraight ? truncToInt(c.headwindEstimate() * kUnitsPerKmh) : BIG_AMNT);
    if (!c.valid()) {
        publish(gpsWind_curDirection, BIG_AMNT);
        publish(gpsWind_curStrength, BIG_AMNT);
        publish(gpsWind_confidence, BIG_AMNT);
        s.estimatedHeading = BIG_AMNT;
        s.valid = false;
        // The bands are still refreshed, so stored entries stay on the page with growing ages.
        refreshBands();
        return;
    }
    publish(gpsWind_confidence, c.confidencePercent() * 1000);
    s.valid = true;
    if (r.newEstimate) {
        WindValue w;
        c.currentWind(&w);
        publish(gpsWind_curDirection, directionUnits(w.direction));
        publish(gpsWind_curStrength, w.speed * kUnitsPerKmh);
        WindValue band;
        // The band entry is replaced only when the calculator reports a wind for the current band.
        if (c.currentBandWind(&band)) s.profile[size_t(c.currentBandIndex())] = band;
    }
    refreshBands();
    // The heading is taken only on a processed GPS report where the estimate just became valid
    // again; otherwise the last heading stands.
    if (r.validAgain && r.fixProcessed) {
        s.estimatedHeading = directionUnits(c.estimatedHeading());
        XXXprintf("; GPSwind estimated true heading = %ld\n", long(s.estimatedHeading));
    }
}

void armDrift() {
    s.drift = DriftReference{true, time_of_day.value, wind_direction.value, wind_speed.value};
}

void setWind(int32_t direction, int32_t speed) {
    publish(wind_direction, normalizeAngle(direction));
    publish(wind_speed, std::clamp(speed, wind_speed.minval, wind_speed.maxval));
}

// A speed in the display unit of the wind speed, and that unit's name.
int displaySpeed(int32_t speed) { return int(convertForDisplay(speed, ValueType::Speed, 0)); }
const char* speedUnitName() {
    const char* name = unitNameInUse(ValueType::Speed);
    return name ? name : "";
}

void deadReckoningAnswer(bool yes) {
    if (!yes) return;
    setWind(s.deadReckoning.direction, s.deadReckoning.speed);
    // Disarming makes the next position correction arm a fresh reference that holds the wind just
    // set.
    s.drift.armed = false;
}

}  // namespace

bool gpsWind_isValid() { return s.valid; }
int32_t gpsWind_estimatedTrueHeading() { return s.estimatedHeading; }
const GPSwindCalculator* wind_calculator() { return s.calc ? &*s.calc : nullptr; }
WindValue wind_profileEntry(int band) {
    // Bands out of range read as an empty entry.
    return band >= 0 && band < GPSwindCalculator::kBands ? s.profile[size_t(band)] : WindValue{};
}

void wind_reset() { s = WindModuleState{}; }

void wind_gpsWindStep(int) {
    if (!s.calc) s.calc.emplace();
    followHeightUnit();
    // The demonstration runs before the GPS checks, so it works without a GPS position or flight.
    if (factoryMode() && combination.value == kServiceCodeWindDemo) {
        demonstrationValues();
        return;
    }
    const GPSPublished& gps = gpsPublished();
    if (!gps.timeValid || !gps.newFix || !airData.inFlight) {
        s.estimatedHeading = BIG_AMNT;
        return;
    }
    const int64_t now = gpsSeconds(gps);
    // The calculator gets at most one GPS report per second.
    if (now == s.lastGpsSecond) return;  // once per GPS second
    if (s.lastGpsSecond != 0 && now - s.lastGpsSecond > kProfileExpirySeconds) clearProfile();
    s.lastGpsSecond = now;
    WindReport r;
    // Track goes from 1/100 degree to degrees and speeds to km/h; a missing airspeed or altitude
    // is passed as 0.
    s.calc->processFix(&r, gps.track / 100, gps.groundSpeed / kUnitsPerKmh,
                       hasValue(true_airspeed) ? true_airspeed.value / kUnitsPerKmh : 0, now,
                       hasValue(altitude) ? altitude.value / 100 : 0);
    publishAfterFix(r);
}

void wind_bestHeadingStep(int) {
    const int32_t heading = s.estimatedHeading != BIG_AMNT
                                ? normalizeAngle(s.estimatedHeading + valueOr0(variation))
                                : expected_cruise_heading.value;
    publish(bestHeading, heading);
}

void wind_acceptGpsWind(NAV_Variable*) {
    // There is nothing to accept without a valid estimate that has both direction and strength.
    if (!s.valid || !hasValue(gpsWind_curDirection) || !hasValue(gpsWind_curStrength)) {
        beep(ERROR_BEEP);
        return;
    }
    setWind(gpsWind_curDirection.value, gpsWind_curStrength.value);
    // The drift reference is armed with the wind just accepted.
    armDrift();
    showMessage(&windAcceptedMessage);
}

void wind_bandScroll(NAV_Variable* var) {
    int32_t d;
    {
        DbLock lock;
        // The scroll amount is the pending delta, read and cleared under one lock.
        d = var->delta;
        clearDelta(var);
    }
    // For example, topBand 14 scrolled by 3 stops at 15.
    s.topBand = std::clamp(s.topBand + d, 0, kTopBandLimit);
    refreshBands();
}

void wind_setByPilot(NAV_Variable* var) {
    {
        DbLock lock;
        applyDelta(var);
    }
    // armDrift runs after the delta is applied, so the reference holds the pilot's new wind.
    armDrift();
}

void wind_positionCorrected(NAV_Variable* var) {
    {
        DbLock lock;
        applyDelta(var);
    }
    const int32_t now = time_of_day.value;
    if (s.drift.armed && now < s.drift.time) s.drift.time = now;  // the clock ran backwards
    // Without an armed reference, or once it is 60 s old, the wind in use becomes the new
    // reference.
    const bool expired = !s.drift.armed || now - s.drift.time >= kDriftReferenceTicks;
    if (expired) armDrift();
    // A correction right after another (distance, then right/left) refines
    // it: the drift still counts from where the first one started.
    const BestPosition& p = gpsBestPosition();
    CorrectionRun& run = s.correction;
    // A correction refines the previous one only if the GPS reference is still exactly the one
    // that correction set, in both time and position.
    const bool refining = !expired && run.active && p.referenceTime == run.setTime && p.reference.x == run.set.x &&
                          p.reference.y == run.set.y;
    if (!refining) {
        run.origin = p.reference;
        run.originAir = p.airDisplacement;
        run.originTime = p.referenceTime;
    }
    DriftWind w{};
    // The drift runs from origin plus the air displacement flown since originTime to the corrected
    // position, measured at the present time.
    if (reckonedDrift(run.origin, run.originTime, run.originAir, gps_correctedPosition(), int64_t(currentUnixTime()),
                      &w) &&
        w.speed <= kCorrectionSpeedLimit)
        setWind(w.direction, w.speed);
    else
        setWind(s.drift.direction, s.drift.speed);  // no usable drift: the wind from before
    // This moves the GPS reference; its new position and time are stored next so the following
    // correction can recognise it.
    gps_positionFromCorrection();
    run.active = true;
    run.set = gpsBestPosition().reference;
    run.setTime = gpsBestPosition().referenceTime;
}

void wind_deadReckoningQuestion(int) {
    // The question is only asked when there is no valid GPS wind and club mode is off.
    if (s.valid || clubModeIsActive()) return;
    const BestPosition& p = gpsBestPosition();
    const long now = long(currentUnixTime());
    // A time mismatch is only logged; the estimate is still computed.
    if (p.bestTime != now) {
        XXXprintf("& windEstDR_getEstimate time mismatch\n");
        XXXprintf("&   bestPosition.unixTime=%ld\n", long(p.bestTime));
        XXXprintf("&   currentUnixTime()=%ld\n", now);
        XXXprintf("&   difference=%ld\n", now - long(p.bestTime));
        XXXprintf("&   PLEASE: t=0 or t>10 between GPS fix and BUE on turnpoint !\n");
    }
    DriftWind w;
    // No elapsed time, or 50 knots or more, asks nothing.
    if (!deadReckoningWind(p.reference, p.referenceTime, p.airDisplacement, p.best, p.bestTime, &w)) return;
    // The estimate is stored because the answer arrives later, through deadReckoningAnswer.
    s.deadReckoning = w;
    const char* unit = speedUnitName();
    char text[DYNAMIC_QUESTION_CHARS + 1];
    // snprintf cuts the text to the buffer of DYNAMIC_QUESTION_CHARS characters.
    std::snprintf(text, sizeof text, mlText(&windDeadReckoningQuestion), int(w.direction / 100),
                  displaySpeed(w.speed), unit, int(valueOr0(wind_direction) / 100), displaySpeed(valueOr0(wind_speed)),
                  unit);
    askDynamic(text, deadReckoningAnswer);
}
