#pragma once
// Air data and flight state: the values derived from the sensor inputs that
// other modules read besides the instrument variables.
#include <cstdint>

struct AirData {
    double densityFactor;    // sea-level density over current density
    double tasFactor;        // sqrt(densityFactor): TAS = CAS * tasFactor
    double iasFactor;        // 1 / tasFactor
    double trueAirspeedMps;  // m/s
    int32_t polarSinkAtTas;  // 1/10000 m/s, positive when sinking
    double secondVarioMps;   // second vario channel, m/s
    int32_t altimeterOffset; // standard height of alt_setting, cm
    int32_t energyAltitude;  // altitude plus energy height above the MacCready speed, cm
    int32_t densityAltitude; // cm
    int16_t airDensityPercent;
    int32_t densityAltitudeUsed;  // altitude of the last density update
    int32_t densityOATUsed;       // OAT of the last density update
    bool densityTempOptionUsed;

    bool inFlight;
    int32_t fastSince;  // time_of_day of the start of the fast run, BIG_AMNT: none
    int32_t slowSince;
    int32_t takeoffTime;
    int32_t landingTime;

    bool climbMode;          // detected circling state (without the flap switch)
    int32_t lastAgreement;   // time_of_day when the detector last agreed
};

extern AirData airData;

// The external vario unit. The desktop instrument has none; the report is
// filled by whoever simulates one.
struct ExternalVarioReport {
    bool present;         // a unit is connected
    bool hasVario;        // the report carries vario data
    bool hasAirspeed;     // the report carries airspeed
    uint32_t sequence;    // advanced whenever the report changes
    int32_t climbCms;     // cm/s
    int32_t secondCms;    // cm/s
    int32_t airspeedCms;  // true airspeed, cm/s
};
extern ExternalVarioReport externalVarioReport;

// Values prepared for the external unit each cycle while it is present.
struct ExternalVarioOutputs {
    int32_t windConfidence, windDirection, windStrength;
    int32_t teClimb, gLoad;
    int32_t varioRaw, trueAirspeed;
};
extern ExternalVarioOutputs externalVarioOutputs;
// Whether the unit is in use (present and enableKelmoVario on), and
// whether the option is offered.
bool externalVarioInUse();
bool externalVarioOptionOffered();

// Re-reads the altimeter setting: offset = standard height of alt_setting.
void setAltimeterFromSetting();
// Recomputes the density factors for an altitude (cm) and the OAT setting.
void updateDensity(int32_t altitudeCm);
// Logs the airspeed-sensor coefficient self-check.
void logAirspeedCoefficientCheck();

// Air data to program start.
void airData_reset();
// Navigation-cycle steps: vario; airspeed and the in-flight test; static
// pressure, altitude and density; energy altitude; the external vario check
// (argument: 1 on the fresh start).
void varioStep(int unused);
void airspeedInFlightStep(int unused);
void pressureAltitudeDensity(int unused);
void energyAltitudeStep(int unused);
void externalVarioCheck(int freshStart);
// Start-up steps: air data of "nav_init", "calibrat_init", "kv42cal_init".
void navInitAirData(int unused);
void calibratInit(int unused);
void kv42calInit(int unused);
