// The speed command, the three analogue meter outputs and the volume.
#include <algorithm>
#include <cmath>

#include "core/navstruc.h"
#include "core/routine_ids.h"
#include "flight/airdata.h"
#include "flight/polar.h"
#include "flight/vario_audio.h"
#include "flight/flight_values.h"

namespace {

// Values 0 to 10 as stored in meter_mode; METER_OFF leaves a meter at the centre.
enum MeterMode {
    METER_OFF, METER_NETTO, METER_RELATIVE, METER_TOTAL_E, METER_STF, METER_AVG20,
    METER_NETTO20, METER_THERMAL, METER_CLIMB20MIN, METER_FINAL_GLIDE, METER_PERFORMANCE
};
constexpr int32_t kCentre = 2048;
constexpr int kStfShiftMeter2 = 11;

// Written by speedCommandStep and read through speedToFlyNow.
int32_t g_speedToFly = 0;  // 1/10000 m/s

}  // namespace

void varioMeters_reset() { g_speedToFly = 0; }

// Every cycle after the airspeed step.
void speedCommandStep(int) {
    double tas = airData.trueAirspeedMps;
    g_speedToFly = truncToInt(polarSpeedToFly(airData.secondVarioMps, polar.mcSetting) * 10000.0);
    // The vario minus MacCready, less tas times the polar term 2·a·tas + stdB; published in
    // 1/10000 m/s as stf_vario.
    double command = (airData.secondVarioMps - polar.mcSetting) - tas * (2 * polar.a * tas + polar.stdB);
    publish(stf_vario, truncToInt(command * 10000.0));
}

namespace {

int32_t meterValue(int mode, int meter, double* scale) {
    // Each varios_scale step halves the gain: setting 0 gives 0.16384 counts per unit and setting
    // 3 gives 0.02048, so 50000 (5 m/s) becomes 8192 or 1024.
    int shift = 13 - std::clamp(valueOr0(varios_scale), 0, 3);
    *scale = std::ldexp(1.0, shift) * 0.00002;
    switch (mode) {
        case METER_NETTO: return truncToInt(double(valueOr0(true_climb)) + airData.polarSinkAtTas);
        case METER_RELATIVE:
            return truncToInt(double(valueOr0(true_climb)) + airData.polarSinkAtTas - valueOr0(true_mc_setting));
        case METER_TOTAL_E: return valueOr0(true_climb);
        case METER_STF:
            // On the third meter the speed command uses shift 11 whatever varios_scale is.
            if (meter == 2) *scale = std::ldexp(1.0, kStfShiftMeter2) * 0.00002;
            return valueOr0(stf_vario);
        case METER_AVG20: return valueOr0(te_avg_climb);
        case METER_NETTO20: return valueOr0(netto_avg_climb);
        case METER_THERMAL: return valueOr0(thermal_avg_climb);
        case METER_CLIMB20MIN: return valueOr0(long_avg_climb);
        case METER_FINAL_GLIDE: *scale = 2048 * 0.00005; return valueOr0(alt_reserve);
        case METER_PERFORMANCE:
            *scale = 2048 * 0.00001;
            // A missing integrated average reads 0, the centre; otherwise the value is shown
            // relative to 100000.
            return integrated_avg.value == BIG_AMNT ? 0 : integrated_avg.value - 100000;
    }
    return 0;
}

}  // namespace

void varioMetersStep(int) {
    // In diagnostic mode none of the three meters is published.
    if (valueOr0(diag_mode) != 0) return;
    bool climbing = variosInClimbMode.value != 0 && variosInClimbMode.value != BIG_AMNT;
    for (int i = 0; i < 3; ++i) {
        // Climb mode uses meter_mode[0..2] and cruise uses meter_mode[3..5].
        int mode = valueOr0(meter_mode[climbing ? i : i + 3]);
        int32_t out = kCentre;
        if (mode != METER_OFF) {
            double scale = 0;
            int32_t v = meterValue(mode, i, &scale);
            int32_t d = truncToInt(v * scale);
            // The first two meters are clamped and then scaled by 0.4, so their outputs stay
            // within 1229..2866; the third uses the full 0..4095.
            if (i < 2) d = truncToInt(std::clamp(d, -2048, 2047) * 0.4);
            out = std::clamp(d + kCentre, int32_t(0), int32_t(4095));
        }
        publish(meter[i], out);
    }
}

int32_t speedToFlyNow() { return g_speedToFly; }

void refreshVolume() {
    int32_t base = 4095 - valueOr0(volume_scale_factor) * 260;
    int32_t volume = base;
    int32_t ias = valueOr0(ind_airspeed);
    // Above 100 km/h the volume rises by a hundredth of the headroom per km/h and reaches 4095 at
    // 200 km/h. For example, factor 5 at 150 km/h gives 2795 + 13·50 = 3445.
    if (ias > 277699) volume = std::min<int64_t>(4095, base + int64_t(4095 - base) / 100 * (ias / 2777 - 100));
    publish(volume_output, std::clamp(volume, int32_t(0), int32_t(4095)));
}

// Change routine of volume_scale_factor.
void volumeScaleChanged(NAV_Variable* var) {
    defaultChange(var);
    // Refreshing here makes volume_output follow the new factor at once.
    refreshVolume();
}

