/*
 * Supervises the GPS link once per gps_step. It polls the NMEA reader, notices new messages by the
 * record's message count, filters each valid fix and publishes the accepted ones to the shared
 * GPSPublished record and the navigation variables. Time without messages or fixes moves the state
 * between noFixesYet, navigating, lostNav, lostLongTime and notTalking, with repeating warnings. A
 * pending init request, set by a type change, startup or a site reload while not navigating, makes
 * the next step reopen the stream. Without a recent fix, that reopening falls back to the home
 * position.
 */
#include "links/gps_state.h"

#include <cmath>
#include <cstdio>

#include "core/debuglog.h"
#include "core/navstruc.h"
#include "core/questions.h"
#include "core/rtclock.h"
#include "core/scheduler.h"
#include "core/service_codes.h"
#include "links/gps_fix.h"
#include "links/gps_position.h"
#include "links/gps_var.h"
#include "links/nmea_read.h"
#include "links/serial_stream.h"

namespace {

// Seconds without an accepted fix before navigating becomes lostNav.
constexpr int64_t kLostNavSeconds = 10;
// Seconds without a fix before noFixesYet or lostNav becomes lostLongTime.
constexpr int64_t kLostLongSeconds = 120;
// Seconds of silence before the first no-input warning.
constexpr int64_t kNotTalkingSeconds = 30;
// Interval for repeating either warning.
constexpr int64_t kRepeatSeconds = 120;
// Seconds after the last track and speed during which they still count as fresh.
constexpr int64_t kFreshTrackSeconds = 5;
// At initialisation, a fix older than this is forgotten.
constexpr int64_t kForgetFixSeconds = 3600;
// After this many jumps in a row are dropped, the next jump is accepted.
constexpr int kMaxRejectedJumps = 14;

const MLPair noGPSInput = {
    "No GPS input !\nNo messages received from the GPS.\nPower?\nCable Connected?\nPress HELP to "
    "continue.",
    nullptr};
const MLPair notNavigating = {"GPS is not navigating!\nPress HELP to continue.", nullptr};

struct Supervision {
    uint32_t lastMessageCount;
    int64_t lastMessageTime;
    int64_t lastNoMessagesWarning;
    int64_t lastNotNavigatingWarning;
    bool warningsSuppressed;
    // Start of waiting for a fix; losses count from it or from the last fix, whichever is later.
    int64_t lostReference;
    int64_t lastTrackSpeedTime;
    bool initRequested;
    bool clockOffsetKnown;
    int64_t startTime;  // instrument clock at the cold start
    bool arrowShown;    // the direction arrow as the bearing fields last showed it
};

// The last accepted fix, which the next one is checked against.
struct FixFilter {
    bool hasLast;
    int32_t lat, lon;
    bool hasUtc;
    int32_t utcSeconds;
    int32_t tick;
    int rejectedJumps;
};

GPSPublished pub;
Supervision sup;
FixFilter filter;
HomePositionProvider homeProvider = nullptr;
SiteReloadCheck siteReloadCheck = nullptr;

}  // namespace

void gpsState_reset() {
    pub = {};
    sup = {};
    filter = {};
}

