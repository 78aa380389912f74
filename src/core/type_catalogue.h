#pragma once
// The 41-entry type catalogue: names, unit names and unit conversions, and the
// unit-selection table that says which unit of each type is in use.
#include <cstdint>

struct UnitConversion {
    int16_t multiplier;
    int32_t divisor;
    int16_t offset;
};

struct TypeDescriptor {
    const char* name;
    const char* unitNames[5];
    UnitConversion units[5];
};

constexpr int kTypeCount = 41;  // index 0 holds no type
extern const TypeDescriptor typeCatalogue[kTypeCount];

// Types (catalogue rows) whose unit in use is read outside the catalogue.
constexpr int kTypeLatitude = 13;  // coordinate of latitude/longitude
constexpr int kTypeDistance = 17;
constexpr int kTypeHeight = 19;
constexpr int kTypeSpeed = 21;
constexpr int kTypePressure = 26;
constexpr int kTypeZoneSize = 38;  // area radii and notifier zone sizes

// One byte per type: the unit in use (0..4).
extern uint8_t unitSelection[kTypeCount];

// The conversion of the unit in use for a type (1/1 for an unknown type).
const UnitConversion& unitInUse(int type);
// Number of named units of a type (0 for types without unit names).
int unitCount(int type);

// Refills unitSelection from the unit variables and sets the decimals of
// alt_setting and pressure (the unit change routine's work).
void updateUnitSelection();

// The unit-selection table as at program start.
void resetUnitSelection();
