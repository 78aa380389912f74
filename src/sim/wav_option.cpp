// "--wav FILE": the vario tone of the whole run as a WAV file (mono, 16 bit),
// one second of sound for every simulated second. The file is written beside
// its target and replaces it when the run ends.
#include <sndfile.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "core/regular_files.h"
#include "simcmd/command_files.h"
#include "simworld/instrument_tone.h"
#include "sim/sim_host.h"
#include "sim/wav_option.h"

namespace {

constexpr int kWavSampleRate = 22050;
// A WAV file counts its bytes in 32 bits; the header needs a few of them.
constexpr int64_t kMaxWavSamples = (int64_t(UINT32_MAX) - 1024) / 2;

struct Recording {
    std::string target;
    std::unique_ptr<ReplacingFile> file;
    SNDFILE* sound = nullptr;
    std::unique_ptr<SimulatedTimeTone> tone;
    int64_t written = 0;  // samples
    bool scriptsChecked = false;
};
Recording rec;

void fail(const std::string& why) {
    reportOutputFailure("--wav: cannot write " + rec.target + ": " + why);
    if (rec.sound) sf_close(rec.sound);
    rec.sound = nullptr;
    rec.file.reset();  // the target stays as it was
}

bool writeSamples(const int16_t* samples, size_t count) {
    const sf_count_t n = sf_count_t(std::min<int64_t>(int64_t(count), kMaxWavSamples - rec.written));
    if (sf_write_short(rec.sound, samples, n) != n) {
        fail(sf_strerror(rec.sound));
        return false;
    }
    rec.written += n;
    if (n < sf_count_t(count)) {
        // Keep what fits: the sound of the run's first hours.
        reportOutputFailure("--wav: " + rec.target + " holds only the first " +
                            std::to_string(kMaxWavSamples / kWavSampleRate / 3600) +
                            " hours of the run: a WAV file cannot be longer");
        return false;
    }
    return true;
}

// A file the run reads or writes for another purpose is never overwritten.
bool targetFree() {
    const std::string why = fileInUseConflict(rec.target.c_str(), FileUse::Writing);
    if (why.empty()) return true;
    fail(why);
    return false;
}

void follow() {
    if (!rec.sound) return;
    if (!rec.tone->follow(writeSamples) && rec.sound) {
        // Full: the rest of the run is not recorded.
        sf_close(rec.sound);
        rec.sound = nullptr;
        if (!rec.file->commit()) fail(rec.file->error());
        rec.file.reset();
    }
}

void startRecording() { follow(); }

void recordStep() {
    // The script is open from the first step on.
    if (!rec.scriptsChecked && rec.sound) {
        rec.scriptsChecked = true;
        if (!targetFree()) return;
    }
    follow();
}

void finishRecording() {
    follow();
    if (!rec.sound || !targetFree()) return;
    const int closed = sf_close(rec.sound);
    rec.sound = nullptr;
    if (closed != 0) return fail(sf_error_number(closed));
    if (!rec.file->commit()) fail(rec.file->error());
    rec.file.reset();
}

}  // namespace

void wavOption(const char* value) {
    if (!rec.tone) {
        addStartHook(startRecording);
        addStepHook(recordStep);
        addExitHook(finishRecording);
    }
    // Given again: the last one counts.
    if (rec.sound) sf_close(rec.sound);
    rec.sound = nullptr;
    rec.target = value;
    rec.written = 0;
    rec.tone = std::make_unique<SimulatedTimeTone>(kWavSampleRate);
    rec.file = std::make_unique<ReplacingFile>(value);
    if (!rec.file->stream()) return fail(rec.file->error());
    SF_INFO format{};
    format.samplerate = kWavSampleRate;
    format.channels = 1;
    format.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    rec.sound = sf_open_fd(fileno(rec.file->stream()), SFM_WRITE, &format, SF_FALSE);
    if (!rec.sound) fail(sf_strerror(nullptr));
}
