#pragma once
// GPS supervision: accepts or rejects each fix of the NMEA reader (or of the
// simulated fix), runs the GPS state machine with its warnings and publishes
// the GPS variables. Times are seconds since 1970 on the instrument clock.
#include <cstdint>

#include "core/mathpak.h"

// The embedded RS-232 port the GPS receiver is wired to.
constexpr int kGpsEmbeddedPort = 1;

enum GPSStateId : uint8_t { disabled = 0, noFixesYet, navigating, lostNav, lostLongTime, notTalking };
const char* gpsStateName(int state);

// What the supervision publishes for the other modules.
struct GPSPublished {
    uint8_t state;
    bool fixPresent;        // a fix has been accepted since the last reset
    bool positionValid;     // GPS in use and a fix
    bool timeValid;
    bool newFix;            // fresh track and speed
    int64_t fixTime;        // instrument clock when the accepted fix arrived
    int32_t latitude, longitude;
    FlatXY flat;
    int32_t track;          // 1/100 degree true
    int32_t heading;        // track + variation, normalised
    int32_t groundSpeed;    // 1/10000 m/s
    int32_t utcSeconds;
    uint8_t day, month;
    int32_t year;
    int64_t clockOffset;    // GPS UTC minus the instrument clock, seconds
    int32_t gpsToBaro;      // altitude - GPS altitude at the last 3-D fix (cm)
    uint32_t fixCounter;    // accepted fixes so far (for change watches)
};
const GPSPublished& gpsPublished();
// Magnetic ground track (1/100 degree) while the GPS reports a fresh track
// and speed, else BIG_AMNT.
int32_t gps_magneticGroundTrack();
// Whether the direction arrow applies: a ground track, in flight, and not
// circling unless the pilot wants arrows in climb too.
bool gps_directionArrowShown();

// The GPS step of the navigation cycle (phase 2).
void gps_step(int unused);
// (Re)initialises the GPS link: opens the stream if needed, starts the NMEA
// reader, state noFixesYet. False when the stream cannot be opened.
bool gps_initialise();
// Asks the next GPS step to initialise the link.
void gps_requestInit();
// gpsTypeInUse changed (its change routine).
void gps_typeInUseChanged();
// Start-up step GPS_init (argument: warm boot flag).
void gps_startupInit(int warmBoot);
// The time of day was set: the clock offset is measured afresh.
void gps_restartClockOffset(int unused);
// Whether the GPS reports both time and date (the time-sync question).
bool gps_reportsTimeAndDate();

// The provider of the home point's flat position (the point database binds
// it); without one the flat origin is used.
using HomePositionProvider = bool (*)(FlatXY* home);
void gps_setHomePositionProvider(HomePositionProvider provider);
// Tells whether the point database's site was reloaded since the last call.
using SiteReloadCheck = bool (*)();
void gps_setSiteReloadCheck(SiteReloadCheck check);

// GPS supervision state to program start.
void gpsState_reset();
// The GPS module and the point database: what was last seen of the site's
// changes, the home point as the position without a fix, whether the site
// was reloaded since the last look.
void gpsPointdb_reset();
bool gps_homeFromPointdb(FlatXY* home);
bool gps_siteReloaded();
// Routines of the GPS variables: receiver type, NMEA link speed, mark button.
struct NAV_Variable;
void gps_typeChanged(NAV_Variable* var);
void gps_baudRateChanged(NAV_Variable* var);
void gps_markPressed(NAV_Variable* var);
