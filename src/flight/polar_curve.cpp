/*
 * Pure functions on a quadratic polar w = a v² + b v + c: fitting and testing the curve, scaling
 * it for weight, bugs and density, and the MacCready results read from it. A straight line (a ==
 * 0) is caught separately in each routine, which then answers with a fallback speed.
 */
#include "flight/polar_curve.h"

#include <algorithm>
#include <cmath>

#include "core/scheduler.h"
#include "flight/flight_values.h"

namespace {

// Bounds of the coefficients of a sailplane's standard polar.
constexpr double kMinA = -0.0055, kMaxA = -0.0008;
constexpr double kMinB = 0.01, kMaxB = 0.31;
constexpr double kMinC = -5.6, kMaxC = -0.2;

constexpr double kFullBugLoad = 100000.0;  // bug_load of 100 %
constexpr double kCmPerMetre = 100.0;

}  // namespace

std::optional<PolarCurve> parabolaThrough(const PolarPoint& p1, const PolarPoint& p2, const PolarPoint& p3) {
    const double v1 = p1.speed, v2 = p2.speed, v3 = p3.speed;
    const double w1 = p1.climb, w2 = p2.climb, w3 = p3.climb;
    // The Vandermonde determinant of the three speeds; it is zero when any two speeds are equal,
    // and the three coefficients below follow by Cramer's rule.
    const double det = (v3 - v2) * v1 * v1 + (v1 - v3) * v2 * v2 + (v2 - v1) * v3 * v3;
    if (det == 0.0 || v3 == v2) return std::nullopt;
    PolarCurve p;
    p.a = ((v3 - v2) * w1 + (v1 - v3) * w2 + (v2 - v1) * w3) / det;
    p.b = ((v2 * v2 - v3 * v3) * w1 + (v3 * v3 - v1 * v1) * w2 + (v1 * v1 - v2 * v2) * w3) / det;
    p.c = (v2 * v3 * (v3 - v2) * w1 + v3 * v1 * (v1 - v3) * w2 + v1 * v2 * (v2 - v1) * w3) / det;
    return p;
}

bool isPlausibleSailplanePolar(const PolarCurve& p) {
    return kMinA < p.a && p.a < kMaxA && kMinB < p.b && p.b < kMaxB && kMinC < p.c && p.c < kMaxC;
}

double wingLoadingFactor(double flyingWeight, double referenceWeight) {
    const double ratio = referenceWeight > 0 ? flyingWeight / referenceWeight : 0.0;
    // A flying weight of 450 against a reference of 360 gives a ratio of 1.25 and a factor of
    // about 1.118.
    return ratio > 0 ? std::sqrt(ratio) : 1.0;
}

TangentSpeed tangentSpeed(const PolarCurve& p, double climb) {
    if (p.a == 0.0) return {kInvalidPolarSpeed, false};
    // The tangent from (0, climb) touches at v² = (c - climb)/a. With a = -0.002, c = -0.8 and
    // climb 0, that gives 400, so v = 20 m/s.
    const double r = (p.c - climb) / p.a;
    if (r >= 0) return {std::sqrt(r), false};
    return {-p.b / (2 * p.a), true};
}

AdjustedPolar adjustPolar(const PolarCurve& standard, double k, int32_t bugLoad, double iasFactor,
                          double tasFactor) {
    AdjustedPolar out{standard, false};
    PolarCurve& p = out.curve;
    if (k != 0.0) {
        // Dividing a by k and multiplying c by k scales every speed of the curve by k.
        p.a /= k;
        p.c *= k;
    }
    if (bugLoad > 0) {
        const TangentSpeed best = tangentSpeed(p, 0.0);
        out.bestGlideAtMinimumSink = best.atMinimumSink;
        const double f = best.speed;
        // The sink at best glide f, raised by the bug share: a bug load of 20000 leaves clean =
        // 0.8, so the sink grows by 25 %. a is then solved so that the curve passes through that
        // higher sink at f, with b and c unchanged.
        const double sink = -(f * (f * p.a + p.b) + p.c);
        const double clean = (kFullBugLoad - bugLoad) / kFullBugLoad;
        if (f > 0 && sink > 0 && clean > 0) p.a = (-sink / clean - f * p.b - p.c) / (f * f);
    }
    p.a *= iasFactor;
    p.c *= tasFactor;
    return out;
}

ExpectedCrossCountry expectedCrossCountrySpeed(const PolarCurve& p, double climb) {
    // This is the same v² as tangentSpeed. When a == 0 the division is skipped and c - climb is
    // used as it stands.
    double r = p.a == 0.0 ? p.c - climb : (p.c - climb) / p.a;
    const bool bogus = r < 0;
    if (bogus) r = -r;
    const double v = std::sqrt(r);
    const double g = 2 * climb - 2 * p.c - v * p.b;
    return {g == 0.0 ? v * climb : v * climb / g, bogus};
}

double speedToFly(const PolarCurve& p, double vario, double mc) {
    if (p.a == 0.0) return kNoPolarSpeed;
    const double e = (vario - mc) * 8 * p.a + p.b * p.b;
    double d = p.b;
    // Taking the larger of b and the root keeps the result at or above the minimum-sink speed
    // -b/(2a).
    if (e > 0) d = std::max(p.b, (std::sqrt(e) + p.b) / 2);
    return d / (-2 * p.a);
}

double minimumSinkSpeed(const PolarCurve& p) { return p.a == 0.0 ? kNoPolarSpeed : -p.b / (2 * p.a); }

double mcForSpeed(const PolarCurve& p, double v) { return p.c - v * v * p.a; }

int32_t glideRatioOfPoint(int32_t speed, int32_t sink) {
    if (sink <= 0) sink = 1;
    // The product is formed in 64 bits, so speed × 1000 cannot overflow: 250000 and 6000 give
    // 41666.
    return truncToInt(double(int64_t(speed) * 1000 / sink));
}

std::optional<int32_t> totalClimbRequired(double mc, double sinkAtMcSpeed, int32_t ticks) {
    if (mc + sinkAtMcSpeed == 0.0) return std::nullopt;
    // mc·s/(mc+s) in m/s, times the flight time in seconds, times 100, gives the height in cm.
    return truncToInt(mc * sinkAtMcSpeed / (mc + sinkAtMcSpeed) * ticks / double(TICKS_PER_SECOND) * kCmPerMetre);
}
