#pragma once
// The instrument's side of the map information: once per navigation cycle
// the map position record is rebuilt from the present position, the task,
// the zones and the map settings when any of them changed; the pilot's map
// controls (scroll, north-up toggle, map mode) are its action routines.
#include "display/graphic_sources.h"
#include "navdata/map_info.h"

struct NAV_Variable;

const NAVmapPositionInfo& mapPositionInfo();

void mapInfo_step(int unused);                  // navigation cycle phase 4
void mapInfo_scroll(NAV_Variable* var);         // map_scrollOffset_X / _Y changed
void mapInfo_modeChanged(NAV_Variable* var);    // map_ModeSelect changed
void mapInfo_enter(NAV_Variable* var);          // ENTER on the map page
void mapInfo_reset();
// The boundary arcs of the record's area i (sectors only), for the map page.
bool mapInfo_areaArcs(int area, MapAreaArcs* out);
