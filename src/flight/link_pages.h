#pragma once
// The PC link and USB link pages. On the desktop the PC is the computer that
// runs the demonstration: a download to it is the IGC text of the stored
// flight in the debug log, and its database file is SITE.NDB in the working
// folder. The USB stick is the folder the host names (Host::usbStickFolder).
struct NAV_Variable;

// Start-up: the status lines of the USB link page.
void links_usbStatusTexts(int unused);

// ENTER routines of the two pages.
void pcl_finishedPressed(NAV_Variable* var);
void pcl_downloadPressed(NAV_Variable* var);
void pcl_loadTestLogPressed(NAV_Variable* var);
void usb_saveLogPressed(NAV_Variable* var);
void usb_loadSoftwarePressed(NAV_Variable* var);
// Both pages' "Load SITE.NDB": from the PC or from the stick, by variable.
void links_loadDatabasePressed(NAV_Variable* var);
