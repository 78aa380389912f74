/*
 * Keeps the vario averages in one shared Averager. A 100-sample ring of climb and netto gives the
 * 20-second averages, and each time the ring wraps it feeds or restarts a 60-entry long average.
 * The phase step tracks the changes between climb and cruise, the energy-corrected climb of the
 * current thermal, a table of climb by height band over three flights, and a cruise glide ratio
 * built from the sink integral. It then publishes the average chosen for climb or cruise.
 * averages_reset or navInitAverages must run first to arm the cruise and load the demo profile.
 */
#include "flight/averages.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/debuglog.h"
#include "core/navstruc.h"
#include "flight/airdata.h"
#include "core/atmosphere.h"
#include "flight/polar.h"
#include "flight/flight_values.h"

namespace {

constexpr int kSamples = 100;       // 20 s of 0.2 s samples
constexpr int kLongEntries = 60;    // 20 min of 20 s averages
// The elapsed time is compared in whole hundreds of ticks: more than 11 means at least 1200 ticks,
// which is 16 s at the 75 ticks a second implied by kNewClimbAfterTicks.
constexpr int32_t kThermalMinHundredTicks = 11;
constexpr int32_t kNewClimbAfterTicks = 9000;  // 2 min of cruise
constexpr int kFilledBandsToAge = 6;
// The cruise must build up more than 25 m of polar sink before a ratio is shown.
constexpr double kBudgetThresholdM = -25.0;

// Stored demonstration profile for the lowest 38 bands, in 1/10 m/s for the
// current flight and the two before it (the start-up table holds them x 100).
const int8_t kDemoProfile[38][3] = {
    {2, 1, 0},   {3, 2, 1},   {4, 3, 2},   {5, 4, 3},   {6, 5, 4},   {7, 6, 5},   {8, 7, 6},
    {9, 8, 7},   {10, 9, 8},  {11, 10, 9}, {12, 11, 10}, {13, 12, 11}, {14, 13, 12}, {15, 14, 13},
    {16, 15, 14}, {17, 16, 15}, {18, 17, 16}, {19, 18, 17}, {20, 19, 18}, {21, 20, 19}, {22, 21, 20},
    {22, 22, 21}, {23, 22, 22}, {23, 23, 22}, {24, 23, 23}, {24, 24, 23}, {25, 24, 24}, {25, 25, 24},
    {24, 25, 25}, {23, 24, 25}, {22, 23, 24}, {20, 22, 23}, {18, 20, 22}, {16, 18, 20}, {14, 16, 18},
    {12, 14, 16}, {10, 12, 14}, {8, 10, 12},
};

struct Averager {
    int32_t climb[kSamples];
    int32_t netto[kSamples];
    int64_t climbSum, nettoSum;
    int count;
    int index;  // slot of the newest sample

    int32_t longRing[kLongEntries];
    int64_t longSum;
    int longCount;
    int longIndex;

    bool wasClimbing;
    int32_t thermalStartTime;
    int32_t thermalStartEnergy;
    int32_t lastCruiseStart;

    bool cruiseArmed;       // take a new cruise start at the next cruise cycle
    bool cruiseRunning;
    int32_t cruiseStartAltitude;
    double sinkBudget;      // metres

    int16_t bands[kHeightBands][kHeightBandColumns];
    bool newThermal;
    int selectedMode;
};
Averager av;

void clearAverages() {
    std::memset(av.climb, 0, sizeof av.climb);
    std::memset(av.netto, 0, sizeof av.netto);
    av.climbSum = av.nettoSum = 0;
    av.count = 0;
    // index starts at the last slot, so the first sample lands in slot 0 and the wrap test fires
    // after exactly 100 samples.
    av.index = kSamples - 1;
    std::memset(av.longRing, 0, sizeof av.longRing);
    av.longSum = 0;
    av.longCount = 0;
    av.longIndex = 0;
}

void loadDemoProfile() {
    std::memset(av.bands, 0, sizeof av.bands);
    for (int band = 0; band < 38; ++band)
        for (int col = 0; col < kHeightBandColumns; ++col) av.bands[band][col] = int16_t(kDemoProfile[band][col] * 100);
}

}  // namespace

void averages_reset() {
    // Value-initialising the Averager zeroes every field before the clears and the sentinels
    // below.
    av = Averager{};
    clearAverages();
    loadDemoProfile();
    av.cruiseArmed = true;
    av.thermalStartTime = BIG_AMNT;
    av.lastCruiseStart = BIG_AMNT;
}