namespace {

int64_t nowSeconds() { return int64_t(currentUnixTime()); }

void setState(uint8_t state) {
    // Only a real change is set and logged.
    if (pub.state == state) return;
    pub.state = state;
    XXXprintf(";new GPS state = %s\n", gpsStateName(state));
}

// Drops fixes whose time stood still and single wild jumps.
bool filterAccepts() {
    int64_t elapsed;
    if (gpsFix.timeValid && filter.hasUtc) {
        elapsed = int64_t(gpsFix.utcSeconds) - filter.utcSeconds;
        // Shortly after midnight, a negative step is taken as a wrap of the day. For example, from
        // 86395 to 3 gives -86392 + 86400 = 8.
        if (gpsFix.utcSeconds < 30 && elapsed < 0) elapsed += 86400;
        // Only a step of 0 to 10 seconds back drops the fix.
        if (elapsed >= -10 && elapsed <= 0) {
            XXXprintf("; Time stood still or went backwards; GPS fix ignored !\n");
            return false;
        }
    } else {
        // Without UTC on both fixes, the elapsed time comes from the sentence ticks.
        elapsed = (int64_t(gpsFix.sentenceTick) - filter.tick) / TICKS_PER_SECOND;
    }
    if (filter.hasLast && elapsed < 40) {
        // The differences are in 1/100 arc-second; divided by 3000 they count 30 arc-seconds,
        // about a kilometre of latitude. Above 60 such units (half a degree) the fix is dropped.
        // For example, a latitude change of 200000 gives 66, squared 4356 > 3600.
        const int64_t dLat = (int64_t(gpsFix.latitude) - filter.lat) / 3000;
        const int64_t dLon = (int64_t(gpsFix.longitude) - filter.lon) / 3000;
        const int64_t squared = dLat * dLat + dLon * dLon;
        if (squared > 3600 && filter.rejectedJumps < kMaxRejectedJumps) {
            ++filter.rejectedJumps;
            XXXprintf("; Humongous position jump of ~%lf km; GPS fix ignored !\n",
                      std::sqrt(double(squared)));
            return false;
        }
    }
    // An accepted fix becomes the new reference and clears the count of dropped jumps.
    filter.hasLast = true;
    filter.lat = gpsFix.latitude;
    filter.lon = gpsFix.longitude;
    filter.hasUtc = gpsFix.timeValid;
    filter.utcSeconds = gpsFix.utcSeconds;
    filter.tick = gpsFix.sentenceTick;
    filter.rejectedJumps = 0;
    return true;
}

void noFixVariables() {
    DbLock lock;
    gpsPut(GPSfixLat, BIG_AMNT);
    gpsPut(GPSfixLon, BIG_AMNT);
    gpsPut(GPSmerit, BIG_AMNT);
}

void acceptFix(int64_t now) {
    pub.fixPresent = true;
    pub.fixTime = gpsFix.instrumentTime;
    pub.latitude = gpsFix.latitude;
    pub.longitude = gpsFix.longitude;
    pub.flat = latLonToFlat(LatLon{gpsFix.latitude, gpsFix.longitude});
    // The position counts as valid only with GPSmode on and a GPS type in use.
    pub.positionValid = GPSmode.value != 0 && gpsTypeInUse.value != 0;
    pub.utcSeconds = gpsFix.utcSeconds;
    pub.day = gpsFix.day;
    pub.month = gpsFix.month;
    pub.year = gpsFix.year;
    // gps_positionStep takes over the position when this counter changes.
    ++pub.fixCounter;
    DbLock lock;
    gpsPut(GPSfixLat, gpsFix.latitude);
    gpsPut(GPSfixLon, gpsFix.longitude);
    gpsPut(GPStimeSinceFix, 0);
    // The old track state is kept so that a change can be redrawn.
    const bool trackWasShown = pub.newFix;
    const int32_t shownHeading = pub.heading;
    if (gpsFix.speedTrackValid) {
        pub.track = gpsFix.track;
        pub.groundSpeed = gpsFix.groundSpeed;
        // The displayed heading is the true track plus the variation, i.e. magnetic.
        pub.heading = normalizeAngle(gpsFix.track + (variation.value == BIG_AMNT ? 0 : variation.value));
        pub.newFix = true;
        sup.lastTrackSpeedTime = now;
    } else {
        pub.track = pub.groundSpeed = 0;
        pub.heading = 0;
        pub.newFix = false;
    }
    gpsPut(GPStrackSpeed, pub.groundSpeed);
    // The field shows the track beside the speed: it is redrawn when either changes.
    if (pub.newFix != trackWasShown || pub.heading != shownHeading) markChanged(&GPStrackSpeed);
    // Every state but disabled becomes navigating on an accepted fix; the states are ordered as
    // gpsStateName lists them.
    if (pub.state >= noFixesYet) setState(navigating);
    if (!gpsFix.altitudeMissing) {
        gpsPut(GPSaltitude, gpsFix.altitude);
        // The offset between baro and GPS altitude is updated only while both altitudes are known.
        if (altitude.value != BIG_AMNT) pub.gpsToBaro = altitude.value - gpsFix.altitude;
    } else {
        gpsPut(GPSaltitude, BIG_AMNT);
    }
    gpsPut(GPSsatellitesUsed, gpsFix.satellitesUsed);
    // A fix without altitude is 2D (2), otherwise 3D (3); the variable's maximum caps it.
    int32_t fixType = gpsFix.altitudeMissing ? 2 : 3;
    if (fixType > GPSfixType.maxval) fixType = GPSfixType.maxval;
    gpsPut(GPSfixType, fixType);
    // The merit is pdop times 3.2. For example, pdop 20 gives 64.
    gpsPut(GPSmerit, gpsFix.pdopValid ? int32_t(int64_t(gpsFix.pdop) * 3200 / 1000) : BIG_AMNT);
}

void everyMessage(int64_t now) {
    if (gpsFix.timeValid && gpsFix.dateValid) {
        // The clock offset (GPS time minus instrument time) is learnt only when both time and date
        // came in.
        pub.clockOffset = gpsFix.fixTime - gpsFix.instrumentTime;
        sup.clockOffsetKnown = true;
    }
    DbLock lock;
    // The blinker alternates between the state number and 0 with each message.
    gpsPut(GPSblinker, GPSblinker.value == 0 ? pub.state : 0);
    gpsPut(GPSmessageCount, GPSmessageCount.value + 1);
    gpsPut(GPSsatellitesTracked, gpsFix.satellitesTracked);
    gpsPut(GPSsatellitesUsed, gpsFix.satellitesUsed);
    gpsPut(GPS_UTCtime, gpsFix.timeValid ? gpsFix.utcSeconds * TICKS_PER_SECOND : BIG_AMNT);
    if (gpsFix.positionValid) {
        gpsPut(GPSlastKnownLat, gpsFix.latitude);
        gpsPut(GPSlastKnownLong, gpsFix.longitude);
    }
    gpsPut(GPSpdop, gpsFix.pdopValid ? gpsFix.pdop : BIG_AMNT);
    gpsPut(GPShdop, gpsFix.hdop);
}

void noMessage(int64_t now) {
    if (sup.warningsSuppressed) return;
    // In notTalking the warning repeats every 120 s; otherwise it comes after 30 s without a
    // message.
    const bool due = pub.state == notTalking ? now - sup.lastNoMessagesWarning > kRepeatSeconds
                                             : now - sup.lastMessageTime > kNotTalkingSeconds;
    if (!due) return;
    showMessage(&noGPSInput);
    if (combination.value == kServiceCodeGPSDiagnosis) {
        // snprintf cuts the diagnosis screen to the buffer.
        char screen[137];
        std::snprintf(screen, sizeof screen, "GPSstate %2d\n%s\n%08lX\n%08lX\n%08lX\n%08lX", pub.state,
                      gpsStateName(pub.state), (unsigned long)now, (unsigned long)sup.lastMessageTime,
                      (unsigned long)pub.fixTime, (unsigned long)sup.lostReference);
        showDynamicMessage(screen);
    }
    sup.lastNoMessagesWarning = now;
    setState(notTalking);
}

void lossTiming(int64_t now) {
    // Waiting time is measured from the later of the last fix and the start of waiting.
    const int64_t since = now - std::max(pub.fixTime, sup.lostReference);
    if (pub.state == navigating && since > kLostNavSeconds) setState(lostNav);
    // Entering lostLongTime warns at once, and then every 120 s while it lasts, unless warnings
    // are suppressed.
    if ((pub.state == noFixesYet || pub.state == lostNav) && since > kLostLongSeconds) {
        setState(lostLongTime);
        if (!sup.warningsSuppressed) showMessage(&notNavigating);
        sup.lastNotNavigatingWarning = now;
    } else if (pub.state == lostLongTime && now - sup.lastNotNavigatingWarning >= kRepeatSeconds) {
        if (!sup.warningsSuppressed) showMessage(&notNavigating);
        sup.lastNotNavigatingWarning = now;
    }
}

}  // namespace

