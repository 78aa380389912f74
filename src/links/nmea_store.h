#pragma once
// Interpretation of the position sentences (GPRMC, GPGGA, GPGLL) into the
// GPS fix record.
#include <cstdint>
#include <string_view>

#include "links/nmea_sentence.h"

// Clears the sentence flags (RMC, GGA and time seen, the last GGA/GLL time)
// and the week-rollover cache.
void nmeaStore_reset();

void nmeaStore_RMC(const NMEASentence& s, int32_t now);
void nmeaStore_GGA(const NMEASentence& s, int32_t now);
void nmeaStore_GLL(const NMEASentence& s, int32_t now);

// Counts a sentence value rejected as absurd (kept by the reader).
void nmeaStore_countRejected();

// Parses an NMEA coordinate ddmm.mmmm (degreeDigits 2) or dddmm.mmmm (3) with
// its hemisphere letter into 1/100 arc-second. Returns false for an absurd
// value (minutes of 60 or more, beyond 90 or 180 degrees, a malformed
// fraction). *isZero tells whether both the integer and the fraction are 0.
bool nmea_parseCoordinate(std::string_view field, std::string_view hemisphere, int degreeDigits,
                          int32_t* value, bool* isZero);
