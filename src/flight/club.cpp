// Club mode in the instrument: the mode question, the presets, the destination
// as the club task's landing point, the home offer and the wind offer.
#include "flight/club.h"

#include <cstdio>

#include "core/debuglog.h"
#include "core/navstruc.h"
#include "core/questions.h"
#include "core/rtclock.h"
#include "core/type_catalogue.h"
#include "display/pages.h"
#include "display/value_format.h"
#include "flight/airdata.h"
#include "flight/alternates.h"
#include "flight/club_model.h"
#include "flight/flight_values.h"
#include "flight/task.h"
#include "flight/wind.h"
#include "links/gps_state.h"
#include "navdata/pointdb.h"

const MLPair clubModeQuestion = {
    "Do you want\nKV42 Club Mode ?\nPress ENTER for Club Mode, or\npress HELP for Competition mode\n"
    "================\nComp--------Club",
    "KV42 Club-Modus\ngew\xBBnscht ?\nENTER: Club-\nModus, HELP:\nWettbewerbs-\nModus\n"
    "================\nWettb-------Club"};
const MLPair clubHomeQuestion = {
    "GPS shows you at === %7.7s ====\nPress ENTER:\n set altimeter to %6.6s %6.6s &\nhome to %7.7s.\n"
    "Press HELP:\n no action.",
    "GPS: Sie sind in === %7.7s ===\nENTER dr\xBB" "cken:\n H\xBAhenmesser auf %6.6s %6.6s &\nHeimat: %7.7s.\n"
    "HELP dr\xBB" "cken:\n nichts tun."};
const MLPair clubWindQuestion = {
    "KV42 measured wind is from\n%03d\xC5\xBF%4d %s.\nYou have set\n%03d\xC5\xBF%4d %s.\nSet KV42 wind\n"
    "for final glide?\nENTER:Yes,HELP:N",
    "KV42 gemessener Wind aus\n%03d\xC5\xBF%4d %s.\nEingestellt ist\n%03d\xC5\xBF%4d %s.\nKV42 Wind f\xBBr\n"
    "Endanflug?\nENTER:Ja,HELP:N"};

