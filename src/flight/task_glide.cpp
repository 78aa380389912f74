/*
 * Computes glide and time figures for task legs: ground speed along a bearing in wind, the
 * altitude and ticks needed to cover a distance, and the figures of each leg. computeFinalGlide
 * walks the task slots to give the completed and remaining distance, the true average speed, the
 * altitude reserve and the estimated finish time. Distances are in cm, speeds in 1/10000 m/s and
 * times in ticks, 75 to a second; BIG_AMNT marks any unknown value. Legs come from in.legs, except
 * the first unachieved one, which is recomputed from the present position.
 */
#include "flight/task_glide.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kRadiansPerCentiDegree = 3.14159265358979323846 / 18000.0;
constexpr double kSpeedUnitsPerMps = 10000.0;
// Example: 100000 cm at 10000 units (1 m/s) takes 100000*7500/10000 = 75000 ticks, which is 1000
// s.
constexpr int64_t kTicksPerSpeedUnitCm = 7500;  // cm / (1/10000 m/s) -> ticks
// Task speed from distance (cm) and ticks, in 1/10000 m/s.
constexpr double kTaskSpeedFactor = 7497.9;

bool has(int32_t v) { return v != BIG_AMNT; }

int32_t clampToTime(int64_t t) {
    // Negative times and times beyond kUnflyableTime both become kUnflyableTime.
    if (t < 0 || t > kUnflyableTime) return kUnflyableTime;
    return int32_t(t);
}

// The leg's figures from here: the current leg is flown from the present
// position, not from the previous point.
LegFigures currentLeg(FlatXY from, FlatXY to, bool aboveGlide, const GlidePolar& polar, WindVector wind) {
    LegFigures leg;
    leg.distance = flatDistance(from.x, from.y, to.x, to.y);
    const int32_t bearing = bearingBetween(from.y, from.x, to.y, to.x);
    leg.altitudeNeeded = altitudeNeeded(leg.distance, bearing, polar, wind);
    leg.glideTime = aboveGlide ? ticksToCover(leg.distance, groundSpeedAlong(bearing, polar.mcSpeed, wind)) : 0;
    leg.xcTime = ticksToCover(leg.distance, groundSpeedAlong(bearing, polar.xcSpeed, wind));
    return leg;
}

}  // namespace

int32_t groundSpeedAlong(int32_t bearing, double airspeedMps, WindVector wind) {
    if (bearing == BIG_AMNT) return 0;
    // Splits the wind into cross and along parts relative to the bearing, with the wind direction
    // turned by 180 degrees. The airspeed must cancel the cross part, so the ground speed is along
    // + sqrt(air² - cross²). In calm air, 30 m/s gives 300000.
    const double theta = normalizeAngle(bearing - wind.direction + 18000) * kRadiansPerCentiDegree;
    const double cross = wind.speed * std::sin(theta);
    const double along = wind.speed * std::cos(theta);
    const double air = kSpeedUnitsPerMps * airspeedMps;
    // A crosswind at least as fast as the airspeed gives 1, the slowest positive speed.
    if (cross * cross >= air * air) return 1;
    const double gs = along + std::sqrt(air * air - cross * cross);
    if (!(std::fabs(gs) < 2147483647.0)) return gs > 0 ? 2147483646 : -2147483647;
    return int32_t(gs);
}

int32_t GlidePolar::climbForDuration(int32_t ticks) const {
    const double sum = mcSetting + sinkAtMc;
    if (sum == 0) return 0;
    // mc*sink/(mc+sink) m/s over ticks/75 seconds, in cm. Example: mc 2 and sink 1 over 7500 ticks
    // give 2/3*100*100 = 6666 cm.
    const double cm = mcSetting * sinkAtMc / sum * (ticks / 75.0) * 100.0;
    if (!(std::fabs(cm) < 2147483647.0)) return cm > 0 ? 2147483646 : -2147483647;
    return int32_t(cm);
}

int32_t ticksToCover(int32_t distance, int32_t groundSpeed) {
    if (distance <= 0) return 0;
    if (groundSpeed < 1) return kUnflyableTime;
    return clampToTime(int64_t(distance) * kTicksPerSpeedUnitCm / groundSpeed);
}

int32_t altitudeNeeded(int32_t distance, int32_t bearing, const GlidePolar& polar, WindVector wind) {
    if (distance <= 0) return 0;
    const int32_t gs = groundSpeedAlong(bearing, polar.mcSpeed, wind);
    if (gs <= 0) return BIG_AMNT;
    // Example: 1 m/s sink at 300000 units over 1,000,000 cm gives 10000/300000*1,000,000 = 33333
    // cm.
    const double cm = polar.sinkAtMc * kSpeedUnitsPerMps / gs * distance;
    if (!(std::fabs(cm) < 2147483647.0)) return BIG_AMNT;
    return int32_t(cm);
}

LegFigures legFigures(int32_t distance, int32_t bearing, const GlidePolar& polar, WindVector wind) {
    LegFigures leg;
    leg.distance = distance;
    // Distances below 1 keep the default figures apart from the distance itself.
    if (distance < 1) return leg;
    leg.altitudeNeeded = altitudeNeeded(distance, bearing, polar, wind);
    leg.glideTime = ticksToCover(distance, groundSpeedAlong(bearing, polar.mcSpeed, wind));
    leg.xcTime = ticksToCover(distance, groundSpeedAlong(bearing, polar.xcSpeed, wind));
    leg.climbNeeded = polar.climbForDuration(leg.xcTime);
    return leg;
}

