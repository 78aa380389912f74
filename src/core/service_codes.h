#pragma once
// Service codes: values of `combination` that switch on test behaviours.
// (The factory-mode sequence is kFactorySequence of the page module.)
#include <cstdint>

constexpr int32_t kServiceCodeTestFlight = 1500;    // behave as in flight on the ground
constexpr int32_t kServiceCodeGPSDiagnosis = 4800;  // GPS state screen with the no-input warning
constexpr int32_t kServiceCodeWindDemo = 2870;      // fixed GPS wind values (in factory mode)
constexpr int32_t kServiceCodeFlarmTargets = 7310;  // two fixed FLARM test targets
constexpr int32_t kServiceCodeFlarmThreat = 7320;   // a FLARM threat moving round the glider
constexpr int32_t kServiceCodeFlarmLog = 7330;      // every FLARM configuration answer logged
