/*
 * Warns of airspace ahead with each new GPS fix. airspace_checkFix first requires the option, an
 * airspace block, a new fix with a track, flight or the test-flight service code, and a valid map
 * position; it then fills AirspaceCheckInputs. airspace_check goes through the airspaces whose box
 * holds the glider, skipping MOAs when they are excluded. For each, checkAirspace asks the history
 * for a slot, draws and scans the bitmap, and lets the history decide. The first warned airspace
 * ends the walk and is shown as a yes/no question. st keeps the history and the shown warning
 * between fixes until airspace_reset.
 */
#include "flight/airspace_warning.h"

#include <cstdio>
#include <cstring>
#include <optional>

#include "core/debuglog.h"
#include "core/navstruc.h"
#include "core/questions.h"
#include "core/service_codes.h"
#include "core/type_catalogue.h"
#include "display/pages.h"
#include "display/screen_text.h"
#include "display/value_format.h"
#include "flight/airdata.h"
#include "flight/airspace_history.h"
#include "flight/airspace_scan.h"
#include "flight/datalogger.h"
#include "flight/map_information.h"
#include "links/gps_position.h"
#include "links/gps_state.h"
#include "navdata/airspace_block.h"
#include "navdata/flight_recorder.h"
#include "navdata/pointdb.h"

namespace {

// Ticks of time_of_day and of the duration formatter; the same factor converts ticks to seconds in
// airspace_checkFix.
constexpr int kTicksPerSecond = 75;
constexpr int kDistanceDecimals = 1;
constexpr int kDurationWidth = 4;
constexpr int kDistanceWidth = 5;
constexpr int kDistanceTypeUnitCount = 3;
constexpr int kLimitTextSize = 24;
// The catalogue's unit names ("Kilometers") would push the message past
// the display's 16 columns; the warning names the unit in two letters.
const char* const kShortDistanceUnits[kDistanceTypeUnitCount] = {"mi", "km", "nm"};

// The question shows this buffer. The pair's second text is null.
char warningText[DYNAMIC_QUESTION_CHARS + 1];
const MLPair kWarningPair = {warningText, nullptr};

struct WarningState {
    CairspaceCheckHistory history;
    bool onScreen = false;
    int airspace = -1;
    MapPoint16 position{0, 0};
    int32_t distanceCm = 0;
    uint32_t seconds = 0;
};
WarningState st;

// Any answer clears the on-screen flag; yes also opens the map page.
void warningAnswered(bool yes) {
    st.onScreen = false;
    if (yes) selectPage(map_page);
}

std::string printableName(const AirspaceEntry& e) { return printableText(e.name, std::strlen(e.name)); }

void showWarning(const AirspaceEntry& e) {
    char floor[kLimitTextSize], ceiling[kLimitTextSize];
    formatAltitudeLimit(e.floor, floor, sizeof floor);
    formatAltitudeLimit(e.ceiling, ceiling, sizeof ceiling);
    XXXprintf("; Airspace Proximity! Airspace:%12.12s, floor %s, ceiling %s, distance=%ld meters\n",
              printableName(e).c_str(), floor, ceiling, long(st.distanceCm / 100));
    XXXprintf("; Airspace Proximity! box lowerLeft<%d,%d> upperRight<%d,%d>\n", e.boxMin.x, e.boxMin.y,
              e.boxMax.x, e.boxMax.y);
    char duration[FORMAT_BUFFER_SIZE], distance[FORMAT_BUFFER_SIZE];
    // Computed in 64 bits. Anything at or above BIG_AMNT goes to the formatter as BIG_AMNT.
    const int64_t ticks = int64_t(st.seconds) * kTicksPerSecond;
    display_FormatValueForOutput(duration, kDurationWidth, ticks > BIG_AMNT - 1 ? BIG_AMNT : int32_t(ticks), 0,
                                 ValueType::Seconds, -1, 0, false);
    display_FormatValueForOutput(distance, kDistanceWidth, st.distanceCm, 0, ValueType::Distance, -1, kDistanceDecimals,
                                 false);
    const int unit = selectedUnit(ValueType::Distance);
    // A unit outside the three short names shows no unit text.
    const char* unitName = unit >= 0 && unit < kDistanceTypeUnitCount ? kShortDistanceUnits[unit] : "";
    // A warning still waiting for its answer gives way to the newer one.
    if (st.onScreen) withdrawQuestion(&kWarningPair);
    // The precisions cut each field, so the name and limits take at most 12 characters and the
    // unit 2.
    std::snprintf(warningText, sizeof warningText,
                  " !! Airspace !!\n !! Warning  !!\n \n%12.12s\n in %-4.4s %5.5s%.2s\nAlt:%12.12s\n to %12.12s\n"
                  "ENTER for map...",
                  e.name, duration, distance, unitName, floor, ceiling);
    st.onScreen = askYesNo(&kWarningPair, warningAnswered);
}

// Builds the projection only when the first airspace gets past the too-soon test, and then shares
// it with the other airspaces of the same fix.
struct FixProjection {
    std::optional<ScanProjection> projection;
    const ScanProjection& get(const AirspaceCheckInputs& in) {
        if (!projection) {
            projection = makeScanProjection(in.expectedLength, in.track);
            XXXprintf("; vectorLengthMXY= %d MapXY_T, scale=%f, image height= %d meters, secondsToEnd=%d\n",
                      projection->vectorLength, projection->scale, projection->imageHeightMetres(),
                      projection->secondsCovered);
        }
        return *projection;
    }
};

// The crossing check of one airspace; true when it is to be warned.
bool checkAirspace(const AirspaceCheckInputs& in, const AirspaceBlockView& view, int index,
                   const AirspaceEntry& entry, FixProjection& fixProjection) {
    // Called first, so every check counts for the 15 s rule even when nothing is drawn. A too-soon
    // airspace costs no drawing at all.
    const CairspaceCheckHistory::Slot slot = st.history.beginCheck(index, in.now);
    if (slot.tooSoon) {
        XXXprintf("; ... Too soon to check again %ld\n", long(slot.tooSoonBy));
        return false;
    }
    const ScanProjection& proj = fixProjection.get(in);
    ScanBitmap bitmap;
    drawAirspaceOutline(bitmap, view, entry, in.present, proj);
    // here and ahead only feed the log line.
    const ImagePoint here = toImage(MapPoint{in.present.x, in.present.y}, in.present, proj);
    const ImagePoint ahead = toImage(MapPoint{in.expected.x, in.expected.y}, in.present, proj);
    XXXprintf("; presentPosIXY<%d,%d> => expectedPosIXY<%d,%d>\n", here.x, here.y, ahead.x, ahead.y);
    const ScanCrossing crossing = scanForCrossing(bitmap);
    if (!crossing.hit) {
        XXXprintf("; No crossingDetected\n");
        return false;
    }
    const uint32_t seconds = crossingSeconds(crossing.pixelsAway, proj);
    const int32_t distanceCm = crossingDistanceCm(crossing.pixelsAway, proj);
    XXXprintf("; crossingDetected at y=%d, pixelsAway=%d, distance=%d meters, seconds=%u\n", crossing.row,
              crossing.pixelsAway, distanceCm / 100, seconds);
    for (int y = 0; y < kScanRows; ++y) XXXprintf("; %s\n", bitmap.rowText(y).c_str());
    // Only Warn records the warning in the history. The other two decisions leave the entry as
    // beginCheck set it.
    switch (st.history.decide(slot, in.now, distanceCm, seconds)) {
        case CairspaceCheckHistory::Decision::TooFar: XXXprintf("; ... Too far away\n"); return false;
        case CairspaceCheckHistory::Decision::TooAnnoying:
            XXXprintf("; ... Too annoying (repeat warning suppressed)\n");
            return false;
        case CairspaceCheckHistory::Decision::Warn: break;
    }
    // Kept in st for showWarning, which reads the distance and seconds from there.
    st.airspace = index;
    st.position = in.present;
    st.distanceCm = distanceCm;
    st.seconds = seconds;
    return true;
}

bool insideBox(const AirspaceEntry& e, MapPoint16 p) {
    return p.x >= e.boxMin.x && p.x <= e.boxMax.x && p.y >= e.boxMin.y && p.y <= e.boxMax.y;
}

}  // namespace

