#include "links/gps_fix.h"

#include "core/registry.h"

GPSFixRecord gpsFix;

void gpsFix_clear() { gpsFix = GPSFixRecord{}; }
KV42_ON_RESET(gpsFix_clear);
