// Storage, definitions and the name table of the instrument variables,
// all generated from variables.def.
#include "core/navstruc.h"
#include "core/routine_ids.h"
#include "core/variable_choices.h"

// First pass over variables.def: an ARRAY entry defines array storage and a VAR entry defines a
// single variable. No initial values are set here; resetVariables sets them.
#define ARRAY(name, count) NAV_Variable name[count];
#define VAR(name, type, dflt, lo, hi, flags, chg, lv, ent) NAV_Variable name;
#include "core/variables.def"

// Addresses in variables.def order, with each element of an array as its own entry. The closing
// nullptr lets a reader walk the table to its end, and index i matches name i of
// nav_variable_names.
NAV_Variable* const nav_variables[kVariableCount + 1] = {
#define VAR(name, type, dflt, lo, hi, flags, chg, lv, ent) &name,
#define ELEM(name, index, type, dflt, lo, hi, flags, chg, lv, ent) &name[index],
#include "core/variables.def"
    nullptr};

// Names are built by stringising, so an element entry reads like "meter_mode[0]" with the index
// exactly as written in variables.def.
const char* const nav_variable_names[kVariableCount + 1] = {
#define VAR(name, type, dflt, lo, hi, flags, chg, lv, ent) #name,
#define ELEM(name, index, type, dflt, lo, hi, flags, chg, lv, ent) #name "[" #index "]",
#include "core/variables.def"
    nullptr};

namespace {

// Builds a variable from nothing: every field not set here stays value-initialised, including
// delta and the choices pointer.
NAV_Variable define(ValueType type, int32_t dflt, int32_t lo, int32_t hi, int flags, int chg, int lv,
                    int ent) {
    NAV_Variable v{};
    v.value = dflt;
    v.minval = lo;
    v.maxval = hi;
    v.flags = uint8_t(flags);
    v.type = type;
    v.routines = makeRoutines(chg, lv, ent);
    return v;
}

}  // namespace

// Assigns every variable and array element its definition from variables.def. Because whole
// objects are replaced, pending deltas and choice lists are cleared and installVariableChoices has
// to run again.
void resetVariables() {
#define VAR(name, type, dflt, lo, hi, flags, chg, lv, ent) \
    name = define(ValueType::type, dflt, lo, hi, flags, chg, lv, ent);
#define ELEM(name, index, type, dflt, lo, hi, flags, chg, lv, ent) \
    name[index] = define(ValueType::type, dflt, lo, hi, flags, chg, lv, ent);
#include "core/variables.def"
}

