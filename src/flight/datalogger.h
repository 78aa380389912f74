#pragma once
// Datalogger control: starts and stops the flight recorder (by button, by
// the mode setting, automatically at take-off), decides once per GPS fix
// whether a fix is written, records pilot and motor events, and gets the
// stored flight out as an IGC file.
#include <string>

#include "navdata/flight_recorder.h"

// The recorder with its 200000-byte flight memory (start-up, cold only).
void datalog_setup(int unused);
// The flight events step of the navigation cycle (phase 4).
void FlightEventsCycle(int unused);

// Starts recording in a mode 1..4; false (with the pilot told) without GPS.
bool StartDatalogger(int mode);
// Stops recording; with close the flight gets its security record.
void StopDatalogger(bool close);
// The stored flight is about to be saved: recording stops (without close).
// False when there is no flight.
bool datalog_stopForSaving();

int datalog_mode();
const flightrec::FlightRecorder& datalog_recorder();
flightrec::FlightRecorder& datalog_recorderForTests();

// Writes the stored flight as an IGC file (CRLF lines, with its security
// record: a flight still being recorded, or stopped for saving, is closed
// first) and marks it saved.
// False with the reason in error.
bool datalog_saveFlightAsIgc(const std::string& path, std::string& error);
// A pilot event for the recorder from outside the PEV button (the
// start-interval countdown restarted in flight): written before the next fix
// while recording.
void datalog_markPilotEvent();

// The PC link's download: the stored flight, stopped for saving and closed,
// goes to the PC as IGC text in the debug log and counts as saved. False when
// there is no flight.
bool datalog_sendFlightToPc();

// Gives the turnpoint, start, finish and airspace notifiers their turn in a
// cycle with a new fix; returns whether one of them wrote an event. The
// task module installs it.
using FlightNotifiers = bool (*)();
void datalog_setNotifiers(FlightNotifiers notifiers);
// Writes an event record at the current GPS second (notifiers).
void datalog_writeEvent(int code, const char* text);

// The pilot confirmed a start (the start question's ENTER): the next fix
// is preceded by the start event.
void datalog_pilotConfirmedStart();

// The action routines of the recorder's variables.
struct NAV_Variable;
namespace datalog_routines {
void startStopPressed(NAV_Variable* var);
void resetPressed(NAV_Variable* var);
void debugModeChanged(NAV_Variable* var);
void dumpPressed(NAV_Variable* var);
void pilotOrIdChanged(NAV_Variable* var);
void noticeUnitsChanged(NAV_Variable* var);
void notifierZoneChanged(NAV_Variable* var);
}  // namespace datalog_routines

// Resets the datalogger state to program start (tests, fresh instrument).
void datalog_reset();
