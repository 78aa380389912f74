// What the display needs from the flight computation: glider names for the
// glider_type field, the audio state for the meter dump and the leave check
// of the glider setup page.
#include <cstdio>

#include "display/dumps.h"
#include "display/pages.h"
#include "display/value_format.h"
#include "flight/glider_library.h"
#include "flight/polar.h"
#include "flight/vario_audio.h"

namespace {

// glider_type holds a position in the name-sorted list.
bool gliderNameAt(int32_t position, char* out, int size) {
    if (position < 0 || position >= kGliderTypeCount || size <= 0) return false;
    std::snprintf(out, size_t(size), "%s", gliderName(gliderTypeAtSortedPosition(position)));
    return true;
}

bool audioState(int* highHz, int* highDac, int* lowHz, int* lowDac, int* onTime, int* offTime, bool* warble) {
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

bool bindDisplaySources() {
    ValueTextSources text = valueTextSources();
    text.gliderName = gliderNameAt;
    setValueTextSources(text);
    DumpSources dumps = dumpSources();
    dumps.audioState = audioState;
    setDumpSources(dumps);
    bindLeaveCheck(LeaveCheckId::GliderSetup, polarValidCheck);
    return true;
}
const bool kDisplaySourcesBound = bindDisplaySources();

}  // namespace
