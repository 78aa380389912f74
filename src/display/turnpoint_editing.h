#pragma once
// Turnpoint editing: the site setup page (site, erase, home point, magnetic
// variation) and the turnpoint setup page (step through the points, change a
// point's name, position, elevation, attributes and ICAO code, delete and
// restore points), and the two-seat switch. The pages only show variables;
// the work happens in the variables' action routines and in one refresh per
// navigation cycle that follows the point database's change counters.
//
// An edit never touches the loaded site image: the first change of a point
// makes it a RAM point (SiteInfo::GetModifiablePoint), which from then on
// stands in for the loaded one.
struct NAV_Variable;

// ---- navigation cycle (phase 4): refresh the pages after database changes
void tpe_navigationStep(int);

// ---- change routines
void tpe_stepPoint(NAV_Variable* var);        // currentPointID
void tpe_variationChanged(NAV_Variable* var); // variation
void tpe_positionChanged(NAV_Variable* var);  // tpLat*/tpLong* parts
void tpe_nameChanged(NAV_Variable* var);      // tp_name[]
void tpe_homeChanged(NAV_Variable* var);      // site_homePoint
void tpe_elevationChanged(NAV_Variable* var); // tp_elevation
void tpe_toggleAttribute(NAV_Variable* var);  // pt_is* (also their ENTER routine)
void tpe_icaoChanged(NAV_Variable* var);      // pt_icao[]

// ---- ENTER routines (each asks a question; ENTER = yes, HELP = no)
void tpe_deleteOrRestore(NAV_Variable* var);  // tp_delete_button
void tpe_eraseSite(NAV_Variable* var);        // siteEraseButton
void tpe_clearPointEdits(NAV_Variable* var);  // resetPointEdits_button

// ---- page leave checks: true allows leaving
bool tpe_siteSetupLeave();      // variation notice
bool tpe_turnpointSetupLeave(); // blank or duplicate name keeps the pilot here

// ---- two-seat option
void tpe_twoSeatChanged(NAV_Variable* var);  // var may be null
void tpe_twoSeatInit(int);                   // start-up step "twoseat_init"
void tpe_reset();                            // program start: nothing being edited
