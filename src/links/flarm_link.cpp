// The FLARM link: which sentence goes where, the cycle's watches (FLARM
// lost, pilot event), start-up and reset.
#include <cstring>

#include "core/debuglog.h"
#include "core/navstruc.h"
#include "core/questions.h"
#include "core/scheduler.h"
#include "core/service_codes.h"
#include "display/pages.h"
#include "links/flarm_internal.h"
#include "links/gps_send.h"

namespace flarmglue {

// Shared by the FLARM files through flarm_internal.h; flarm_reset restores all four to their
// defaults, while FlarmInit resets only the link's flags, declaration state and waiting time.
FlarmLinkState link;
FlarmTargetList workingTargetList;
FlarmDisplayCopy displayCopy;
FlarmThreatRecord threat;

// Sent when FLARM is lost, periodically from statusSentence until the protocol is confirmed, and
// after every PFLAV.
const char* const kNmeaOutRequest = "$PFLAC,S,NMEAOUT,91";
const MLPair kNoFlarmInput{"WARNING\nNo FLARM input", "WARNUNG\nKein FLARM\nEingang"};

namespace {
// Empty until flarm_setFlightQueries, so inFlight falls back to airspeed and taskChangeCount
// returns 0.
FlarmFlightQueries queries{};
}  // namespace

bool inFlight() {
    if (queries.inFlight) return queries.inFlight();
    return aboveFlyingSpeed(int_cal_airspeed.value);
}

uint8_t taskChangeCount() { return queries.taskChangeCount ? queries.taskChangeCount() : 0; }

// An unknown time of day (BIG_AMNT) reads as tick 0 rather than the marker value.
uint32_t now() { return time_of_day.value == BIG_AMNT ? 0u : uint32_t(time_of_day.value); }

bool optionsOn() {
    return option_enable_FLARM_warning_page.value != 0 || option_enable_FLARM_targets_page.value != 0;
}

}  // namespace flarmglue

using namespace flarmglue;

namespace {

// The position of the letter after "$PFLA".
constexpr int kKindLetter = 5;

bool flarmLost() {
    const int32_t t = int32_t(now());
    // Once a PFLAU has set flarmHeard, more than 25 s (1875 ticks) since the last sentence counts
    // as lost: heard at tick 1000, lost from 2876. Before that, 40 s from waitingSinceTick.
    if (link.flarmHeard) return flarmTicksSince(t, link.lastHeardTick) > kFlarmLostTicks;
    return flarmTicksSince(t, link.waitingSinceTick) > kFlarmNeverHeardTicks;
}

}  // namespace

void flarm_setFlightQueries(const FlarmFlightQueries& q) { queries = q; }

void HandleFlarmSentence(const NMEASentence& s) {
    // Every sentence, even with both pages off, refreshes the heard time and withdraws a queued No
    // FLARM input message.
    link.lastHeardTick = now();
    withdrawQuestion(&kNoFlarmInput);
    if (!optionsOn()) return;
    if (combination.value == kServiceCodeFlarmLog && s.isAddress("PFLAC"))
        XXXprintf("; FLARM answer: %.*s\n", int(s.length), s.text);
    // The character after "$PFLA" picks the handler, e.g. 'A' for PFLAA; five characters or fewer
    // give 0 and reach default.
    const char kind = s.length > kKindLetter ? s.text[kKindLetter] : 0;
    switch (kind) {
        case 'A': trafficSentence(s); break;
        case 'C': configurationAnswer(s); break;
        case 'E': errorReport(s); break;
        case 'I': pilotEventAnswer(s); break;
        case 'Q': progressReport(s); break;
        case 'U': statusSentence(s); break;
        case 'V': versionReport(s); break;
        default: break;  // other FLARM sentences carry nothing the instrument shows
    }
}

void FlarmCycle(int) {
    declarationPrompt();

    const bool targetsShown = currentPage() == FLARM_targets_page;
    // Forced only on the cycle the targets page comes into view, so its variables and radar copy
    // are current when shown.
    if (targetsShown && !link.targetsPageShown)
        refreshTargetsDisplay(FLARM_TargetSelect.value - 1, true);
    link.targetsPageShown = targetsShown;

    // noFlarmWarned limits this to once per loss; statusSentence clears it when a PFLAU arrives.
    if (optionsOn() && !link.noFlarmWarned && flarmLost()) {
        showMessage(&kNoFlarmInput);
        link.noFlarmWarned = true;
        emptyTargetList();
        link.protocolConfirmed = false;
        gps_sendSentence(kNmeaOutRequest);
    }

    // The request is consumed each cycle; it is forwarded only when FLARM has been heard and the
    // glider is flying, otherwise dropped.
    if (link.pilotEventForFlarm) {
        link.pilotEventForFlarm = false;
        if (link.flarmHeard && inFlight()) gps_sendSentence("$PFLAI,PILOTEVENT");
    }
    serviceCodeCycle();
}

void FlarmInit(int) {
    link.flarmHeard = false;
    link.protocolConfirmed = false;
    link.noFlarmWarned = false;
    link.pilotEventForFlarm = false;
    link.declarationState = kDeclareIdle;
    link.waitingSinceTick = now();
    installTargetIdText();
    // The collision page comes up only when FLARM reports a threat.
    setPageHidden(FLARM_warning_page, true);
}

void flarm_pilotEvent() { link.pilotEventForFlarm = true; }

const FlarmTargetList& flarm_targetList() { return workingTargetList; }
const FlarmDisplayCopy& flarm_displayCopy() { return displayCopy; }
const FlarmThreatRecord& flarm_threat() { return threat; }
const FlarmLinkState& flarm_linkState() { return link; }

void flarm_reset() {
    link = FlarmLinkState{};
    // -1 means no page to return to; statusSentence and flarm_acknowledgeAlert return only to a
    // page 0 or above.
    link.returnPage = -1;
    workingTargetList = FlarmTargetList{};
    displayCopy = FlarmDisplayCopy{};
    threat = FlarmThreatRecord{};
    queries = FlarmFlightQueries{};
    installTargetIdText();
    resetServiceCodes();
}
