// The flight computation's integers among the saved user settings: the
// pilot's own glider rows, and the polar selected again after a restore.
#include "flight/settings_bindings.h"

#include "core/settings.h"
#include "flight/glider_library.h"
#include "flight/polar.h"

namespace {

// Each custom row follows a kept-free slot: 49-57, 59-67 and 69-77.
constexpr int kFirstGliderRowSlot = 49;
constexpr int kGliderRowSlotStride = 10;

}  // namespace

void settings_bindFlightIntegers() {
    for (int r = 0; r < kCustomGliderTypes; ++r) {
        GliderRow& row = gliderRow(r);
        int32_t* const integers[] = {&row.dryGrossWeight, &row.maxWaterLoad, &row.referenceWeight,
                                     &row.speed[0],       &row.sink[0],      &row.speed[1],
                                     &row.sink[1],        &row.speed[2],     &row.sink[2]};
        int slot = kFirstGliderRowSlot + r * kGliderRowSlotStride;
        for (int32_t* p : integers) settings_bindUserSlot(slot++, p);
    }
    settings_setAfterRestore(polarReselect);
}
