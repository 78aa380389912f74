#pragma once
// FLARM traffic: the FLARM unit shares the GPS stream. Its PFLA sentences
// fill the list of nearby aircraft for the targets page, raise the collision
// page on an urgent threat, report FLARM's errors, operations and firmware,
// and confirm that FLARM speaks the expected protocol. The instrument sends
// FLARM the pilot event and, after asking the pilot, the task declaration.
#include <cstdint>

#include "links/flarm_targets.h"
#include "links/nmea_sentence.h"

struct NAV_Variable;

// The radar picture's copy of the list, taken at most once a second.
struct FlarmDisplayCopy {
    FlarmTargetList list;
    // sin and cos of -heading times the radar scale (pixels per metre),
    // fixed point with 16384 = 1.
    int32_t sinRotation;
    int32_t cosRotation;
    int selectedSlot;  // 0-based
    uint32_t counter;
};

// The collision page's threat.
struct FlarmThreatRecord {
    int angleLeftOfNose;  // degrees
    int blocksAbove;      // -200..200
    uint32_t counter;
};

// Declaration states.
enum FlarmDeclaration : uint8_t {
    kDeclareIdle = 0,
    kDeclareWaiting = 1,   // 10 s after a task change on the ground
    kDeclareAsked = 2,     // question shown
    kDeclaring = 3,        // sentences going to FLARM
};

struct FlarmLinkState {
    bool flarmHeard;
    bool protocolConfirmed;
    bool noFlarmWarned;
    bool pilotEventForFlarm;
    uint32_t lastHeardTick;    // time_of_day of the last PFLA sentence
    uint32_t waitingSinceTick; // time_of_day when waiting for FLARM began
    uint8_t declarationState;
    uint32_t declarationTimerTick;
    int nextPointIndex;        // task slot to send next; kAfterLandingPoint after the last
    int pointsSent;
    bool firmwareShown;
    double lastFirmwareShown;
    int returnPage;            // shown before the collision page; -1 none
    int protocolCountdown;     // PFLAU until the protocol request is sent again
    bool errorHeld;            // an error was acknowledged: hold the next ones
    uint32_t errorHoldTick;
    bool errorShown;           // an error message waits for the pilot
    uint8_t lastTaskChange;
    bool targetsPageShown;
    uint32_t displayCopyTick;
    bool displayCopyTaken;
};

// What FLARM needs from the flight computation.
struct FlarmFlightQueries {
    bool (*inFlight)();
    uint8_t (*taskChangeCount)();  // advances whenever the task changed
};
void flarm_setFlightQueries(const FlarmFlightQueries& queries);

// Every good PFLA sentence from the NMEA reader.
void HandleFlarmSentence(const NMEASentence& sentence);
// Navigation cycle (phase 6): declaration prompt, targets page, lost-FLARM
// watch, pilot event to FLARM.
void FlarmCycle(int unused);
// Start-up step FLARM_init.
void FlarmInit(int unused);
// Change routine of FLARM_TargetSelect: shows the selected aircraft at once.
void flarm_targetSelectChanged(NAV_Variable* var);
// ENTER routine of the collision page's OK: back to the page shown before.
void flarm_acknowledgeAlert(NAV_Variable* var);
// The PEV button in flight: FLARM records the pilot event too.
void flarm_pilotEvent();

const FlarmTargetList& flarm_targetList();
const FlarmDisplayCopy& flarm_displayCopy();
const FlarmThreatRecord& flarm_threat();
const FlarmLinkState& flarm_linkState();
// The text FLARM_TargetID shows.
const char* flarm_targetIdText();

// Program-start state.
void flarm_reset();
