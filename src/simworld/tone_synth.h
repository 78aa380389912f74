#pragma once
// The instrument's sound hardware played on the PC: the vario tone as
// samples, from what the audio step hands the hardware (two pitches, an
// on/off timing pair, warble or chop, the volume). The only clock is the
// number of samples asked for, so the same tone comes out whether a sound
// device or simulated time asks.
#include <cstddef>
#include <cstdint>

// The hardware's beep timer counts in ticks of the instrument's clock.
constexpr int kToneCountsPerSecond = 75;

struct ToneSettings {
    bool on = false;
    int highHz = 0, lowHz = 0;
    int onCounts = 0, offCounts = 0;  // both 0: continuous
    bool warble = false;              // high for onCounts, low for offCounts (else the tone is chopped)
    double volume = 1.0;              // 0..1

    bool operator==(const ToneSettings&) const = default;
};

// A sine oscillator with the beep timer. The phase runs on through every
// change of pitch, and the loudness moves in short ramps, so that neither a
// new pitch, a beep edge nor a change of volume clicks.
class ToneSynth {
public:
    explicit ToneSynth(int sampleRate);

    // The next count samples of the tone; consecutive calls join seamlessly.
    void render(const ToneSettings& tone, int16_t* out, size_t count);

    int sampleRate() const { return rate_; }

private:
    double stepTowards(double gain, double target) const;

    int rate_;
    double phase_ = 0.0;         // of the oscillator, in cycles (0..1)
    double patternSample_ = 0;   // position in the beep pattern, in samples
    double gain_ = 0.0;          // loudness now, 0..1
    bool wasOn_ = false;
};
