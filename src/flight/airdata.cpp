// Air data each navigation cycle: vario, airspeed, static pressure,
// altitude, density and the energy altitude.
#include "flight/airdata.h"

#include <cmath>

#include "core/debuglog.h"
#include "core/entry_points.h"
#include "core/inputs.h"
#include "core/navstruc.h"
#include "core/scheduler.h"
#include "display/pages.h"
#include "flight/air_sensors.h"
#include "flight/flight_detection.h"
#include "core/atmosphere.h"
#include "flight/gmeter.h"
#include "flight/polar.h"
#include "flight/vario_audio.h"
#include "flight/flight_values.h"

AirData airData;
ExternalVarioReport externalVarioReport;
ExternalVarioOutputs externalVarioOutputs;

namespace {

constexpr int32_t kStandardPressurePa = 101325;

// True only while a unit is present and its option is on. In that state the vario and airspeed
// steps read the unit's report instead of the sensors.
bool g_externalInUse = false;
bool g_externalOffered = false;
bool g_lastKelmoOption = false;
int g_kelmoFieldShown = -1;  // -1: not yet applied to the pages
bool g_lastUnitPresent = false;
// The last report sequence each step consumed, so a report is taken once. Vario and airspeed share
// one sequence but keep separate marks.
uint32_t g_varioReportSeen = 0;
uint32_t g_airspeedReportSeen = 0;
// The last values sent to the unit, so its outputs are rewritten only when they change.
uint16_t g_lastVarioRawReported = 0;
int32_t g_lastPitotTasReported = 0;
int32_t g_pitotTas = 0;  // pitot-based true airspeed, for the external unit
double g_tasFactorUsed = 1.0;  // density of the last true airspeed from the pitot

}  // namespace

// The density markers start as BIG_AMNT, so any known OAT makes densityInputsChanged true on the
// first pressure step.
void airData_reset() {
    airData = AirData{};
    airData.densityFactor = 1.0;
    airData.tasFactor = 1.0;
    airData.iasFactor = 1.0;
    airData.airDensityPercent = 100;
    airData.densityAltitudeUsed = BIG_AMNT;
    airData.densityOATUsed = BIG_AMNT;
    airData.fastSince = BIG_AMNT;
    airData.slowSince = BIG_AMNT;
    externalVarioReport = ExternalVarioReport{};
    externalVarioOutputs = ExternalVarioOutputs{};
    g_externalInUse = g_externalOffered = false;
    g_lastKelmoOption = g_lastUnitPresent = false;
    g_kelmoFieldShown = -1;
    g_varioReportSeen = g_airspeedReportSeen = 0;
    g_lastVarioRawReported = 0;
    g_lastPitotTasReported = 0;
    g_pitotTas = 0;
    g_tasFactorUsed = 1.0;
}

// ---- vario (first step of the cycle)
void varioStep(int) {
    if (g_externalInUse && externalVarioReport.hasVario) {
        if (externalVarioReport.sequence == g_varioReportSeen) return;
        g_varioReportSeen = externalVarioReport.sequence;
        // cm/s are scaled to 1/10000 m/s, so 150 cm/s becomes 15000. The second vario is kept in
        // m/s.
        int32_t climb = truncToInt(externalVarioReport.climbCms * 100.0);
        setValue(&te_true_climb, climb);
        setValue(&true_climb, climb);
        airData.secondVarioMps = externalVarioReport.secondCms / 100.0;
        return;
    }
    VarioInput& in = sensorInput.vario;
    // Only the navigation bit is cleared, so each raw vario reading is converted once here while
    // other bits of changed stay set.
    if (!(in.changed & INPUT_BIT_NAV)) return;
    in.changed &= ~INPUT_BIT_NAV;
    // Channel 1 feeds both climb values. Channel 0 only gives the second vario in m/s.
    int32_t te = climbFromVarioRaw(in.raw[1]);
    setValue(&te_true_climb, te);
    setValue(&true_climb, te);
    airData.secondVarioMps = climbFromVarioRaw(in.raw[0]) * 0.0001;
}

