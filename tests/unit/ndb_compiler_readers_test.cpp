// The readers of the site compiler: CUP waypoints, OpenAir airspace, text.
#include <cstring>

#include "navdata/airspace_block.h"
#include "sitecompiler/cup_reader.h"
#include "sitecompiler/openair_reader.h"
#include "sitecompiler/site_compiler.h"
#include "sitecompiler/text_encoding.h"
#include "test_host.h"

namespace {

using namespace ndbc;

// Coordinates are whole units with 360000 per degree, so 6000 per minute and 100 per second; the
// expected values below are built from these factors.
constexpr int32_t kDeg = 360000;

TEST(CupReader, ColumnsQuotesAndTaskSection) {
    // The text mixes a leading byte order mark, quoted fields holding commas and doubled quotes,
    // and both CRLF and LF endings; rows after the task separator are not waypoints, so only
    // Aachen, Field and NoElev come back.
    std::string text =
        "\xEF\xBB\xBFname,code,country,lat,lon,elev,style,rwdir,rwlen,freq,desc\r\n"
        "\"Aachen, Merzbr\xC3\xBC" "ck\",EDKA,DE,5049.308N,00611.056E,190.2m,4,070,520.0m,122.875,\"Club \"\"field\"\"\"\r\n"
        "Field,,de,4840.017S,00831.150W,2500ft,3,,,,\n"
        "Bad,,,50XX.000N,00611.056E,1m,1,,,,\n"
        "NoElev,,,5000.000N,00600.000E,,1,,,,\n"
        "-----Related Tasks-----\n"
        "\"Task\",\"\",\"Aachen, Merzbrueck\"\n";
    std::vector<std::string> warnings;
    auto wps = readCup(text, warnings);
    ASSERT_EQ(wps.size(), 3u);
    EXPECT_EQ(wps[0].name, "Aachen, Merzbr\xC3\xBC" "ck");
    EXPECT_EQ(wps[0].code, "EDKA");
    // 5049.308N is 50 degrees and 49.308 minutes; the 0.308 minute part is 0.308 × 6000 = 1848
    // units.
    EXPECT_EQ(wps[0].lat, 50 * kDeg + 49 * 6000 + 1848);
    EXPECT_EQ(wps[0].lon, 6 * kDeg + 11 * 6000 + 336);
    EXPECT_DOUBLE_EQ(wps[0].elevationMetres, 190.2);
    EXPECT_EQ(wps[0].style, 4);
    EXPECT_EQ(wps[0].frequency, "122.875");
    EXPECT_EQ(wps[0].description, "Club \"field\"");
    // S and W make the value negative; 0.017 minute gives 102 units and 0.150 minute gives 900.
    EXPECT_EQ(wps[1].lat, -(48 * kDeg + 40 * 6000 + 102));
    EXPECT_EQ(wps[1].lon, -(8 * kDeg + 31 * 6000 + 900));
    // 2500 ft × 0.3048 = 762.0 m, so feet are converted to metres.
    EXPECT_NEAR(wps[1].elevationMetres, 762.0, 1e-9);
    // An empty elevation field keeps the waypoint but clears hasElevation.
    EXPECT_FALSE(wps[2].hasElevation);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "line 4: bad latitude or longitude, waypoint 'Bad' skipped");
}

// The extra rwwidth column shifts freq and desc to the right; the expected values only come out if
// columns are found by header name rather than by fixed position.
TEST(CupReader, NewerColumnsByHeader) {
    std::string text =
        "name,code,country,lat,lon,elev,style,rwdir,rwlen,rwwidth,freq,desc,userdata,pics\n"
        "\"A\",A1,,5048.271N,00610.243E,190.2m,2,,,,123.500,Desc,,\n";
    std::vector<std::string> warnings;
    auto wps = readCup(text, warnings);
    ASSERT_EQ(wps.size(), 1u);
    EXPECT_EQ(wps[0].frequency, "123.500");
    EXPECT_EQ(wps[0].description, "Desc");
}

TEST(CupReader, CoordinateLimits) {
    int32_t v = 0;
    // The second argument selects latitude: exactly 90 degrees passes, while 91 degrees, a minute
    // value of 60 and anything past 180 degrees of longitude fail.
    EXPECT_TRUE(parseCupCoordinate("9000.000N", true, &v));
    EXPECT_FALSE(parseCupCoordinate("9100.000N", true, &v));
    EXPECT_FALSE(parseCupCoordinate("5060.000N", true, &v));
    EXPECT_FALSE(parseCupCoordinate("18000.001E", false, &v));
    // An N hemisphere letter on a value read as longitude is refused.
    EXPECT_FALSE(parseCupCoordinate("05000.000N", false, &v));
    EXPECT_FALSE(parseCupCoordinate("", true, &v));
}