FinalGlideResult computeFinalGlide(const FinalGlideInput& in) {
    // A: height above the glide still in hand; D: height to be climbed; T: time.
    int64_t A = (has(in.energyAltitude) && has(in.finishAltitude))
                    ? int64_t(in.energyAltitude) - in.finishAltitude
                    : int64_t(BIG_AMNT);
    const bool surplusKnown = A != BIG_AMNT;
    int64_t D = 0, T = 0;
    bool timeOverflow = false, reserveUnknown = false;

    // When below the glide, the deficit becomes height to climb, and T is its climb time at
    // mcSetting, or unflyable when mcSetting is not positive.
    if (surplusKnown && A < 0) {
        D = -A;
        if (in.mcSetting <= 0) {
            T = kUnflyableTime;
            timeOverflow = true;
        } else {
            T = D * kTicksPerSpeedUnitCm / in.mcSetting;
            if (T > kUnflyableTime) timeOverflow = true;
        }
        A = 0;
    }

    int64_t C = 0, R = 0;
    bool legsCounted = false, fromHereDone = false;
    for (int k = 1; k < kTaskSlots; ++k) {
        const FinalGlideSlot& slot = in.slots[k];
        if (!slot.defined) continue;
        // Achieved legs add to the completed distance. The landing slot goes on to be counted even
        // when it is achieved.
        if (slot.achieved) {
            if (C != BIG_AMNT) {
                C += slot.legDistance;
                if (C > INT32_MAX) C = BIG_AMNT;
            }
            if (k != kLandingSlot) continue;
        }
        LegFigures leg;
        if (fromHereDone || in.countFromStart) {
            leg = in.legs[k];
        } else {
            leg = currentLeg(in.present, slot.position, surplusKnown && A > 0, in.polar, in.wind);
            // The completed distance gains the part of the current leg already flown: a 5,000,000
            // leg with 2,000,000 left adds 3,000,000.
            if (!(k == kLandingSlot && slot.achieved) && C != BIG_AMNT) C += int64_t(slot.legDistance) - leg.distance;
            fromHereDone = true;
        }
        legsCounted = true;
        if (surplusKnown) {
            const int64_t g = leg.altitudeNeeded;
            // A leg time of a day marks the estimate as unusable.
            auto add = [&](int64_t ticks) {
                if (ticks >= kUnflyableTime) timeOverflow = true;
                T += ticks;
            };
            // An unknown leg altitude leaves the reserve unknown. Without surplus the whole leg is
            // climbed for at xcTime.
            if (g == BIG_AMNT) {
                reserveUnknown = true;
                add(leg.xcTime);
                A = 0;
            } else if (A <= 0) {
                add(leg.xcTime);
                D += g;
            } else if (A < g) {
                // With part of the height in hand, the fraction phi is glided and the rest is
                // flown cross-country. Example: A=20000 and g=50000 give phi 0.4 and add 30000 to
                // D.
                const double phi = double(A) / double(g);
                if (leg.glideTime >= kUnflyableTime || leg.xcTime >= kUnflyableTime) timeOverflow = true;
                T += int64_t(phi * leg.glideTime);
                if (leg.distance != 0) T += (int64_t(double(leg.distance) * (1 - phi) / leg.distance * leg.xcTime));
                D += g - A;
                A = 0;
            } else {
                // Full surplus: the leg is glided and its height is taken from A.
                add(leg.glideTime);
                A -= g;
            }
            if (T > kUnflyableTime) timeOverflow = true;
        }
        R += leg.distance;
    }

    const bool startDefined = in.slots[0].defined;
    if (in.hasLegs) {
        // A cylinder start radius comes off the completed distance, and also off the remaining
        // distance until the start is achieved.
        if (in.startZone == ZoneType::Cylinder && startDefined) {
            if (C != BIG_AMNT && C >= 0) C = std::max<int64_t>(0, C - in.startRadius);
            if (!in.slots[0].achieved && R >= in.startRadius) R -= in.startRadius;
        }
        if (in.finishZone == ZoneType::Cylinder) {
            if (in.finished) {
                if (C != BIG_AMNT && C >= 0) C = std::max<int64_t>(0, C - in.finishRadius);
            } else if (R >= in.finishRadius) {
                R -= in.finishRadius;
            }
        }
    }

    FinalGlideResult out;
    if (C == BIG_AMNT || C < 0) {
        out.trueAvgSpeed = BIG_AMNT;
    } else if (in.timeOnCourse <= 0) {
        // Without time on course the speed is 0 only when nothing is completed yet.
        out.trueAvgSpeed = C != 0 ? BIG_AMNT : 0;
    } else {
        // Example: 100000 cm in 750 ticks gives 100000*7497.9/750, about 999720 (near 100 m/s).
        const double v = double(C) * kTaskSpeedFactor / in.timeOnCourse;
        out.trueAvgSpeed = v < 2147483647.0 ? int32_t(v) : BIG_AMNT;
    }
    out.completedDistance = (C < 0 || C > INT32_MAX) ? BIG_AMNT : int32_t(C);
    out.remainingDistance = in.finished ? 0 : (R > INT32_MAX ? BIG_AMNT : int32_t(R));
    const int64_t reserve = A - D;
    out.altReserve = (surplusKnown && legsCounted && !reserveUnknown && reserve > -INT32_MAX && reserve < INT32_MAX)
                         ? int32_t(reserve)
                         : BIG_AMNT;
    // A finish time is given only when the surplus is known, no time overflowed, the task has
    // legs, and T stays within 0..kUnflyableTime.
    out.estFinishTime = (!surplusKnown || timeOverflow || !in.hasLegs || T < 0 || T > kUnflyableTime)
                            ? BIG_AMNT
                            : int32_t(T);
    return out;
}
