#pragma once
// The instrument's vario tone on the PC: what the audio step last handed the
// sound hardware, and the sound of the simulated time as it passes.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "simworld/tone_synth.h"

// The tone the sound hardware plays now (pitches in hertz, the volume output
// as a fraction).
ToneSettings instrumentTone();

// Follows the simulated clock: each call renders the simulated time applied
// since the previous call, with the tone that held over it, then takes the
// tone the instrument hands out now. The first call only takes the tone.
class SimulatedTimeTone {
public:
    // Receives the samples in pieces; returns false to stop the rendering.
    using Sink = std::function<bool(const int16_t* samples, size_t count)>;

    explicit SimulatedTimeTone(int sampleRate);
    // Returns false when the sink refused a piece. At most limit samples are
    // rendered; the rest of the time passes unheard (a sound device that
    // cannot keep up with the simulation).
    bool follow(const Sink& sink, int64_t limit = INT64_MAX);
    // Samples of the simulated time so far, heard or not.
    int64_t samples() const { return rendered_; }

private:
    ToneSynth synth_;
    ToneSettings tone_;
    bool started_ = false;
    int64_t startTicks_ = 0;
    int64_t rendered_ = 0;
    std::vector<int16_t> buffer_;
};
