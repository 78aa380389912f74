/*
 * Keeps the glider's position between GPS fixes and derives the navigation figures from it. Each
 * gps_positionStep first dead-reckons through the air from true airspeed and heading. It then
 * takes over any fix whose published counter changed, and while flying carries the current
 * position forward along a fresh ground track or downwind. Finally it writes distance, cross-track
 * offset, bearings and the cruise heading under the database lock. Pilot edits of distance_out and
 * right_left can be turned back into a position, and the special points follow the mark and the
 * current position through the bound mover.
 */
#include "links/gps_position.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "core/entry_points.h"
#include "core/navstruc.h"
#include "core/rtclock.h"
#include "core/scheduler.h"
#include "core/service_codes.h"
#include "links/gps_state.h"
#include "links/gps_var.h"

namespace {

// 36000 units make a full turn, so 9000 gives pi/2.
constexpr double kRadiansPerUnit = M_PI / 18000.0;  // 1/100 degree
// Look-ahead time for the expected position.
constexpr int64_t kExpectedSeconds = 150;
// A fix younger than this still counts as carrying a usable ground track and speed.
constexpr int64_t kFreshFixSeconds = 15;

BestPosition pos;
NavTarget target;
SpecialPointMover specialPointMover = nullptr;
// Compared with the published fixCounter to notice a fix not yet taken over.
uint32_t lastFixCounter;
// Tick count at the previous step; the difference gives the ticks to dead-reckon over.
int32_t lastTimeOfDay;

}  // namespace

void gpsPosition_reset() {
    pos = {};
    target = {};
    lastFixCounter = 0;
    // Starting from the present tick count keeps the first step from reckoning over every tick
    // since midnight.
    lastTimeOfDay = time_of_day.value;
}

