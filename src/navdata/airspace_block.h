#pragma once
// Reading the airspace block of a site: its header, the table of airspaces
// (name, floor and ceiling, bounding box, type) and their boundary elements
// (polylines and conic segments in map units). The block's inner offsets
// come from a file, so every access is checked against the block's length.
#include <cstddef>
#include <cstdint>

constexpr size_t kAirspaceHeaderSize = 24;
constexpr size_t kAirspaceEntrySize = 32;
constexpr int kAirspaceNameLength = 12;
constexpr int kAirspaceTypeMOA = 11;
constexpr uint8_t kAirspaceOpenOutline = 0x80;
constexpr int kElementPolyline = 1;
constexpr int kElementConic = 2;
constexpr int kConicElementLength = 14;
constexpr int kMaxElementLength = 0x0FFF;

// Altitude limit kinds.
enum AltitudeKind : uint8_t { ALT_MSL = 1, ALT_FL = 2, ALT_AGL = 3, ALT_UNLIMITED = 4 };

// The text of an altitude limit: "%5d %s MSL", "FL%3d", "%5d %s AGL",
// "surface", "unlimited" or "unknown".
void formatAltitudeLimit(const uint8_t limit[4], char* out, size_t size);

struct MapPoint {
    int16_t x;  // map units east
    int16_t y;  // map units north
};

struct AirspaceEntry {
    char name[kAirspaceNameLength + 1];  // display characters, zero padded
    uint8_t floor[4];
    uint8_t ceiling[4];
    MapPoint boxMin;
    MapPoint boxMax;
    uint16_t elementOffset;  // from the element area
    uint8_t elementCount;
    uint8_t typeByte;        // bits 0-6 type, bit 7 open outline

    int type() const { return typeByte & 0x7F; }
    bool openOutline() const { return (typeByte & kAirspaceOpenOutline) != 0; }
};

// One boundary element: a polyline of count points, or a conic of three
// points (start, end, control); other kinds carry no points.
struct BoundaryElement {
    int kind;
    int length;  // bytes, header included
    int count;   // points
    const uint8_t* data;  // the points, 4 bytes each
    MapPoint point(int i) const;
};

class AirspaceBlockView {
public:
    AirspaceBlockView(const uint8_t* block, uint32_t length);
    // The block has the magic value and a table that lies inside it.
    bool valid() const { return valid_; }
    int32_t referenceLatitude() const;
    int32_t referenceLongitude() const;
    int count() const { return valid_ ? count_ : 0; }
    bool entry(int i, AirspaceEntry* out) const;
    // The elements of an airspace in order; false when an element would reach
    // beyond the block (the walk stops there).
    template <typename Fn>
    bool forEachElement(const AirspaceEntry& e, Fn&& fn) const {
        size_t at = elementArea_ + e.elementOffset;
        for (int n = 0; n < e.elementCount; ++n) {
            BoundaryElement el;
            if (!element(at, &el)) return false;
            fn(el);
            at += size_t(el.length);
        }
        return true;
    }

private:
    bool element(size_t at, BoundaryElement* out) const;

    const uint8_t* block_;
    uint32_t length_;
    bool valid_ = false;
    int count_ = 0;
    size_t table_ = 0;
    size_t elementArea_ = 0;
};
