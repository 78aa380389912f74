/*
 * Holds the instrument's one polar state and keeps it in step with the glider settings. Selecting
 * a type loads its library row into the published variables, fits and tests the standard parabola
 * through the row's three points, then has polarRefresh lay weight, bugs and air density on it and
 * republish the MacCready values. Each action routine runs defaultChange first, then only the part
 * of that chain its setting affects. polarRefresh bumps version and copies the curve into the pub
 * fields last, for readers that cache derived values.
 */
#include "flight/polar.h"

#include <algorithm>

#include "core/debuglog.h"
#include "core/navstruc.h"
#include "core/questions.h"
#include "core/routine_ids.h"
#include "flight/airdata.h"
#include "flight/glider_library.h"
#include "flight/flight_values.h"

PolarState polar;

namespace {

const MLPair kInvalidPolarText = {
    "The glider polar is invalid. Please press HELP, and select or input a valid polar.",
    "Flugzeugpolare ung\xBBltig.\nDr\xBB" "cke HELP und w\xC0hle Polare oder gebe g\xBBltige Polare ein."};
const MLPair kLibraryPolarText = {
    "Can not change polar of library glider. Use CUSTOM glider instead. Press HELP to continue.", nullptr};

}  // namespace

// The fields value-initialisation leaves at zero would be wrong starting points, so these are set
// explicitly: a factor of 1.0 leaves the standard polar unscaled, and the two speeds start at the
// fallback speeds.
void polar_reset() {
    polar = PolarState{};
    polar.wingLoadingFactor = 1.0;
    polar.mcSpeed = kInvalidPolarSpeed;
    polar.minSinkSpeed = 1.0;
    polar.expectedXC = 1.0;
}

namespace {

// The library row that glider_type selects.
int rowOfSelection(int32_t row) {
    // An unset selection (BIG_AMNT) means row 0; any other value is clamped into the table, so -3
    // gives row 0.
    if (row == BIG_AMNT) row = 0;
    return std::clamp(row, 0, kGliderTypeCount - 1);
}

// A row's speed or sink (1/10000 m/s) in m/s.
constexpr double kRowUnitsPerMetre = 10000.0;

// The parabola through the three points of a row, with its plausibility test.
void computeStandardPolar(const GliderRow& row, const char* name) {
    PolarPoint points[3];
    // Row sinks are stored positive, and the curve wants climb, so they are negated: speed 250000
    // and sink 6000 become 25 m/s and -0.6 m/s.
    for (int i = 0; i < 3; ++i) points[i] = {row.speed[i] / kRowUnitsPerMetre, -row.sink[i] / kRowUnitsPerMetre};
    const std::optional<PolarCurve> fitted = parabolaThrough(points[0], points[1], points[2]);
    if (fitted)
        XXXprintf("; %s 'Standard' Polar: a=%lf, b=%lf, c=%lf\n", name, fitted->a, fitted->b, fitted->c);
    // The polar is invalid when the three speeds give no parabola or the fit fails the bounds. In
    // that case all three standard coefficients are zero, which makes later a == 0 paths answer
    // with their fallback speeds.
    polar.valid = fitted && isPlausibleSailplanePolar(*fitted);
    const PolarCurve standard = polar.valid ? *fitted : PolarCurve{};
    polar.stdA = standard.a;
    polar.stdB = standard.b;
    polar.stdC = standard.c;
    if (!polar.valid) XXXprintf("; bogus polar noted..\n");
}

void computeWingLoading() {
    polar.wingLoadingFactor = wingLoadingFactor(double(valueOr0(water_load)) + valueOr0(dry_gross_weight),
                                                valueOr0(polar_weight));
}

// The polar in use: the adjusted curve with the standard b.
PolarCurve curveInUse() { return {polar.a, polar.stdB, polar.c}; }

void logMinimumSinkFallback() { XXXprintf("; Using minimum sink for best glide.\n"); }

}  // namespace

