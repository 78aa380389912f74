#pragma once
// Alternates in the instrument: the landable points of the database sorted
// by distance a little every cycle, the two contingency slots of the
// contingency page with their Go Direct buttons and the task restore, and
// the closest map alternates of the map page with their reachability.
#include <cstdint>

#include "core/mltext.h"
#include "flight/alternates_model.h"

struct NAV_Variable;

// The sorted list as the instrument holds it (club mode, map, tests).
const ContingencyList& alternates_list();

struct MapAlternateSlot {
    PointID id = PointID_NO_POINT;
    int32_t x = 0, y = 0;        // flat cm
    int32_t arrival = BIG_AMNT;  // exact arrival, where it was computed
    bool computed = false;
    Reachability reach = kReachUnknown;
};
// The map alternates of the last update (count, slots, change counter).
int alternates_mapCount();
const MapAlternateSlot& alternates_mapSlot(int index);
uint8_t alternates_mapChangeCounter();
// The point of the alternate selected on the map page (0: none).
uint16_t alternates_selectedMapPoint();

// Club mode takes the map's Go Direct while it is active (bound by club mode).
struct AlternatesClubLink {
    bool (*active)() = nullptr;
    void (*goToAlternate)(int ordinal) = nullptr;
};
void alternates_setClubLink(const AlternatesClubLink& link);

// ---- scheduler steps (argument as the scheduler gives it)
void alternates_setup(int warmBoot);  // start-up sequence
void alternates_step(int unused);     // navigation cycle phase 5
void alternates_reset();

// ---- action routines
void alternates_orderChanged(NAV_Variable* var);       // contingencyOrder1/2
void alternates_turnChanged(NAV_Variable* var);        // contingencyTurn1/2
void alternates_goButton(NAV_Variable* var);           // contingencyGoButton1/2
void alternates_restoreButton(NAV_Variable* var);      // contingencyRestoreButton
void alternates_mapSelectChanged(NAV_Variable* var);   // map_AlternateSelect
void alternates_mapGoDirect(NAV_Variable* var);        // ENTER on the map alternate
void alternates_mapOptionChanged(NAV_Variable* var);   // option_enable_moving_map_alternates

// Help texts of the arrival fields, by what they show.
extern const MLPair contingencyArrivalRelativeHelp;
extern const MLPair contingencyArrivalMslHelp;
extern const MLPair mapArrivalRelativeHelp;
extern const MLPair mapArrivalClubHelp;
extern const MLPair mapArrivalMslHelp;
