#pragma once
// The vario tone through the PC's sound device (SDL audio), off until the
// user turns it on. The device plays the sound of the simulated time: each
// command's cycle queues the time it applied, with the tone the instrument
// had over it. When the simulation runs ahead of the device (a script's long
// steps), only the next couple of seconds are queued and the rest passes
// unheard, so the sound never lags far behind the display.
#include <cstdint>
#include <memory>
#include <string>

class SimulatedTimeTone;

class VarioSound {
public:
    VarioSound();
    ~VarioSound();
    VarioSound(const VarioSound&) = delete;
    VarioSound& operator=(const VarioSound&) = delete;

    // Opens the default sound device; false, with why, when there is none.
    bool open(std::string* why);
    void close();
    bool isOpen() const { return device_ != 0; }
    // After each instrument cycle.
    void follow();
    // Sound waiting in the device's queue, in seconds.
    double queuedSeconds() const;

private:
    uint32_t device_ = 0;
    std::unique_ptr<SimulatedTimeTone> tone_;
};
