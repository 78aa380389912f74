#include "flight/pda_output.h"

#include <array>
#include <cstring>
#include <optional>
#include <string>

#include "core/navstruc.h"
#include "core/questions.h"
#include "flight/airdata.h"
#include "flight/polar.h"
#include "flight/aat.h"
#include "flight/task.h"
#include "links/gps_send.h"
#include "links/gps_state.h"
#include "links/pda_sentences.h"
#include "links/serial_stream.h"
#include "navdata/pointdb.h"

namespace {

// A watch reports whether its values changed since it last looked; its first
// look reports a change, so a newly connected PDA hears everything once.
template <class T>
class ChangeWatch {
public:
    bool changed(const T& now) {
        if (seen_ && *seen_ == now) return false;
        seen_ = now;
        return true;
    }
    void forget() { seen_.reset(); }

private:
    std::optional<T> seen_;
};

constexpr uint32_t kRoomNeeded = 100;  // a whole sentence must fit the stream
// Not a change counter (those are 0..255): the slot's point is to be sent.
constexpr int kNotSent = -1;

struct TaskSettingsWatched {
    int32_t rules, units, startType, startSize, finishType, finishSize, tpType, tpSize;
    int32_t finishAlt, maxTime;
    bool operator==(const TaskSettingsWatched&) const = default;
};

struct PdaState {
    bool taskRefresh = true;
    std::array<int, MAX_TASK_POINTS> sentCounter{};
    ChangeWatch<TaskSettingsWatched> settings;
    ChangeWatch<std::array<PointID, MAX_TASK_POINTS>> pointList;
    ChangeWatch<uint32_t> fixCounter;
    ChangeWatch<uint8_t> polarVersion;
    ChangeWatch<std::string> polarSent;
    ChangeWatch<int32_t> altSetting;
};
PdaState pda;

void markAllNotSent() { pda.sentCounter.fill(kNotSent); }


TaskSettingsWatched taskSettingsNow() {
    return {competitionRules.value,          datalog_notice_units.value,    datalog_startNotifyType.value,
            datalog_startNotifySize.value,   datalog_finishNotifyType.value, datalog_finishNotifySize.value,
            datalog_TPnotifyType.value,      datalog_TPnotifySize.value,    finish_alt_MSL.value,
            task_max_time.value};
}

void sendTask() {
    SentenceBuilder s;
    pda_buildTask(s, PdaTaskSettings{competitionRules.value, task_max_time.value, datalog_startNotifyType.value,
                                     datalog_startNotifySize.value, datalog_finishNotifyType.value,
                                     datalog_finishNotifySize.value, finish_alt_MSL.value,
                                     datalog_TPnotifyType.value, datalog_TPnotifySize.value});
    gps_sendSentence(s);
}

void sendTaskPoint(int slot) {
    const TaskModel& task = task_model();
    PointID id = task.points[size_t(slot)];
    const TaskPointInfo& info = task.info[size_t(slot)];
    // An area of an area task is named and placed by its reference point;
    // the slot's own point, the target, follows with the area's shape.
    PdaArea area{};
    const bool isArea = competitionRules.value == 1 && slot >= 1 && slot <= AAT_MaxAreas && info.defined &&
                        (aat_table().area(slot).pointId & kAatPointMask) != 0 &&
                        ResolvePointID(PointID(aat_table().area(slot).pointId & kAatPointMask)) != PointID_NO_POINT;
    if (isArea) {
        const AatArea& a = aat_table().area(slot);
        area = PdaArea{pointLatitude(id), pointLongitude(id), a.maxRadius, a.type == AatSector,
                       a.minRadius, a.radial1, a.radial2};
        id = PointID(a.pointId & kAatPointMask);
    }
    char name[kShortNameBufferSize];
    pointShortName(id, name);
    // Trailing blanks of the 7-character name field carry nothing.
    for (size_t n = std::strlen(name); n > 0 && name[n - 1] == ' '; --n) name[n - 1] = 0;
    const bool timed = slot == kStartSlot && info.IsAchieved() && task.saved.startGpsSeconds != 0;
    SentenceBuilder s;
    pda_buildTaskPoint(s, PdaTaskPoint{slot, info.defined != 0, name, pointLatitude(id), pointLongitude(id),
                                       info.IsAchieved(), timed ? task.saved.startGpsSeconds : kPdaNoStartTime,
                                       isArea ? &area : nullptr});
    gps_sendSentence(s);
}

// The task part of the cycle; true when it sent a sentence (which ends the cycle).
bool taskStep() {
    if (pda.settings.changed(taskSettingsNow()) || pda.taskRefresh) {
        pda.taskRefresh = false;
        sendTask();
        return true;
    }
    const TaskModel& task = task_model();
    if (pda.pointList.changed(task.points)) markAllNotSent();
    for (int slot = 0; slot < MAX_TASK_POINTS; ++slot) {
        const int counter = task.info[size_t(slot)].changeCounter;
        if (pda.sentCounter[size_t(slot)] == counter) continue;
        sendTaskPoint(slot);
        pda.sentCounter[size_t(slot)] = counter;
        return true;
    }
    return false;
}

void sendFlightValues() {
    SentenceBuilder s;
    pda_buildFlightValues(s, PdaFlightValues{altitude.value, true_climb.value, gpsWind_curDirection.value,
                                             gpsWind_curStrength.value, gpsWind_confidence.value});
    gps_sendSentence(s);
}

// The polar is re-scaled with every new static pressure; the PDA hears it
// only when that changed the figures it is sent.
void sendPolarIfNew() {
    SentenceBuilder s;
    pda_buildPolar(s, polar.pubA, polar.pubB, polar.pubC, airData.iasFactor);
    if (pda.polarSent.changed(s.c_str())) gps_sendSentence(s);
}

void sendAltimeterSetting() {
    SentenceBuilder s;
    pda_buildAltimeterSetting(s, alt_setting.value);
    gps_sendSentence(s);
}

}  // namespace

void pda_reset() {
    pda = PdaState{};
    markAllNotSent();
}

void PdaOutputCycle(int) {
    if (option_enable_PDA_output.value == 0 || GPSserialStreamHandle == BadSerialStreamHandle ||
        !nss_OK_to_Write(GPSserialStreamHandle, kRoomNeeded))
        return;
    if (SiteInfo::siteValid() && taskStep()) return;
    if (pda.fixCounter.changed(gpsPublished().fixCounter)) sendFlightValues();
    // The version is looked at only while the polar is valid: an invalid
    // polar's change waits until the polar is valid again.
    if (polar.pubValid && pda.polarVersion.changed(polar.version)) sendPolarIfNew();
    if (pda.altSetting.changed(alt_setting.value)) sendAltimeterSetting();
}

void PdaOutputReset(int) { pda_reset(); }

void pda_taskRefresh(NAV_Variable*) {
    if (option_enable_PDA_output.value == 0) return;
    pda.taskRefresh = true;
    markAllNotSent();
    static const char kText[] = "PDA Task refresh triggered...";
    queueDebugMessage(kText, int(sizeof kText - 1));
}
