// FLARM traffic: the aircraft of PFLAA sentences in the target list, the
// threat of PFLAU sentences on the collision page, and the targets page.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/beep.h"
#include "core/debuglog.h"
#include "core/navstruc.h"
#include "display/pages.h"
#include "links/flarm_internal.h"
#include "links/flarm_threat.h"
#include "links/gps_send.h"
#include "links/gps_state.h"
#include "links/nmea_fields.h"

namespace flarmglue {
namespace {

// PFLAA fields.
constexpr int kAaMinFields = 6;
// Turn and climb rates are read only from sentences with at least 11 fields.
constexpr int kAaNorth = 2, kAaEast = 3, kAaVertical = 4, kAaId = 6;
constexpr int kAaFullFields = 11;
constexpr int kAaTurnRate = 8, kAaClimbRate = 10;
constexpr double kTurningRate = 15.0;
// PFLAU fields.
constexpr int kAuMinFields = 9;
// Alarm levels 2 and 3 raise the collision page; other levels let stale targets be dropped.
constexpr int kAuAlarmLevel = 5, kAuBearing = 6, kAuVertical = 8, kAuDistance = 9, kAuId = 10;
constexpr long kAlarmUrgent = 2, kAlarmHighest = 3;

constexpr int32_t kCentimetresPerMetre = 100;
constexpr int32_t kVarioPerTenth = 1000;  // 1/10000 m/s per 1/10 m/s
constexpr int32_t kClimbTenthsLimit = 100000;
// Times 16384 this gives a rotation of 315 per metre at heading 0; 1000 m straight ahead is 1000 ×
// 315 / 16384, about 19 pixels.
constexpr double kRadarPixelsPerMetre = 0.01925;  // 77 pixels: 4 km
constexpr double kFixedOne = 16384.0;
// Headings are in hundredths of a degree: 18000 of them make π radians.
constexpr double kRadiansPerHundredth = 3.14159265358979323846 / 18000.0;

// idText is FLARM_TargetID's only choice, so value 0 shows the selected aircraft's id.
char idText[16];
const char* const idChoices[] = {idText, nullptr};

// The leading hexadecimal digits of a field, as FLARM ids are written
// (ADS-B targets append a call sign after a '!').
uint32_t hexId(std::string_view field) {
    uint32_t id = 0;
    for (char c : field) {
        int digit;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        else break;
        // Four bits per digit, stopping at the first non-hex character such as '!': "1A2B!X" gives
        // 0x1A2B.
        id = id << 4 | uint32_t(digit);
    }
    return id;
}

int32_t metres(std::string_view field) { return int32_t(nmea_fieldInt(field)); }

// A value times a unit factor, or BIG_AMNT when it leaves the variable's range.
int32_t scaled(double value, double factor) {
    const double v = value * factor;
    // The negated test also sends NaN to BIG_AMNT.
    if (!(std::fabs(v) < double(BIG_AMNT))) return BIG_AMNT;
    return int32_t(v);
}

void setTargetVariable(NAV_Variable* var, int32_t value) {
    // A pending delta forces setValue even when the value is unchanged.
    if (var->value != value || var->delta != 0) setValue(var, value);
}

// The heading the radar is turned by: the best heading, else the GPS
// track, else north up.
int32_t radarHeading() {
    if (bestHeading.value != BIG_AMNT) return bestHeading.value;
    const GPSPublished& gps = gpsPublished();
    if (gps.newFix) return gps.track;
    return 0;
}

void takeDisplayCopy() {
    // Negated so the copy turns by -heading, as flarmRadarPoints expects.
    const double angle = -double(radarHeading()) * kRadiansPerHundredth;
    // The list, rotation and selection are copied under one lock, and counter counts the copies.
    DbLock lock;
    displayCopy.list = workingTargetList;
    displayCopy.sinRotation = int32_t(std::lround(std::sin(angle) * kRadarPixelsPerMetre * kFixedOne));
    displayCopy.cosRotation = int32_t(std::lround(std::cos(angle) * kRadarPixelsPerMetre * kFixedOne));
    displayCopy.selectedSlot = FLARM_TargetSelect.value - 1;
    ++displayCopy.counter;
}

// The selection follows a removal (or replacement) of slot k.
void selectionAfterRemoval(int slot) {
    const int selection = flarmSelectionAfterRemoval(FLARM_TargetSelect.value, slot);
    if (selection != FLARM_TargetSelect.value) setValue(&FLARM_TargetSelect, selection);
}

void showNoTarget() {
    setTargetVariable(&FLARM_TargetID, BIG_AMNT);
    setTargetVariable(&FLARM_TargetDist, BIG_AMNT);
    setTargetVariable(&FLARM_TargetAbove, BIG_AMNT);
    setTargetVariable(&FLARM_TargetVario, BIG_AMNT);
    FLARM_TargetSelect.maxval = 1;
}

void dropStaleTargets() {
    bool dropped = false;
    const int32_t t = int32_t(now());
    // k advances only past kept targets, because remove shifts the next one into slot k; a target
    // is kept up to 5 s (375 ticks) after its last report.
    for (int k = 0; k < workingTargetList.targetsNowTracked;) {
        const FlarmTarget& target = workingTargetList.slots[k];
        if (flarmTicksSince(t, target.heardTick) <= kStaleTargetTicks) {
            ++k;
            continue;
        }
        XXXprintf("; FLARM dropping ID=%06lX (not heard from) from slot %d\n", (unsigned long)target.id, k);
        workingTargetList.remove(k);
        // The selection is adjusted after each removal in turn, so each slot index matches the
        // list at that moment.
        selectionAfterRemoval(k);
        dropped = true;
    }
    if (!dropped) return;
    if (workingTargetList.targetsNowTracked == 0) showNoTarget();
    refreshTargetsDisplay(FLARM_TargetSelect.value - 1, true);
}

void collisionThreat(const NMEASentence& s) {
    const GPSPublished& gps = gpsPublished();
    // Without a fresh GPS fix the crab counts as 0; crab 10 and bearing 30 give angleLeftOfNose
    // -20.
    const int crab = gps.newFix ? flarmCrabDegrees(bestHeading.value, gps_magneticGroundTrack()) : 0;
    const int angle = crab - int(nmea_fieldInt(s.field(kAuBearing)));
    const int blocks = flarmBlocksAbove(nmea_fieldInt(s.field(kAuVertical)), nmea_fieldInt(s.field(kAuDistance)));
    // A sentence without the id field is logged as "(noID)".
    const std::string id(s.fieldCount >= kAuId ? s.field(kAuId) : std::string_view("(noID)"));
    raiseThreat(id.c_str(), angle, crab, blocks);
}

}  // namespace

void raiseThreat(const char* idText, int angle, int crab, int blocks) {
    XXXprintf("; FLARM threat ID=%6.6s: angleLeftOfNose=%d (lookLeftCrabDegrees=%d), blocksAbove=%d\n", idText, angle,
              crab, blocks);
    {
        // A counter above 0 is what flarm_warningView takes as a warning present.
        DbLock lock;
        threat.angleLeftOfNose = angle;
        threat.blocksAbove = blocks;
        ++threat.counter;
    }
    // Only when the page is not already up, so repeated threats neither beep again nor overwrite
    // returnPage.
    if (currentPage() != FLARM_warning_page) {
        beep(ERROR_BEEP);
        link.returnPage = selectPage(FLARM_warning_page);
    }
}

void trafficSentence(const NMEASentence& s) {
    if (s.fieldCount < kAaMinFields || s.field(kAaEast).empty()) return;
    FlarmTarget target;
    target.relNorth = metres(s.field(kAaNorth));
    target.relEast = metres(s.field(kAaEast));
    target.relVertical = metres(s.field(kAaVertical));
    target.id = hexId(s.field(kAaId));
    if (s.fieldCount >= kAaFullFields) {
        target.turning = std::fabs(nmea_fieldReal(s.field(kAaTurnRate))) > kTurningRate;
        // m/s to rounded tenths, clamped to ±100000: 1.26 m/s gives 13.
        const double tenths = std::round(nmea_fieldReal(s.field(kAaClimbRate)) * 10.0);
        target.climbRate = int32_t(std::clamp(tenths, double(-kClimbTenthsLimit), double(kClimbTenthsLimit)));
    }
    enterTraffic(target);
}

void enterTraffic(FlarmTarget target) {
    target.distanceMeasure = flarmDistanceMeasure(target.relNorth, target.relEast);
    target.heardTick = now();
    const FlarmEntryResult r = workingTargetList.enter(target);
    const unsigned long id = target.id;
    switch (r.what) {
        case FlarmEntry::Updated:
            XXXprintf("; FLARM ID=%06lX updated in slotIdx=%d\n", id, r.slot);
            break;
        case FlarmEntry::Added:
            XXXprintf("; FLARM ID=%06lX added to list (now tracking %d targets)\n", id,
                      workingTargetList.targetsNowTracked);
            break;
        case FlarmEntry::Ignored:
            XXXprintf("; FLARM target list full; ID=%06lX will be ignored (further than all in list)\n", id);
            // No slot was written, so there is nothing to refresh.
            return;
        case FlarmEntry::Replaced:
            XXXprintf("; FLARM target list full; ID=%06lX will replace furthest ID=%06lX in slot %d\n", id,
                      (unsigned long)r.replacedId, r.slot);
            // A replacement counts as a removal for the selection: a replaced selected aircraft
            // drops the selection to 1.
            selectionAfterRemoval(r.slot);
            break;
    }
    // Unforced: on the targets page the variables change only if this slot is selected, and the
    // radar copy at most once a second.
    refreshTargetsDisplay(r.slot, false);
}

void statusSentence(const NMEASentence& s) {
    if (s.fieldCount < kAuMinFields) return;
    link.flarmHeard = true;
    // Marks FLARM as heard and rearms the no-FLARM warning of FlarmCycle.
    link.noFlarmWarned = false;
    const long alarm = nmea_fieldInt(s.field(kAuAlarmLevel));
    if (alarm == 0 && currentPage() == FLARM_warning_page && link.returnPage >= 0) {
        XXXprintf("; FLARM says no more threat; collision page cleared (return to page %d)\n", link.returnPage);
        selectPage(link.returnPage);
    }
    // Until protocolConfirmed is set, the request goes out whenever the countdown has run down to
    // 0 or below; it then restarts at 60, so every 61st PFLAU sends it.
    if (!link.protocolConfirmed) {
        if (link.protocolCountdown <= 0) {
            link.protocolCountdown = kProtocolRequestEvery;
            gps_sendSentence(kNmeaOutRequest);
        } else {
            --link.protocolCountdown;
        }
    }
    if (alarm == kAlarmUrgent || alarm == kAlarmHighest) {
        if (option_enable_FLARM_warning_page.value != 0) collisionThreat(s);
    } else {
        dropStaleTargets();
    }
}

void refreshTargetsDisplay(int slot, bool forced) {
    const int count = workingTargetList.targetsNowTracked;
    // maxval follows the count, at least 1, even while the targets page is hidden.
    FLARM_TargetSelect.maxval = std::max(1, count);
    if (currentPage() != FLARM_targets_page) return;
    if (count > 0 && (forced || slot == FLARM_TargetSelect.value - 1)) {
        // An out-of-range selection, e.g. 5 after the list shrank to 3, goes back to 1.
        if (FLARM_TargetSelect.value < 1 || FLARM_TargetSelect.value > count) setValue(&FLARM_TargetSelect, 1);
        const int selected = FLARM_TargetSelect.value - 1;
        NAV_ASSERT_TEXT(count > selected, "workingTargetList.targetsNowTracked > selectedSlotIdx");
        const FlarmTarget& t = workingTargetList.slots[selected];
        std::snprintf(idText, sizeof idText, "%6.6lX", (unsigned long)t.id);
        {
            DbLock lock;
            FLARM_TargetID.choices = idChoices;
            FLARM_TargetID.valueChanged = CHG_ALL;  // the text changed under the same value
        }
        setTargetVariable(&FLARM_TargetID, 0);
        // Horizontal distance in centimetres: 300 m north and 400 m east give 50000.
        setTargetVariable(&FLARM_TargetDist,
                          scaled(std::hypot(double(t.relNorth), double(t.relEast)), kCentimetresPerMetre));
        setTargetVariable(&FLARM_TargetAbove, scaled(t.relVertical, kCentimetresPerMetre));
        // Tenths times 1000 are 1/10000 m/s: 15 tenths give 15000.
        setTargetVariable(&FLARM_TargetVario, scaled(t.climbRate, kVarioPerTenth));
    }
    const uint32_t t = now();
    // A copy when forced, on the first call, or once 75 ticks have passed since the last.
    if (forced || !link.displayCopyTaken || flarmTicksSince(int32_t(t), link.displayCopyTick) >= kDisplayCopyTicks) {
        link.displayCopyTick = t;
        link.displayCopyTaken = true;
        takeDisplayCopy();
    }
}

void emptyTargetList() {
    workingTargetList.clear();
    setValue(&FLARM_TargetSelect, 1);
    showNoTarget();
    // Forced, so on the targets page the radar copy is retaken, now empty.
    refreshTargetsDisplay(0, true);
}

void installTargetIdText() {
    // Emptied so no id shows until refreshTargetsDisplay writes one.
    idText[0] = 0;
    FLARM_TargetID.choices = idChoices;
}

}  // namespace flarmglue

using namespace flarmglue;

void flarm_targetSelectChanged(NAV_Variable* var) {
    {
        DbLock lock;
        applyDelta(var);
        // The delta is applied and the result clamped to 1..count under one lock; with three
        // targets, 4 becomes 3.
        var->value = std::clamp(var->value, 1, std::max(1, workingTargetList.targetsNowTracked));
    }
    refreshTargetsDisplay(var->value - 1, true);
}

void flarm_acknowledgeAlert(NAV_Variable*) {
    // Returns only when a page was saved; flarm_reset leaves -1, meaning none.
    if (link.returnPage >= 0) selectPage(link.returnPage);
}

const char* flarm_targetIdText() { return idText; }
