#pragma once
// State and helpers shared by the files of the FLARM module.
#include "core/mltext.h"
#include "links/flarm.h"

namespace flarmglue {

constexpr int32_t kTicksPerSecond = 75;
constexpr uint32_t kStaleTargetTicks = 5 * kTicksPerSecond;       // target dropped after 5 s
constexpr uint32_t kFlarmLostTicks = 25 * kTicksPerSecond;        // heard, then silent 25 s
constexpr uint32_t kFlarmNeverHeardTicks = 40 * kTicksPerSecond;  // never heard within 40 s
constexpr uint32_t kDeclarePromptTicks = 10 * kTicksPerSecond;    // after a task change
constexpr uint32_t kErrorHoldTicks = 15 * kTicksPerSecond;        // errors silent after an ack
constexpr uint32_t kDisplayCopyTicks = 1 * kTicksPerSecond;       // radar copy at most once a second
constexpr int kProtocolRequestEvery = 60;  // PFLAU countdown between protocol requests
constexpr int kAfterLandingPoint = 111;    // next index once the null landing point is sent

extern FlarmLinkState link;
extern FlarmTargetList workingTargetList;
extern FlarmDisplayCopy displayCopy;
extern FlarmThreatRecord threat;

extern const char* const kNmeaOutRequest;
extern const MLPair kNoFlarmInput;

bool inFlight();
uint8_t taskChangeCount();
uint32_t now();
// Either FLARM page option on.
bool optionsOn();

// The sentence kinds.
void trafficSentence(const NMEASentence& s);       // PFLAA
void statusSentence(const NMEASentence& s);        // PFLAU
void configurationAnswer(const NMEASentence& s);   // PFLAC
void errorReport(const NMEASentence& s);           // PFLAE
void pilotEventAnswer(const NMEASentence& s);      // PFLAI
void progressReport(const NMEASentence& s);        // PFLAQ
void versionReport(const NMEASentence& s);         // PFLAV

// An aircraft reported (its measure and time are filled in here).
void enterTraffic(FlarmTarget target);
// A threat for the collision page (logged, recorded, page raised).
void raiseThreat(const char* idText, int angleLeftOfNose, int crab, int blocksAbove);
// The FLARM test behaviours of the service codes (each cycle).
void serviceCodeCycle();
void resetServiceCodes();

// The targets page: selection limit, the selected aircraft's variables and
// the radar copy.
void refreshTargetsDisplay(int slot, bool forced);
// The list emptied (FLARM lost).
void emptyTargetList();
// FLARM_TargetID shows the module's id text.
void installTargetIdText();
// Declaration prompt of the cycle.
void declarationPrompt();

}  // namespace flarmglue
