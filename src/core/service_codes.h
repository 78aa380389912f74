#pragma once
// Service codes: values of `combination` that switch on test behaviours.
// (The factory-mode sequence is kFactorySequence of the page module.)
#include <cstdint>

constexpr int32_t kServiceCodeTestFlight = 1500;    // behave as in flight on the ground
constexpr int32_t kServiceCodeGPSDiagnosis = 4800;  // GPS state screen with the no-input warning
constexpr int32_t kServiceCodeWindDemo = 2870;      // fixed GPS wind values (in factory mode)
