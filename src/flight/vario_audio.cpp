// The vario audio: status from climb mode, speed-to-fly deadband and climb,
// then the tone of the chosen audio mode, and the lift alert.
#include "flight/vario_audio.h"

#include <algorithm>
#include <cstdlib>

#include "core/beep.h"
#include "core/debuglog.h"
#include "core/navstruc.h"
#include "core/scheduler.h"
#include "flight/airdata.h"
#include "flight/flight_values.h"

namespace {

// Audio status values.
enum {
    // Statuses 0 to 2 describe the climb and 4 to 6 the airspeed against the speed to fly;
    // status() returns only these six values.
    ST_ABOVE_MC = 0,   // climbing at or above MacCready
    ST_BELOW_MC = 1,   // climbing, below MacCready
    ST_SINKING = 2,    // in climb mode without climb
    ST_TOO_SLOW = 4,
    ST_IN_BAND = 5,
    ST_TOO_FAST = 6,
};
// Both counts are in time_of_day ticks, 75 per second. Lift must last kLiftTicks before an alert,
// and alerts are at least kLiftRepeatTicks apart.
constexpr int32_t kLiftTicks = 300;        // 4 s
constexpr int32_t kLiftRepeatTicks = 1875; // 25 s
// Far above anything the sound hardware plays: out-of-range speeds and
// climbs give this pitch instead of an overflow.
constexpr int64_t kMaxPitch = 100000;

// The tone in out persists between cycles. An alert clears liftArmed, and it is set again only
// when climb drops below a quarter of MacCready, so each stretch of lift alerts once.
struct AudioState {
    AudioOutput out;
    int32_t liftSince;     // time_of_day when this lift began, BIG_AMNT: none
    int32_t lastLiftAlert;
    bool liftArmed;
};
AudioState st;

}  // namespace

// Codes start at 170, the lowest code varioAudioStep writes. BIG_AMNT in liftSince and
// lastLiftAlert means no lift under way and no alert yet.
void varioAudio_reset() {
    st = AudioState{};
    st.out.codeHigh = st.out.codeLow = 170;
    st.liftSince = BIG_AMNT;
    st.lastLiftAlert = BIG_AMNT;
    st.liftArmed = true;
}