namespace {

// ---- airspeed and in-flight detection (every cycle, before phase 0)
void storeAirspeeds(int32_t tas, int32_t ias, int32_t cas) {
    publish(true_airspeed, tas);
    publish(ind_airspeed, ias);
    publish(int_cal_airspeed, cas);
    airData.trueAirspeedMps = tas * 0.0001;
    refreshVolume();
}

void takeAirspeed() {
    if (g_externalInUse && externalVarioReport.hasAirspeed) {
        if (externalVarioReport.sequence == g_airspeedReportSeen) return;
        g_airspeedReportSeen = externalVarioReport.sequence;
        int32_t tas = truncToInt(externalVarioReport.airspeedCms * 100.0);
        // The unit gives true airspeed only. Indicated airspeed is derived through the density,
        // and calibrated airspeed is set equal to it.
        int32_t ias = truncToInt(tas * airData.iasFactor);
        storeAirspeeds(tas, ias, ias);
        return;
    }
    SensorInput& in = sensorInput.pitot;
    int32_t ias, cas;
    if (in.changed & INPUT_BIT_NAV) {
        in.changed &= ~INPUT_BIT_NAV;
        ias = indicatedFromPitot(in.raw);
        cas = calibratedFromIndicated(ias);
    } else if (airData.tasFactor != g_tasFactorUsed && int_cal_airspeed.value != BIG_AMNT) {
        // The pitot reads the same but the air got thinner or denser: the
        // true airspeed follows the density.
        ias = ind_airspeed.value;
        cas = int_cal_airspeed.value;
    } else {
        return;
    }
    // For example, a calibrated 300000 (30 m/s) with tasFactor 1.1 gives 330000.
    int32_t tas = truncToInt(cas * airData.tasFactor);
    // Remembering the factor makes the density-only branch run once per change of density.
    g_tasFactorUsed = airData.tasFactor;
    g_pitotTas = tas;
    storeAirspeeds(tas, ias, cas);
}

// The in-flight decision on this cycle's time and airspeed; a take-off
// resets or starts the task while the instrument is still on the ground.
void updateFlightState() {
    const FlightDetectionStep step = detectFlight({airData.inFlight, airData.fastSince, airData.slowSince},
                                                  time_of_day.value, aboveFlyingSpeed(int_cal_airspeed.value));
    airData.fastSince = step.next.fastSince;
    airData.slowSince = step.next.slowSince;
    switch (step.transition) {
        case FlightTransition::None:
            break;
        case FlightTransition::Landing:
            XXXprintf("; Transition to 'not in_flight'\n");
            airData.landingTime = step.since;
            airData.inFlight = false;
            break;
        case FlightTransition::Takeoff:
            XXXprintf("; Transition to 'in_flight'\n");
            airData.takeoffTime = step.since;
            // The task entry point runs before inFlight turns true. sti_remaining is shortened by
            // kTakeoffTicks only when it has a value.
            callEntryPoint(EntryPoint::TaskResetOrStart, 0);
            if (hasValue(sti_remaining)) setValue(&sti_remaining, sti_remaining.value - kTakeoffTicks);
            airData.inFlight = true;
            break;
    }
}

}  // namespace

void airspeedInFlightStep(int) {
    takeAirspeed();
    // The polar's sink at the new true airspeed is stored in 1/10000 m/s, so the airspeed is taken
    // first.
    airData.polarSinkAtTas = truncToInt(polarSinkAt(airData.trueAirspeedMps) * 10000.0);
    updateFlightState();
}

namespace {

// ---- static pressure, altitude and density (phase 1)
void moveReserve(NAV_Variable& reserve, int64_t change) {
    // A reserve without a value stays without one. Otherwise it follows the altitude change, so a
    // 1500 cm descent lowers it by 1500.
    if (hasValue(reserve) && change != 0) setValue(&reserve, truncToInt(double(reserve.value) + double(change)));
}

bool densityInputsChanged() {
    return OAT.value != airData.densityOATUsed || (temp_option.value != 0) != airData.densityTempOptionUsed;
}

}  // namespace

void pressureAltitudeDensity(int) {
    SensorInput& in = sensorInput.staticPressure;
    bool fresh = (in.changed & INPUT_BIT_NAV) != 0;
    // With no new static reading and the same OAT and temperature option, nothing is recomputed.
    if (!fresh && !densityInputsChanged()) return;
    if (fresh) {
        in.changed &= ~INPUT_BIT_NAV;
        setValue(&pressure, staticPressureToPa(in.raw));
        int32_t standard = heightMS_from_millibarsPS(pressure.value);
        setValue(&altitude_ICAO_std, standard);
        int32_t previous = altitude.value;
        // Altitude is the standard height less the altimeter offset from the pressure setting.
        int32_t now = truncToInt(double(standard) - airData.altimeterOffset);
        // The first known altitude does not shift the reserves, because there is no earlier
        // altitude to compare with.
        if (previous != BIG_AMNT) {
            moveReserve(alt_reserve, int64_t(now) - previous);
            moveReserve(monkey_alt_reserve, int64_t(now) - previous);
        }
        setValue(&altitude, now);
        staticPressureRead(in.raw, now);
    }
    // Density is refreshed even without a new reading, using the last altitude, when only OAT or
    // the option changed.
    updateDensity(altitude.value);
}

void energyAltitudeStep(int) {
    if (!hasValue(altitude)) {
        airData.energyAltitude = BIG_AMNT;
    } else {
        // The kinetic height at the true airspeed is added and the one at the MacCready speed
        // subtracted.
        airData.energyAltitude = truncToInt(double(altitude.value) + kineticEnergyHeight(airData.trueAirspeedMps) -
                                            kineticEnergyHeight(polar.mcSpeed));
    }
    publish(te_altitude, airData.energyAltitude);
}

