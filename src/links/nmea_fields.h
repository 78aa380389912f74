#pragma once
// Number parsing for NMEA fields (which are not zero-terminated).
#include <string_view>

// The leading integer of a field (like atol; 0 when there is none), clamped
// to +-2e9 so that absurd fields cannot overflow.
long nmea_fieldInt(std::string_view field);
// The leading real number of a field (like atof; 0 when there is none). Not
// finite values (inf, nan) come back as -1e30 so that range checks reject them.
double nmea_fieldReal(std::string_view field);