namespace {

bool isOn(const NAV_Variable& v) { return v.value != 0 && v.value != BIG_AMNT; }

// A tone request of one cycle.
struct Tone {
    bool on = false;
    int pitchHigh = 0, pitchLow = 0;
    // on_ and off are chop durations copied into AudioOutput; both zero means a continuous tone.
    int on_ = 0, off = 0;
    bool warble = false;
};

int pitch(int64_t hz) { return int(std::clamp<int64_t>(hz, 0, kMaxPitch)); }
// Zero, negative and NaN give 0. Capping at kMaxPitch before the integer cast keeps very large
// doubles inside int64_t.
int pitch(double hz) { return hz > 0 ? pitch(int64_t(std::min(hz, double(kMaxPitch)))) : 0; }

Tone silent() { return Tone{}; }
Tone continuous(int64_t hz) {
    Tone t;
    t.on = true;
    t.pitchHigh = t.pitchLow = pitch(hz);
    return t;
}
Tone chopped(int64_t hz, int on, int off) {
    Tone t = continuous(hz);
    t.on_ = on;
    t.off = off;
    return t;
}
Tone warbling(int64_t high, int64_t low, int on, int off) {
    Tone t;
    t.on = true;
    t.pitchHigh = pitch(high);
    t.pitchLow = pitch(low);
    t.on_ = on;
    t.off = off;
    t.warble = true;
    return t;
}
// 7500 / denominator for beep timings; a denominator that is not positive
// (out-of-range inputs) gives the shortest timing instead of a fault.
int timing(int numerator, int64_t denominator) { return denominator > 0 ? int(numerator / denominator) : 1; }

int status(int mode, bool climbing) {
    const int64_t stf = speedToFlyNow();
    const int64_t tas = valueOr0(true_airspeed);
    // The in-band half-width is 3/16 of the speed to fly for deadband 1, 1/4 for deadband 2, and
    // 1/8 otherwise. For example, stf 300000 with the default gives 37500, so airspeeds within
    // 3.75 m/s count as in band.
    const int64_t band = valueOr0(deadband) == 1 ? stf * 3 / 16 : valueOr0(deadband) == 2 ? stf / 4 : stf / 8;
    // Below flying speed the speed status is forced to in band, so no speed tone sounds while
    // slow.
    bool slow = !aboveFlyingSpeed(int_cal_airspeed.value);
    int s = (slow || std::abs(tas - stf) < band) ? ST_IN_BAND : (tas < stf ? ST_TOO_SLOW : ST_TOO_FAST);
    int32_t climb = valueOr0(true_climb), mc = valueOr0(true_mc_setting);
    if (mode > 9 || mode < 0) {
        XXXprintf("&unprocessed audio mode=%d (while setting 'status')\n", mode);
    } else if (mode >= 5 && mode <= 7) {
        // Modes 5 to 7 ignore the climb-mode flag. Positive climb, or being below flying speed,
        // selects the climb statuses; otherwise the speed status stands.
        if (climb > 0 || slow) s = climb >= mc ? ST_ABOVE_MC : ST_BELOW_MC;
    } else if (climbing) {
        // climb >= mc is tested first, so with MacCready at zero or below, zero climb reads as
        // above MacCready rather than sinking.
        s = climb >= mc ? ST_ABOVE_MC : climb <= 0 ? ST_SINKING : ST_BELOW_MC;
    }
    return s;
}

// Switched modes 1 to 4.
Tone switchedTone(int mode, int s, int w, bool climbing) {
    if ((mode == 3 && !climbing) || (mode == 4 && climbing)) return silent();
    if (s == ST_ABOVE_MC || s == ST_BELOW_MC || s == ST_SINKING) {
        int x = w * 1100 / 2048 + 550;
        // Pitches of 196 Hz and below map to codes under 170 and stay silent. For example, w -1024
        // gives x 0, which is code 2.
        if (codeOfPitch(x) < 170) return silent();
        int k = w * 760 / 2048;
        // Stronger readings beep faster: w 2047 gives k 759 and r 7, and w 1024 gives r 12. Zero
        // or negative k uses 31, which is 7500/240.
        int r = k <= 0 ? 31 : 7500 / (k + 240);
        // Below MacCready the beeps are longer (1.6 r) with shorter gaps (r/2); sinking gives an
        // unbroken tone.
        Tone t = s == ST_ABOVE_MC ? chopped(x, r, r) : s == ST_BELOW_MC ? chopped(x, int(1.6 * r), r / 2) : continuous(x);
        // Mode 2 warbles only the chopped tones, between x and 7/8 x; the continuous sinking tone
        // stays plain.
        if (mode == 2 && t.on_ != 0) {
            t.pitchLow = x * 7 / 8;
            t.warble = true;
        }
        return t;
    }
    if (s == ST_TOO_SLOW || s == ST_TOO_FAST) {
        int v = std::abs(w);
        // Too fast chops at 62 with v 0, down to 18 at full scale. Too slow comes out as 1 for any
        // v, with 0 lifted to 1 below.
        int c = s == ST_TOO_FAST ? 7500 / (v * 140 / 2048 + 60) / 2 : 7500 / (v * 2200 / 2048 + 2500) / 2;
        if (c == 0) c = 1;
        // The two pitches alternate: v 0 gives 360 and 180 Hz, and v 2048 gives 677 and 430.
        return warbling(v * 317 / 2048 + 360, v * 250 / 2048 + 180, c, c);
    }
    return silent();
}

// Unswitched modes 5 to 7.
Tone unswitchedTone(int mode, int s, int w, int32_t command) {
    if (s == ST_ABOVE_MC || s == ST_BELOW_MC) {
        int x = w * 1100 / 2048 + 550;
        int k = w * 960 / 2048;
        int r = k <= 0 ? 17 : 7500 / (k + 440);
        return s == ST_ABOVE_MC ? chopped(x, r, r) : chopped(x, int(1.6 * r), r / 2);
    }
    if (s == ST_TOO_FAST) return continuous(w * 470 / 2048 + 550);
    if (s == ST_TOO_SLOW) {
        int64_t sc = command;
        if (mode == 5) {
            // command is stf_vario in 1/10000 m/s. At 0 the denominator is 2500 and c is 1. Above
            // 46296 the denominator is no longer positive, so timing gives 1 and c is lifted from
            // 0 to 1.
            int c = timing(7500, sc * -2700 / 50000 + 2500) / 2;
            if (c == 0) c = 1;
            return warbling(sc * -307 / 50000 + 360, sc * -250 / 50000 + 180, c, c);
        }
        // A more negative command raises the pitch: -50000 gives 1750 Hz and 0 gives 800. Mode 6
        // chops 7 on, 9 off; mode 7 chops 15 on, 9 off.
        int64_t x = sc * -950 / 50000 + 800;
        return mode == 6 ? chopped(x, 7, 9) : chopped(x, 15, 9);
    }
    return silent();
}

Tone mode8Tone(int s, int w) {
    int x = w * 900 / 2048 + 900;
    if (s == ST_IN_BAND) return silent();
    if (s == ST_SINKING || s == 3 || s == ST_TOO_SLOW) return continuous(x);
    if (s >= 7) return chopped(x, 18, 18);
    int k = w * 1000 / 2048;
    int r = k <= 0 ? 18 : 7500 / (k + 400);
    // r > 1 keeps the gap r/2 above zero; otherwise the equal chop below is used.
    if (s == ST_BELOW_MC && r > 1) return chopped(x, int(1.6 * r), r / 2);
    return chopped(x, r, r);
}

Tone mode9Tone(int s, int32_t command) {
    int32_t climb = valueOr0(true_climb);
    int scale = std::clamp(valueOr0(varios_scale), 0, 3);
    // varios_scale 0 to 3 multiplies climb by 4, 2, 1 or 1/2 before the pitch and rate formulas.
    int64_t g = scale == 0 ? int64_t(climb) * 4 : scale == 1 ? int64_t(climb) * 2 : scale == 2 ? climb : climb / 2;
    const int64_t delta = (int64_t(valueOr0(true_airspeed)) - speedToFlyNow()) / 2777;
    if (s == ST_ABOVE_MC || s == ST_BELOW_MC) {
        int64_t high = g * 1000 / 50000 + 500;
        int64_t low = g * 840 / 50000 + 465;
        // With g 20000: high is 900, low 801, c 15000/600 = 25 and f 12. Below MacCready, c/8 = 3
        // moves from c to f, giving 22 and 15.
        int c = timing(15000, g / 100 + 400);
        int f = c / 2;
        if (s == ST_BELOW_MC) {
            f += c / 8;
            c -= c / 8;
        }
        return warbling(high, low, c, f);
    }
    if (s == ST_SINKING) {
        int64_t x = g * 275 / 50000 + 500;
        // Strong sink goes silent: g -60000 gives 170, under the 200 floor.
        return x < 200 ? silent() : continuous(x);
    }
    // delta is airspeed minus speed to fly in km/h. At -20 the pitch is 375 Hz; below -107 it
    // stays at 200.
    if (s == ST_TOO_SLOW) return continuous(delta < -107 ? 200 : 2 * delta + 415);
    if (s == ST_TOO_FAST) {
        int c = timing(1500, delta + 40);
        return chopped(pitch(500 + double(command) * 200 * 0.0001), c, c / 2);
    }
    return silent();
}

void liftAlert(int s, int32_t now) {
    // Outside an in-band cruise with the alert on and in flight, the lift timer restarts but
    // liftArmed is kept.
    if (s != ST_IN_BAND || !isOn(lift_alert) || !airData.inFlight) {
        st.liftSince = BIG_AMNT;
        return;
    }
    if (valueOr0(true_climb) < valueOr0(true_mc_setting) / 4) {
        st.liftArmed = true;
        st.liftSince = BIG_AMNT;
        return;
    }
    // A time_of_day earlier than a stored time restarts that count from now instead of leaving a
    // negative span.
    if (st.liftSince == BIG_AMNT || now < st.liftSince) st.liftSince = now;
    if (st.lastLiftAlert != BIG_AMNT && now < st.lastLiftAlert) st.lastLiftAlert = now;
    bool lasted = now - st.liftSince >= kLiftTicks;
    bool spaced = st.lastLiftAlert == BIG_AMNT || now - st.lastLiftAlert >= kLiftRepeatTicks;
    if (st.liftArmed && lasted && spaced) {
        beep(LIFT_ALERT_BEEP);
        st.lastLiftAlert = now;
        st.liftArmed = false;
    }
}

}  // namespace

