#pragma once
// Wind from drift: where the glider was carried between two positions in a
// known time. Used for the dead-reckoning estimate at a turnpoint (air
// displacement flown since the last reference against the position reached)
// and when the pilot corrects the displayed position.
#include <cstdint>

#include "core/mathpak.h"

struct DriftWind {
    int32_t speed;      // 1/10000 m/s
    int32_t direction;  // 1/100 degree, where the wind comes from (1..36000)
};

// The wind that carries from `from` to `to` (flat cm) in `seconds` (> 0).
DriftWind driftWind(FlatXY from, FlatXY to, int64_t seconds);

// The drift from where dead reckoning puts the glider (reference plus the air
// displacement flown since referenceTime) to `present` at presentTime; false
// without elapsed time.
bool reckonedDrift(FlatXY reference, int64_t referenceTime, FlatXY airDisplacement, FlatXY present,
                   int64_t presentTime, DriftWind* out);

// Dead-reckoning estimate: the glider left `reference` at referenceTime and
// flew `airDisplacement` through the air; at presentTime it was at `present`.
// False without elapsed time or for 50 knots or more (no wind blows so hard:
// the inputs are wrong).
constexpr int32_t kDeadReckoningSpeedLimit = 257201;  // 50 knots
bool deadReckoningWind(FlatXY reference, int64_t referenceTime, FlatXY airDisplacement, FlatXY present,
                       int64_t presentTime, DriftWind* out);

// A drift wind from a position correction is taken up to 100 km/h.
constexpr int32_t kCorrectionSpeedLimit = 277700;