namespace {

constexpr uint32_t kModeQuestionDelay = 5;     // s after the start-up request
constexpr int64_t kHomeFixMaxAge = 10;         // s
constexpr uint32_t kWindQuestionInterval = 300;  // s
constexpr int32_t kUnitsPerKmh = 2777;
constexpr int kCentidegrees = 100;
constexpr int kElevationWidth = 6;

// Presets of club mode on the ground.
constexpr int32_t kClubVarioScale = 2;
constexpr int32_t kClubVarioDamping = 1;
constexpr int32_t kClubDeadband = 1;
constexpr int32_t kClubAudioMode = 9;
constexpr int32_t kClubArrivalHeight = 15000;  // cm
constexpr int32_t kClubMacCready = 20000;      // 1/10000 m/s
constexpr int32_t kNmeaGps = 1;
constexpr int32_t kGpsModeOn = 1;

// These values are those held by clubmode_GoTo_Where.
enum ClubGoTo : int32_t { Clubmode_Go_Home = 0, Clubmode_Go_Alternate = 1, Clubmode_Go_Selection = 2 };

// There is one instance, s, shared by every routine here. club_reset puts it back to these
// defaults.
struct ClubState {
    bool active = false;
    bool askPending = false;
    uint32_t askTime = 0;
    PointID clubHome = PointID_NO_POINT;
    PointID candidate = PointID_NO_POINT;
    int32_t candidateElevation = BIG_AMNT;
    bool homeAsked = false;
    bool homeQueued = false;
    bool windAsked = false;
    uint32_t windQuestionTime = 0;
    int32_t gpsWindDirection = BIG_AMNT, gpsWindSpeed = BIG_AMNT;  // the GPS wind of the question
    // These are the GPS and set winds at the last wind check. While none of the four changes,
    // windQuestionStep compares nothing and asks nothing.
    int32_t seenGpsDirection = BIG_AMNT, seenGpsSpeed = BIG_AMNT;
    int32_t seenSetDirection = BIG_AMNT, seenSetSpeed = BIG_AMNT;
};
ClubState s;

void applyDestination(PointID destination) {
    task_clubTask(destination);
    publish(club_destination, destination);
}

// The field accepted through the home question wins. Until then homePoint() is used.
PointID homeDestination() { return s.clubHome != PointID_NO_POINT ? s.clubHome : homePoint(); }

const ContingencyList& list() { return alternates_list(); }

// An ordinal outside 1..count clears both the ordinal, to BIG_AMNT, and the destination. With
// three fields, ordinal 4 gives no destination. An empty list rejects every ordinal.
void goToOrdinal(int32_t ordinal) {
    if (ordinal < 1 || ordinal > list().count()) {
        publish(club_alternateOrdinal, BIG_AMNT);
        applyDestination(PointID_NO_POINT);
        return;
    }
    publish(club_alternateOrdinal, ordinal);
    applyDestination(list().atOrdinal(ordinal).id);
}

// The ordinal's fields are shown only for the Alternate choice, and the destination's fields only
// for the Selection choice.
void showDestinationFields() {
    showFieldsOfVariable(&club_alternateOrdinal, clubmode_GoTo_Where.value == Clubmode_Go_Alternate);
    showFieldsOfVariable(&club_destination, clubmode_GoTo_Where.value == Clubmode_Go_Selection);
}

// The destination as the choice says.
void applyChoice() {
    switch (clubmode_GoTo_Where.value) {
        case Clubmode_Go_Home: {
            const PointID home = homeDestination();
            // The club task is rebuilt only when the destination actually differs from the home.
            if (PointID(club_destination.value) != home) applyDestination(home);
            break;
        }
        case Clubmode_Go_Alternate:
            // A switch to Alternate always starts from the first field of the alternates list.
            goToOrdinal(1);
            break;
        // The destination stays as it is. The pilot steps it through club_destinationChanged.
        case Clubmode_Go_Selection:
            break;
        default:
            assertionFailed("0", __FILE__, __LINE__);
    }
    showDestinationFields();
}

void enterClubMode() {
    // The GPS is reinitialised only when its type or mode actually has to change.
    if (gpsTypeInUse.value != kNmeaGps || GPSmode.value != kGpsModeOn) {
        setValue(&gpsTypeInUse, kNmeaGps);
        setValue(&GPSmode, kGpsModeOn);
        gps_requestInit();
    }
    setValue(&start_time_interval, 0);
    setValue(&sti_remaining, BIG_AMNT);
    // The presets and the home destination are applied only on the ground, so entering club mode
    // in flight keeps the pilot's settings.
    if (!airData.inFlight) {
        setValue(&varios_scale, kClubVarioScale);
        setValue(&vario_damping, kClubVarioDamping);
        setValue(&deadband, kClubDeadband);
        setValue(&audio_mode, kClubAudioMode);
        setValue(&water_load, 0);
        setValue(&bug_load, 0);
        setValue(&alt_AGL_arrival, kClubArrivalHeight);
        setValue(&true_mc_setting, kClubMacCready);
        setValue(&clubmode_GoTo_Where, Clubmode_Go_Home);
        s.clubHome = PointID_NO_POINT;
        applyDestination(homePoint());
    }
    s.active = true;
    s.windQuestionTime = currentUnixTime();
    s.windAsked = false;
    showDestinationFields();
    if (!airData.inFlight) selectPage(club_cruise_page);
}

void leaveClubMode() {
    s.active = false;
    if (!airData.inFlight) setValue(&alt_AGL_arrival, kClubArrivalHeight);
    selectPage(course_page);
}

// homeQueued is cleared on any answer. Declining, or having no candidate, changes nothing else.
void homeAnswer(bool yes) {
    s.homeQueued = false;
    if (!yes || s.candidate == PointID_NO_POINT) return;
    // The altimeter is set only when the field's elevation is known.
    if (s.candidateElevation != BIG_AMNT) setValueAll(&altitude, s.candidateElevation);
    s.clubHome = s.candidate;
    // The choice is applied again only in club mode, so a Home choice moves to the new club home.
    if (s.active) applyChoice();
}

const char* unitName(ValueType type) {
    const char* name = unitNameInUse(type);
    return name ? name : "";
}

void askHome() {
    const GPSPublished& gps = gpsPublished();
    // With an empty list, or a fix away from the first field (next return), homeAsked stays false
    // and the offer is tried again on the next step.
    if (list().count() == 0) return;
    const PointID field = list().atOrdinal(1).id;
    if (!clubFixAtField(gps.latitude, gps.longitude, pointLatitude(field), pointLongitude(field))) return;
    int32_t elevation = 0;
    s.candidate = field;
    s.candidateElevation = pointElevation(field, &elevation) ? elevation : BIG_AMNT;
    char name[kShortNameBufferSize];
    pointShortName(field, name);
    char elevationText[FORMAT_BUFFER_SIZE];
    display_FormatValueForOutput(elevationText, kElevationWidth, s.candidateElevation, 0, ValueType::Height, -1, 0,
                                 false);
    char text[DYNAMIC_QUESTION_CHARS + 1];
    // The name appears twice because the text takes name, elevation, unit and name.
    std::snprintf(text, sizeof text, mlText(&clubHomeQuestion), name, elevationText, unitName(ValueType::Height), name);
    s.homeAsked = true;
    // homeAsked is set even when askDynamic refuses the question, so the offer comes back only
    // after the next mode question clears it.
    s.homeQueued = askDynamic(text, homeAnswer);
}

void homeQuestionStep() {
    if (airData.inFlight) {
        // Once airborne, a home question still waiting is withdrawn.
        if (s.homeQueued) withdrawQuestion(dynamicQuestionText());
        s.homeQueued = false;
        return;
    }
    if (s.homeAsked) return;
    const GPSPublished& gps = gpsPublished();
    if (!gps.positionValid) return;
    // A fix 10 s old or older is not used. For example, fixTime 100 and a clock of 110 gives 10,
    // which skips the offer.
    if (int64_t(currentUnixTime()) - gps.fixTime >= kHomeFixMaxAge) return;
    askHome();
}

void followOrdinal() {
    // This works only for the Alternate choice and only when the pilot has no pending change. The
    // ordinal then follows the destination's place as the list reorders, and it becomes BIG_AMNT
    // when the destination is no longer in the list.
    if (clubmode_GoTo_Where.value != Clubmode_Go_Alternate || club_alternateOrdinal.delta != 0) return;
    const int ordinal = list().ordinalOf(PointID(club_destination.value));
    publish(club_alternateOrdinal, ordinal > 0 ? ordinal : BIG_AMNT);
}

void windAnswer(bool yes) {
    // The wind set is the GPS wind captured when the question was built, not the current one.
    if (!yes || s.gpsWindDirection == BIG_AMNT || s.gpsWindSpeed == BIG_AMNT) return;
    setValueAll(&wind_direction, s.gpsWindDirection);
    setValueAll(&wind_speed, s.gpsWindSpeed);
}

void windQuestionStep() {
    if (!airData.inFlight || !gpsWind_isValid() || !hasValue(gpsWind_curDirection) || !hasValue(gpsWind_curStrength))
        return;
    s.gpsWindDirection = gpsWind_curDirection.value;
    s.gpsWindSpeed = gpsWind_curStrength.value;
    const uint32_t now = currentUnixTime();
    // After a question has been queued, the next may come only after 300 s.
    if (s.windAsked && now - s.windQuestionTime < kWindQuestionInterval) return;
    if (s.gpsWindDirection == s.seenGpsDirection && s.gpsWindSpeed == s.seenGpsSpeed &&
        wind_direction.value == s.seenSetDirection && wind_speed.value == s.seenSetSpeed)
        return;
    // The seen values are stored before asking. A question askDynamic refuses is tried again only
    // once one of the winds changes.
    s.seenGpsDirection = s.gpsWindDirection;
    s.seenGpsSpeed = s.gpsWindSpeed;
    s.seenSetDirection = wind_direction.value;
    s.seenSetSpeed = wind_speed.value;
    // For example, 55550 units / 2777 gives 20 km/h, and 27000 centidegrees gives 270 degrees.
    const int gpsKmh = s.gpsWindSpeed / kUnitsPerKmh, gpsDeg = (s.gpsWindDirection / kCentidegrees) % 360;
    const int setKmh = valueOr0(wind_speed) / kUnitsPerKmh, setDeg = (valueOr0(wind_direction) / kCentidegrees) % 360;
    // A difference under kClubWindQuestionKmh (15 km/h) asks nothing.
    if (clubWindDifference(gpsKmh, gpsDeg, setKmh, setDeg) < kClubWindQuestionKmh) return;
    const char* unit = unitName(ValueType::Speed);
    char text[DYNAMIC_QUESTION_CHARS + 1];
    std::snprintf(text, sizeof text, mlText(&clubWindQuestion), gpsDeg,
                  int(convertForDisplay(s.gpsWindSpeed, ValueType::Speed, 0)), unit, setDeg,
                  int(convertForDisplay(valueOr0(wind_speed), ValueType::Speed, 0)), unit);
    if (askDynamic(text, windAnswer)) {
        s.windAsked = true;
        s.windQuestionTime = now;
    }
}

}  // namespace

