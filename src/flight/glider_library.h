#pragma once
// The library of glider types: weights and three measured polar points per
// type, and the name-sorted order in which the pilot steps through them.
#include <cstdint>

constexpr int kGliderTypeCount = 73;
constexpr int kCustomGliderTypes = 3;  // rows 0..2 are the pilot's own

struct GliderRow {
    int32_t dryGrossWeight;   // 1/100 kg
    int32_t maxWaterLoad;     // 1/100 l
    int32_t referenceWeight;  // 1/100 kg, the weight the polar was measured at
    int32_t speed[3];         // 1/10000 m/s true airspeed
    int32_t sink[3];          // 1/10000 m/s, positive
};

// The row of a type (clamped to 0..72); writable for the custom rows and
// the stored weights.
GliderRow& gliderRow(int type);
// The type's name, "" outside 0..72.
const char* gliderName(int type);

// The name-sorted index, built once at start-up (and on first use).
void buildSortedGliderIndex();
int gliderTypeAtSortedPosition(int position);
int sortedPositionOfGliderType(int type);
// The type steps places away in name order, stopping at the first and last.
int stepGliderType(int type, int steps);

// The sorted glider index is built again on first use (program start).
void gliderLibrary_reset();
