/*
 * processFix is the single entry point for each fix. It shifts the history, looks for partner
 * fixes at +120 and +240 degrees, fits the wind and checks the fit's residual. It then lets the
 * straight-flight and headwind estimators adjust the speed, and time-stamps the estimate if any of
 * them produced a value. Each smoothed quantity is a Stages pair of two cascaded exponential
 * stages, and s2 is the value reported. Internally the wind vector wx_/wy_ points where the wind
 * blows to, while direction_ is where it comes from. A band whose speed stage is negative has no
 * value yet.
 */
#include "flight/gps_wind_calculator.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegree = kPi / 180.0;
// A reset needs both the last fix and the last reset to be more than 7200 s old.
constexpr int kResetAfterSeconds = 7200;   // without fixes the old wind is of no use
constexpr double kStraightTurn = 30;       // degrees over ten fixes
constexpr int kTurnWindow = 10;            // fixes
constexpr int kMaxUses = 4;                // a fix serves in at most this many fits
// A partner's track lies within this of its target: one second's turn at a
// fast 30 degrees per second. (Without a limit, straight flight would find
// "partners" a few degrees apart and try fits on nearly equal velocities.)
constexpr int kPartnerTolerance = 15;      // degrees
constexpr double kMinimumXSpread = 5;      // km/h between two fixes' east components
constexpr double kMinimumSlopeDifference = 0.5;
constexpr double kMaximumResidual = 10;    // km/h
constexpr int32_t kFixedOne = 1024;        // residuals are kept * 1024
// About 0.99 of the old value is kept per stage.
constexpr int64_t kResidualKeep = 4055;    // of 4096 per stage
constexpr double kStraightSpeedT = 0.996, kStraightBandU = 0.998;
constexpr double kHeadwindT = 0.81, kHeadwindSpeedT = 0.96, kHeadwindBandU = 0.997;
constexpr double kResetSpeed = 10;         // km/h
constexpr double kResetDirection = 270;    // degrees
// While n is at most 49, windSmoothingFor returns a smaller t, so the current wind moves faster.
constexpr int kEarlyFits = 49;             // the first fits move the wind faster

// Compass direction (degrees 0..360) of a vector east x, north y.
double compassOf(double x, double y) {
    // atan2 takes east first, so the angle runs clockwise from north: x=1, y=0 gives 90.
    double d = std::atan2(x, y) / kDegree;
    return d < 0 ? d + 360 : d;
}

int wholeDegrees(double d) {
    // int() truncates toward zero; -10.7 becomes -10 and then 350.
    int w = int(d) % 360;
    return w < 0 ? w + 360 : w;
}

// Angular distance folded to 0..180.
int angularDistance(int a, int b) {
    // Example: a 350, b 10 gives 340, folded to 20.
    int d = std::abs(a - b) % 360;
    return d > 180 ? 360 - d : d;
}

}  // namespace

int trackDifference(int a, int b) {
    int d = a - b;
    // Example: a 10, b 350 gives -340 + 360 = 20; a 350, b 10 gives -20. Pairs outside these
    // quadrants, such as 100 against 280, keep the plain difference of -180.
    if (a >= 0 && a <= 90 && b >= 270 && b <= 360) d += 360;
    else if (a >= 270 && a <= 360 && b >= 0 && b <= 90) d -= 360;
    return d;
}

WindSmoothing windSmoothingFor(double rho, int n) {
    const bool early = n <= kEarlyFits;
    // The pair is {u, t}, and each is the share of the old value kept. Small residuals keep less,
    // so good fits move the wind more; for example rho 1 early gives t 0.723.
    if (rho < 2) return {0.99, early ? 0.723 : 0.978};
    if (rho < 5) return {0.994, early ? 0.856 : 0.985};
    if (rho < 10) return {0.997, early ? 0.922 : 0.992};
    return {0.9995, early ? 0.998 : 0.999};
}

void GPSwindCalculator::Stages::toward(double v, double t) {
    // Example: s1 = s2 = 10, v 20, t 0.9 gives s1 11 and then s2 10.1.
    s1 = v + t * (s1 - v);
    s2 = s1 + t * (s2 - s1);
}