bool club_isActive() { return s.active; }

void club_reset() { s = ClubState{}; }

// The question is not asked here. club_step asks it once more than 5 s have passed.
void club_startupRequest(int) {
    s.askPending = true;
    s.askTime = currentUnixTime();
}

void club_modeAnswer(bool club) {
    if (club) {
        enterClubMode();
    } else if (s.active) {
        leaveClubMode();
    }
}

void club_step(int) {
    if (s.askPending && currentUnixTime() - s.askTime > kModeQuestionDelay) {
        // With the option off, no question is asked, but the request is still used up. homeAsked
        // is cleared in either case so that the home offer can run again.
        if (clubModeEnabled_option.value != 0) askYesNo(&clubModeQuestion, club_modeAnswer);
        s.askPending = false;
        s.homeAsked = false;
    }
    homeQuestionStep();
    // The home offer runs in either mode. Following the ordinal and the wind offer run only in
    // club mode.
    if (!s.active) return;
    followOrdinal();
    windQuestionStep();
}

void club_goToWhereChanged(NAV_Variable* var) {
    {
        // The lock covers only the delta. applyChoice runs after the lock is released.
        DbLock lock;
        applyDelta(var);
    }
    applyChoice();
}

void club_ordinalChanged(NAV_Variable* var) {
    NAV_ASSERT_TEXT(var == &club_alternateOrdinal, "pVar == &club_alternateOrdinal");
    {
        DbLock lock;
        applyDelta(var);
    }
    goToOrdinal(var->value);
}

void club_destinationChanged(NAV_Variable* var) {
    NAV_ASSERT_TEXT(var == &club_destination, "pVar == &club_destination");
    NAV_ASSERT_TEXT(clubmode_GoTo_Where.value == Clubmode_Go_Selection,
                    "(Clubmode_Goto_T)clubmode_GoTo_Where.value == Clubmode_Go_Selection");
    if (var->delta != 0)
        setValueConsuming(var, StepPoint(var->delta, PointID(var->value), PT_LANDABLE, false, false), var->delta);
    applyDestination(PointID(var->value));
}

// Go Direct switches to Alternate and then takes the given ordinal instead of the first one.
void club_goToAlternate(int ordinal) {
    setValue(&clubmode_GoTo_Where, Clubmode_Go_Alternate);
    goToOrdinal(ordinal);
    showDestinationFields();
}
