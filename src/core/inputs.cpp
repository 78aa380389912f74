#include "core/inputs.h"

#include "core/registry.h"

SensorInputs sensorInput;
KnobInputs knobInput;
ButtonInput buttonInput[BTN_COUNT];

namespace {
void resetInputs() {
    sensorInput = {};
    knobInput = {};
    for (ButtonInput& b : buttonInput) b = {};
}
KV42_ON_RESET(resetInputs);
}  // namespace