void polarInit(int) {
    buildSortedGliderIndex();
    // The setting is held in 1/10000 m/s; 0.0001 converts it to m/s.
    polar.mcSetting = valueOr0(true_mc_setting) * 0.0001;
    polarSelectType(rowOfSelection(glider_type.value));
}

void polarReselect() { polarSelectType(rowOfSelection(glider_type.value)); }

void polarSelectType(int type) {
    const GliderRow& row = gliderRow(type);
    publish(dry_gross_weight, row.dryGrossWeight);
    publish(max_water_load, row.maxWaterLoad);
    publish(polar_weight, row.referenceWeight);
    NAV_Variable* speeds[3] = {&polar_v1, &polar_v2, &polar_v3};
    NAV_Variable* sinks[3] = {&polar_s1, &polar_s2, &polar_s3};
    NAV_Variable* ratios[3] = {&polar_ld1, &polar_ld2, &polar_ld3};
    for (int i = 0; i < 3; ++i) {
        publish(*speeds[i], row.speed[i]);
        publish(*sinks[i], row.sink[i]);
    }
    {
        // When the new type carries less water than is loaded, the load is pulled down to the new
        // maximum, or to minval if that is higher. An unset load (BIG_AMNT) is left as it is.
        DbLock lock;
        water_load.maxval = row.maxWaterLoad;
        if (water_load.value != BIG_AMNT && water_load.value > water_load.maxval) {
            water_load.value = std::max(water_load.maxval, water_load.minval);
            clearDelta(&water_load);
        }
    }
    // polarRefresh must run last, because it reads stdA..stdC and wingLoadingFactor, which the two
    // steps before it set.
    computeStandardPolar(row, gliderName(type));
    for (int i = 0; i < 3; ++i) publish(*ratios[i], glideRatioOfPoint(row.speed[i], row.sink[i]));
    computeWingLoading();
    polarRefresh();
}

void polarRefresh() {
    const AdjustedPolar adjusted = adjustPolar({polar.stdA, polar.stdB, polar.stdC}, polar.wingLoadingFactor,
                                               valueOr0(bug_load), airData.iasFactor, airData.tasFactor);
    if (adjusted.bestGlideAtMinimumSink) logMinimumSinkFallback();
    const double a = adjusted.curve.a, b = adjusted.curve.b, c = adjusted.curve.c;
    // Only a and c are stored, because adjustPolar never changes b. curveInUse pairs them with
    // stdB, so pubB below equals stdB.
    polar.a = a;
    polar.c = c;

    // Both queries go through curveInUse, so they must follow the stores of a and c above.
    polar.expectedXC = polarExpectedXC(polar.mcSetting);
    polar.mcSpeed = polarMcSpeed(polar.mcSetting);
    publish(mc_expected_true_xc_speed, truncToInt(polar.expectedXC * 10000.0));
    // mcSpeed is true airspeed; multiplying by iasFactor publishes it as calibrated airspeed, in
    // 1/10000 m/s.
    publish(mc_glide_cal_airspeed, truncToInt(polar.mcSpeed * airData.iasFactor * 10000.0));

    double speed = polar.valid ? polar.mcSpeed : kInvalidPolarSpeed;
    polar.sinkAtMcSpeed = polarSinkAt(speed);
    double d = polar.sinkAtMcSpeed;
    // The glide ratio is published in 1/1000: 30 m/s at a sink of 1 m/s gives 30000. A sink of
    // zero or less publishes 0.
    publish(mc_glide_ratio, d > 0 ? truncToInt(speed / d * 1000.0) : 0);

    polar.minSinkSpeed = minimumSinkSpeed(adjusted.curve);
    // version is a uint8_t and wraps after 255, so readers compare it for change only.
    ++polar.version;
    polar.pubA = a;
    polar.pubB = b;
    polar.pubC = c;
    polar.pubValid = polar.valid;
}

double polarSinkAt(double v) { return curveInUse().sinkAt(v); }