TEST(ShortNames, UniqueWithinSevenCharacters) {
    // Short names are seven bytes padded with spaces; a clash replaces the tail with a counter, so
    // the second and third Besenfeld names become LF_Bes2 and LF_Bes3.
    auto names = makeShortNames({"LF_Besenfeld1", "LF_Besenfeld2", "LF_Besenfeldx", "TP", "tp", "", "M\xC3\xBCnchen"});
    // TP and tp clash although their case differs; the empty name gets WP plus its 1-based
    // position, 6; the multibyte UTF-8 name is converted to the single-byte database encoding, so
    // it fits in seven bytes.
    EXPECT_EQ(names, (std::vector<std::string>{"LF_Bese", "LF_Bes2", "LF_Bes3", "TP     ", "tp2    ", "WP6    ",
                                               "M\xFCnchen"}));
}

TEST(TextEncoding, DatabaseAndDisplayCharacters) {
    // Double quotes become single quotes, and characters the database set lacks are replaced by
    // plain letters.
    EXPECT_EQ(toDatabaseText("K\xC3\xB6ln \"Bonn\" \xC3\xA4\xC3\xA5\xC3\x9F \xC3\xA9\xC5\x82"), "K\xF6ln 'Bonn' \x84\x86ss el");
    EXPECT_EQ(toDisplayText("N\xC3\xB6rvenich \xC3\x9C"), "N\xBArvenich \xBB");
    // Bytes that are not valid UTF-8 are read as code page 1252 before conversion.
    EXPECT_EQ(toDatabaseText("Caf\xE9"), "Cafe");  // code page 1252 where the bytes are not UTF-8
    // A character with no replacement becomes a question mark.
    EXPECT_EQ(toDatabaseText("\xE2\x82\xAC"), "?");
    // Typographic quotes must not end the quoted field of the database line.
    EXPECT_EQ(toDatabaseText("\xC2\xBBX\xC2\xAB \xE2\x80\x9CY\xE2\x80\x9D"), "'X' 'Y'");
    EXPECT_EQ(toDatabaseText("\xBB\x8Cskirchen"), "'Oskirchen");  // code page 1252 bytes
}

// A style that overflows or is negative becomes 0 instead of rejecting the row, while 5 is kept.
TEST(CupReader, StyleOutOfRangeIsUnknown) {
    std::string text =
        "name,code,country,lat,lon,elev,style,rwdir,rwlen,freq,desc\n"
        "A,,,5000.000N,00600.000E,1m,99999999999999999999995,,,,\n"
        "B,,,5000.000N,00600.000E,1m,-3,,,,\n"
        "C,,,5000.000N,00600.000E,1m,5,,,,\n";
    std::vector<std::string> warnings;
    auto wps = readCup(text, warnings);
    ASSERT_EQ(wps.size(), 3u);
    EXPECT_EQ(wps[0].style, 0);
    EXPECT_EQ(wps[1].style, 0);
    EXPECT_EQ(wps[2].style, 5);
}

TEST(OpenAirReader, CoordinatesInBothNotations) {
    GeoPoint p;
    // Degrees, minutes and seconds: 23 seconds are 2300 units.
    ASSERT_TRUE(parseOpenAirPoint("50:49:23 N 006:11:10 E", &p));
    EXPECT_EQ(p.lat, 50 * kDeg + 49 * 6000 + 2300);
    EXPECT_EQ(p.lon, 6 * kDeg + 11 * 6000 + 1000);
    // Decimal minutes: 0.7 minute gives 0.7 × 6000 = 4200 units; the hemisphere letter may touch
    // the number, and W is negative.
    ASSERT_TRUE(parseOpenAirPoint("39:29.7 N 119:46.5W", &p));
    EXPECT_EQ(p.lat, 39 * kDeg + 29 * 6000 + 4200);
    EXPECT_EQ(p.lon, -(119 * kDeg + 46 * 6000 + 3000));
    ASSERT_TRUE(parseOpenAirPoint("45:37:56N 13:55:08E", &p));
    // A latitude alone, 61 minutes, or any text after the longitude fails.
    EXPECT_FALSE(parseOpenAirPoint("45:37:56N", &p));
    EXPECT_FALSE(parseOpenAirPoint("45:61:00N 13:55:08E", &p));
    EXPECT_FALSE(parseOpenAirPoint("45:37:56N 13:55:08E x", &p));
}