const char* gpsStateName(int state) {
    static const char* const names[] = {"disabled", "noFixesYet", "navigating",
                                        "lostNav",  "lostLongTime", "notTalking"};
    // Numbers outside the table give "?".
    return state >= 0 && state <= notTalking ? names[state] : "?";
}

const GPSPublished& gpsPublished() { return pub; }

// The magnetic ground track is known only while the track is fresh.
int32_t gps_magneticGroundTrack() { return pub.newFix ? pub.heading : BIG_AMNT; }

bool gps_directionArrowShown() {
    const bool inFlight = aboveFlyingSpeed(int_cal_airspeed.value);
    // Circling hides the arrow unless option_enable_ArrowsInClimb is 1.
    const bool circlingHidesIt = gliderIsCircling.value != 0 && option_enable_ArrowsInClimb.value != 1;
    return gps_magneticGroundTrack() != BIG_AMNT && inFlight && !circlingHidesIt;
}

void gps_setHomePositionProvider(HomePositionProvider provider) { homeProvider = provider; }
void gps_setSiteReloadCheck(SiteReloadCheck check) { siteReloadCheck = check; }

void gps_requestInit() { sup.initRequested = true; }

bool gps_initialise() {
    const int64_t now = nowSeconds();
    // The request is cleared before the stream is opened, so a failed open leaves no request
    // pending.
    sup.initRequested = false;
    if (GPSserialStreamHandle == BadSerialStreamHandle) {
        // The embedded port opens at 4800 baud, 8 data bits, 1 stop bit, no parity.
        GPSserialStreamHandle = nss_initSerialStream(kGpsEmbeddedPort, 4800, 8, 1, nss_NO_PARITY, nullptr, 0, 0);
        if (GPSserialStreamHandle == BadSerialStreamHandle) return false;
    }
    // Clearing the record also zeroes its message count, matching the supervision's count reset
    // below.
    gpsFix_clear();
    sup.lastMessageCount = 0;
    // Only type 1 has its NMEA reader initialised.
    if (gpsTypeInUse.value == 1) NMEA_init();
    setState(noFixesYet);
    // Both timeouts run from this moment.
    sup.lostReference = now;
    sup.lastMessageTime = now;
    {
        DbLock lock;
        gpsPut(GPSblinker, 1);
    }
    // A kept fix is forgotten when it is over an hour old or lies in the future.
    if (pub.fixPresent && (now - pub.fixTime > kForgetFixSeconds || pub.fixTime > now))
        pub.fixPresent = false;
    if (!pub.fixPresent) {
        pub.positionValid = false;
        FlatXY home{0, 0};
        // Without a provider, or when it finds no home, the position is the flat origin.
        if (homeProvider) homeProvider(&home);
        gps_setBestPosition(home, now);
        noFixVariables();
    }
    return true;
}