double polarMcSpeed(double x) {
    if (!polar.valid) return kInvalidPolarSpeed;
    const TangentSpeed t = tangentSpeed(curveInUse(), x);
    if (t.atMinimumSink) logMinimumSinkFallback();
    return t.speed;
}

double polarExpectedXC(double x) {
    if (!polar.valid) return kNoPolarSpeed;
    const ExpectedCrossCountry xc = expectedCrossCountrySpeed(curveInUse(), x);
    if (xc.bogusPolar) XXXprintf("& expected achieved XC speed sq is negative (bogus polar)\n");
    return xc.speed;
}

double polarSpeedToFly(double vario, double mc) {
    return polar.valid ? speedToFly(curveInUse(), vario, mc) : kNoPolarSpeed;
}

int32_t polarTotalClimbRequired(int32_t ticks) {
    const std::optional<int32_t> climb = totalClimbRequired(polar.mcSetting, polar.sinkAtMcSpeed, ticks);
    if (!climb) XXXprintf("& total_climb_reqd_for_duration: MC and/or sink has bad value\n");
    return climb.value_or(0);
}

bool polarValidCheck() {
    if (!polar.valid) showMessage(&kInvalidPolarText);
    return polar.valid;
}

// For a custom type, the edited weight and points are written into its row. For a library row, the
// row is kept and a message is shown if the edit differs from it. Reselecting at the end
// republishes the row, which puts a library row's own values back into the edited variables.
void polarVariableChanged(NAV_Variable* var) {
    NAV_ASSERT_TEXT(var != nullptr, "var");
    defaultChange(var);
    if (var != &glider_type) {
        int type = rowOfSelection(glider_type.value);
        GliderRow& row = gliderRow(type);
        int32_t points[7] = {valueOr0(polar_weight), valueOr0(polar_v1), valueOr0(polar_s1), valueOr0(polar_v2),
                             valueOr0(polar_s2),     valueOr0(polar_v3), valueOr0(polar_s3)};
        if (type < kCustomGliderTypes) {
            row.referenceWeight = points[0];
            for (int i = 0; i < 3; ++i) {
                row.speed[i] = points[1 + 2 * i];
                row.sink[i] = points[2 + 2 * i];
            }
        } else {
            int32_t stored[7] = {row.referenceWeight, row.speed[0], row.sink[0], row.speed[1],
                                 row.sink[1],         row.speed[2], row.sink[2]};
            if (!std::equal(points, points + 7, stored)) showMessage(&kLibraryPolarText);
        }
        // Dry weight and maximum water are stored into the row for both custom and library types.
        row.dryGrossWeight = valueOr0(dry_gross_weight);
        row.maxWaterLoad = valueOr0(max_water_load);
    }
    polarSelectType(rowOfSelection(glider_type.value));
}

void polarWeightChanged(NAV_Variable* var) {
    defaultChange(var);
    computeWingLoading();
    polarRefresh();
}

void polarBugsChanged(NAV_Variable* var) {
    defaultChange(var);
    polarRefresh();
}

void polarMcChanged(NAV_Variable* var) {
    defaultChange(var);
    polar.mcSetting = valueOr0(true_mc_setting) * 0.0001;
    polarRefresh();
}

void polarMcFromSpeed(NAV_Variable* var) {
    defaultChange(var);
    // The entered calibrated airspeed is turned into true airspeed in m/s, as the curve expects.
    double v = valueOr0(mc_glide_cal_airspeed) * 0.0001 * airData.tasFactor;
    // A speed below the one for MacCready zero gives a negative setting, which is raised to 0
    // before clamping to the setting's limits.
    int32_t mc = std::max(0, truncToInt(mcForSpeed(curveInUse(), v) * 10000.0));
    mc = std::clamp(mc, true_mc_setting.minval, true_mc_setting.maxval);
    setValue(&true_mc_setting, mc);
    // The setting is read back from the variable, so polar.mcSetting matches whatever setValue
    // stored.
    polar.mcSetting = true_mc_setting.value * 0.0001;
    polarRefresh();
}

