#pragma once
// The NMEA 0183 checksum shared by the sentence reader and the writers.
#include <cstddef>
#include <cstdint>

// XOR of the characters of text, skipping one leading '$' and stopping at
// '*' or the end.
uint8_t nmea_checksumOf(const char* text);
// XOR of the bytes between a sentence's '$' (at begin) and its '*' (at end).
uint8_t nmea_checksumOfRange(const uint8_t* begin, const uint8_t* end);

// Writes the checksum of text as two upper-case hex digits, CR LF and a
// terminating zero: at place when given, else after a '*' appended to text.
// The caller provides room for 6 more characters. Returns the checksum.
uint8_t nmea_addChecksum(char* text, char* place = nullptr);
