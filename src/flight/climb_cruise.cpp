// Climb or cruise: from the flap switch, or detected from g load and speed
// (circling pulls g at moderate speed).
#include "flight/climb_cruise.h"

#include "core/inputs.h"
#include "core/navstruc.h"
#include "core/routine_ids.h"
#include "flight/airdata.h"

namespace {

constexpr int32_t kCirclingMaxIas = 361010;  // 130 km/h
constexpr int32_t kDisagreeTicks = 225;      // 3 s

void publishMode(NAV_Variable& var, bool climbing) {
    int32_t v = climbing ? 1 : 0;
    if (var.value != v) setValue(&var, v);
}

}  // namespace

void climbCruiseStep(int) {
    if (use_flap_switch_option.value != 0) {
        publishMode(gliderIsCircling, variosInClimbMode.value != 0 && variosInClimbMode.value != BIG_AMNT);
        return;
    }
    bool climbing = g_load.value != BIG_AMNT && ind_airspeed.value != BIG_AMNT &&
                    g_load.value > g_threshold.value && ind_airspeed.value < kCirclingMaxIas;
    int32_t now = time_of_day.value;
    if (climbing == airData.climbMode) {
        airData.lastAgreement = now;
    } else if (now - airData.lastAgreement > kDisagreeTicks || now < airData.lastAgreement) {
        if (now < airData.lastAgreement) {
            airData.lastAgreement = now;  // the clock ran backwards: start over
        } else {
            airData.climbMode = climbing;
            airData.lastAgreement = now;
        }
    }
    publishMode(variosInClimbMode, airData.climbMode);
    publishMode(gliderIsCircling, airData.climbMode);
}

// Change routine of use_flap_switch_option: with the switch the mode follows
// its position at once; without it the detector starts from the current mode.
void flapSwitchOptionChanged(NAV_Variable* var) {
    defaultChange(var);
    if (use_flap_switch_option.value != 0) {
        bool down = buttonInput[BTN_FLAP].held;
        publishMode(variosInClimbMode, down);
        publishMode(gliderIsCircling, down);
    } else {
        airData.climbMode = variosInClimbMode.value == 1;
        airData.lastAgreement = time_of_day.value;
    }
}