namespace {

// BIG_AMNT marks a value as unknown.
int32_t valueOr(const NAV_Variable& v, int32_t fallback) { return v.value == BIG_AMNT ? fallback : v.value; }

// A flat coordinate from a computed one: a position dead-reckoned across a
// jump of the clock can lie far beyond the 32-bit range; it stops at its edge.
int32_t flatCoordinate(double v) {
    // The negated comparisons also send NaN to the lower edge, since every comparison with NaN is
    // false.
    if (!(v > -2147483647.0)) return -2147483647;
    if (!(v < 2147483646.0)) return 2147483646;
    return int32_t(v);
}

// A displacement of distance cm along a compass heading (1/100 degree).
FlatXY along(FlatXY from, double distance, int32_t heading) {
    // Heading 0 points north: sin gives the east (x) part and cos the north (y) part. For example,
    // heading 9000 with distance 500 adds 500 to x and nothing to y.
    const double a = heading * kRadiansPerUnit;
    return FlatXY{flatCoordinate(from.x + distance * std::sin(a)), flatCoordinate(from.y + distance * std::cos(a))};
}

bool inFlight() { return aboveFlyingSpeed(int_cal_airspeed.value); }

void airDeadReckoning(int32_t ticks) {
    // Air dead reckoning stops when no time passed, on the ground, while circling or without a
    // true airspeed.
    if (ticks <= 0 || !inFlight() || gliderIsCircling.value != 0 || true_airspeed.value == BIG_AMNT) return;
    // The distance grows with the ticks. For example, a value of 15000 over 10 ticks gives 20000.
    const double airDistance = double(true_airspeed.value) * ticks / 7500.0;
    if (bestHeading.value == BIG_AMNT) return;
    // Subtracting the variation turns the magnetic heading back into the true direction that
    // along() uses. The figures below add it again for display.
    const int32_t heading = bestHeading.value - valueOr(variation, 0);
    // The best position is only carried along while task_in_progress is 1 to 3. The air
    // displacement accumulates in every case, for the wind estimate from the reference.
    if (task_in_progress.value >= 1 && task_in_progress.value <= 3) {
        pos.best = along(pos.best, airDistance, heading);
        ++pos.changes;
    }
    pos.airDisplacement = along(pos.airDisplacement, airDistance, heading);
}

void navigationFigures() {
    // The lock spans every gpsPut below, so the figures change together.
    DbLock lock;
    const int32_t var = valueOr(variation, 0);
    // With the target on the current position there is no bearing, so the figures fall to zero or
    // unknown.
    if (target.valid && (target.next.x != pos.current.x || target.next.y != pos.current.y)) {
        const int32_t bearing = bearingBetween(pos.current.y, pos.current.x, target.next.y, target.next.x);
        int32_t distance = flatDistance(pos.current.x, pos.current.y, target.next.x, target.next.y);
        gpsPut(bearing_to_look, normalizeAngle(bearing + var));
        if (target.hasLeg) {
            // l is the angle from the bearing to the target round to the leg bearing, in 0..35999.
            // More than 90 degrees either way means the point lies behind along the leg, so the
            // distance turns negative. For example, legBearing 9000 and bearing 27000 give l =
            // 18000: right_left is 0 and the distance is negated.
            const int32_t l = (target.legBearing - bearing + 36000) % 36000;
            gpsPut(right_left, int32_t(std::sin(l * kRadiansPerUnit) * distance));
            if (l >= 9001 && l <= 26999) distance = -distance;
        } else {
            gpsPut(right_left, BIG_AMNT);
        }
        gpsPut(distance_out, distance);
    } else {
        gpsPut(distance_out, 0);
        gpsPut(right_left, BIG_AMNT);
        gpsPut(bearing_to_look, BIG_AMNT);
    }
    if (pos.mark.x != pos.current.x || pos.mark.y != pos.current.y) {
        gpsPut(GPSdistanceToMark, flatDistance(pos.current.x, pos.current.y, pos.mark.x, pos.mark.y));
        gpsPut(GPSbearingToMark,
               normalizeAngle(bearingBetween(pos.current.y, pos.current.x, pos.mark.y, pos.mark.x) + var));
    } else {
        gpsPut(GPSdistanceToMark, 0);
        gpsPut(GPSbearingToMark, BIG_AMNT);
    }
}

void cruiseHeading() {
    // The glide airspeed is used while the altitude reserve is known and not negative; otherwise
    // the expected cross-country speed is used.
    const int32_t speed = alt_reserve.value != BIG_AMNT && alt_reserve.value >= 0
                              ? mc_glide_cal_airspeed.value
                              : mc_expected_true_xc_speed.value;
    int32_t heading = BIG_AMNT;
    if (target.valid && speed != BIG_AMNT && speed > 0) {
        // The course is taken from the reference position, not from the current one.
        const int32_t beta = bearingBetween(pos.reference.y, pos.reference.x, target.next.y, target.next.x);
        if (beta != BIG_AMNT) {
            double w = 0;
            if (wind_speed.value != BIG_AMNT && wind_direction.value != BIG_AMNT) {
                // The wind correction angle is asin of the crosswind part over the speed, and is
                // left at 0 when no angle fits. For example, beta 0, wind_direction 9000 and a
                // wind of half the speed give s = 0.5, so w = 3000 units (30 degrees).
                const double s = std::sin((beta - wind_direction.value + 18000) * kRadiansPerUnit) *
                                 (wind_speed.value / 10000.0) / (speed / 10000.0);
                if (s >= -1 && s <= 1) w = std::asin(s) / kRadiansPerUnit;
            }
            // Adding the variation makes the heading magnetic.
            heading = normalizeAngle(int32_t(beta + w + valueOr(variation, 0)));
        }
    }
    DbLock lock;
    gpsPut(expected_cruise_heading, heading);
}

}  // namespace

const BestPosition& gpsBestPosition() { return pos; }
void gps_setNavTarget(const NavTarget& t) { target = t; }
void gps_setSpecialPointMover(SpecialPointMover mover) { specialPointMover = mover; }

void gps_setBestPosition(FlatXY position, int64_t time) {
    // Best, current and reference position and their times move together, and the change counter
    // tells readers that the position moved.
    pos.best = pos.current = pos.reference = position;
    pos.bestTime = pos.currentTime = pos.referenceTime = time;
    ++pos.changes;
}

