#pragma once
// Club mode as values: how far apart two winds are in the integer arithmetic
// of the wind question, and whether a fix is at a field for the home question.
#include <cstdint>

// Speeds in whole km/h, directions in whole degrees. The difference angle is
// folded to 0..180 and turned with the per-degree rationals; both products
// are truncated before the root, and so is the result.
int clubWindDifference(int gpsSpeed, int gpsDirection, int setSpeed, int setDirection);

// The wind question is asked from this difference on (km/h).
constexpr int kClubWindQuestionKmh = 15;

// |dlat| + |dlon| (1/100 arc-second) up to which a fix is at a field (about 1.8 km).
constexpr int32_t kClubAtFieldLimit = 5999;
bool clubFixAtField(int32_t fixLat, int32_t fixLon, int32_t fieldLat, int32_t fieldLon);
