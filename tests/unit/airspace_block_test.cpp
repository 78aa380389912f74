/*
 * Tests the reading side of airspace blocks. It checks the texts formatAltitudeLimit makes from
 * four-byte altitude limits. It reads back a block made by ndbc::buildAirspaceBlock through
 * AirspaceBlockView: header fields, the table entry and the boundary elements given to
 * forEachElement. It also checks that a wrong element count, an oversized table count or a broken
 * magic is rejected instead of read past the block.
 */
#include <cstring>
#include <string>

#include "navdata/airspace_block.h"
#include "sitecompiler/airspace_encoder.h"
#include "navdata/pointrecord.h"
#include "test_host.h"

namespace {

// Formats into a 32-byte buffer and returns the text as a std::string.
std::string limitText(uint8_t a, uint8_t b, uint8_t c, uint8_t d) {
    uint8_t bytes[4] = {a, b, c, d};
    char text[32];
    formatAltitudeLimit(bytes, text, sizeof text);
    return text;
}

TEST(AirspaceBlock, AltitudeLimitTexts) {
    EXPECT_EQ(limitText(3, 0, 0, 0), "surface");
    // The third and fourth bytes are a little-endian value, so 232 + 3 * 256 = 1000. The first
    // byte picks the unit and reference: 1 is metres MSL, 2 is a flight level.
    EXPECT_EQ(limitText(1, 1, 232, 3), " 1000 m MSL");
    EXPECT_EQ(limitText(2, 0, 95, 0), "FL 95");
    // 0xB8 + 0x0B * 256 = 3000 feet AGL. A first byte of 3 with a zero value reads as surface,
    // while 4 is unlimited and 0 and 9 give unknown.
    EXPECT_EQ(limitText(3, 0, 0xB8, 0x0B), " 3000 ft AGL");
    EXPECT_EQ(limitText(4, 0, 0, 0), "unlimited");
    EXPECT_EQ(limitText(0, 0, 7, 0), "unknown");
    EXPECT_EQ(limitText(9, 0, 7, 0), "unknown");
}

// A block with one open MOA outline: a polyline and a conic.
TEST(AirspaceBlock, ReadsTableAndElements) {
    ndbc::EncodedAirspace a;
    std::memcpy(a.entry, "MOA TEST", 8);
    // 139 is 0x80 | 11.
    a.entry[31] = 139;  // type 11 and the open-outline bit
    a.entry[30] = 2;
    // 0x100A is kind 1 with 10 bytes (word plus 2 points), and 0xFC 0xFF is y = -4. 0x200E is kind
    // 2 with 14 bytes, which is three points.
    const uint8_t elements[] = {0x0A, 0x10, 1, 0, 2, 0, 3, 0, 0xFC, 0xFF,  // polyline of 2 points
                                0x0E, 0x20, 5, 0, 6, 0, 7, 0, 8, 0, 9, 0, 10, 0};
    a.elements.assign(elements, elements + sizeof elements);
    std::vector<uint8_t> block = ndbc::buildAirspaceBlock({100, -200}, {&a});
    // The expected size is a 24-byte header, one 32-byte entry, 24 element bytes and the check
    // byte.
    ASSERT_EQ(block.size(), 24u + 32u + sizeof elements + 1u);
    EXPECT_EQ(imageXor(block.data(), block.size(), kAirspaceCheckSeed), 0);
    AirspaceBlockView view(block.data(), uint32_t(block.size()));
    ASSERT_TRUE(view.valid());
    EXPECT_EQ(view.referenceLatitude(), 100);
    EXPECT_EQ(view.referenceLongitude(), -200);
    ASSERT_EQ(view.count(), 1);
    AirspaceEntry e;
    ASSERT_TRUE(view.entry(0, &e));
    EXPECT_STREQ(e.name, "MOA TEST");
    EXPECT_EQ(e.type(), kAirspaceTypeMOA);
    EXPECT_TRUE(e.openOutline());
    std::vector<std::pair<int, std::vector<int>>> seen;
    EXPECT_TRUE(view.forEachElement(e, [&](const BoundaryElement& el) {
        std::vector<int> coords;
        for (int i = 0; i < el.count; ++i) {
            coords.push_back(el.point(i).x);
            coords.push_back(el.point(i).y);
        }
        seen.push_back({el.kind, coords});
    }));
    ASSERT_EQ(seen.size(), 2u);
    // Coordinates come back as signed 16-bit values, hence -4.
    EXPECT_EQ(seen[0], (std::pair<int, std::vector<int>>{1, {1, 2, 3, -4}}));
    EXPECT_EQ(seen[1], (std::pair<int, std::vector<int>>{2, {5, 6, 7, 8, 9, 10}}));
    // With a count of 1, index 1 is out of range.
    EXPECT_FALSE(view.entry(1, &e));
}

TEST(AirspaceBlock, DamagedOffsetsDoNotReachOutside) {
    ndbc::EncodedAirspace a;
    a.entry[30] = 3;  // three elements claimed, one present
    const uint8_t elements[] = {0x06, 0x10, 1, 0, 2, 0};
    a.elements.assign(elements, elements + sizeof elements);
    std::vector<uint8_t> block = ndbc::buildAirspaceBlock({0, 0}, {&a});
    AirspaceBlockView view(block.data(), uint32_t(block.size()));
    AirspaceEntry e;
    ASSERT_TRUE(view.entry(0, &e));
    int n = 0;
    // The one real element is delivered first. The call then returns false instead of reading the
    // two missing elements past the element area.
    EXPECT_FALSE(view.forEachElement(e, [&](const BoundaryElement&) { ++n; }));
    EXPECT_EQ(n, 1);
    // Byte 18 is the low byte of the airspace count, and 200 entries of 32 bytes cannot fit in
    // this block.
    block[18] = 200;  // a table longer than the block
    EXPECT_FALSE(AirspaceBlockView(block.data(), uint32_t(block.size())).valid());
    // Clearing the first byte breaks the magic.
    block[0] = 0;
    EXPECT_FALSE(AirspaceBlockView(block.data(), uint32_t(block.size())).valid());
}

}  // namespace
