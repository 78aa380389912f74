// The description of an area's target point for sectors and cylinders, in
// kilometres and in statute miles.
#include <cstring>
#include <string>

#include "core/type_catalogue.h"
#include "display/screen_text.h"
#include "flight/aat_description.h"
#include "test_host.h"

class AatDescriptionTest : public InstrumentTest {};

// Each case picks the zone-size unit, renders the area into a buffer and compares it with the
// expected text. Radials are in hundredths of a degree: 35000 shows as 350, and 9099 shows as 090
// because it is cut, not rounded. Radii are in centimetres: 500000 shows as 5.0 km, and 3218000
// (32.18 km) shows as 20.0 statute miles. Names are cut to seven characters and right-aligned.
TEST_F(AatDescriptionTest, SectorsAndCylinders) {
    struct Case {
        const char* what;
        int unit;  // 0 statute miles, 1 km
        AatArea area;
        const char* name;
        const char* text;  // printable (a glyph ".0" reads as two characters), trailing blanks left out
    } cases[] = {
        {"sector in km", 1, {1, AatSector, 0, 500000, 2000000, 35000, 1000, 0, 0}, "Neede",
         "Area DescriptionPoint:   Neede  Sector:350\xC5-010\xC5Radius:  5.0- 20.0"},
        {"cylinder in km", 1, {1, AatCylinder, 0, 0, 4000000, 0, 0, 0, 0}, "Borkenberge",
         "Area DescriptionPoint: Borkenb  Cylinder         Radius:  40.0"},
        {"cylinder in statute miles", 0, {1, AatCylinder, 0, 0, 3218000, 0, 0, 0, 0}, "Emmerich",
         "Area DescriptionPoint: Emmeric  Cylinder         Radius:  20.0"},
        {"radials truncated to whole degrees", 1, {1, AatSector, 0, 0, 200000, 9099, 27050, 0, 0}, "P",
         "Area DescriptionPoint:       P  Sector:090\xC5-270\xC5Radius:  0.0-  2.0"},
    };
    for (const auto& c : cases) {
        selectedUnit(ValueType::ZoneSize) = uint8_t(c.unit);
        // The extra byte holds the terminator, and the assertion below requires the text to fill
        // every one of the kAatDescriptionSize characters.
        char out[kAatDescriptionSize + 1];
        aatDescriptionText(c.area, c.name, out);
        ASSERT_EQ(std::strlen(out), size_t(kAatDescriptionSize)) << c.what;
        std::string expected = printableText(c.text);
        // The case text leaves out trailing blanks, so the expected string is padded with spaces
        // to the rendered length before the comparison.
        expected.resize(printableText(out).size(), ' ');
        EXPECT_EQ(printableText(out), expected) << c.what;
    }
}