// One stage of angle smoothing: the two angles are brought within 180 degrees
// of each other first, and the result folded back below 360.
static double angleStage(double state, double target, double t) {
    // Example: state 350, target 10, t 0.75. The target becomes 370, and r = 370 + 0.75*(350 -
    // 370) = 355.
    if (std::fabs(state - target) > 180) {
        if (state < target) state += 360;
        else target += 360;
    }
    double r = target + t * (state - target);
    if (r > 360) r -= 360;
    return r;
}

void GPSwindCalculator::Stages::angleToward(double v, double t) {
    s1 = angleStage(s1, v, t);
    s2 = angleStage(s2, s1, t);
}

void GPSwindCalculator::resetCalculator(int64_t time) {
    history_ = {};
    // Wind from 270 is stored pointing to 90: wx 10, wy about 0.
    const double toward = (kResetDirection + 180) * kDegree;  // the wind blows toward the east
    wx_ = {kResetSpeed * std::sin(toward), kResetSpeed * std::sin(toward)};
    wy_ = {kResetSpeed * std::cos(toward), kResetSpeed * std::cos(toward)};
    speed_ = {kResetSpeed, kResetSpeed};
    direction_ = int(kResetDirection);
    fits_ = 0;
    // The residual starts at 10 km/h, i.e. 10240 in fixed point.
    residual1_ = residual2_ = int32_t(kMaximumResidual) * kFixedOne;
    headwind1_ = headwind2_ = 0;
    valid_ = false;
    turn_ = 0;
    lastTime_ = 0;
    resetTime_ = time;
    estimateTime_ = 0;
    band_ = 0;
    // A speed stage of -1 marks a band as empty for Band::empty.
    for (Band& b : bands_) b = Band{{-1, -1}, {-1, -1}, 0};
}

void GPSwindCalculator::setBandHeight(int metres) {
    // A non-positive height falls back to 500 m. Existing bands are cleared, because their
    // altitudes now mean something else.
    bandHeight_ = metres > 0 ? metres : kDefaultBandHeight;
    for (Band& b : bands_) b = Band{{-1, -1}, {-1, -1}, 0};
}

int GPSwindCalculator::estimatedHeading() const {
    const Fix& f = history_[0];
    // The air vector is ground velocity minus the toward-pointing wind.
    const double ax = f.vx - wx_.s2, ay = f.vy - wy_.s2;
    if (ax == 0 && ay == 0) return 0;
    return wholeDegrees(compassOf(ax, ay));
}

int GPSwindCalculator::confidencePercent() const {
    if (speed_.s2 <= 0) return 0;
    // Example: residual 2 km/h and speed 20 give 90.
    const double c = 100.0 * (1.0 - residual() / speed_.s2);
    return c > 0 ? int(c) : 0;
}

bool GPSwindCalculator::currentWind(WindValue* out) const {
    if (!valid_) return false;
    *out = WindValue{int(speed_.s2), direction_, estimateTime_};
    return true;
}

bool GPSwindCalculator::bandWind(int band, WindValue* out) const {
    // A band that is out of range or empty yields a zeroed value and false.
    if (band < 0 || band >= kBands || bands_[size_t(band)].empty()) {
        *out = WindValue{};
        return false;
    }
    const Band& b = bands_[size_t(band)];
    *out = WindValue{int(b.speed.s2), wholeDegrees(b.direction.s2), b.time};
    return true;
}

bool GPSwindCalculator::copyAllBands(std::array<WindValue, kBands>* out) const {
    if (!valid_) return false;
    // bandWind's result is ignored, so empty bands are copied as zeros.
    for (int i = 0; i < kBands; ++i) bandWind(i, &(*out)[size_t(i)]);
    return true;
}

void GPSwindCalculator::accumulateTurn() {
    // A running sum: the newest track difference enters and the one at the far end of the ten-step
    // window leaves, so turn_ covers ten consecutive differences.
    turn_ += trackDifference(history_[0].track, history_[1].track) -
             trackDifference(history_[kTurnWindow].track, history_[kTurnWindow + 1].track);
}

