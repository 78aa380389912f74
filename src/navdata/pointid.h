#pragma once
// The 16-bit point identifier: bits 0-10 the index (RAM slot or ROM record),
// bit 11 RAM point, bit 12 set in every valid identifier, bit 13 the copy of
// the home point held in slot 0 of the name index. 0 means "no point".
#include <cstdint>

using PointID = uint16_t;

constexpr PointID PointID_NO_POINT = 0;
constexpr uint16_t kPointIndexMask = 0x07FF;
constexpr uint16_t kPointIsRAM = 0x0800;
constexpr uint16_t kPointIsApoint = 0x1000;
constexpr uint16_t kPointIsHomeCopy = 0x2000;

constexpr int pointIndex(PointID id) { return id & kPointIndexMask; }
constexpr bool isRAMpoint(PointID id) { return (id & kPointIsRAM) != 0; }
constexpr bool isApoint(PointID id) { return (id & kPointIsApoint) != 0; }
constexpr bool isHomeCopy(PointID id) { return (id & kPointIsHomeCopy) != 0; }
constexpr PointID romPointID(int record) { return PointID(kPointIsApoint | (record & kPointIndexMask)); }
constexpr PointID ramPointID(int slot) {
    return PointID(kPointIsApoint | kPointIsRAM | (slot & kPointIndexMask));
}
constexpr PointID withoutHomeCopy(PointID id) { return PointID(id & ~kPointIsHomeCopy); }
// Two identifiers name the same point (the home-copy bit aside).
constexpr bool samePoint(PointID a, PointID b) { return withoutHomeCopy(a) == withoutHomeCopy(b); }