TEST(OpenAirReader, AltitudeLimits) {
    // Each limit fills four bytes: the kind, the unit (1 for metres and 0 otherwise in these
    // cases), and a 16-bit value with its low byte first.
    struct Case {
        const char* text;
        bool ok;
        uint8_t kind, unit;
        int value;
    } cases[] = {
        {"GND", true, ALT_AGL, 0, 0},         {"SFC", true, ALT_AGL, 0, 0},
        {"0", true, ALT_AGL, 0, 0},           {"FL95", true, ALT_FL, 0, 95},
        {"FL 180", true, ALT_FL, 0, 180},     {"3500ft MSL", true, ALT_MSL, 0, 3500},
        {"2500 ft AMSL", true, ALT_MSL, 0, 2500}, {"8400 ft", true, ALT_MSL, 0, 8400},
        {"1500ft GND", true, ALT_AGL, 0, 1500}, {"100 Agl", true, ALT_AGL, 0, 100},
        {"1000m MSL", true, ALT_MSL, 1, 1000}, {"1000 MSL", true, ALT_MSL, 0, 1000},
        {"UNLIM", true, ALT_UNLIMITED, 0, 0}, {"UNL", true, ALT_UNLIMITED, 0, 0},
        {"99999ft", false, 0, 0, 0},          {"NOTAM", false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        uint8_t b[4];
        EXPECT_EQ(parseAltitudeLimit(c.text, b), c.ok) << c.text;
        if (!c.ok) continue;
        EXPECT_EQ(b[0], c.kind) << c.text;
        EXPECT_EQ(b[1], c.unit) << c.text;
        EXPECT_EQ(b[2] | (b[3] << 8), c.value) << c.text;
    }
}

TEST(OpenAirReader, RecordsOfOneFile) {
    std::string text =
        "* a comment\r\n"
        "AC R   * inline comment\r\n"
        "AN ED-R 1 *star\r\n"
        "AL GND\r\nAH FL100\r\n"
        "DP 50:00:00 N 006:00:00 E\r\n"
        "V X=50:00:00 N 006:30:00 E\r\n"
        "V D=-\r\n"
        "DA 5,270,180\r\n"
        "DB 50:00:00 N 006:20:00 E , 50:05:00 N 006:30:00 E\r\n"
        "AC CTR\r\nAY TMZ\r\nAN Circle\r\nXX SFC\r\n"
        "DC 2.5\r\n"
        "DY 50:00:00 N 006:00:00 E\r\n"
        "AC D\r\nAN NoCentreYet\r\n";
    std::vector<std::string> warnings;
    auto spaces = readOpenAir(text, warnings);
    // The D area at the end has no outline records, yet it still counts as the third space.
    ASSERT_EQ(spaces.size(), 3u);
    const OpenAirSpace& r = spaces[0];
    EXPECT_EQ(r.cls, "R");
    // A star after AC starts a comment, but the name keeps '*star', so names are not cut at a
    // star.
    EXPECT_EQ(r.name, "ED-R 1 *star");
    EXPECT_EQ(r.floor[0], ALT_AGL);
    EXPECT_EQ(r.ceiling[0], ALT_FL);
    // DP, DA and DB give one part each.
    ASSERT_EQ(r.parts.size(), 3u);
    EXPECT_EQ(r.parts[1].kind, OutlinePart::Arc);
    EXPECT_FALSE(r.parts[1].clockwise);
    EXPECT_DOUBLE_EQ(r.parts[1].radiusMetres, 5 * 1852.0);
    EXPECT_EQ(r.parts[1].startBearing, 270);
    EXPECT_TRUE(r.parts[2].hasEndPoints);
    EXPECT_TRUE(r.usable);
    const OpenAirSpace& c = spaces[1];
    EXPECT_EQ(c.typeWord, "TMZ");
    EXPECT_EQ(airspaceTypeOf(c.typeWord), 15);
    ASSERT_EQ(c.parts.size(), 1u);
    EXPECT_EQ(c.parts[0].kind, OutlinePart::Circle);
    EXPECT_TRUE(c.parts[0].clockwise);  // V D= goes back to + with every AC
    EXPECT_FALSE(c.usable);             // the airway
    EXPECT_EQ(c.floor[0], 0);           // no AL: unknown
    // The unknown XX record only warns, while DY makes the whole CTR unusable, though it is still
    // returned.
    EXPECT_EQ(warnings, (std::vector<std::string>{"line 14: unknown record 'XX' ignored",
                                                  "line 16: airways (DY) are not supported, airspace 'Circle' left out"}));
}

TEST(OpenAirReader, ArcWithoutCentre) {
    std::vector<std::string> warnings;
    // DC needs a centre set earlier by V X=; without one the space is returned but marked
    // unusable.
    auto spaces = readOpenAir("AC C\nAN A\nDC 5\n", warnings);
    ASSERT_EQ(spaces.size(), 1u);
    EXPECT_FALSE(spaces[0].usable);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "line 3: arc or circle without a centre (V X=), airspace 'A' left out");
}

TEST(OpenAirReader, TypesOfClasses) {
    EXPECT_EQ(airspaceTypeOf("MOA"), kAirspaceTypeMOA);
    // Class words match regardless of case and trailing spaces; unknown or empty words give type
    // 0.
    EXPECT_EQ(airspaceTypeOf("ctr"), 8);
    EXPECT_EQ(airspaceTypeOf("W "), 14);
    EXPECT_EQ(airspaceTypeOf("UNC"), 0);
    EXPECT_EQ(airspaceTypeOf(""), 0);
}

}  // namespace
