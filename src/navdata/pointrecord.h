#pragma once
// Byte layouts shared by the site images, the RAM point table and the
// navigation database parser. All multi-byte numbers are little-endian.
#include <cstddef>
#include <cstdint>

// Attribute bits of a point.
constexpr uint8_t PT_AIRPORT = 0x01;     // A
constexpr uint8_t PT_LANDABLE = 0x02;    // L
constexpr uint8_t PT_TURNPOINT = 0x04;   // T
constexpr uint8_t PT_START = 0x08;       // S
constexpr uint8_t PT_FINISH = 0x10;      // F
constexpr uint8_t PT_MARKED = 0x20;      // M
constexpr uint8_t PT_NOT_INDEXED = 0x80; // ROM records left out of the name index

constexpr int kShortNameLength = 7;
constexpr int kDescriptionLength = 80;
constexpr int kICAOLength = 5;

// One point, 103 bytes, in the site image and in a RAM slot alike.
struct __attribute__((packed)) PointRecord {
    uint8_t attributes;
    char shortName[kShortNameLength];     // space padded, no terminator
    int32_t latitude;                     // 1/100 arc-second, north positive
    int32_t longitude;                    // east positive
    int16_t elevation;                    // metres; 0: not known
    char description[kDescriptionLength]; // space padded
    char icao[kICAOLength];               // zero padded; empty when icao[0] == 0
};
static_assert(sizeof(PointRecord) == 103);
constexpr size_t kPointRecordSize = sizeof(PointRecord);

// RAM slot flag bits.
constexpr uint8_t RAM_POINT_USED = 0x01;
constexpr uint8_t RAM_HIDES_ROM_POINT = 0x02;

// One slot of the RAM point table, 112 bytes.
struct __attribute__((packed)) RAMslot {
    PointRecord rec;
    uint8_t flags;
    uint16_t hiddenROMindex;  // low 11 bits: the ROM record this slot stands in for
    uint8_t spare1[2];
    uint8_t checkByte;        // 0x5D XOR the first 108 bytes
    uint8_t spare2[3];

    bool pointUsed() const { return flags & RAM_POINT_USED; }
    bool hidesROMpoint() const { return flags & RAM_HIDES_ROM_POINT; }
};
static_assert(sizeof(RAMslot) == 112);
constexpr size_t kRAMslotCheckedBytes = 108;

// Header flag bits (byte 81).
constexpr uint8_t HDR_TIMEZONE_UNKNOWN = 0x01;
constexpr uint8_t HDR_MAGVAR_UNKNOWN = 0x02;
constexpr uint8_t HDR_HOME_UNKNOWN = 0x04;
constexpr uint8_t HDR_ALWAYS_SET = 0x08;

// The 103-byte header at the start of a site image.
struct __attribute__((packed)) SiteHeader {
    uint8_t checkByte;                     // makes the image check come out 0
    char description[kDescriptionLength];  // 1-80
    uint8_t flags;                         // 81
    uint8_t spare[2];                      // 82-83
    int16_t timezoneMinutes;               // 84-85
    int16_t magvarTenths;                  // 86-87
    int16_t dipAngle;                      // 88-89
    char homeName[kShortNameLength];       // 90-96
    uint16_t pointCount;                   // 97-98
    uint32_t airspaceBytes;                // 99-102
};
static_assert(sizeof(SiteHeader) == 103);
constexpr size_t kSiteHeaderSize = sizeof(SiteHeader);

// The image check: 0x5D XOR every byte of header and records.
inline uint8_t imageXor(const uint8_t* bytes, size_t length, uint8_t seed = 0x5D) {
    for (size_t i = 0; i < length; ++i) seed ^= bytes[i];
    return seed;
}

// Start value of the airspace block's check (the XOR of all its bytes).
constexpr uint8_t kAirspaceCheckSeed = 0xE3;
constexpr uint16_t kAirspaceMagic = 0xDEAD;
