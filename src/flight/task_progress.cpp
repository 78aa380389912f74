// The task's work in the navigation cycle: point database changes, the
// bookkeeping of the task state and target, the leg table and the final
// glide (phase 4), the turnpoint proximity question (phase 6), the photo
// turnpoint, and the counters the periodic update runs above flying speed.
#include <cstdlib>

#include "core/debuglog.h"
#include "core/navstruc.h"
#include "core/questions.h"
#include "core/scheduler.h"
#include "display/pages.h"
#include "flight/airdata.h"
#include "flight/flight_values.h"
#include "flight/polar.h"
#include "flight/task.h"
#include "flight/task_internal.h"
#include "links/gps_position.h"
#include "links/gps_state.h"

const MLPair taskStiTenMinutesMessage = {
    "Only 10 minutes remain in your start time interval.\nPush HELP to clear this message.",
    "Nur noch 10 Minuten\nim Startintervall.\nWeiter mit HELP."};
const MLPair taskCloseToTurnpointQuestion = {
    "Close to turnpoint. Push ENTER when you arrive. Push HELP to ignore this question.",
    "Wendepunkt nahe. Bei Erreichen ENTER dr\xBB" "cken. HELP ignoriert die Frage."};
const MLPair taskPhotoOnGroundMessage = {"Turnpoint picture ignored when not in flight.",
                                         "Wendepunktfoto am Boden ignoriert."};

using namespace taskglue;

namespace {

// The status is tested with == for busy and points changed, but only for the bit of site changed,
// so points changed combined with another bit does nothing here.
constexpr int kDatabaseBusy = 4;
constexpr int kSiteChanged = 1;
constexpr int kPointsChanged = 2;
constexpr int32_t kProximitySeconds = 120;  // two minutes of flight

// False while the database is being changed: the task waits for the next cycle.
bool followDatabase() {
    const int status = PointChangeStatus(g.dbSeen);
    if (status == kDatabaseBusy) return false;
    // A new site drops the saved go-direct task too, as well as the task.
    if (status & kSiteChanged) {
        ResetToDefaultTask();
        g.task.saved.present = false;
        return true;
    }
    if (status == kPointsChanged) {
        for (int i = 0; i < MAX_TASK_POINTS; ++i) {
            if (g.task.points[i] == PointID_NO_POINT) continue;
            const PointID now = ResolvePointID(g.task.points[i]);
            // One point that no longer resolves resets the whole task rather than emptying that
            // slot.
            if (now == PointID_NO_POINT) {
                ResetToDefaultTask();
                return true;
            }
            g.task.points[i] = now;
        }
        // Variables first, then geometry, then target, so the target is published from the
        // refreshed geometry.
        writePointVariables();
        refreshGeometry();
        publishTarget();
    }
    return true;
}

void bookkeeping() {
    // The landing point's flag is followed first, so the published state already reflects it.
    g.task.followLandingPoint(inFlight());
    publishState();
    publishTarget();
}

void refreshLegTable() {
    const uint8_t version = polar.version;
    // The uint8_t casts keep only the low byte of each wind value for the comparison.
    const uint8_t direction = uint8_t(wind_direction.value), speed = uint8_t(wind_speed.value);
    const bool inputsChanged = !g.legInputsSeen || version != g.seenPolarVersion ||
                               direction != g.seenWindDirection || speed != g.seenWindSpeed;
    // The table is rebuilt only when forced or when the polar version or wind changed since the
    // last build.
    if (!g.legTableForced && !inputsChanged) return;
    g.legTableForced = false;
    g.legInputsSeen = true;
    g.seenPolarVersion = version;
    g.seenWindDirection = direction;
    g.seenWindSpeed = speed;
    const GlidePolar p = task_glidePolar();
    const WindVector w = task_windVector();
    // Slot 0 has no leg; legs[k] holds the leg into slot k, and a slot with no leg of 1 cm or more
    // gets zero figures.
    for (int k = 1; k < MAX_TASK_POINTS; ++k) {
        const TaskPointInfo& info = g.task.info[k];
        g.legs[k] = (info.defined && info.legDistance >= 1) ? legFigures(info.legDistance, info.legBearing, p, w)
                                                            : LegFigures{};
    }
}

void finalGlide() {
    FinalGlideInput in;
    in.energyAltitude = airData.energyAltitude;
    in.finishAltitude = finish_alt_MSL.value;
    in.mcSetting = valueOr0(true_mc_setting);
    for (int k = 0; k < MAX_TASK_POINTS; ++k) {
        const TaskPointInfo& info = g.task.info[k];
        in.slots[k] = FinalGlideSlot{info.defined != 0, info.achieved != 0, FlatXY{info.x, info.y}, info.legDistance};
    }
    in.legs = g.legs;
    in.present = gpsBestPosition().current;
    in.hasLegs = g.task.hasLegs();
    // Before start with legs and a start point, the remaining distance is counted from the start
    // rather than from the present position.
    in.countFromStart = g.task.state == C_BEFORE_START && in.hasLegs && g.task.hasStartPoint();
    in.finished = g.task.state == C_FINISHED;
    in.startZone = ZoneType(datalog_startNotifyType.value);
    in.startRadius = valueOr0(datalog_startNotifySize);
    in.finishZone = ZoneType(datalog_finishNotifyType.value);
    in.finishRadius = valueOr0(datalog_finishNotifySize);
    in.timeOnCourse = valueOr0(time_on_course);
    in.polar = task_glidePolar();
    in.wind = task_windVector();
    const FinalGlideResult r = computeFinalGlide(in);
    publish(alt_reserve, r.altReserve);
    publish(est_finish_time, r.estFinishTime);
    publish(completed_distance, r.completedDistance);
    publish(task_remaining_distance, r.remainingDistance);
    publish(task_true_avg_speed, r.trueAvgSpeed);
}

void proximityAnswer(bool yes) {
    if (yes) task_markNextPointAchieved();
}

}  // namespace