// ---- the external vario unit (first in the cycle)
void externalVarioCheck(int freshStart) {
    bool option = enableKelmoVario.value != 0;
    bool present = externalVarioReport.present;
    // The choice is made again on a fresh start or when the option or the unit's presence changes.
    // Use needs both.
    if (freshStart || option != g_lastKelmoOption || present != g_lastUnitPresent) {
        g_lastKelmoOption = option;
        g_lastUnitPresent = present;
        g_externalOffered = present;
        g_externalInUse = present && option;
    }
    // The option is offered on the adjust page only while a unit is there.
    if (g_kelmoFieldShown != int(g_externalOffered)) {
        g_kelmoFieldShown = int(g_externalOffered);
        showFieldsOfVariable(&enableKelmoVario, g_externalOffered);
    }
    if (!present) return;
    ExternalVarioOutputs& out = externalVarioOutputs;
    // Wind goes to the unit only above confidence 10000 with direction and strength known.
    // Otherwise zeros are sent.
    bool windKnown = hasValue(gpsWind_confidence) && gpsWind_confidence.value > 10000 &&
                     hasValue(gpsWind_curDirection) && hasValue(gpsWind_curStrength);
    out.windConfidence = windKnown ? gpsWind_confidence.value / 100 : 0;
    out.windDirection = windKnown ? gpsWind_curDirection.value / 10 : 0;
    out.windStrength = windKnown ? gpsWind_curStrength.value / 1000 : 0;
    // 1/10000 m/s divided by 100 gives cm/s for the unit.
    out.teClimb = hasValue(te_true_climb) ? te_true_climb.value / 100 : 0;
    out.gLoad = hasValue(g_load) ? g_load.value / 10 : 0;
    uint16_t raw = sensorInput.vario.raw[1];
    if (raw != g_lastVarioRawReported) {
        g_lastVarioRawReported = raw;
        out.varioRaw = climbFromVarioRaw(raw) / 100;
    }
    if (g_pitotTas != g_lastPitotTasReported) {
        g_lastPitotTasReported = g_pitotTas;
        out.trueAirspeed = g_pitotTas / 100;
    }
}

// ---- start-up
void navInitAirData(int) {
    // The standard pressure gives the density a value before any static reading. The airspeed and
    // pressure steps then run once.
    setAltimeterFromSetting();
    setValue(&pressure, kStandardPressurePa);
    airData.takeoffTime = time_of_day.value;
    airspeedInFlightStep(0);
    pressureAltitudeDensity(0);
}

void calibratInit(int) { logAirspeedCoefficientCheck(); }

void kv42calInit(int) {
    // Without a verified calibration table the serial number shows no value.
    if (!sensorCalibrationTable.present) setValue(&sensorSerialNumber, BIG_AMNT);
}

bool externalVarioInUse() { return g_externalInUse; }
bool externalVarioOptionOffered() { return g_externalOffered; }

void setAltimeterFromSetting() {
    airData.altimeterOffset = hasValue(alt_setting) ? heightMS_from_millibarsPS(alt_setting.value) : 0;
}

void updateDensity(int32_t altitudeCm) {
    // An unknown altitude counts as sea level. The standard temperature falls 0.0065 K per metre,
    // which is 0.000065 K per cm.
    double alt = altitudeCm == BIG_AMNT ? 0.0 : altitudeCm;
    double standardT = 288.15 - alt * 0.000065;
    // OAT is in hundredths of a degree and is used only between -29.99 and 39.99 °C with the
    // option on.
    bool useOAT = temp_option.value != 0 && OAT.value >= -2999 && OAT.value <= 3999;
    double t = useOAT ? OAT.value / 100.0 + 273.15 : standardT;
    if (hasValue(pressure) && pressure.value > 0) {
        // At 288.15 K and 101325 Pa this gives about 0.9999. The true airspeed factor is its root,
        // and the indicated airspeed factor is the inverse.
        airData.densityFactor = t * 3.5161 * 100.0 / pressure.value;
        airData.tasFactor = std::sqrt(airData.densityFactor);
        airData.iasFactor = airData.tasFactor == 0.0 ? 1.0 : 1.0 / airData.tasFactor;
    }
    // The polar is refreshed after the factors are set. The markers record what this density was
    // computed from.
    polarRefresh();
    airData.densityAltitudeUsed = altitudeCm;
    airData.densityOATUsed = OAT.value;
    airData.densityTempOptionUsed = temp_option.value != 0;
    // Each kelvin above standard adds 3614.928 cm. A sea-level air 10 K warm gives 36149 cm.
    airData.densityAltitude = truncToInt(alt + std::trunc((t - standardT) * 36.14928 * 100.0));
    // 36149 cm gives 4.15, plus 0.5 truncates to 4, which is 96 percent.
    airData.airDensityPercent =
        int16_t(100 - truncToInt(airData.densityAltitude * 0.0001148294 + 0.5));
}

void logAirspeedCoefficientCheck() {
    constexpr double kIasPerRootMbar = 127775.313;
    constexpr double kMbarPerPitotCount = 0.01355398979043525;
    constexpr double kIasPerRootCount = 14872.55;
    // The per-count factor derived from the mbar factor is compared with its constant, and the
    // relative error is logged in percent.
    double derived = kIasPerRootMbar * std::sqrt(kMbarPerPitotCount);
    double error = (derived - kIasPerRootCount) / kIasPerRootCount * 100.0;
    XXXprintf("\n; ASI coefficient error = %lf%% (below .15%% is OK)\n", error);
}
