#pragma once
// The start, turnpoint and finish notifiers of the flight events: run with
// each new GPS fix while recording; true when one of them made an event.
bool flightNotifiers();
void flightNotifiers_reset();
