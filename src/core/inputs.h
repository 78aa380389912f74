#pragma once
// Input records written by simulation commands and read by the instrument:
// the simulated sensor inputs, the three knobs and the six buttons. Each has
// a notification byte that the writing command sets to 15; readers clear
// their own bit (the button handling consumes bit 1).
#include <cstdint>

constexpr uint8_t INPUT_NEW = 15;
constexpr uint8_t INPUT_BIT_BUTTONS = 0x02;  // consumed by the button handling
constexpr uint8_t INPUT_BIT_NAV = 0x04;      // consumed by the navigation cycle

struct SensorInput {
    uint8_t changed;
    uint16_t raw;
};

struct VarioInput {  // two channels under one notification byte
    uint8_t changed;
    uint16_t raw[2];
};

struct SensorInputs {
    SensorInput staticPressure;
    SensorInput pitot;
    VarioInput vario;
    SensorInput gMeter;
    SensorInput temperature;
};

struct KnobInput {
    uint8_t changed;
    int32_t count;  // pending steps; commands add to it
};

struct ButtonInput {
    uint8_t changed;
    bool held;
    int32_t upCount;  // pending presses (down and up)
};

enum ButtonId { BTN_ENTER, BTN_HELP, BTN_CAMERA, BTN_FLAP, BTN_MARK, BTN_MOTOR, BTN_COUNT };

struct KnobInputs {
    KnobInput page;
    KnobInput cursor;
    KnobInput value;
};

extern SensorInputs sensorInput;
extern KnobInputs knobInput;
extern ButtonInput buttonInput[BTN_COUNT];

// Every sensor, knob and button input to program start.
void inputs_reset();
