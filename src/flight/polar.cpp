#include "flight/polar.h"

#include <algorithm>
#include <cmath>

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
    if (row == BIG_AMNT) row = 0;
    return std::clamp(row, 0, kGliderTypeCount - 1);
}

// The parabola through the three points of a row, with its plausibility test.
void computeStandardPolar(const GliderRow& row, const char* name) {
    double v1 = row.speed[0] / 10000.0, v2 = row.speed[1] / 10000.0, v3 = row.speed[2] / 10000.0;
    double w1 = -row.sink[0] / 10000.0, w2 = -row.sink[1] / 10000.0, w3 = -row.sink[2] / 10000.0;
    double det = (v3 - v2) * v1 * v1 + (v1 - v3) * v2 * v2 + (v2 - v1) * v3 * v3;
    bool plausible = false;
    if (det != 0.0 && v3 != v2) {
        double a = ((v3 - v2) * w1 + (v1 - v3) * w2 + (v2 - v1) * w3) / det;
        double b = ((v2 * v2 - v3 * v3) * w1 + (v3 * v3 - v1 * v1) * w2 + (v1 * v1 - v2 * v2) * w3) / det;
        double c = (v2 * v3 * (v3 - v2) * w1 + v3 * v1 * (v1 - v3) * w2 + v1 * v2 * (v2 - v1) * w3) / det;
        XXXprintf("; %s 'Standard' Polar: a=%lf, b=%lf, c=%lf\n", name, a, b, c);
        polar.stdA = a;
        polar.stdB = b;
        polar.stdC = c;
        plausible = -0.0055 < a && a < -0.0008 && 0.01 < b && b < 0.31 && -5.6 < c && c < -0.2;
    }
    polar.valid = plausible;
    if (!plausible) {
        polar.stdA = polar.stdB = polar.stdC = 0.0;
        XXXprintf("; bogus polar noted..\n");
    }
}

void computeWingLoading() {
    double total = double(valueOr0(water_load)) + valueOr0(dry_gross_weight);
    double reference = valueOr0(polar_weight);
    // Without a reference weight there is nothing to scale against.
    double ratio = reference > 0 ? total / reference : 0.0;
    polar.wingLoadingFactor = ratio > 0 ? std::sqrt(ratio) : 1.0;
}

// MacCready speed for climb x with given coefficients (no logging).
double tangentSpeed(double x, double a, double b, double c, bool logFallback) {
    if (!polar.valid || a == 0.0) return kInvalidPolarSpeed;
    double r = (c - x) / a;
    if (r >= 0) return std::sqrt(r);
    if (logFallback) XXXprintf("; Using minimum sink for best glide.\n");
    return -b / (2 * a);
}

int32_t glideRatio(int32_t speed, int32_t sink) {
    if (sink <= 0) sink = 1;
    return truncToInt(double(int64_t(speed) * 1000 / sink));
}

}  // namespace

void polarInit(int) {
    buildSortedGliderIndex();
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
        DbLock lock;
        water_load.maxval = row.maxWaterLoad;
        if (water_load.value != BIG_AMNT && water_load.value > water_load.maxval) {
            water_load.value = std::max(water_load.maxval, water_load.minval);
            clearDelta(&water_load);
        }
    }
    computeStandardPolar(row, gliderName(type));
    for (int i = 0; i < 3; ++i) publish(*ratios[i], glideRatio(row.speed[i], row.sink[i]));
    computeWingLoading();
    polarRefresh();
}

void polarRefresh() {
    double a = polar.stdA, b = polar.stdB, c = polar.stdC;
    double k = polar.wingLoadingFactor;
    if (k != 0.0) {
        a /= k;
        c *= k;
    }
    int32_t bugs = bug_load.value;
    if (bugs != BIG_AMNT && bugs > 0) {
        double f = tangentSpeed(0.0, a, b, c, true);
        double l = -(f * (f * a + b) + c);
        double m = (100000.0 - bugs) / 100000.0;
        if (f > 0 && l > 0 && m > 0) a = (-l / m - f * b - c) / (f * f);
    }
    a *= airData.iasFactor;
    c *= airData.tasFactor;
    polar.a = a;
    polar.c = c;

    polar.expectedXC = polarExpectedXC(polar.mcSetting);
    polar.mcSpeed = polarMcSpeed(polar.mcSetting);
    publish(mc_expected_true_xc_speed, truncToInt(polar.expectedXC * 10000.0));
    publish(mc_glide_cal_airspeed, truncToInt(polar.mcSpeed * airData.iasFactor * 10000.0));

    double speed = polar.valid ? polar.mcSpeed : kInvalidPolarSpeed;
    polar.sinkAtMcSpeed = polarSinkAt(speed);
    double d = polar.sinkAtMcSpeed;
    publish(mc_glide_ratio, d > 0 ? truncToInt(speed / d * 1000.0) : 0);

    polar.minSinkSpeed = a == 0.0 ? 1.0 : -b / (2 * a);
    ++polar.version;
    polar.pubA = a;
    polar.pubB = b;
    polar.pubC = c;
    polar.pubValid = polar.valid;
}

double polarSinkAt(double v) { return -(v * (polar.a * v + polar.stdB) + polar.c); }

double polarMcSpeed(double x) { return tangentSpeed(x, polar.a, polar.stdB, polar.c, true); }

double polarExpectedXC(double x) {
    if (!polar.valid) return 1.0;
    double a = polar.a, b = polar.stdB, c = polar.c;
    double r = a == 0.0 ? c - x : (c - x) / a;
    if (r < 0) {
        XXXprintf("& expected achieved XC speed sq is negative (bogus polar)\n");
        r = -r;
    }
    double v = std::sqrt(r);
    double g = 2 * x - 2 * c - v * b;
    return g == 0.0 ? v * x : v * x / g;
}

double polarSpeedToFly(double vario, double mc) {
    if (!polar.valid || polar.a == 0.0) return 1.0;
    double a = polar.a, b = polar.stdB;
    double e = (vario - mc) * 8 * a + b * b;
    double d = b;
    if (e > 0) d = std::max(b, (std::sqrt(e) + b) / 2);
    return d / (-2 * a);
}

int32_t polarTotalClimbRequired(int32_t ticks) {
    double m = polar.mcSetting, s = polar.sinkAtMcSpeed;
    if (m + s == 0.0) {
        XXXprintf("& total_climb_reqd_for_duration: MC and/or sink has bad value\n");
        return 0;
    }
    return truncToInt(m * s / (m + s) * ticks / 75.0 * 100.0);
}

bool polarValidCheck() {
    if (!polar.valid) showMessage(&kInvalidPolarText);
    return polar.valid;
}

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
    double v = valueOr0(mc_glide_cal_airspeed) * 0.0001 * airData.tasFactor;
    int32_t mc = std::max(0, truncToInt((polar.c - v * v * polar.a) * 10000.0));
    mc = std::clamp(mc, true_mc_setting.minval, true_mc_setting.maxval);
    setValue(&true_mc_setting, mc);
    polar.mcSetting = true_mc_setting.value * 0.0001;
    polarRefresh();
}

