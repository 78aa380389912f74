#pragma once
// The instrument's side of the assigned area task: the area table and the
// editing of one area at a time on the AAT page, the target points "AAT Pt1"
// .. "AAT Pt6" in the point database and in the task's turnpoint slots, the
// per-cycle step, the pilot's target moves on the map (drag and snap), the
// "Task To Go" summary and the inside test the area notifier asks.
#include <cstdint>
#include <vector>

#include "core/mathpak.h"
#include "flight/aat_table.h"
#include "navdata/map_info.h"

struct NAV_Variable;

// ---- navigation cycle and resets
void aat_step(int unused);  // phase 4, after the task
void aat_reset();
// The task was reset: the targets go back to their starting places.
void aat_requestRebuild();

// ---- action routines
void aat_competitionRulesChanged(NAV_Variable* var);  // competitionRules
void aat_areaNoChanged(NAV_Variable* var);            // aats_AreaNo
void aat_pointChanged(NAV_Variable* var);             // aats_Point
void aat_geometryChanged(NAV_Variable* var);          // type, radials, radii

// ---- what the task, the map and the notifiers ask
const AatTable& aat_table();
// Advanced whenever the targets were rebuilt or an area changed.
uint8_t aat_changeCount();
// The areas with a point as the map lists them (competitionRules 1 only).
std::vector<MapArea> aat_mapAreas(FlatXY mapReference);
// Is the position inside area n (1..6)? The quick lenient test on the map
// record's area first, then the exact test on the sphere.
bool aat_insideArea(int n, const NAVmapPositionInfo& map, LatLon position);
// Task hook: a turnpoint slot became achieved in flight; when the glider is
// inside that area its target moves to the present position.
bool aat_relocateTarget(int slot);
// The map's scroll knobs in area mode: the selected target moves by (dx, dy)
// map steps when it stays inside its area, else the error beep.
void aat_dragTarget(int32_t dx, int32_t dy, FlatXY mapReference);
// ENTER on the map in area mode: the next target onto the course line.
bool aat_snapNextTarget(bool showSummary, bool beepOnFailure, FlatXY mapReference);
// The area detail screen (map mode fields in area mode): the description of
// the selected area's target, laid out for the overlay (128 characters).
void aat_areaDetail(char* out);
