// The flight notifiers: with each new GPS fix while recording, the glider's
// map position is held against the task's start, current turnpoint and
// finish zones. They tell the pilot (inside the start cylinder, past the
// start, turnpoint recorded, finish), advance the task and report an event,
// which makes the recorder write a fix at once.
#include "flight/flight_notifiers.h"

#include <cmath>
#include <cstdio>

#include "core/debuglog.h"
#include "core/navstruc.h"
#include "core/questions.h"
#include "display/value_format.h"
#include "flight/aat.h"
#include "flight/map_information.h"
#include "flight/task.h"
#include "links/gps_state.h"
#include "links/timekeeping.h"
#include "flight/datalogger.h"
#include "navdata/datalogger_rules.h"
#include "navdata/zone_tests.h"

namespace {

using datalog::mapHalfLine;
using datalog::mapRadius;

// 75 ticks a second make a day of 75 × 86400 = 6480000 ticks, used to unwrap start times across
// midnight.
constexpr int kTicksPerSecond = 75;
constexpr int32_t kTicksPerDay = 6480000;
// Divides map-unit distances into km for the debug log's comparison with the great-circle
// distance.
constexpr double kMapUnitsPerKm = 24.4140625;
constexpr double kKmPerStatuteMile = 1.609344;
constexpr double kCmPerKm = 100000.0;
// Compared with what lineCrossingSide returns; OnTheLine neither arms nor triggers.
enum LineSide { Behind = 0, OnTheLine = 1, Past = 2 };
// Compared with TaskModel::legStatus().
enum LegStatus { NoTask = 0, TurnpointLeg = 1, FinalLeg = 2 };

// Message pairs in English and German; a null second entry has no German text.
const MLPair kInsideStart = {"Inside Start\nCylinder, ready\nto start.\nPress HELP...",
                             "Innerhalb des\nStartzylinders,\nstartbereit.\nDr\xBB" "cke HELP..."};
const MLPair kStartQuestion = {"Past start line! Press ENTER to make a start.\nPress HELP if no start wanted.",
                               nullptr};
// Chosen by languageInUse (1: German); %s takes the formatted start time.
const char* const kValidStartEnglish =
    "A valid start was recorded\nat time\n================\n==== %s ====\n================\n";
const char* const kValidStartGerman =
    "G\xBBltiger Start\naufgezeichnet.\nStartzeit:\n================\n==== %s ====\n================\n";
const MLPair kFinished = {"Finish !\nTask Complete.\nPress HELP...", nullptr};
const MLPair kAreaEntered = {"AAT Area Entered\nPress ENTER to\nturn here, Press\nHELP to continue", nullptr};
const MLPair kTurnpointRecorded = {
    "Turnpoint recorded in flight recorder. Proceed on next leg of task !\nPress HELP...", nullptr};

// State kept between fixes. The arming flags let the start and the line finish act only after the
// glider was first seen on the approach side.
struct NotifierState {
    bool startArmed = false;
    bool finishArmed = false;
    bool turnpointArmed = false;
    int32_t turnpointRadius = 0;  // map units
    // Square of turnpointRadius, kept from arming so each fix compares against it directly.
    int64_t turnpointRadius2 = 0;
    int watchedTurnpoint = -1;    // the task slot the turnpoint notifier was set up for
    int32_t startTime = 0;        // time_of_day of the last start
    int areaSlot = -1;            // the area the area notifier watches
    bool areaNotified = false;    // ...and has announced
};
NotifierState st;

// An unset size (BIG_AMNT) counts as 0.
int32_t sizeOf(const NAV_Variable& v) { return v.value == BIG_AMNT ? 0 : v.value; }

// ---- start

void startAnswered(bool yes) {
    if (!yes) return;
    // The answer may come after midnight: a start at 6479925 answered at 75 gives -6479850 +
    // 6480000 = 150 ticks, 2 s.
    int32_t offset = time_of_day.value - st.startTime;
    if (offset < 0) offset += kTicksPerDay;
    // The task starts, then its counters get the ticks elapsed since the crossing.
    task_ResetOrStart(true);
    if (task_isRunning()) task_resetCounters(offset);
    char time[16];
    // Seconds of the day for formatTimeOfDay.
    formatTimeOfDay(time, st.startTime / kTicksPerSecond);
    char text[DYNAMIC_QUESTION_CHARS + 1];
    std::snprintf(text, sizeof text, languageInUse.value == 1 ? kValidStartGerman : kValidStartEnglish, time);
    showDynamicMessage(text);
    // The datalogger writes the start event before the next fix.
    datalog_pilotConfirmedStart();
}

// Returns true so the caller counts the question as an event; the crossing time, not the answer's,
// becomes the start time.
bool startNow() {
    XXXprintf("; GPS Start (cylinder, line, or FAI) Notifier: Ding-Dong, is this a start ?\n");
    withdrawQuestion(&kInsideStart);
    askYesNo(&kStartQuestion, startAnswered);
    st.startArmed = false;
    st.startTime = time_of_day.value;
    return true;
}

// Map point 0 is the start. Each arming and each start returns true; the cylinder arms on entering
// and starts on the first fix outside, while the FAI sector and the line disarm beyond the zone
// size.
bool startNotifier(const NAVmapPositionInfo& m) {
    if (!task_model().hasStartPoint() || m.pointCount == 0) return false;
    const MapPoint16 start{m.points[0].x, m.points[0].y};
    const int64_t d2 = zones::squaredDistance(m.present, start);
    switch (datalog_startNotifyType.value) {
        case int(MapZoneType::Cylinder): {
            const int64_t r = mapRadius(sizeOf(datalog_startNotifySize));
            if (d2 < r * r) {
                // Already armed inside: nothing new until the glider leaves.
                if (st.startArmed) return false;
                XXXprintf("; GPS Start CYLINDER Notifier: Armed (ready to start, inside cylinder)\n");
                st.startArmed = true;
                withdrawQuestion(&kStartQuestion);
                showMessage(&kInsideStart);
                return true;
            }
            return st.startArmed && startNow();
        }
        case int(MapZoneType::FaiSector): {
            const int64_t r = mapRadius(sizeOf(datalog_startNotifySize));
            // Beyond the radius the start is abandoned; inside the sector it arms again on every
            // fix, and a fix within the radius but outside the sector after arming is a start.
            if (d2 > r * r) {
                st.startArmed = false;
                return false;
            }
            const MapZone& z = m.startZone;
            if (z.type == MapZoneType::FaiSector && zones::insideFaiSector(start, z.direction, m.present)) {
                st.startArmed = true;
                XXXprintf("; GPS Start FAI-sector Notifier: Armed (ready to start, inside sector&radius)\n");
                return true;
            }
            return st.startArmed && startNow();
        }
        case int(MapZoneType::Line): {
            const int64_t half = mapHalfLine(sizeOf(datalog_startNotifySize));
            // Farther than half the line length from the start point the arming is dropped.
            if (d2 > half * half) {
                st.startArmed = false;
                return false;
            }
            const MapZone& z = m.startZone;
            if (z.type != MapZoneType::Line) return false;  // no first leg to lay the line across
            const int side = lineCrossingSide(MapLine{z.end1, z.end2}, m.present);
            // Arming needs a fix behind the line; a fix past it while armed is the start, and
            // fixes on the line change nothing.
            if (side == Behind && !st.startArmed) {
                st.startArmed = true;
                XXXprintf("; Start Notifier: Armed (ready to start, in back of line)\n");
                return true;
            }
            return side == Past && st.startArmed && startNow();
        }
        default: return false;
    }
}

// ---- finish

bool finishNow() {
    XXXprintf("; GPS Finish (cylinder, line, or FAI) Notifier: Ding-Dong, task is finished!\n");
    st.finishArmed = false;
    task_markNextPointAchieved();
    showMessage(&kFinished);
    return true;
}

// The last map point is the finish. The cylinder and the FAI sector finish on any fix inside (the
// sector also within the radius, inclusive); only the line needs arming behind it first.
bool finishNotifier(const NAVmapPositionInfo& m) {
    if (m.pointCount == 0) return false;
    const MapPoint16 finish{m.points[m.pointCount - 1].x, m.points[m.pointCount - 1].y};
    const int64_t d2 = zones::squaredDistance(m.present, finish);
    switch (datalog_finishNotifyType.value) {
        case int(MapZoneType::Cylinder): {
            const int64_t r = mapRadius(sizeOf(datalog_finishNotifySize));
            return d2 < r * r && finishNow();
        }
        case int(MapZoneType::FaiSector): {
            const int64_t r = mapRadius(sizeOf(datalog_finishNotifySize));
            const MapZone& z = m.finishZone;
            return d2 <= r * r && z.type == MapZoneType::FaiSector &&
                   zones::insideFaiSector(finish, z.direction, m.present) && finishNow();
        }
        case int(MapZoneType::Line): {
            const int64_t half = mapHalfLine(sizeOf(datalog_finishNotifySize));
            if (d2 > half * half) {
                st.finishArmed = false;
                return false;
            }
            const MapZone& z = m.finishZone;
            if (z.type != MapZoneType::Line) return false;
            const int side = lineCrossingSide(MapLine{z.end1, z.end2}, m.present);
            if (side == Behind && !st.finishArmed) {
                st.finishArmed = true;
                XXXprintf("; Finish Notifier: Armed (ready to finish, before line)\n");
                return true;
            }
            return side == Past && st.finishArmed && finishNow();
        }
        default: return false;
    }
}

// ---- turnpoints

bool turnpointReached() {
    showMessage(&kTurnpointRecorded);
    task_markNextPointAchieved();
    return true;
}

// Records the slot even when nothing is armed, so turnpointNotifier does not rerun this each fix;
// only a turnpoint leg arms, and only the cylinder type sets the radius.
void armTurnpoint(int slot) {
    const TaskModel& task = task_model();
    st.watchedTurnpoint = slot;
    st.turnpointArmed = task.legStatus() == TurnpointLeg;
    if (!st.turnpointArmed || datalog_TPnotifyType.value != int(MapZoneType::Cylinder)) return;
    const int32_t size = sizeOf(datalog_TPnotifySize);
    // Size in cm (logged /100 as metres), rounded to the nearest map unit.
    st.turnpointRadius = (size + kCmPerMapUnit / 2) / kCmPerMapUnit;
    st.turnpointRadius2 = int64_t(st.turnpointRadius) * st.turnpointRadius;
    XXXprintf("; *** TURNPOINT NOTIFIER NOW ARMED (for turnpoint[%d], radius %ld meters) ***\n", slot,
              long(size / 100));
    const LatLon at = flatToLatLon(FlatXY{task.info[slot].x, task.info[slot].y});
    char lat[32], lon[32];
    XXXprintf("; next destination at %s %s\n", formatLatLon(lat, at.lat, true), formatLatLon(lon, at.lon, false));
    XXXprintf("; radius in MapXY_T = %d\n", int(st.turnpointRadius));
}

// A cheap test in map units first (box, then squared distance), then the great-circle distance
// from the GPS fix against the size in km, e.g. 50000 cm is 0.5 km. Success disarms, so a
// turnpoint is reported once.
bool cylinderTurnpoint(const NAVmapPositionInfo& m, int slot) {
    if (!st.turnpointArmed) return false;
    XXXprintf("; Turnpoint Notifier previously armed, check proximity of logged point..\n");
    const MapPoint16 tp{m.points[m.nextPointIndex].x, m.points[m.nextPointIndex].y};
    const int64_t dx = int64_t(m.present.x) - tp.x, dy = int64_t(m.present.y) - tp.y;
    if (std::llabs(dx) > st.turnpointRadius || std::llabs(dy) > st.turnpointRadius ||
        dx * dx + dy * dy > st.turnpointRadius2)
        return false;
    XXXprintf("; Inside the rough check for turnpoint proximity...\n");
    const GPSPublished& gps = gpsPublished();
    const TaskModel& task = task_model();
    const LatLon destination = flatToLatLon(FlatXY{task.info[slot].x, task.info[slot].y});
    const double km = sphericalDistanceKm(LatLon{gps.latitude, gps.longitude}, destination);
    // Only for the debug log: the map distance and its error against the great-circle one.
    const double mapKm = std::sqrt(double(dx * dx + dy * dy)) / kMapUnitsPerKm;
    const double sizeKm = sizeOf(datalog_TPnotifySize) / kCmPerKm;
    XXXprintf("; Exact great-circle distance = %lf km (%lf statute miles)\n", km, km / kKmPerStatuteMile);
    XXXprintf("; Map coord distance = %lf km, error = %lf METERS\n", mapKm, (mapKm - km) * 1000.0);
    XXXprintf("; Inside the cylinder by %lf METERS\n", (sizeKm - km) * 1000.0);
    if (km > sizeKm) return false;
    XXXprintf("; Turnpoint Notifier: Ding-Dong, you're inside the barrel !\n");
    st.turnpointArmed = false;
    return turnpointReached();
}

// ---- assigned areas

// ENTER on the question: the pilot turns here, when the area is still the
// one to reach.
void areaAnswered(bool yes) {
    // The question can be answered after the task moved on; the slot check keeps a late ENTER from
    // achieving a different point.
    if (yes && st.areaSlot >= 0 && task_model().nextPoint() == st.areaSlot) task_markNextPointAchieved();
}

// Once per area: the glider inside the area of the leg flown.
bool areaNotifier(int slot) {
    // Slots outside 1..AAT_MaxAreas (turnpointNotifier passes -1 off a turnpoint leg) clear the
    // watch, so entering the same area on a later leg asks again.
    if (slot < 1 || slot > AAT_MaxAreas) {
        st.areaSlot = -1;
        st.areaNotified = false;
        return false;
    }
    // A new area resets the announcement; each area is asked about once while it stays the target.
    if (slot != st.areaSlot) {
        st.areaSlot = slot;
        st.areaNotified = false;
    }
    if (st.areaNotified) return false;
    const GPSPublished& gps = gpsPublished();
    if (!aat_insideArea(slot, mapPositionInfo(), LatLon{gps.latitude, gps.longitude})) return false;
    XXXprintf("; AAT Notifier: Ding-Dong, you're inside the AAT area !\n");
    askYesNo(&kAreaEntered, areaAnswered);
    st.areaNotified = true;
    return true;
}

// With competitionRules 1 the assigned-area notifier replaces the cylinder and FAI checks;
// otherwise a changed target slot rearms before the zone test.
bool turnpointNotifier(const NAVmapPositionInfo& m) {
    const TaskModel& task = task_model();
    const int slot = task.targetSlot();
    if (competitionRules.value == 1) {
        if (task.legStatus() != TurnpointLeg) return areaNotifier(-1);
        return areaNotifier(slot);
    }
    if (slot != st.watchedTurnpoint) armTurnpoint(slot);
    // nextPointIndex must lie within the map points before they are read.
    if (task.legStatus() != TurnpointLeg || m.nextPointIndex >= m.pointCount) return false;
    switch (datalog_TPnotifyType.value) {
        case int(MapZoneType::Cylinder): return cylinderTurnpoint(m, slot);
        case int(MapZoneType::FaiSector): {
            const MapZone& z = m.turnpointZones[m.nextPointIndex];
            const MapPoint16 tp{m.points[m.nextPointIndex].x, m.points[m.nextPointIndex].y};
            if (z.type != MapZoneType::FaiSector || !zones::insideFaiSector(tp, z.direction, m.present))
                return false;
            XXXprintf("; point inside FAI sector...\n");
            return turnpointReached();
        }
        default: return false;
    }
}

}  // namespace

// Nothing happens without a valid GPS position and map record. Each notifier runs in its own
// statement, so all run on the same fix; the start only before a task is in progress and the
// finish only on the final leg, neither in club mode.
bool flightNotifiers() {
    const GPSPublished& gps = gpsPublished();
    const NAVmapPositionInfo& m = mapPositionInfo();
    if (!gps.positionValid || !m.valid) return false;
    const bool clubMode = clubModeEnabled_option.value != 0;
    bool event = false;
    if (turnpointNotifier(m)) event = true;
    if (!clubMode && task_in_progress.value == 0 && startNotifier(m)) event = true;
    if (!clubMode && task_model().legStatus() == FinalLeg && finishNotifier(m)) event = true;
    return event;
}

// watchedTurnpoint back at -1 makes the next fix arm the turnpoint afresh.
void flightNotifiers_reset() { st = NotifierState(); }
