#pragma once
// Turns OpenAir airspaces into the airspace block of a site: names in the
// display's characters, floors and ceilings, bounding boxes widened for the
// proximity check, and outlines as polylines and conic segments in map units
// (4096 cm) around the reference point.
#include <cstdint>
#include <string>
#include <vector>

#include "navdata/airspace_block.h"
#include "sitecompiler/openair_reader.h"

namespace ndbc {

struct EncodeOptions {
    GeoPoint reference;
    double boxMarginMetres = 5000;     // bounding boxes are widened by this much
    double arcToleranceMetres = 20;    // largest distance of a drawn arc from the true one
};

struct EncodedAirspace {
    int source = 0;  // index in the list read
    std::string name;
    uint8_t entry[kAirspaceEntrySize] = {};  // the element offset is set with the block
    std::vector<uint8_t> elements;
    int elementCount = 0;
    double distanceKm = 0;  // from the reference point to the outline's box
    size_t size() const { return kAirspaceEntrySize + elements.size(); }
};

// false (with the reason) when the airspace cannot be stored.
bool encodeAirspace(const OpenAirSpace& src, const EncodeOptions& options, EncodedAirspace* out,
                    std::string* reason);

// The block holding the airspaces in the given order; empty when an element
// offset would not fit in 16 bits.
std::vector<uint8_t> buildAirspaceBlock(GeoPoint reference, const std::vector<const EncodedAirspace*>& list);
// Its size in bytes (header, table, elements and check byte).
size_t airspaceBlockSize(const std::vector<const EncodedAirspace*>& list);
// Whether every airspace's first element lies within 16 bits of the element area.
bool elementOffsetsFit(const std::vector<const EncodedAirspace*>& list);

// Map units of a position around the reference; false outside the 16-bit range.
bool mapPointOf(GeoPoint pos, GeoPoint reference, MapPoint* out);
// The point at a distance and compass bearing from a centre, on the sphere.
GeoPoint destination(GeoPoint centre, double bearingDeg, double metres);

}  // namespace ndbc
