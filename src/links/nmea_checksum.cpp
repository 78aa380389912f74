/*
 * Computes XOR checksums of NMEA text and writes one out as two hex digits followed by CR LF.
 */
#include "links/nmea_checksum.h"

#include <cstdio>
#include <cstring>

uint8_t nmea_checksumOf(const char* text) {
    if (*text == '$') ++text;
    uint8_t sum = 0;
    for (; *text && *text != '*'; ++text) sum ^= uint8_t(*text);
    return sum;
}

uint8_t nmea_checksumOfRange(const uint8_t* begin, const uint8_t* end) {
    uint8_t sum = 0;
    // Starts after the '$' at begin and stops before end.
    for (const uint8_t* p = begin + 1; p < end; ++p) sum ^= *p;
    return sum;
}

uint8_t nmea_addChecksum(char* text, char* place) {
    uint8_t sum = nmea_checksumOf(text);
    if (!place) {
        place = text + std::strlen(text);
        *place++ = '*';
    }
    // Size 5 holds two digits, CR, LF and the zero.
    std::snprintf(place, 5, "%02X\r\n", sum);
    return sum;
}
