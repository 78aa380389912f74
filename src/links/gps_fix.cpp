/*
 * Holds the one shared fix record and resets it by value-initialising it.
 */
#include "links/gps_fix.h"

GPSFixRecord gpsFix;

void gpsFix_clear() { gpsFix = GPSFixRecord{}; }
