/*
 * Bridges the instrument's audio output to a PC tone synthesizer. instrumentTone snapshots the
 * audio step's current settings. SimulatedTimeTone::follow renders the samples owed for the
 * simulated ticks since its start, using the tone captured at the previous call, then captures the
 * new one.
 */
#include "simworld/instrument_tone.h"

#include <algorithm>

#include "core/navstruc.h"
#include "core/scheduler.h"
#include "flight/vario_audio.h"

namespace {

constexpr double kFullVolume = 4095.0;  // volume_output's range is 0..4095
constexpr size_t kPieceSamples = 4096;

}  // namespace

ToneSettings instrumentTone() {
    const AudioOutput& a = audioOutput();
    ToneSettings t;
    t.on = a.enabled;
    t.highHz = pitchOfCode(a.codeHigh);
    t.lowHz = pitchOfCode(a.codeLow);
    t.onCounts = a.onTime;
    t.offCounts = a.offTime;
    t.warble = a.warble;
    const int32_t volume = volume_output.value;
    // BIG_AMNT means full volume; other values scale from 0..4095 and are clamped, so 2048 gives
    // about 0.5.
    t.volume = volume == BIG_AMNT ? 1.0 : std::clamp(volume / kFullVolume, 0.0, 1.0);
    return t;
}

SimulatedTimeTone::SimulatedTimeTone(int sampleRate) : synth_(sampleRate), buffer_(kPieceSamples) {}

bool SimulatedTimeTone::follow(const Sink& sink, int64_t limit) {
    const int64_t now = sched_appliedTicks();
    if (!started_ || now < startTicks_) {  // a fresh clock (a program reset) starts over
        started_ = true;
        startTicks_ = now;
        rendered_ = 0;
    }
    // Counted from the start, so that no rounding adds up over a long run.
    const int64_t due = (now - startTicks_) * synth_.sampleRate() / TICKS_PER_SECOND;
    // limit caps the samples heard. For example, with 10000 due, 2000 rendered and a limit of
    // 4096, samples are rendered up to 6096, and then rendered_ jumps to 10000, leaving the gap
    // silent.
    const int64_t heardUntil = rendered_ + std::min(due - rendered_, std::max<int64_t>(limit, 0));
    bool accepted = true;
    while (accepted && rendered_ < heardUntil) {
        const size_t n = size_t(std::min<int64_t>(heardUntil - rendered_, int64_t(buffer_.size())));
        synth_.render(tone_, buffer_.data(), n);
        rendered_ += int64_t(n);
        accepted = sink(buffer_.data(), n);
    }
    // If the sink refused a piece, rendered_ stays where it stopped, so the next call renders the
    // remainder.
    if (accepted) rendered_ = due;
    // The tone is taken after rendering, so the span just rendered used the tone that held over
    // it.
    tone_ = instrumentTone();
    return accepted;
}
