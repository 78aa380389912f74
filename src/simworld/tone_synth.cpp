#include "simworld/tone_synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Full volume stays below full scale, out of reach of any rounding.
constexpr double kPeak = 0.8 * 32767.0;
// A beep edge or a volume change takes this long: short against the
// shortest beep (one count, 13 ms), long enough not to click.
constexpr double kRampSeconds = 0.002;

}  // namespace

ToneSynth::ToneSynth(int sampleRate) : rate_(std::max(sampleRate, 1)) {}

double ToneSynth::stepTowards(double gain, double target) const {
    const double step = 1.0 / (kRampSeconds * rate_);
    if (gain < target) return std::min(gain + step, target);
    return std::max(gain - step, target);
}

void ToneSynth::render(const ToneSettings& tone, int16_t* out, size_t count) {
    // A tone that starts begins with the audible part of its pattern.
    if (tone.on && !wasOn_) patternSample_ = 0.0;
    wasOn_ = tone.on;

    const double samplesPerCount = double(rate_) / kToneCountsPerSecond;
    const double onLength = std::max(tone.onCounts, 0) * samplesPerCount;
    const double cycle = onLength + std::max(tone.offCounts, 0) * samplesPerCount;
    const bool patterned = tone.on && cycle > 0.0;
    if (patterned) patternSample_ = std::fmod(patternSample_, cycle);
    const double volume = std::clamp(tone.volume, 0.0, 1.0);
    const double nyquist = rate_ / 2.0;

    for (size_t i = 0; i < count; ++i) {
        bool audible = tone.on;
        int hz = tone.highHz;
        if (patterned) {
            const bool first = patternSample_ < onLength;
            if (tone.warble)
                hz = first ? tone.highHz : tone.lowHz;
            else
                audible = first;
            patternSample_ += 1.0;
            if (patternSample_ >= cycle) patternSample_ -= cycle;
        }
        gain_ = stepTowards(gain_, audible ? volume : 0.0);
        out[i] = int16_t(std::lround(gain_ * kPeak * std::sin(2.0 * std::numbers::pi * phase_)));
        phase_ += std::clamp(double(hz), 0.0, nyquist) / rate_;
        phase_ -= std::floor(phase_);
    }
}
