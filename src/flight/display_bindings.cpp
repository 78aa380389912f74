// What the display needs from the flight computation: glider names for the
// glider_type field, the audio state for the meter dump, the density figures
// of the altitude detail screen, and what the graphic pages draw (task points
// done, height bands, the map position record).
#include "flight/display_bindings.h"

#include <cstdio>

#include "display/dumps.h"
#include "display/help.h"
#include "display/pages.h"
#include "display/value_format.h"
#include "flight/airdata.h"
#include "flight/averages.h"
#include "flight/glider_library.h"
#include "flight/map_information.h"
#include "flight/polar.h"
#include "flight/task.h"
#include "flight/vario_audio.h"

// glider_type holds a library row; the Value knob steps in name order.
bool gliderNameOfRow(int32_t row, char* out, int size) {
    if (row < 0 || row >= kGliderTypeCount || size <= 0) return false;
    std::snprintf(out, size_t(size), "%s", gliderName(row));
    return true;
}

int32_t gliderRowSteppedByName(int32_t row, int32_t steps) { return stepGliderType(row, steps); }

bool audioStateForDump(int* highHz, int* highDac, int* lowHz, int* lowDac, int* onTime, int* offTime, bool* warble) {
    const AudioOutput& a = audioOutput();
    if (!a.enabled) return false;
    *highHz = pitchOfCode(a.codeHigh);
    *highDac = a.codeHigh;
    *lowHz = pitchOfCode(a.codeLow);
    *lowDac = a.codeLow;
    *onTime = a.onTime;
    *offTime = a.offTime;
    *warble = a.warble;
    return true;
}

int32_t densityAltitudeForDetail() { return airData.densityAltitude; }

int32_t pistonPowerPercentForDetail() { return airData.airDensityPercent; }


bool taskPointDoneForGraphics(int slot) {
    return slot >= 0 && slot < MAX_TASK_POINTS && task_model().info[size_t(slot)].IsAchieved();
}

int heightBandClimbForGraphics(int band, int column) { return heightBandClimb(band, column); }

const NAVmapPositionInfo* mapRecordForGraphics() { return &mapPositionInfo(); }
