/*
 * Owns the shared input records; inputs_reset value-initialises each, zeroing every notification
 * byte, count and held flag.
 */
#include "core/inputs.h"

SensorInputs sensorInput;
KnobInputs knobInput;
ButtonInput buttonInput[BTN_COUNT];

void inputs_reset() {
    sensorInput = {};
    knobInput = {};
    for (ButtonInput& b : buttonInput) b = {};
}