void gps_positionStep(int) {
    const int64_t now = int64_t(currentUnixTime());
    // The ticks since the last step wrap at midnight. For example, from TICKS_PER_DAY - 10 to 5
    // gives 15.
    const int32_t ticks = (time_of_day.value - lastTimeOfDay + TICKS_PER_DAY) % TICKS_PER_DAY;
    lastTimeOfDay = time_of_day.value;
    // Reckoning comes before the fix is taken over, so a new fix replaces the reckoned best
    // position in the same step.
    airDeadReckoning(ticks);

    const GPSPublished& gps = gpsPublished();
    if (gps.fixCounter != lastFixCounter) {
        lastFixCounter = gps.fixCounter;
        pos.best = pos.current = gps.flat;
        pos.bestTime = pos.currentTime = gps.fixTime;
        ++pos.changes;
        // The expected position is kept only while airspace warnings are on or the test-flight
        // service code is set.
        if (gps.newFix && (option_enable_airspace_warnings.value != 0 ||
                           combination.value == kServiceCodeTestFlight)) {
            // groundSpeed in 1/10000 m/s divided by 100 gives cm/s; times 150 s gives cm. For
            // example, 10 m/s (100000) gives 1500 m ahead.
            const double ahead = double(gps.groundSpeed) / 100.0 * kExpectedSeconds;
            pos.expected = along(gps.flat, ahead, gps.track);
            pos.expectedLength = int32_t(ahead);
        }
    }
    if (inFlight()) {
        // A clock set back (a new date) gives no time to reckon over.
        const int64_t t = std::max<int64_t>(0, now - pos.bestTime);
        // With a fresh ground track the position moves along it. Otherwise, with a known wind, it
        // drifts downwind: the wind direction is turned by 180 degrees. Without either, the
        // position stays put, but its time still advances.
        if (gps.newFix && t < kFreshFixSeconds) {
            pos.current = along(pos.best, double(gps.groundSpeed) / 100.0 * t, gps.track);
        } else if (wind_speed.value != BIG_AMNT && wind_direction.value != BIG_AMNT) {
            pos.current = along(pos.best, double(wind_speed.value) / 100.0 * t, wind_direction.value + 18000);
        }
        pos.currentTime = now;
    }
    // The figures are recomputed from the current position on every step, with or without a new
    // fix.
    navigationFigures();
    cruiseHeading();
}

void gps_setReferencePosition(FlatXY position, bool ask) {
    const GPSPublished& gps = gpsPublished();
    int64_t time = int64_t(currentUnixTime());
    // A valid GPS fix under 10 s old wins over the position passed in, and its own time is used.
    if (gps.positionValid && time - gps.fixTime < 10) {
        position = gps.flat;
        time = gps.fixTime;
    }
    pos.best = pos.current = position;
    pos.bestTime = pos.currentTime = time;
    ++pos.changes;
    // The reference being replaced and the air flown since still tell the wind.
    if (ask) callEntryPoint(EntryPoint::DeadReckoningWind);
    // The new reference and the zeroed air displacement are set only after the wind entry point,
    // so it still sees the old ones.
    pos.reference = position;
    pos.referenceTime = time;
    pos.airDisplacement = FlatXY{0, 0};
}

void gps_markPosition() {
    pos.mark = pos.current;
    if (specialPointMover)
        specialPointMover("GPSmark", "Last point whereGPS 'Mark Point'was pressed", pos.mark);
}

uint16_t gps_abortPoint() {
    // Without a bound mover, 0 is returned.
    if (!specialPointMover) return 0;
    return specialPointMover("AbortPt", "Point where you used 'Go Direct'to an Alternate ", pos.current);
}

FlatXY gps_correctedPosition() {
    const int32_t d = valueOr(distance_out, 0);
    const int32_t r = valueOr(right_left, 0);
    // |r| is limited to |d| so the ratio stays within -1..1. For example, d = 100 and r = -250
    // give rPrime = -100.
    const int32_t rPrime = std::abs(d) >= std::abs(r) ? r : (r < 0 ? -std::abs(d) : std::abs(d));
    double phi = 0;
    if (d != 0) {
        double ratio = double(rPrime) / d;
        phi = std::asin(ratio < -1 ? -1 : ratio > 1 ? 1 : ratio);
    }
    // A negative distance means the point lies behind, so the angle turns by 180 degrees.
    if (d < 0) phi += M_PI;
    // With a leg, the angle runs from the reversed leg bearing, pointing back toward the previous
    // point. For example, legBearing 0, d = 1000 and r = 0 give theta = pi: the position lies 1000
    // cm south of the next point. Without a leg, phi is measured from north.
    const double theta = target.hasLeg ? (target.legBearing * kRadiansPerUnit + M_PI) - phi : phi;
    const double len = std::abs(d);
    return FlatXY{flatCoordinate(target.next.x + len * std::sin(theta)),
                  flatCoordinate(target.next.y + len * std::cos(theta))};
}

void gps_positionFromCorrection() {
    gps_setBestPosition(gps_correctedPosition(), int64_t(currentUnixTime()));
    // Dead reckoning through the air restarts from the corrected position.
    pos.airDisplacement = FlatXY{0, 0};
}

void gps_navigationEditability() {
    const bool gpsNavigating = gpsTypeInUse.value != 0;
    DbLock lock;
    // VF_ADJ is cleared while a GPS type is in use and set again without one.
    for (NAV_Variable* v : {&distance_out, &right_left}) {
        if (gpsNavigating)
            v->flags &= uint8_t(~VF_ADJ);
        else
            v->flags |= VF_ADJ;
    }
}
