#pragma once
// The effects of simulation commands that belong to other modules. Each module
// binds its slots at program start (e.g. from a static initialiser or its
// KV42_ON_RESET function); a slot left null makes the command succeed
// without effect, so scripts run before every module exists.
#include <cstdint>
#include <cstdio>

struct NAV_Variable;

// A cursor stop found under a screen cell (for clicks on the display).
struct CellTarget {
    const NAV_Variable* variable;  // the field's variable, nullptr for none
    int forwardSteps;              // cursor steps from the current field to it
    int backwardSteps;
};

struct CommandBackends {
    // ---- air data: conversions the simulator needs (I, IX, T, F)
    // Static-pressure raw value for a height in cm (relative to the altimeter
    // setting); reports heights out of the sensor range itself.
    uint16_t (*sensorFromHeight)(int32_t heightCm);
    // Static-pressure raw value after climbing climbCm from the simulated
    // height (which keeps the fractions the sensor's steps cannot show).
    uint16_t (*sensorAfterClimb)(int32_t climbCm);
    uint16_t (*sensorFromTrueVario)(double metresPerSecond);
    uint16_t (*gSensorFromIndicatedG)(double g);
    uint16_t (*pitotFromIndicatedAirspeed)(int32_t indicated);  // 1/10000 m/s
    int32_t (*indicatedFromCalibratedAirspeed)(int32_t calibrated);
    int32_t (*indicatedAirspeedFromPitot)(uint16_t raw);
    int32_t (*calibratedFromIndicatedAirspeed)(int32_t indicated);
    double (*tasFactor)();
    double (*trueAirspeedMps)();
    // Polar sink rate (m/s, positive down) at a true airspeed in m/s.
    double (*polarSinkMps)(double trueAirspeedMps);

    // ---- GPS (G)
    // A simulated fix x/y cm east/north of the flat-map origin; track in
    // 1/100 degree and speed in 1/10000 m/s count only when withTrackAndSpeed.
    void (*gpsSimulatedFix)(bool validFix, int32_t xCm, int32_t yCm, bool withTrackAndSpeed,
                            int32_t track, int32_t speed);
    // Reconfigures the GPS serial stream: pcPort 255 none, 0 COM1, 1 COM2.
    // The files stay owned by the interpreter; either may be nullptr.
    void (*gpsRedirectStream)(int pcPort, FILE* input, FILE* output);

    // ---- navigation data (L, Q D)
    // Loads a navigation database text file into the current site; returns
    // an error text or nullptr.
    const char* (*loadNavigationDatabase)(const char* fileName);
    void (*reloadPointDatabase)();

    // ---- messages and settings (M, R, S)
    // Posts the first text of the multilingual dump (its completion routine
    // posts the rest); returns how many texts the dump holds.
    int (*startMessageDump)();
    void (*saveUserSettings)();
    void (*restoreUserSettings)();

    // ---- display (D P)
    // Writes a PostScript dump of the screen; false on failure.
    bool (*writeEps)(const char* fileName);

    // ---- pages and fields (P, C, : N)
    // Name of page-table entry 0..41; null: the built-in table of names.
    const char* (*pageName)(int index);
    // Page-table index of the page `steps` away from the current one in the
    // page sequence now in force (negative: back); -1 when there is none.
    int (*pageAtSteps)(int steps);
    // The field under the cursor: 0 no current field, 1 a field without a
    // variable, 2 a field with *variable set.
    int (*currentField)(const NAV_Variable** variable);
    // The field `steps` cursor steps from the current one: false if the page
    // has no fields, else *variable (nullptr for a field without a variable).
    bool (*fieldAtSteps)(int steps, const NAV_Variable** variable);
    // Steps forward from the current field to the first field showing the
    // variable: 0 when the page has no current field, -1 when it is not shown.
    int (*stepsToVariable)(const NAV_Variable* variable);
    // The first cursor stop covering column 1..16, row 1..8; false for none.
    bool (*cursorStopAtCell)(int column, int row, CellTarget* target);
};

// The slots in use (all null at program start).
extern CommandBackends commandBackends;