int airspace_check(const AirspaceCheckInputs& in) {
    const AirspaceBlockView view(in.block, in.blockLength);
    FixProjection projection;
    // Walks from the last entry down. The first airspace warned returns at once, so lower entries
    // go unchecked on that fix.
    for (int i = view.count() - 1; i >= 0; --i) {
        AirspaceEntry entry;
        if (!view.entry(i, &entry) || !insideBox(entry, in.present)) continue;
        XXXprintf("; point inside airspace(%d)'s BB\n", i);
        if (!in.includeMOA && entry.type() == kAirspaceTypeMOA) {
            XXXprintf("; ...ignore MOA enabled; skip this MOA.\n");
            continue;
        }
        if (checkAirspace(in, view, i, entry, projection)) {
            showWarning(entry);
            return i;
        }
    }
    return -1;
}

bool airspace_checkFix() {
    if (option_enable_airspace_warnings.value == 0) return false;
    uint32_t length = 0;
    const uint8_t* block = SiteInfo::airspaceBlock(&length);
    if (!block) return false;
    const GPSPublished& gps = gpsPublished();
    if (!gps.positionValid || !gps.newFix || gps.track == BIG_AMNT) return false;
    // On the ground, checks run only under the test-flight service code.
    if (!airData.inFlight && combination.value != kServiceCodeTestFlight) return false;
    const NAVmapPositionInfo& m = mapPositionInfo();
    if (!m.valid) return false;
    AirspaceCheckInputs in{};
    in.block = block;
    in.blockLength = length;
    in.present = m.present;
    in.expected = m.expected;
    in.expectedLength = gpsBestPosition().expectedLength;
    in.track = gps.track;
    // GPS UTC folded to the day when its time is valid, otherwise time_of_day in seconds.
    in.now = gps.timeValid ? gps.utcSeconds % kSecondsPerDay : time_of_day.value / kTicksPerSecond;
    in.includeMOA = option_enable_MOA.value != 0;
    if (airspace_check(in) < 0) return false;
    datalog_writeEvent(flightrec::EV_SUP, "Airspace Warning");
    return true;
}

bool airspace_warningOnScreen() { return st.onScreen; }

void airspace_reset() { st = WarningState(); }
