/*
 * Reads the fields of an airspace block in place, each multi-byte value little-endian. The
 * constructor checks the magic value and that the entry table and the element area start lie
 * inside the block; until then count is 0, so entry refuses every index. forEachElement walks an
 * airspace's elements from elementArea_ plus its offset. Each step is decoded and bounds-checked
 * by element, then advanced by the element's own length.
 */
#include "navdata/airspace_block.h"

#include <cstdio>
#include <cstring>

namespace {

uint16_t u16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
uint32_t u32(const uint8_t* p) { return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24); }

}  // namespace

void formatAltitudeLimit(const uint8_t limit[4], char* out, size_t size) {
    // Byte 0 is the kind, bit 0 of byte 1 selects metres over feet, and bytes 2-3 hold the value;
    // flight levels ignore the unit.
    int value = u16(limit + 2);
    const char* unit = (limit[1] & 1) ? "m" : "ft";
    switch (limit[0]) {
    case ALT_MSL: std::snprintf(out, size, "%5d %s MSL", value, unit); break;
    case ALT_FL: std::snprintf(out, size, "FL%3d", value); break;
    case ALT_AGL:
        if (value == 0)
            std::snprintf(out, size, "surface");
        else
            std::snprintf(out, size, "%5d %s AGL", value, unit);
        break;
    case ALT_UNLIMITED: std::snprintf(out, size, "unlimited"); break;
    default: std::snprintf(out, size, "unknown"); break;
    }
}

MapPoint BoundaryElement::point(int i) const {
    const uint8_t* p = data + 4 * i;
    return MapPoint{int16_t(u16(p)), int16_t(u16(p + 2))};
}

AirspaceBlockView::AirspaceBlockView(const uint8_t* block, uint32_t length) : block_(block), length_(length) {
    if (!block || length < kAirspaceHeaderSize || u16(block) != 0xDEAD) return;
    table_ = u16(block + 16);
    count_ = u16(block + 18);
    elementArea_ = u32(block + 20);
    // The table must start after the header and end within the block.
    valid_ = table_ >= kAirspaceHeaderSize && table_ + size_t(count_) * kAirspaceEntrySize <= length &&
             elementArea_ <= length;
}

int32_t AirspaceBlockView::referenceLatitude() const { return valid_ ? int32_t(u32(block_ + 8)) : 0; }
int32_t AirspaceBlockView::referenceLongitude() const { return valid_ ? int32_t(u32(block_ + 12)) : 0; }

bool AirspaceBlockView::entry(int i, AirspaceEntry* out) const {
    if (i < 0 || i >= count()) return false;
    // Each record is 32 bytes: name 0-11, floor 12-15, ceiling 16-19, box 20-27, element offset
    // 28-29, count 30, type 31.
    const uint8_t* p = block_ + table_ + size_t(i) * kAirspaceEntrySize;
    std::memcpy(out->name, p, kAirspaceNameLength);
    out->name[kAirspaceNameLength] = 0;
    std::memcpy(out->floor, p + 12, 4);
    std::memcpy(out->ceiling, p + 16, 4);
    out->boxMin = MapPoint{int16_t(u16(p + 20)), int16_t(u16(p + 22))};
    out->boxMax = MapPoint{int16_t(u16(p + 24)), int16_t(u16(p + 26))};
    out->elementOffset = u16(p + 28);
    out->elementCount = p[30];
    out->typeByte = p[31];
    return true;
}

bool AirspaceBlockView::element(size_t at, BoundaryElement* out) const {
    if (at + 2 > length_) return false;
    uint16_t header = u16(block_ + at);
    // The top 4 bits give the kind and the low 12 bits the length including the header; under 2
    // bytes cannot hold the header itself.
    out->kind = header >> 12;
    out->length = header & 0x0FFF;
    if (out->length < 2 || at + size_t(out->length) > length_) return false;
    out->data = block_ + at + 2;
    // A polyline of length 14 holds (14-2)/4 = 3 points. A conic needs at least those 14 bytes for
    // its three points, else it reports none, as do other kinds.
    if (out->kind == kElementPolyline)
        out->count = (out->length - 2) / 4;
    else if (out->kind == kElementConic && out->length >= kConicElementLength)
        out->count = 3;
    else
        out->count = 0;
    return true;
}
