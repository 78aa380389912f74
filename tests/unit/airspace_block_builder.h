/*
 * Builds airspace block byte images for tests from plain TestAirspace descriptions.
 * polygonAirspace wraps a corner list as one polyline element with its bounding box.
 * buildTestAirspaceBlock first serializes every element so that each airspace's offset into the
 * element area is known. It then writes the header, one 32-byte table entry per airspace, the
 * element bytes and a final check byte.
 */
#pragma once
// Airspace blocks for tests, laid out byte by byte as a site stores them:
// header, table of 32-byte entries, boundary elements, check byte.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "navdata/airspace_block.h"
#include "navdata/pointrecord.h"

struct TestElement {
    int kind = kElementPolyline;
    std::vector<MapPoint> points;  // polyline points, or start, end, control
};

struct TestAirspace {
    std::string name = "TEST";
    uint8_t typeByte = 0;
    uint8_t floor[4] = {ALT_AGL, 0, 0, 0};       // surface
    uint8_t ceiling[4] = {ALT_FL, 0, 95, 0};     // FL 95
    MapPoint boxMin{0, 0}, boxMax{0, 0};
    std::vector<TestElement> elements;
};

// A closed polygon as one polyline, its box widened by margin map units.
inline TestAirspace polygonAirspace(const std::vector<MapPoint>& corners, int margin = 0) {
    TestAirspace a;
    a.elements.push_back(TestElement{kElementPolyline, corners});
    // The box is seeded from the first corner, so corners must not be empty.
    a.boxMin = a.boxMax = corners.front();
    for (MapPoint p : corners) {
        a.boxMin.x = std::min(a.boxMin.x, p.x);
        a.boxMin.y = std::min(a.boxMin.y, p.y);
        a.boxMax.x = std::max(a.boxMax.x, p.x);
        a.boxMax.y = std::max(a.boxMax.y, p.y);
    }
    // The margin is applied once after the loop. The int16_t casts wrap any result outside 16
    // bits. For example, with a margin of 5, a box minimum x of -3 becomes -8.
    a.boxMin.x = int16_t(a.boxMin.x - margin);
    a.boxMin.y = int16_t(a.boxMin.y - margin);
    a.boxMax.x = int16_t(a.boxMax.x + margin);
    a.boxMax.y = int16_t(a.boxMax.y + margin);
    return a;
}

inline std::vector<uint8_t> buildTestAirspaceBlock(const std::vector<TestAirspace>& list, int32_t refLat = 0,
                                                    int32_t refLon = 0) {
    // Writes little-endian, low byte first. For example, -4 is stored as 0xFC 0xFF.
    auto put16 = [](std::vector<uint8_t>& b, size_t at, int v) {
        b[at] = uint8_t(v & 0xFF);
        b[at + 1] = uint8_t((v >> 8) & 0xFF);
    };
    auto put32 = [](std::vector<uint8_t>& b, size_t at, int64_t v) {
        for (int i = 0; i < 4; ++i) b[at + size_t(i)] = uint8_t((v >> (8 * i)) & 0xFF);
    };
    // The offsets are relative to the start of the element area, not to the block. The first
    // airspace always gets 0, and an airspace with no elements shares its offset with the next
    // one.
    std::vector<uint8_t> elements;
    std::vector<size_t> offsets;
    for (const TestAirspace& a : list) {
        offsets.push_back(elements.size());
        for (const TestElement& e : a.elements) {
            size_t at = elements.size();
            // An element is a 2-byte word followed by x and y as 16-bit values for each point. The
            // word holds the kind in its top 4 bits and the byte length in the low 12. Two points
            // of kind 1 give a length of 10 and the word 0x100A.
            size_t len = 2 + 4 * e.points.size();
            elements.resize(at + len);
            put16(elements, at, (e.kind << 12) | int(len));
            for (size_t i = 0; i < e.points.size(); ++i) {
                put16(elements, at + 2 + 4 * i, e.points[i].x);
                put16(elements, at + 4 + 4 * i, e.points[i].y);
            }
        }
    }
    const size_t table = kAirspaceHeaderSize;
    const size_t area = table + list.size() * kAirspaceEntrySize;
    // The extra byte is the check byte. Zero filling leaves unused header bytes and the tail of
    // short names at zero.
    std::vector<uint8_t> block(area + elements.size() + 1, 0);
    put16(block, 0, kAirspaceMagic);
    // The stored size counts the check byte.
    put32(block, 4, int64_t(block.size()));
    put32(block, 8, refLat);
    put32(block, 12, refLon);
    put16(block, 16, int(table));
    // The header holds the table offset, then the airspace count, then the start of the element
    // area.
    put16(block, 18, int(list.size()));
    put32(block, 20, int64_t(area));
    for (size_t i = 0; i < list.size(); ++i) {
        const TestAirspace& a = list[i];
        uint8_t* e = &block[table + i * kAirspaceEntrySize];
        // Names longer than kAirspaceNameLength are cut. Shorter names end in the zero fill.
        std::memcpy(e, a.name.data(), std::min(a.name.size(), size_t(kAirspaceNameLength)));
        std::memcpy(e + 12, a.floor, 4);
        std::memcpy(e + 16, a.ceiling, 4);
        put16(block, table + i * kAirspaceEntrySize + 20, a.boxMin.x);
        put16(block, table + i * kAirspaceEntrySize + 22, a.boxMin.y);
        put16(block, table + i * kAirspaceEntrySize + 24, a.boxMax.x);
        put16(block, table + i * kAirspaceEntrySize + 26, a.boxMax.y);
        put16(block, table + i * kAirspaceEntrySize + 28, int(offsets[i]));
        // The element count is a single byte, so more than 255 elements wrap.
        e[30] = uint8_t(a.elements.size());
        e[31] = a.typeByte;
    }
    if (!elements.empty()) std::memcpy(&block[area], elements.data(), elements.size());  // no elements: no source
    // The check byte covers every byte before it. The block tests expect imageXor over the whole
    // block, check byte included, to give 0.
    block.back() = imageXor(block.data(), block.size() - 1, kAirspaceCheckSeed);
    return block;
}
