#pragma once
// The 41-entry type catalogue: names, unit names and unit conversions, and the
// unit-selection table that says which unit of each type is in use.
#include <cstdint>

#include "core/value_types.h"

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

// Indexed by typeIndex(ValueType); row 0 holds no type.
extern const TypeDescriptor typeCatalogue[kTypeCount];

// One byte per type: the unit in use (0..4).
extern uint8_t unitSelection[kTypeCount];
inline uint8_t& selectedUnit(ValueType type) { return unitSelection[typeIndex(type)]; }

// The conversion of the unit in use for a type (1/1 for an unknown type).
const UnitConversion& unitInUse(ValueType type);
// The name of the unit in use (nullptr for types without unit names).
const char* unitNameInUse(ValueType type);
// Number of named units of a type (0 for types without unit names).
int unitCount(ValueType type);

// Refills unitSelection from the unit variables and sets the decimals of
// alt_setting and pressure (the unit change routine's work).
void updateUnitSelection();

// The unit-selection table as at program start.
void resetUnitSelection();