namespace {

// BIG_AMNT counts as not climbing, the same as 0.
bool inClimbMode() { return variosInClimbMode.value != 0 && variosInClimbMode.value != BIG_AMNT; }

// Altitude plus the energy height above the minimum-sink speed.
int32_t thermalEnergyAltitude() {
    // Speed above minimum sink counts as stored height, so trading speed for height leaves this
    // value unchanged.
    return truncToInt(double(valueOr0(altitude)) + kineticEnergyHeight(airData.trueAirspeedMps) -
                      kineticEnergyHeight(polar.minSinkSpeed));
}

void addLongAverage(int32_t value) {
    // Once the ring holds 60 entries, the oldest one, at longIndex, is subtracted from the sum
    // before it is overwritten.
    if (av.longCount == kLongEntries) av.longSum -= av.longRing[av.longIndex];
    else ++av.longCount;
    av.longRing[av.longIndex] = value;
    av.longSum += value;
    av.longIndex = (av.longIndex + 1) % kLongEntries;
}

void restartLongAverage(int32_t value) {
    av.longSum = 0;
    av.longCount = 0;
    av.longIndex = 0;
    addLongAverage(value);
}

}  // namespace

// One 0.2 s sample of the vario.
void averagingStep(int) {
    int32_t climb = valueOr0(true_climb);
    int32_t netto = truncToInt(double(climb) + airData.polarSinkAtTas);
    av.index = (av.index + 1) % kSamples;
    // Until 100 samples are in, the sums only grow and count is the divisor, so the average is the
    // mean of the samples so far.
    if (av.count == kSamples) {
        av.climbSum -= av.climb[av.index];
        av.nettoSum -= av.netto[av.index];
    } else {
        ++av.count;
    }
    av.climb[av.index] = climb;
    av.netto[av.index] = netto;
    av.climbSum += climb;
    av.nettoSum += netto;
    // count is at least 1 here, so the division is defined.
    publish(te_avg_climb, int32_t(av.climbSum / av.count));
    publish(netto_avg_climb, int32_t(av.nettoSum / av.count));

    if (av.index == kSamples - 1) {  // the ring wrapped: 20 s have passed
        // On the ground the long average restarts from the latest 20 s value; in flight it only
        // grows while climbing.
        if (!airData.inFlight) restartLongAverage(te_avg_climb.value);
        else if (inClimbMode()) addLongAverage(te_avg_climb.value);
        if (av.longCount > 0) publish(long_avg_climb, int32_t(av.longSum / av.longCount));
    }
}

// The polar's sink over the elapsed ticks, off the cruise budget.
void sinkIntegral(int ticks) {
    if (!av.cruiseRunning || ticks <= 0) return;
    // A polarSinkAtTas of 10000 over 75 ticks lowers the budget by 1.0; only a running cruise
    // accumulates.
    av.sinkBudget -= airData.polarSinkAtTas / 10000.0 * ticks / 75.0;
}

