#pragma once
// What the pilot reads and hears from the vario besides the averages: the
// speed command, the three meter outputs, the volume and the audio tone.
#include <cstdint>

// The speed to fly for the current vario reading (1/10000 m/s true).
int32_t speedToFlyNow();

// Refreshes volume_output from volume_scale_factor and the airspeed.
void refreshVolume();

// The tone passed to the sound hardware (kept while the tone is off).
struct AudioOutput {
    bool enabled;
    int codeHigh, codeLow;  // 12-bit frequency codes, 170..4095
    int onTime, offTime;    // 0, 0: continuous
    bool warble;            // alternate the two codes (else chop)
    int status;             // audio status of the last cycle
};
const AudioOutput& audioOutput();
// The pitch (Hz) a frequency code stands for.
int pitchOfCode(int code);
// The frequency code of a pitch number, before the 170..4095 clamp.
int codeOfPitch(int pitch);

struct NAV_Variable;
// Audio and meter state to program start.
void varioAudio_reset();
void varioMeters_reset();
// Navigation cycle: speed-command inputs (prologue); meters and audio (epilogue).
void speedCommandStep(int unused);
void varioMetersStep(int unused);
void varioAudioStep(int unused);
// Change routine of the volume coefficient.
void volumeScaleChanged(NAV_Variable* var);
