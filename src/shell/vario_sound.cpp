/*
 * Opens SDL audio in queue mode (no callback), mono 16-bit at 22050 Hz. After each instrument
 * cycle it tops the device queue up from the SimulatedTimeTone. open and close pair up: close
 * quits the audio subsystem and drops the tone, and an open while already open does nothing.
 */
#include "shell/vario_sound.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <algorithm>

#include "simworld/instrument_tone.h"

namespace {

constexpr int kSampleRate = 22050;
constexpr Uint16 kDeviceBufferSamples = 1024;  // 46 ms
// 2 × 22050 = 44100 samples, two seconds of sound.
constexpr int64_t kMaxQueuedSamples = 2 * kSampleRate;

}  // namespace

VarioSound::VarioSound() = default;

VarioSound::~VarioSound() { close(); }

bool VarioSound::open(std::string* why) {
    if (device_) return true;
    // The instrument has its own handlers for SIGINT and SIGTERM.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (why) *why = SDL_GetError();
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = kSampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = kDeviceBufferSamples;
    want.callback = nullptr;  // queued from the user-interface thread
    // SDL converts to whatever the device plays.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (!device_) {
        if (why) *why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    tone_ = std::make_unique<SimulatedTimeTone>(kSampleRate);
    // The first follow uses a sink that drops the samples but reports success, so the tone starts
    // at the present simulated time.
    tone_->follow([](const int16_t*, size_t) { return true; });  // from now on, with the tone of now
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void VarioSound::close() {
    if (!device_) return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    device_ = 0;
    tone_.reset();
}

void VarioSound::follow() {
    if (!device_) return;
    // The queue size is in bytes; dividing by 2 gives samples. With 30000 samples queued the
    // budget is 14100; with more than 44100 queued it is 0.
    const int64_t queued = SDL_GetQueuedAudioSize(device_) / sizeof(int16_t);
    const auto queue = [this](const int16_t* samples, size_t count) {
        return SDL_QueueAudio(device_, samples, Uint32(count * sizeof(int16_t))) == 0;
    };
    tone_->follow(queue, std::max<int64_t>(kMaxQueuedSamples - queued, 0));
}

double VarioSound::queuedSeconds() const {
    return device_ ? double(SDL_GetQueuedAudioSize(device_)) / sizeof(int16_t) / kSampleRate : 0.0;
}