namespace {

int bandOf(int32_t altitudeCm) {
    // Unknown or negative altitudes fall into band 0, and anything above the top band is held in
    // the last band.
    if (altitudeCm == BIG_AMNT || altitudeCm < 0) return 0;
    return std::min(altitudeCm / kHeightBandCm, kHeightBands - 1);
}

int filledBands(int column) {
    int n = 0;
    for (int b = 0; b < kHeightBands; ++b)
        if (av.bands[b][column] != 0) ++n;
    return n;
}

// Column 0 moves to 1 and column 1 to 2, the old column 2 is dropped, and column 0 is cleared for
// the new flight.
void ageHeightBands() {
    for (int b = 0; b < kHeightBands; ++b) {
        av.bands[b][2] = av.bands[b][1];
        av.bands[b][1] = av.bands[b][0];
        av.bands[b][0] = 0;
    }
}

void enterClimb(int32_t now) {
    av.thermalStartTime = now;
    av.thermalStartEnergy = thermalEnergyAltitude();
    av.cruiseRunning = false;
    // A climb counts as a new thermal only in flight and only after more than 9000 ticks since the
    // last cruise began. The profile then ages only if the current flight has more than 6 filled
    // bands.
    bool longCruise = av.lastCruiseStart != BIG_AMNT && now - av.lastCruiseStart > kNewClimbAfterTicks;
    av.newThermal = airData.inFlight && longCruise;
    if (av.newThermal && filledBands(0) > kFilledBandsToAge) ageHeightBands();
}

void leaveClimb(int32_t now) {
    // Arming leaves the cruise start to performance() on the next cruise cycle, which takes the
    // altitude and resets the budget there.
    av.cruiseArmed = true;
    av.lastCruiseStart = now;
}

void thermalAverage(int32_t now) {
    if (av.thermalStartTime == BIG_AMNT) return;
    // s is truncated hundreds of ticks. At 1500 ticks s is 15, and an energy gain of 3000
    // publishes 3000 * 75 / 15 = 15000.
    int32_t s = (now - av.thermalStartTime) / 100;
    if (s > kThermalMinHundredTicks)
        publish(thermal_avg_climb, truncToInt(double(thermalEnergyAltitude() - av.thermalStartEnergy) * 75.0 / s));
    else
        publish(thermal_avg_climb, BIG_AMNT);
}

void performance() {
    if (av.cruiseArmed) {
        av.cruiseArmed = false;
        av.cruiseRunning = true;
        av.cruiseStartAltitude = valueOr0(altitude);
        av.sinkBudget = 0.0;
    }
    if (!av.cruiseRunning) return;
    // While the budget is above -25, too little sink has built up and no ratio is shown.
    if (av.sinkBudget >= kBudgetThresholdM) {
        publish(integrated_avg, BIG_AMNT);
        return;
    }
    double e = (double(valueOr0(altitude)) - av.cruiseStartAltitude) / 100.0;
    // A cruise that has not lost height shows the top value, 300000; otherwise the ratio is budget
    // over height lost. For example, -30 over -20 gives 1.5, or 150000, clamped to 50000-300000.
    double ratio = e >= 0 ? 3.0 : av.sinkBudget / e;
    publish(integrated_avg, truncToInt(std::clamp(ratio * 100000.0, 50000.0, 300000.0)));
}

// Modes 0 to 4 pick the selectable averages; any other number gives null.
const NAV_Variable* averageOfMode(int mode) {
    switch (mode) {
        case 0: return &te_avg_climb;
        case 1: return &thermal_avg_climb;
        case 2: return &long_avg_climb;
        case 3: return &integrated_avg;
        case 4: return &netto_avg_climb;
    }
    return nullptr;
}

void selectableAverage(bool climbing) {
    int mode = valueOr0(climbing ? avg_mode_climb : avg_mode_cruise);
    const NAV_Variable* source = averageOfMode(mode);
    // An unknown mode is logged on each call and falls back to mode 0, te_avg_climb.
    if (!source) {
        XXXprintf("& Unknown average type.\n");
        mode = 0;
        source = &te_avg_climb;
    }
    av.selectedMode = mode;
    // Type and decimals are copied only when they differ, under the lock. The top two flag bits
    // come from the source, the lower six are kept, and CHG_ALL marks the variable changed.
    if (avg_selectable.type != source->type || decimalsOf(avg_selectable.flags) != decimalsOf(source->flags)) {
        DbLock lock;
        avg_selectable.type = source->type;
        avg_selectable.flags = uint8_t((avg_selectable.flags & 0x3F) | (source->flags & 0xC0));
        avg_selectable.valueChanged = CHG_ALL;
    }
    publish(avg_selectable, source->value);
}

}  // namespace

// Phase 6: transitions between climb and cruise, this thermal, height
// bands, performance and the selected average.
void averagesStep(int) {
    int32_t now = time_of_day.value;
    bool climbing = inClimbMode();
    // Changes are detected against the previous step's mode, so enterClimb and leaveClimb each run
    // once per change.
    if (climbing && !av.wasClimbing) enterClimb(now);
    if (!climbing && av.wasClimbing) leaveClimb(now);
    av.wasClimbing = climbing;

    if (climbing) {
        thermalAverage(now);
        // The climb is divided by 10, clamped to int16 and stored in column 0 of the present
        // altitude's band; an unknown climb stores 0.
        int32_t climb = true_climb.value == BIG_AMNT ? 0 : true_climb.value / 10;
        av.bands[bandOf(altitude.value)][0] = int16_t(std::clamp(climb, -32768, 32767));
    } else {
        performance();
    }
    selectableAverage(climbing);
}

void navInitAverages(int) {
    clearAverages();
    loadDemoProfile();
    av.cruiseArmed = true;
    av.cruiseRunning = false;
    av.wasClimbing = false;
    av.thermalStartTime = BIG_AMNT;
    // lastCruiseStart is the present time rather than BIG_AMNT, so a first climb more than 9000
    // ticks later counts as a new thermal, unlike after averages_reset.
    av.lastCruiseStart = time_of_day.value;
}

int16_t heightBandClimb(int band, int column) {
    // A band or column out of range reads as 0.
    if (band < 0 || band >= kHeightBands || column < 0 || column >= kHeightBandColumns) return 0;
    return av.bands[band][column];
}

int selectedAverageMode() { return av.selectedMode; }
double cruiseSinkBudget() { return av.sinkBudget; }
