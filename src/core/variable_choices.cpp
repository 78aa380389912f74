// The texts that the choice variables offer, indexed by value: plain texts
// for "Choice" variables, English/German pairs for multi-lingual ones.
#include "core/variable_choices.h"

#include <cstddef>

#include "core/mltext.h"
#include "core/navstruc.h"
#include "core/registry.h"
#include "core/type_catalogue.h"

namespace {

struct ChoiceList {
    NAV_Variable* first;  // the variable, or the first element of an array
    int elements;         // how many consecutive elements share the list
    const void* choices;  // const char* const* or const MLPair*
    int count;
};

template <std::size_t N>
constexpr ChoiceList texts(NAV_Variable& var, const char* const (&list)[N], int elements = 1) {
    return {&var, elements, list, int(N)};
}
template <std::size_t N>
constexpr ChoiceList pairs(NAV_Variable& var, const MLPair (&list)[N], int elements = 1) {
    return {&var, elements, list, int(N)};
}
// A unit setting offers the first count unit names of its type.
constexpr ChoiceList units(NAV_Variable& var, int type, int count) {
    return {&var, 1, typeCatalogue[type].unitNames, count};
}

const char* const kNoAreaUnit[] = {"-"};

// Constant-initialised, so it can be read during static initialisation.
constexpr ChoiceList kChoiceLists[] = {
    // ---- unit settings
    units(dist_units, 17, 3),
    units(hght_units, 19, 2),
    units(speed_units, 21, 3),
    units(climb_units, 23, 3),
    units(water_units, 24, 4),  // "Imp.Gal" is never offered
    units(weight_units, 25, 2),
    units(press_units, 26, 3),
    units(temp_units, 27, 2),
    texts(area_units, kNoAreaUnit),  // no variable has an area
    units(lat_units, 13, 4),
    units(task_true_avg_speed_units, 31, 3),
    units(datalog_notice_units, 38, 3),
};

const ChoiceList* findList(const NAV_Variable* var) {
    for (const ChoiceList& list : kChoiceLists)
        if (var >= list.first && var < list.first + list.elements) return &list;
    return nullptr;
}

}  // namespace

int choiceCount(const NAV_Variable* var) {
    const ChoiceList* list = findList(var);
    return list ? list->count : 0;
}

void installVariableChoices() {
    for (const ChoiceList& list : kChoiceLists)
        for (int i = 0; i < list.elements; ++i) list.first[i].choices = list.choices;
}

// After resetVariables (order -90), which clears every choices pointer; the
// program-start definition in variable_table.cpp installs them too.
KV42_ON_RESET_ORDER(installVariableChoices, -80);
