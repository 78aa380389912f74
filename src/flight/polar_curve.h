#pragma once
// The speed polar as numbers: w(v) = a v^2 + b v + c, v the true airspeed and
// w the vertical speed in m/s (negative when sinking), and what the MacCready
// theory derives from it. Functions of their arguments only: the instrument's
// polar (flight/polar.h) holds the glider's curve, calls them and publishes
// the results.
#include <cstdint>
#include <optional>

struct PolarCurve {
    double a = 0.0, b = 0.0, c = 0.0;

    // Sink (m/s, positive when sinking) at true airspeed v.
    double sinkAt(double v) const { return -(v * (a * v + b) + c); }
};

// A measured point of a polar: speed and vertical speed, m/s.
struct PolarPoint {
    double speed;
    double climb;  // negative when sinking
};

// The speed the instrument flies by whenever the polar is not valid: 100 km/h.
constexpr double kInvalidPolarSpeed = 27.77777777777778;
// What the cross-country, speed-to-fly and minimum-sink queries answer
// without a usable polar (m/s).
constexpr double kNoPolarSpeed = 1.0;

// The parabola through three points; none when two speeds are equal.
std::optional<PolarCurve> parabolaThrough(const PolarPoint& p1, const PolarPoint& p2, const PolarPoint& p3);
// Whether a polar through a type's points is a sailplane's: a glider row
// with mistyped points gives coefficients outside these bounds.
bool isPlausibleSailplanePolar(const PolarCurve& standard);

// Speeds scale with the root of the flying weight over the polar's reference
// weight; 1 when either weight is not positive.
double wingLoadingFactor(double flyingWeight, double referenceWeight);

// The MacCready speed for an expected climb (m/s): where the tangent from
// (0, climb) touches the polar. Below the climb at which the tangent exists
// the best glide is flown at minimum sink. A straight line (a = 0) has no
// tangent: kInvalidPolarSpeed.
struct TangentSpeed {
    double speed;
    bool atMinimumSink;  // no tangent: the minimum-sink speed instead
};
TangentSpeed tangentSpeed(const PolarCurve& curve, double climb);

// The standard polar at the flying weight (wingLoadingFactor), with bugs
// (bug_load, 1/1000 percent: they raise the sink at best glide by their
// share) and at the air density (sinks scale with tasFactor, a with
// iasFactor). The best glide the bugs are laid on may be at minimum sink.
struct AdjustedPolar {
    PolarCurve curve;
    bool bestGlideAtMinimumSink;
};
AdjustedPolar adjustPolar(const PolarCurve& standard, double wingLoadingFactor, int32_t bugLoad, double iasFactor,
                          double tasFactor);

// Expected cross-country speed for a climb rate: MC * V / (MC + sink(V)) at
// the MacCready speed V. A negative square of V (bogus polar) is taken
// positive and reported.
struct ExpectedCrossCountry {
    double speed;
    bool bogusPolar;
};
ExpectedCrossCountry expectedCrossCountrySpeed(const PolarCurve& curve, double climb);

// The speed to fly for a vario reading and a MacCready setting (m/s): where
// v * w'(v) equals the reading less the setting, never below minimum sink.
double speedToFly(const PolarCurve& curve, double vario, double mc);

// The speed of least sink (kNoPolarSpeed for a straight line).
double minimumSinkSpeed(const PolarCurve& curve);

// The MacCready setting whose speed is v: the inverse of tangentSpeed.
double mcForSpeed(const PolarCurve& curve, double v);

// Glide ratio of a measured point, in 1/1000 (speed and sink in the same
// unit); a sink of zero or less counts as the smallest sink.
int32_t glideRatioOfPoint(int32_t speed, int32_t sink);

// The height (cm) to climb for `ticks` of flying at a MacCready setting and
// the sink at its speed (m/s); none when the two cancel out.
std::optional<int32_t> totalClimbRequired(double mc, double sinkAtMcSpeed, int32_t ticks);