GlidePolar task_glidePolar() {
    GlidePolar p;
    p.mcSetting = polar.mcSetting;
    p.mcSpeed = polar.mcSpeed;
    p.sinkAtMc = polar.sinkAtMcSpeed;
    p.xcSpeed = polar.expectedXC;
    return p;
}

WindVector task_windVector() {
    // A missing wind direction becomes 36000 (360 degrees in 1/100 degree), a missing speed 0.
    return WindVector{hasValue(wind_direction) ? wind_direction.value : 36000, valueOr0(wind_speed)};
}

void task_progressStep(int) {
    // While the database is busy nothing else runs in this cycle; the leg table must be built
    // before finalGlide copies it.
    if (!followDatabase()) return;
    bookkeeping();
    refreshLegTable();
    finalGlide();
}

void task_inFlightCounters(int n) {
    if (hasValue(sti_remaining)) {
        publish(sti_remaining, truncToInt(double(sti_remaining.value) - n));
        // The message shows once on falling below 10 minutes and is rearmed only when the interval
        // rises above it again; exactly 45000 leaves the flag as it is.
        if (sti_remaining.value < kStiWarningTicks && !g.stiWarned) {
            showMessage(&taskStiTenMinutesMessage);
            g.stiWarned = true;
        } else if (sti_remaining.value > kStiWarningTicks) {
            g.stiWarned = false;
        }
    }
    const bool running = g.task.running();
    if (running) {
        publish(time_on_course, truncToInt(double(valueOr0(time_on_course)) + n));
        publish(task_remaining_time, truncToInt(double(valueOr0(task_remaining_time)) - n));
        if (gliderIsCircling.value != 0) publish(time_circling, truncToInt(double(valueOr0(time_circling)) + n));
    }
    const int32_t onCourse = valueOr0(time_on_course), circling = valueOr0(time_circling);
    // Percent in units of 1/1000: 300 ticks circling of 1200 on course gives 25000; no time on
    // course gives 100000.
    publish(percent_climb, onCourse == 0 ? 100000 : truncToInt(double(circling) * 100000 / onCourse));
    if (airData.takeoffTime != BIG_AMNT) {
        const int32_t end = inFlight() ? time_of_day.value : airData.landingTime;
        // An unknown landing time gives 0 flown; a negative span is clamped to 0.
        const int32_t flown = end == BIG_AMNT ? 0 : end - airData.takeoffTime;
        publish(time_in_flight, flown < 0 ? 0 : flown);
    }
    if (hasValue(altitude)) {
        // Only altitude changes while the task runs and the varios are in climb mode are summed;
        // previousAltitude moves on every sample, so time outside climb mode adds nothing.
        if (running && variosInClimbMode.value != 0 && g.previousAltitude != BIG_AMNT)
            g.taskClimb = truncToInt(double(g.taskClimb) + altitude.value - g.previousAltitude);
        g.previousAltitude = altitude.value;
    }
    // Multiplying by 7500 turns cm per tick into 1/10000 m/s: 30000 cm over 45000 ticks of
    // circling gives 5000, 0.5 m/s. Without circling time the scaled sum is published undivided.
    const double climb = double(g.taskClimb) * 7500.0;
    publish(task_avg_climb, truncToInt(circling == 0 ? climb : climb / circling));
}

void task_proximityQuestionStep(int) {
    if (camera_option.value != 0) return;
    const int32_t now = time_of_day.value;
    // With the clock set back, the mark moves to now so the wait restarts instead of lasting until
    // the clock passes the old mark.
    if (g.proximityAsked && now < g.proximityAskedAt) g.proximityAskedAt = now;  // clock set back
    if (g.proximityAsked && now - g.proximityAskedAt < kProximityQuestionTicks) return;
    if (!inFlight() || !g.task.hasLegs() || g.task.state != C_STARTED) return;
    const uint8_t next = g.task.nextPoint();
    // The question is only asked for a turnpoint, never for the landing point.
    if (next == kNoNextPoint || next == kLandingSlot) return;
    if (!hasValue(true_airspeed) || !hasValue(distance_out)) return;
    // true_airspeed 2500 gives a reach of 3000, compared with the absolute distance_out.
    const double reach = double(true_airspeed.value) * kProximitySeconds / 100;
    if (reach < std::abs(double(distance_out.value))) return;
    if (currentPage() == turnpoint_setup_page) return;
    // The timer is armed only when the question was actually shown.
    if (askYesNo(&taskCloseToTurnpointQuestion, proximityAnswer)) {
        g.proximityAsked = true;
        g.proximityAskedAt = now;
    }
}

void task_restartQuestionTimer(int) {
    if (g.proximityAsked) g.proximityAskedAt = time_of_day.value;
}

void task_photoStart(int) {
    if (!inFlight()) {
        showMessage(&taskPhotoOnGroundMessage);
        return;
    }
    // Before start with legs and the photo start option set, the photo starts the task instead of
    // marking a turnpoint.
    if (g.task.hasLegs() && photo_start_option.value != 0 && g.task.state == C_BEFORE_START) {
        task_ResetOrStart(true);
        return;
    }
    const BestPosition& p = gpsBestPosition();
    // Manhattan distance: moves of 600000 and 500000 give 1100000, above the 999999 needed.
    const double moved = std::abs(double(p.current.x) - p.reference.x) + std::abs(double(p.current.y) - p.reference.y);
    if (moved > kPhotoMinimumMove && g.task.state != C_FINISHED) task_markNextPointAchieved();
}
