#pragma once
// One framed NMEA sentence: its text from '$' through the two checksum
// characters and the table of its comma-separated fields.
#include <cstdint>
#include <string_view>

constexpr int kNMEABufferSize = 512;

struct NMEASentence {
    const char* text;     // '$' ... "*hh", zero-terminated
    uint16_t length;      // characters through the checksum
    uint16_t fieldCount;  // number of commas
    uint16_t fieldStart[kNMEABufferSize];
    uint16_t fieldLength[kNMEABufferSize];

    // The address: the characters after '$' up to the first ',' or '*'.
    std::string_view address() const;
    // Field j (1..fieldCount); empty when there is no such field.
    std::string_view field(int j) const;
    // Whether the address starts with prefix.
    bool isAddress(std::string_view prefix) const { return address().substr(0, prefix.size()) == prefix; }
};