void gps_typeInUseChanged() {
    if (gpsTypeInUse.value != 0) {
        DbLock lock;
        gpsPut(GPSmessageCount, 0);
        // The timers restart so that no warning fires at once for the time before.
        sup.lastMessageTime = sup.lastNoMessagesWarning = sup.lastNotNavigatingWarning = nowSeconds();
        sup.initRequested = true;
        // Type 1 also switches GPSmode on.
        if (gpsTypeInUse.value == 1) gpsPut(GPSmode, 1);
    } else {
        if (GPSserialStreamHandle != BadSerialStreamHandle) {
            nss_releaseSerialStream(GPSserialStreamHandle);
            GPSserialStreamHandle = BadSerialStreamHandle;
        }
        gpsFix_clear();
        // Switching the GPS off releases the stream and drops every published fix flag.
        pub.fixPresent = pub.positionValid = pub.newFix = false;
        setState(disabled);
        noFixVariables();
    }
    // Whether distance and cross-track can be edited follows the new type.
    gps_navigationEditability();
}

void gps_startupInit(int warmBoot) {
    sup.initRequested = gpsTypeInUse.value != 0;
    // A warm boot keeps the cold-start time.
    if (!warmBoot) sup.startTime = nowSeconds();
}

// The offset must be learnt again from the next message with time and date.
void gps_restartClockOffset(int) { sup.clockOffsetKnown = false; }

bool gps_reportsTimeAndDate() { return gpsFix.timeValid && gpsFix.dateValid; }

void gps_step(int) {
    if (gpsTypeInUse.value == 0) {
        DbLock lock;
        gpsPut(GPSblinker, 5);
        return;
    }
    const int64_t now = nowSeconds();
    // A clock set back pulls the fix time down to now, so the waiting times never run negative.
    if (pub.fixTime > now) pub.fixTime = now;
    if (siteReloadCheck && siteReloadCheck() && pub.state != navigating) sup.initRequested = true;
    // A failed initialisation ends the step.
    if (sup.initRequested && !gps_initialise()) return;
    if (GPSserialStreamHandle == BadSerialStreamHandle) return;
    if (gpsTypeInUse.value == 1) NMEA_poll(time_of_day.value);

    // Any change of the count, not only an increase, counts as a new message.
    const bool newMessage = gpsFix.messageCount != sup.lastMessageCount;
    if (!newMessage) {
        noMessage(now);
    } else {
        sup.lastMessageCount = gpsFix.messageCount;
        sup.lastMessageTime = now;
        if (gpsFix.positionValid) {
            if (filterAccepts()) acceptFix(now);
        } else {
            // A message without a position makes the time invalid. Out of notTalking it goes to
            // noFixesYet, with waiting counted afresh.
            pub.timeValid = false;
            if (pub.state == notTalking) {
                setState(noFixesYet);
                sup.lostReference = now;
            }
        }
        if (gpsFix.positionValid) pub.timeValid = gpsFix.timeValid;
        everyMessage(now);
    }
    lossTiming(now);
    // The track and its redraw lapse when no track and speed came for over 5 s.
    const bool trackWentStale = pub.newFix && now - sup.lastTrackSpeedTime > kFreshTrackSeconds;
    if (trackWentStale) pub.newFix = false;
    // Computed before the lock is taken.
    const bool arrow = gps_directionArrowShown();
    DbLock lock;
    if (trackWentStale) markChanged(&GPStrackSpeed);  // its field stops showing the track
    if (arrow != sup.arrowShown) {
        // The bearing fields trade their label for the arrow, or back.
        sup.arrowShown = arrow;
        for (NAV_Variable* v : {&bearing_to_look, &GPSbearingToMark, &contingencyBearing1, &contingencyBearing2})
            markChanged(v);
    }
    // Time since the fix is given in ticks.
    gpsPut(GPStimeSinceFix, pub.fixPresent ? int32_t((now - pub.fixTime) * TICKS_PER_SECOND) : BIG_AMNT);
}
