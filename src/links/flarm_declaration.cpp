// The task declared to FLARM: after a task change on the ground the pilot is
// asked; on ENTER the task goes to FLARM one point per answer (a null
// take-off point, the task's points, a null landing point), then FLARM
// restarts. Also FLARM's answers to configuration requests (PFLAC).
#include <cstdio>
#include <cstring>

#include "core/debuglog.h"
#include "core/navstruc.h"
#include "core/questions.h"
#include "links/flarm_internal.h"
#include "links/gps_send.h"
#include "links/gps_state.h"
#include "links/timekeeping.h"
#include "navdata/pointdb.h"

namespace flarmglue {
namespace {

// sendNextPoint scans taskPoints slots 0 to 11.
constexpr int kTaskSlots = 12;
// Caps the points sent, however many slots are filled. With all 12 slots holding points, slots 10
// and 11 are skipped and the null landing point follows.
constexpr int kMaxPointsToFlarm = 10;
// Field 2 of a PFLAC answer is compared with ERROR, NMEAOUT, NEWTASK and ADDWP.
constexpr int kPfLacKey = 2;

const MLPair kDeclareQuestion{
    "Declare your\ntask in FLARM ?\nENTER: yes\nHELP: no\nIGC FLARM only\nMax 8 turnpts",
    "\xBB" "bertrage die\nAufgabe nach\nFLARM ?\nENTER: ja\nHELP: nein\nIGC FLARM only\nMax 8 turnpts"};
const MLPair kDeclaringMessage{"Declaring task\nin FLARM...", nullptr};
const MLPair kDeclared{"Task declared\nin FLARM", "Aufgabe ist nach\nFLARM \xBB" "bertragen"};
const MLPair kConfigurationError{"FLARM reports CONFIGURATION ERROR", nullptr};

// Sent as the take-off point after FLARM answers NEWTASK, and as the landing point after the last
// task point.
const char* const kNullPoint = "$PFLAC,S,ADDWP,0000000N,00000000E,";

// substr(0, n) clamps to the field's length, so a field shorter than the prefix compares unequal
// instead of throwing.
bool startsWith(std::string_view field, std::string_view prefix) {
    return field.substr(0, prefix.size()) == prefix;
}

// A slot counts only if its id is not PointID_NO_POINT and ResolvePointID does not return
// PointID_NO_POINT for it.
bool slotHasPoint(int slot) {
    const PointID id = PointID(taskPoints[slot].value);
    return id != PointID_NO_POINT && ResolvePointID(id) != PointID_NO_POINT;
}

// "$PFLAC,S,ADDWP,DDMMmmmN,DDDMMmmmE,NAME" for a task point.
void sendPoint(PointID id) {
    // Each coordinate is zero-padded to fixed width. For example, 47 degrees, 5 minutes and 123
    // thousandths north gives "4705123N"; longitude uses three digits for degrees.
    const LatLonText lat = splitLatLon(pointLatitude(id), true);
    const LatLonText lon = splitLatLon(pointLongitude(id), false);
    char text[64];
    std::snprintf(text, sizeof text, "$PFLAC,S,ADDWP,%2.2ld%2.2ld%3.3ld%c,%3.3ld%2.2ld%3.3ld%c,", lat.degrees,
                  lat.minutes, lat.thousandths, lat.hemisphere, lon.degrees, lon.minutes, lon.thousandths,
                  lon.hemisphere);
    char name[kShortNameBufferSize];
    pointShortName(id, name);
    // Trailing spaces are cut before the name goes into the sentence; a name made only of spaces
    // ends up empty.
    for (size_t n = std::strlen(name); n > 0 && name[n - 1] == ' '; --n) name[n - 1] = 0;  // padding
    SentenceBuilder sentence(text);
    sentence.text(name);
    gps_sendSentence(sentence);
}

// After the restart sentence, FLARM counts as unheard and the wait for it restarts now, so the
// link waits to hear FLARM again.
void declarationFinished() {
    gps_sendSentence("$PFLAR,0");
    link.waitingSinceTick = now();
    link.flarmHeard = false;
    gps_requestInit();
    link.declarationState = kDeclareIdle;
    withdrawQuestion(&kDeclaringMessage);
    showMessage(&kDeclared);
}

// FLARM took the previous point: the next one, the null landing point, or
// the end of the declaration.
void sendNextPoint() {
    // kAfterLandingPoint is set once the null landing point is sent, so FLARM's ADDWP answer to
    // that point ends the declaration.
    if (link.nextPointIndex >= kAfterLandingPoint) {
        declarationFinished();
        return;
    }
    while (link.nextPointIndex < kTaskSlots && !slotHasPoint(link.nextPointIndex)) ++link.nextPointIndex;
    if (link.nextPointIndex < kTaskSlots && link.pointsSent < kMaxPointsToFlarm) {
        XXXprintf("; send pt[%02d] to FLARM\n", link.nextPointIndex);
        const PointID id = PointID(taskPoints[link.nextPointIndex].value);
        // Advanced before sending, so FLARM's next ADDWP answer continues from the slot after this
        // one.
        ++link.nextPointIndex;
        ++link.pointsSent;
        sendPoint(id);
        return;
    }
    XXXprintf("; send null landing pt\n");
    gps_sendSentence(kNullPoint);
    link.nextPointIndex = kAfterLandingPoint;
}

// No returns to idle until the next task change. Yes sends NEWTASK; FLARM's NEWTASK answer then
// brings the null take-off point in configurationAnswer.
void declareAnswered(bool yes) {
    if (!yes) {
        link.declarationState = kDeclareIdle;
        return;
    }
    showMessage(&kDeclaringMessage);
    link.declarationState = kDeclaring;
    link.nextPointIndex = 0;
    link.pointsSent = 0;
    gps_sendSentence("$PFLAC,S,NEWTASK,Task Declared From ZEVA KV42");
}

}  // namespace

void declarationPrompt() {
    // The count is recorded on every call, so a change seen in flight or while FLARM is unheard is
    // used up and never prompts later.
    const uint8_t change = taskChangeCount();
    const bool changed = change != link.lastTaskChange;
    link.lastTaskChange = change;
    if (changed && link.flarmHeard && !inFlight() &&
        (link.declarationState == kDeclareIdle || link.declarationState == kDeclareWaiting)) {
        link.declarationState = kDeclareWaiting;
        link.declarationTimerTick = now();
    }
    // If askYesNo returns false the state stays waiting, so the question is tried again on the
    // next call.
    if (link.declarationState == kDeclareWaiting &&
        flarmTicksSince(int32_t(now()), link.declarationTimerTick) >= kDeclarePromptTicks &&
        askYesNo(&kDeclareQuestion, declareAnswered))
        link.declarationState = kDeclareAsked;
}

// ERROR ends any declaration and shows its message only on the ground. NEWTASK and ADDWP are acted
// on only while declaring.
void configurationAnswer(const NMEASentence& s) {
    if (s.fieldCount < kPfLacKey) return;
    const std::string_view key = s.field(kPfLacKey);
    if (startsWith(key, "ERROR")) {
        if (!inFlight()) {
            withdrawQuestion(&kDeclaringMessage);
            showMessage(&kConfigurationError);
        }
        link.protocolConfirmed = true;
        link.declarationState = kDeclareIdle;
    } else if (startsWith(key, "NMEAOUT")) {
        link.protocolConfirmed = true;
        XXXprintf("; FLARM Protocol Confirmed\n");
    } else if (link.declarationState == kDeclaring) {
        if (startsWith(key, "NEWTASK")) {
            XXXprintf("; send null takeoff pt\n");
            gps_sendSentence(kNullPoint);
        } else if (startsWith(key, "ADDWP")) {
            sendNextPoint();
        }
    }
}

}  // namespace flarmglue