int GPSwindCalculator::findPartner(int targetTrack) const {
    // Index 0, the fix being matched, is skipped. Because the comparison is strict, the lower
    // index wins ties.
    int best = -1, bestDistance = 181;
    for (int i = 1; i < kHistory; ++i) {
        const Fix& f = history_[size_t(i)];
        if (!f.usable || f.useCount >= kMaxUses) continue;
        const int d = angularDistance(f.track, targetTrack);
        if (d > kPartnerTolerance) continue;
        if (d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

namespace {

// The wind lies on Wx = k + m * Wy for two fixes; false when their east
// components are too close to tell.
bool windLine(double si, double ai, double xi, double yi, double sj, double aj, double xj, double yj, double* k,
              double* m) {
    // |v - W|^2 = a^2 at both fixes. Subtracting the two, with s^2 = x^2 + y^2, cancels |W|^2 and
    // leaves a line in Wx and Wy.
    const double e = xj - xi;
    if (std::fabs(e) < kMinimumXSpread) return false;
    *k = ((ai * ai - si * si) - (aj * aj - sj * sj)) / (2 * e);
    *m = (yi - yj) / e;
    return true;
}

}  // namespace

bool GPSwindCalculator::fit(const Fix& a, const Fix& b, const Fix& c, double* wx, double* wy) const {
    double k1, m1, k2, m2;
    if (!windLine(a.groundSpeed, a.trueAirspeed, a.vx, a.vy, b.groundSpeed, b.trueAirspeed, b.vx, b.vy, &k1, &m1) ||
        !windLine(b.groundSpeed, b.trueAirspeed, b.vx, b.vy, c.groundSpeed, c.trueAirspeed, c.vx, c.vy, &k2, &m2))
        return false;
    // Nearly parallel lines would give an ill-conditioned intersection.
    if (std::fabs(m1 - m2) < kMinimumSlopeDifference) return false;
    *wy = (k2 - k1) / (m1 - m2);
    *wx = k1 + m1 * *wy;
    return true;
}

double GPSwindCalculator::fitResidual(const Fix* const fixes[3], double wx, double wy) const {
    double sum = 0;
    for (int i = 0; i < 3; ++i) {
        const Fix& f = *fixes[i];
        // The mean absolute difference between the airspeed that the candidate wind implies and
        // the measured airspeed.
        sum += std::fabs(std::hypot(f.vx - wx, f.vy - wy) - f.trueAirspeed);
    }
    return sum / 3;
}

void GPSwindCalculator::smoothResidual(int32_t sample) {
    // 64-bit products keep 4055 times a difference in range. Example: residual1 10240 and sample 0
    // give 10137.
    residual1_ = int32_t(sample + kResidualKeep * (int64_t(residual1_) - sample) / 4096);
    residual2_ = int32_t(residual1_ + kResidualKeep * (int64_t(residual2_) - residual1_) / 4096);
}

void GPSwindCalculator::smoothBand(double speed, double direction, double u) {
    Band& b = bands_[size_t(band_)];
    if (b.empty()) {
        // An empty band is seeded from the current smoothed wind, not from the fit's values.
        b.speed = {speed_.s2, speed_.s2};
        b.direction = {double(direction_), double(direction_)};
    } else {
        b.speed.toward(speed, u);
        b.direction.angleToward(direction, u);
    }
}

void GPSwindCalculator::acceptFit(double wx, double wy, double rho) {
    ++fits_;
    smoothResidual(int32_t(rho * kFixedOne));
    const WindSmoothing c = windSmoothingFor(rho, fits_);
    wx_.toward(wx, c.t);
    wy_.toward(wy, c.t);
    // Adding 180 turns the toward vector into the from direction.
    direction_ = wholeDegrees(compassOf(wx_.s2, wy_.s2) + 180);
    // The speed is smoothed from this fit's magnitude, not from the smoothed components.
    const double speed = std::hypot(wx, wy);
    speed_.toward(speed, c.t);
    // Bands are filled only after more than 50 accepted fits.
    if (fits_ > kValidAfterFits) {
        valid_ = true;
        smoothBand(speed, std::fmod(compassOf(wx, wy) + 180, 360), c.u);
    }
}

void GPSwindCalculator::straightFlightSpeed(bool* produced) {
    if (!valid_) return;
    const Fix& f = history_[0];
    const double toward = (direction_ + 180) * kDegree;
    const double ux = std::sin(toward), uy = std::cos(toward);
    const double e = f.vx * ux + f.vy * uy;
    const double a = f.trueAirspeed, s = f.groundSpeed;
    // With wind w along the toward unit vector, |v - w*u|^2 = a^2 becomes w^2 - 2ew + s^2 - a^2 =
    // 0. The roots are e plus or minus the square root of this radicand, and a non-positive
    // radicand has no usable root.
    const double radicand = a * a + e * e - s * s;
    if (radicand <= 0) return;
    const double root = std::sqrt(radicand);
    const double w1 = e + root, w2 = e - root;
    // The root nearer the current speed is taken; a negative wind speed is rejected.
    double w = std::fabs(w1 - speed_.s2) <= std::fabs(w2 - speed_.s2) ? w1 : w2;
    if (w < 0) return;
    const double miss = std::fabs(w - speed_.s2);
    speed_.toward(w, kStraightSpeedT);
    smoothBand(w, direction_, kStraightBandU);
    // Capping at 2e9 keeps the fixed-point sample within int32.
    smoothResidual(int32_t(std::min(miss * kFixedOne, 2.0e9)));
    *produced = true;
}

void GPSwindCalculator::headwind(bool* produced) {
    const Fix& f = history_[0];
    const double h = double(f.trueAirspeed) - f.groundSpeed;
    headwind1_ = h + kHeadwindT * (headwind1_ - h);
    headwind2_ = headwind1_ + kHeadwindT * (headwind2_ - headwind1_);
    *produced = true;
    // The headwind can only raise the speed, never lower it.
    if (std::fabs(headwind2_) > speed_.s2) {
        speed_.toward(std::fabs(headwind2_), kHeadwindSpeedT);
        if (valid_) smoothBand(std::fabs(headwind2_), direction_, kHeadwindBandU);
    }
}

void GPSwindCalculator::processFix(WindReport* report, int track, int groundSpeed, int trueAirspeed, int64_t time,
                                   int altitude) {
    *report = WindReport{};
    report->valid = report->validAgain = valid_;
    // A repeated time or a slow fix changes no state; only the report is filled.
    if (time == lastTime_ || trueAirspeed <= kMinimumAirspeed) {
        report->flyingStraight = std::fabs(turn_) < kStraightTurn;
        return;
    }
    accumulateTurn();
    report->flyingStraight = std::fabs(turn_) < kStraightTurn;
    report->fixProcessed = true;
    if (time - lastTime_ > kResetAfterSeconds && time - resetTime_ > kResetAfterSeconds) resetCalculator(time);
    lastTime_ = time;

    // Shifts every fix one place older and drops the oldest, freeing index 0 for the new fix.
    std::move_backward(history_.begin(), history_.end() - 1, history_.end());
    Fix& f = history_[0];
    f.groundSpeed = uint16_t(std::clamp(groundSpeed, 0, 65535));
    // Negative tracks fold too: -10 becomes 350.
    f.track = uint16_t(((track % 360) + 360) % 360);
    f.trueAirspeed = uint16_t(std::clamp(trueAirspeed, 0, 65535));
    f.vx = std::sin(f.track * kDegree) * f.groundSpeed;
    f.vy = std::cos(f.track * kDegree) * f.groundSpeed;
    f.time = time;
    f.altitude = int16_t(std::clamp(altitude, -32768, 32767));
    f.useCount = 0;
    f.usable = trueAirspeed > kMinimumAirspeed;

    // Partners at +120 and +240 spread the three tracks around the circle. Their use counts rise
    // even when the fit later fails.
    const int p120 = findPartner((f.track + 120) % 360);
    const int p240 = findPartner((f.track + 240) % 360);
    // Example: 1700 m / 500 gives band 3; negative altitudes give 0 and very high ones 19.
    band_ = std::clamp(altitude / bandHeight_, 0, kBands - 1);
    bool produced = false;
    if (p120 >= 0 && p240 >= 0 && p120 != p240) {
        Fix& a = history_[size_t(p120)];
        Fix& b = history_[size_t(p240)];
        ++a.useCount;
        ++b.useCount;
        report->fitAttempted = true;
        double wx, wy;
        if (fit(f, a, b, &wx, &wy)) {
            const Fix* const three[3] = {&f, &a, &b};
            const double rho = fitResidual(three, wx, wy);
            if (rho <= kMaximumResidual) {
                acceptFit(wx, wy, rho);
                produced = true;
            }
        }
    }
    // Between fits (in straight flight there are none) the speed is refined
    // from the newest fix alone.
    straightFlightSpeed(&produced);
    headwind(&produced);
    if (produced) {
        report->newEstimate = true;
        estimateTime_ = time;
        // A band that is still empty gets time 0.
        bands_[size_t(band_)].time = bands_[size_t(band_)].empty() ? 0 : time;
    }
}