void varioAudioStep(int) {
    int mode = valueOr0(audio_mode);
    bool climbing = isOn(variosInClimbMode);
    int s = status(mode, climbing);
    st.out.status = s;
    // w is the third meter output centred on zero, -2048..2047. The clamp comes first, so the tone
    // formulas only see that range.
    int w = std::clamp(valueOr0(meter[2]), 0, 4095) - 2048;
    int32_t command = valueOr0(stf_vario);
    Tone t;
    if (mode >= 1 && mode <= 4) t = switchedTone(mode, s, w, climbing);
    else if (mode >= 5 && mode <= 7) t = unswitchedTone(mode, s, w, command);
    else if (mode == 8) t = mode8Tone(s, w);
    else if (mode == 9) t = mode9Tone(s, command);
    // Applied after every mode, so the suppression covers all of them. Mode 0 and modes outside
    // 1..9 leave t silent.
    if (s == ST_TOO_SLOW && isOn(audio_suppress_speedUpNoise)) t = silent();

    st.out.enabled = t.on;
    // When silent, only enabled changes; the previous codes and timing stay in out.
    if (t.on) {
        st.out.codeHigh = std::clamp(codeOfPitch(t.pitchHigh), 170, 4095);
        st.out.codeLow = std::clamp(codeOfPitch(t.pitchLow), 170, 4095);
        st.out.onTime = t.on_;
        st.out.offTime = t.off;
        st.out.warble = t.warble;
    }
    liftAlert(s, time_of_day.value);
}

const AudioOutput& audioOutput() { return st.out; }

int codeOfPitch(int pitch) {
    if (pitch <= 0) pitch = 0;
    // A linear map: 976 Hz is code 832, and each 1024 Hz adds 871 codes. 2000 Hz gives 1703, and
    // 197 Hz gives 170.
    return (pitch - 976) * 871 / 1024 + 832;
}

// The inverse, with truncation: code 170 gives 198, not 197, so a round trip can move the pitch by
// a hertz or so.
int pitchOfCode(int code) { return (code - 832) * 1024 / 871 + 976; }
