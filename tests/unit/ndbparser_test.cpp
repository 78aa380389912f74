/*
 * Tests the BRAMLONAV4 site-file reader in two ways: LoadNDBfile loads a file into the current
 * site and returns a report, which the fixture turns into "" when there is nothing to report,
 * while ParseDBfile only parses into an area the test supplies and exposes error count, texts,
 * lines and fatal count. Most tests start from kHeader plus kTwoPoints, a valid file whose home
 * "Home" is landable, and add one record. Reports are checked word for word: each message reads
 * "Line NNNN: ", then the text, ": " and the start of the offending line, cut short. Several tests
 * first load a good site and check that a failed load leaves it in place.
 */
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

#include "core/navstruc.h"
#include "navdata/ndbload.h"
#include "navdata/ndbparser.h"
#include "navdata/pointdb.h"
#include "ndb_test_files.h"
#include "site_builder.h"
#include "test_host.h"

namespace {

const std::string kHeader =
    "V BRAMLONAV4\n"
    "H \"Test site\",Timezone 1:00,Magvar 2.5,Home \"Home\"\n";
// Home is ALT, so it is landable and passes the home check; Other uses decimal minutes to cover
// the second latitude notation.
const std::string kTwoPoints =
    "P \"Home\",48:37:57N,009:25:51E,358 M,ALT,EDST,\"Hahnweide\"\n"
    "P \"Other\",48:06.467N,008:45.783E,973 M,LT\n";

class NdbParserTest : public InstrumentTest {
protected:
    TempFiles files;
    // LoadNDBfile gives nullptr for a clean load; mapping that to "" lets tests compare reports as
    // strings.
    std::string load(const std::string& content) {
        const char* r = LoadNDBfile(files.write("site.ndb", content).c_str());
        return r ? r : "";
    }
    // Parses without loading; returns the report.
    std::string parse(const std::string& content, std::vector<uint8_t>* area = nullptr, bool sort = false) {
        std::vector<uint8_t> local(98304 - 103);
        std::vector<uint8_t>& a = area ? *area : local;
        a.assign(98304 - 103, 0);
        ParseDBfile p(files.write("p.ndb", content).c_str(), a.data(), a.size(), sort);
        return p.ErrorReport();
    }
    const PointRecord* rom(int r) { return SiteInfo::romRecord(r); }
};

TEST_F(NdbParserTest, ValidFileLoadsWithoutMessage) {
    EXPECT_EQ(load(kHeader + kTwoPoints), "");
    ASSERT_TRUE(SiteInfo::siteValid());
    const SiteHeader* h = SiteInfo::header();
    EXPECT_EQ(std::string(h->description, 9), "Test site");
    EXPECT_EQ(h->timezoneMinutes, 60);
    EXPECT_EQ(h->magvarTenths, 25);
    EXPECT_EQ(h->flags, HDR_ALWAYS_SET);
    EXPECT_EQ(h->pointCount, 2);
    EXPECT_EQ(SiteInfo::magneticVariation(), 25);
    const PointRecord* home = rom(0);
    // The flags ALT become airport, landable and turnpoint.
    EXPECT_EQ(home->attributes, PT_AIRPORT | PT_LANDABLE | PT_TURNPOINT);
    // Coordinates are hundredths of an arc-second: 48:37:57 gives 48*360000 + 37*6000 + 57*100 =
    // 17508300.
    EXPECT_EQ(home->latitude, 48 * 360000 + 37 * 6000 + 57 * 100);
    EXPECT_EQ(home->longitude, 9 * 360000 + 25 * 6000 + 51 * 100);
    EXPECT_EQ(home->elevation, 358);
    // ICAO is zero-padded to 5 bytes, while the description below is padded with spaces.
    EXPECT_EQ(std::string(home->icao, 5), std::string("EDST\0", 5));
    EXPECT_EQ(std::string(home->description, 10), "Hahnweide ");
    EXPECT_EQ(rom(1)->latitude, 48 * 360000 + 6 * 6000 + 2802);  // .467 minutes rounded
    EXPECT_EQ(rom(1)->icao[0], 0);
    EXPECT_EQ(nameOf(homePoint()), "Home");
    // No A records were given, so no airspace block exists.
    EXPECT_EQ(SiteInfo::airspaceBlock(), nullptr);
}

TEST_F(NdbParserTest, UnknownHeaderValues) {
    // Keywords are matched without regard to case, and u stands for an unknown value.
    EXPECT_EQ(load("V BRAMLONAV4\nH \"S\",timezone u,MAGVAR u,home u\n" + kTwoPoints), "");
    // With every value unknown the flags hold 0x0F rather than HDR_ALWAYS_SET.
    EXPECT_EQ(SiteInfo::header()->flags, 0x0F);
    EXPECT_EQ(nameOf(homePoint()), "Home");  // the first point in name order
}

TEST_F(NdbParserTest, HeaderFieldErrors) {
    struct Case {
        const char* header;
        const char* message;
    } cases[] = {
        {"H \"S\",Timezone 24:00,Magvar 1,Home \"Home\"", "invalid Timezone field"},
        {"H \"S\",1:00,Magvar 1,Home \"Home\"", "invalid Timezone field"},
        {"H \"S\",Timezone 1:00,Home \"Home\"", "missing Magvar field"},
        {"H \"S\",Timezone 1:00,Magvar 40,Home \"Home\"", "invalid Magvar field"},
        {"H \"S\",Timezone 1:00,Magvar east,Home \"Home\"", "invalid Magvar field"},
        {"H \"S\",Timezone 1:00,Magvar 1", "missing Home field"},
        {"H \"S\",Timezone 1:00,Magvar 1,Home Home", "invalid Home field"},
    };
    for (const Case& c : cases) {
        std::string report = parse(std::string("V BRAMLONAV4\n") + c.header + "\n" + kTwoPoints);
        EXPECT_EQ(report.substr(0, 11 + std::strlen(c.message)), std::string("Line 0002: ") + c.message)
            << c.header;
    }
    std::vector<uint8_t> area;
    parse("V BRAMLONAV4\nH \"S\",Timezone -3:30,Magvar -41.7,Home \"Home\"\n" + kTwoPoints);
}

// Each result is the whole report, so the line copy and its cut are checked as well; the first
// four cases have no line prefix.
TEST_F(NdbParserTest, FatalFileErrors) {
    struct Case {
        const char* what;
        std::string content;
        const char* result;
    } cases[] = {
        {"empty", "", "End of file before version record"},
        {"comments only", "! nothing\n\n", "End of file before version record"},
        {"bad version line", "X BRAMLONAV4\n", "Invalid version record"},
        {"binary garbage", std::string("\x00\xff\x13PK\x03\x04\n\x01", 9), "Invalid version record"},
        {"other version", "V BRAMLONAV3\n", "Line 0001: Incorrect file version, required version is BRAMLONAV4: V BRAMLONAV3\n"},
        {"point before header", "V BRAMLONAV4\n" + kTwoPoints,
         "Line 0002: No header record found: P \"Home\",48:37:57N,009:25:51E,358 M,ALT,EDST,\"\n"},
        {"bad description", "V BRAMLONAV4\nH Test,Timezone u,Magvar u,Home u\n",
         "Line 0002: Invalid description in header record: H Test,Timezone u,Magvar u,Home \n"},
    };
    for (const Case& c : cases) EXPECT_EQ(load(c.content), c.result) << c.what;
    // A missing file and a directory give the same message.
    EXPECT_STREQ(LoadNDBfile(files.path("missing.ndb").c_str()), "Input file not found (unique 8-char name?)");
    EXPECT_STREQ(LoadNDBfile(files.dir().c_str()), "Input file not found (unique 8-char name?)");
}

TEST_F(NdbParserTest, PointFieldErrors) {
    struct Case {
        const char* record;
        const char* messages;  // the report's messages without line numbers and line copies
    } cases[] = {
        {"P \"X\",47:30:75 N,008:00E", "Minutes/Seconds must be less than 60|Illegal latitude"},
        {"P \"X\",90:00:00 N,008:00E", "'Degrees' out of range|Illegal latitude"},
        {"P \"X\",N,008:00E", "'Degrees' not found|Illegal latitude"},
        {"P \"X\",47 30 N,008:00E", "Separator after 'degrees' (':') or 'minutes' not found|Illegal latitude"},
        {"P \"X\",47:30 N,008:00E", "Separator after 'minutes' (':' or '.') not found|Illegal latitude"},
        {"P \"X\",47:30. N,008:00E", "Seconds (or fractional minutes) not found|Illegal latitude"},
        {"P \"X\",47:30.1 E,008:00.0E", "Latitude must be 'N' or 'S' (North or South)|Illegal latitude"},
        {"P \"X\",47:30.1 N,180:00.0E", "'Degrees' out of range|Illegal longitude"},
        {"P \"X\",47:30.1 N,008:00.0N", "Longitude must be 'E' or 'W' (East or West)|Illegal longitude"},
        {"P \"X\",47:30.1 N", "Illegal longitude"},
        {"P \"X\",47:30.1N,8:00.0E,0 M", "Elevation must be non-zero (code 1M for sea-level)"},
        {"P \"X\",47:30.1N,8:00.0E,120", "Invalid elevation (missing F/M ?)"},
        {"P \"X\",47:30.1N,8:00.0E,120 Y", "Elevation must be Feet or Meters"},
        {"P \"X\",47:30.1N,8:00.0E,99999 M", "Elevation out of range"},
        {"P \"X\",47:30.1N,8:00.0E,1 M,xa", "Illegal Flag(s)"},
        {"P \"X\",47:30.1N,8:00.0E,1 M,", "One or more flags ALTSFM are required"},
        {"P \"X\",47:30.1N,8:00.0E,1 M,T,ED", "ICAO symbol must be null, or a 3-to-5 character alpha-numeric"},
        {"P \"X\",47:30.1N,8:00.0E,1 M,T,edst,\"d\"", "ICAO symbol must be null, or a 3-to-5 character alpha-numeric"},
        {"P \"X\",47:30.1N,8:00.0E,1 M,T,EDST", "Illegal long description"},
        {"P \"X\",47:30.1N,8:00.0E,1 M,T,EDST,d", "Illegal long description"},
        {"P \"LongName8\",47:30.1N,8:00.0E", "name or description too long"},
        {"P \"A\x7f\",47:30.1N,8:00.0E", "Character '.' not allowed"},
        {"P", "Unrecognized record"},
        {"X \"A\",47:30.1N,8:00.0E", "Illegal point record"},
        {"P \"Home\",47:30.1N,8:00.0E", "Duplicate point name 'Home   '"},
        {"P \"X\",\"47:30.1N\",8:00.0E", "'Degrees' not found|Illegal latitude"},
    };
    for (const Case& c : cases) {
        std::string report = parse(kHeader + kTwoPoints + c.record + "\n");
        std::string messages;
        size_t pos = 0;
        while (pos < report.size()) {
            size_t end = report.find('\n', pos);
            std::string line = report.substr(pos, end - pos);
            EXPECT_EQ(line.substr(0, 11), "Line 0005: ") << c.record;
            std::string text = line.substr(11);
            size_t colon = text.find(": ");
            // Messages such as the duplicate name contain no ": " of their own before the copy, so
            // only the copy is cut off.
            if (colon != std::string::npos && text.compare(colon + 2, 1, c.record, 1) == 0) text.resize(colon);
            messages += (messages.empty() ? "" : "|") + text;
            pos = end + 1;
        }
        EXPECT_EQ(messages, c.messages) << c.record;
    }
}

// Each case is parsed without sorting, so the new point is record 2, after Home and Other.
TEST_F(NdbParserTest, PointValues) {
    struct Case {
        const char* fields;
        int32_t lat, lon;
        int16_t elevation;
        uint8_t attributes;
    } cases[] = {
        {"47:30.5 N,008:12.375E", 17103000, 8 * 360000 + 12 * 6000 + 2250, 0, 0},
        {"47 : 30 : 15 n , 8:0:0 w", 47 * 360000 + 30 * 6000 + 1500, -8 * 360000, 0, 0},
        {"33:41.815S,019:29.384E,2 F,al", -(33 * 360000 + 41 * 6000 + 4890), 19 * 360000 + 29 * 6000 + 2304, 1,
         PT_AIRPORT | PT_LANDABLE},
        {"0:0:0N,0:0:0E,10 F,T", 0, 0, 3, PT_TURNPOINT},
        {"0:0:0N,0:0:0E,-2 F,T", 0, 0, -1, PT_TURNPOINT},
        {"0:0:0N,0:0:0E,1250 F,S F M", 0, 0, 381, PT_START | PT_FINISH | PT_MARKED},
        {"0:0:0N,0:0:0E,190.5 m,T", 0, 0, 191, PT_TURNPOINT},
        {"0:0:0N,0:0:0E,-2.5 M,T", 0, 0, -3, PT_TURNPOINT},
        {"0:0:0N,0:0:0E,u,T,u,\"\"", 0, 0, 0, PT_TURNPOINT},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> area;
        EXPECT_EQ(parse(kHeader + kTwoPoints + "P \"X\"," + c.fields + "\n", &area), "") << c.fields;
        PointRecord rec;
        std::memcpy(&rec, area.data() + 2 * kPointRecordSize, sizeof rec);
        EXPECT_EQ(rec.latitude, c.lat) << c.fields;
        EXPECT_EQ(rec.longitude, c.lon) << c.fields;
        EXPECT_EQ(rec.elevation, c.elevation) << c.fields;
        EXPECT_EQ(rec.attributes, c.attributes) << c.fields;
    }
}

TEST_F(NdbParserTest, QuotedTextCharacterTable) {
    std::vector<uint8_t> area;
    // Bytes above 0x7F in quoted text go through the loader's character table; the result is
    // compared with a fixed 25-byte string.
    std::string desc = "\"M\xFC" "nchen, \xC4\xD6\xDC \xE9\xE0\xDF \x84\x86\x94 caf\xE9\"";
    EXPECT_EQ(parse(kHeader + kTwoPoints + "P \"X\",0:0:0N,0:0:0E,1 M,T,," + desc + "\n", &area), "");
    PointRecord rec;
    std::memcpy(&rec, area.data() + 2 * kPointRecordSize, sizeof rec);
    EXPECT_EQ(std::string(rec.description, 25), "M\xBBnchen, \xC0\xBA\xBB eaB \xC0\xC1\xBA cafe");
}

TEST_F(NdbParserTest, LinesCommentsAndContinuations) {
    // Lines: 1 comment, 2 version with trailing spaces, 3 blank, 4 and 5 a header joined by the
    // backslash, 6 and 7 a joined point, 8 a long comment, 9 the last point, so continuation lines
    // keep their own numbers.
    std::string content =
        "! comment\r\n"
        "V BRAMLONAV4  \r\n"
        "\r\n"
        "H \"Test \x10site\",Timezone 1:00,\\\n"
        "Magvar 2.5,Home \"Home\"\x1a\n"
        "P \"Home\",48:37:57N,009:25:51E,358 M,\\\n"
        "ALT,EDST,\"Hahnweide\"\n"
        "! a comment that is very long " + std::string(300, 'x') + "\n"
        "P \"Other\",48:06.467N,008:45.783E,973 M,LT";  // no line feed at the end: loaded, with a warning
    // A missing final line feed is only a warning: both points still load, the control byte 0x10
    // is dropped from the description and the 0x1A byte at the end of the header line is ignored.
    EXPECT_EQ(load(content), "Line 0009: File ends in the middle of a line (cut short?): P \"Other\",48:06.467N,0\n");
    EXPECT_EQ(SiteInfo::header()->pointCount, 2);
    EXPECT_EQ(std::string(SiteInfo::header()->description, 9), "Test site");
    EXPECT_EQ(rom(0)->attributes, PT_AIRPORT | PT_LANDABLE | PT_TURNPOINT);
}

TEST_F(NdbParserTest, LineTooLongIsFatal) {
    // A 250-character description makes the record too long, which is fatal; the 300-character
    // comment above is not.
    std::string report = load(kHeader + "P \"Home\",48:37:57N,009:25:51E,358 M,ALT,EDST,\"" + std::string(250, 'x') + "\"\n");
    EXPECT_EQ(report.substr(0, 25), "Line 0003: Line too long:");
    EXPECT_FALSE(SiteInfo::siteValid());
}

TEST_F(NdbParserTest, TwentyFiveErrorsAtMost) {
    std::string content = kHeader + kTwoPoints;
    for (int i = 0; i < 40; ++i) content += "Q bad record\n";
    std::vector<uint8_t> area(98304 - 103);
    ParseDBfile p(files.write("many.ndb", content).c_str(), area.data(), area.size(), false);
    EXPECT_EQ(p.errorCount(), 25);
    EXPECT_STREQ(p.errorText(23), "Illegal point record: Q bad record");
    EXPECT_STREQ(p.errorText(24), "Too many errors, processing stopped");
    EXPECT_EQ(p.errorLine(24), 29);
    EXPECT_EQ(p.fatalCount(), 1);
    std::string report = p.ErrorReport();
    // The joined report is held to 400 characters, whatever the number of errors.
    EXPECT_LE(report.size(), 400u);
    EXPECT_EQ(report.substr(0, 46), "Line 0005: Illegal point record: Q bad record\n");
}

TEST_F(NdbParserTest, ErrorTextsAreCut) {
    std::string longName(100, 'N');
    std::vector<uint8_t> area(98304 - 103);
    std::string content = kHeader + kTwoPoints + "P \"Home\",48:37:57N,009:25:51E,358 M,ALT,EDST,\"" + longName + "\"\n";
    ParseDBfile p(files.write("cut.ndb", content).c_str(), area.data(), area.size(), false);
    ASSERT_EQ(p.errorCount(), 2);
    // Each error text is cut to 76 characters: the duplicate-name message (30) plus ": " (2) plus
    // 44 characters of the line, as the second text shows.
    EXPECT_EQ(std::strlen(p.errorText(0)), 76u);  // message, ": " and the line's start
    EXPECT_STREQ(p.errorText(1), "Duplicate point name 'Home   ': P \"Home\",48:37:57N,009:25:51E,358 M,ALT,EDST");
}

TEST_F(NdbParserTest, HomeChecks) {
    // Names in messages are padded to seven characters, as in 'Nope   '.
    EXPECT_EQ(parse("V BRAMLONAV4\nH \"S\",Timezone u,Magvar u,Home \"Nope\"\n" + kTwoPoints),
              "Line 0002: The specified home point 'Nope   ' was not defined: H \"S\",Timezone u,M\n");
    EXPECT_EQ(parse("V BRAMLONAV4\nH \"S\",Timezone u,Magvar u,Home \"Other\"\n"
                    "P \"Home\",1:0:0N,1:0:0E,1 M,L\nP \"Other\",1:0:0N,1:0:0E,1 M,T\n"),
              "Line 0004: The home point 'Other  ' is not 'Landable': P \"Other\",1:0:0N,1:0:0E,1 \n");
}

TEST_F(NdbParserTest, TandLrecordsAreNotedOnce) {
    // A lone T record leaves the report empty; T followed by L gives one notice that quotes the T
    // line.
    EXPECT_EQ(parse(kHeader + kTwoPoints + "T 1,2\nL 3,4\n"),
              "Line 0005: T and L records are ignored by this version of QTK: T 1,2\n");
    EXPECT_EQ(parse(kHeader + kTwoPoints + "T 1,2\n"), "");
}

TEST_F(NdbParserTest, AirspaceBlock) {
    int32_t lat = 48 * 360000, lon = 9 * 360000;
    // An empty block whose reference point is near home loads; its 25 bytes go into the header's
    // airspaceBytes.
    EXPECT_EQ(load(kHeader + kTwoPoints + airspaceRecords(emptyAirspaceBlock(lat, lon))), "");
    uint32_t length = 0;
    ASSERT_NE(SiteInfo::airspaceBlock(&length), nullptr);
    EXPECT_EQ(length, 25u);
    EXPECT_EQ(SiteInfo::header()->airspaceBytes, 25u);
    int32_t refLat, refLon;
    SiteInfo::referenceLatLon(&refLat, &refLon);
    EXPECT_EQ(refLat, lat);
    EXPECT_EQ(refLon, lon);

    auto broken = emptyAirspaceBlock(lat, lon);
    // Flipping one bit of the stored reference latitude makes the check byte at the end disagree.
    broken[10] ^= 1;
    struct Case {
        const char* what;
        std::string records;
        const char* report;
    } cases[] = {
        // Errors about the whole block quote its first line.
        {"check byte", airspaceRecords(broken), "Line 0005: Map data fails error-check: A 173,222,0,0,"},
        {"far from home", airspaceRecords(emptyAirspaceBlock(lat + 4 * 360000, lon)),
         "Line 0005: Map \"home\" differs from NDB site Home by ~378 km (must be within 300k"},
        {"other record after A", "A 1,2\nP \"Z\",1:0:0N,1:0:0E\n",
         "Line 0006: Only 'A' airspace lines permitted here, line ignored: P \"Z\",1:0:0"},
        {"not a number", "A 1,x,3\n", "Line 0005: Invalid 'A' line: A 1,x,3"},
        {"beyond a byte", "A 1,256\n", "Line 0005: Invalid 'A' line: A 1,256"},
    };
    for (const Case& c : cases) {
        std::string report = load(kHeader + kTwoPoints + c.records);
        EXPECT_EQ(report.substr(0, std::strlen(c.report)), c.report) << c.what;
    }
    // The failed loads left the first site as it was.
    EXPECT_TRUE(SiteInfo::siteValid());
    EXPECT_NE(SiteInfo::airspaceBlock(), nullptr);
}

TEST_F(NdbParserTest, HomeDistanceAtThreeDegrees) {
    // 3 degrees north of the home point: 333.6 km, refused; 2.5 degrees: 278 km, fine.
    int32_t homeLat = 48 * 360000 + 37 * 6000 + 5700, homeLon = 9 * 360000 + 25 * 6000 + 5100;
    // 900000 is 2.5 degrees north and 1080000 is 3 degrees; the refused distance is reported
    // rounded to whole kilometres.
    EXPECT_EQ(load(kHeader + kTwoPoints + airspaceRecords(emptyAirspaceBlock(homeLat + 900000, homeLon))), "");
    std::string r = load(kHeader + kTwoPoints + airspaceRecords(emptyAirspaceBlock(homeLat + 1080000, homeLon)));
    EXPECT_NE(r.find("~334 km"), std::string::npos) << r;
}

TEST_F(NdbParserTest, OutOfSpaceForAirspace) {
    std::string content = kHeader + kTwoPoints;
    std::vector<uint8_t> bytes(2000, 7);
    content += airspaceRecords(bytes);
    // The area is far smaller than the 2000 airspace bytes, so storing them runs out of space,
    // which is fatal.
    std::vector<uint8_t> area(2 * 103 + 1000);
    ParseDBfile p(files.write("space.ndb", content).c_str(), area.data(), area.size(), false);
    EXPECT_EQ(std::string(p.errorText(0)).substr(0, 34), "Out of space reading airspace data");
    EXPECT_EQ(p.fatalCount(), 1);
}

TEST_F(NdbParserTest, FailedLoadKeepsThePreviousSite) {
    ASSERT_EQ(load(kHeader + kTwoPoints), "");
    // The Bad point stops at its latitude and the last name has no quotes, so the load fails and
    // the previous two points stay in the index.
    std::string bad = kHeader + "P \"Zulu\",1:0:0N,1:0:0E,1 M,T\nP \"Yank\",1:0:0N,1:0:0E,1 M,T\nP \"Bad\",1:0:0N\nP NoQuote,1:0:0N,1:0:0E\n";
    EXPECT_NE(load(bad), "");
    EXPECT_TRUE(SiteInfo::siteValid());
    EXPECT_EQ(indexNames(), (std::vector<std::string>{"Home", "Other"}));
    EXPECT_EQ(nameOf(homePoint()), "Home");
}

TEST_F(NdbParserTest, NonFatalErrorsStillLoad) {
    // A zero elevation is an error that does not stop the load: the report is non-empty, yet all
    // three points load.
    std::string report = load(kHeader + kTwoPoints + "P \"Third\",1:0:0N,1:0:0E,0 M,T\n");
    EXPECT_EQ(report.substr(0, 62), "Line 0005: Elevation must be non-zero (code 1M for sea-level):");
    EXPECT_TRUE(SiteInfo::siteValid());
    EXPECT_EQ(indexNames(), (std::vector<std::string>{"Home", "Other", "Third"}));
}

TEST_F(NdbParserTest, TooManyPointsForTheSite) {
    // n numbered points plus a landable Home, so pointsFile(619) holds 620 points.
    auto pointsFile = [&](int n) {
        std::string content = kHeader;
        for (int i = 0; i < n; ++i) content += "P \"P" + std::to_string(i) + "\",1:0:0N,1:0:0E,1 M,T\n";
        return content + "P \"Home\",1:0:0N,1:0:0E,1 M,L\n";
    };
    siteNumber.value = 1;
    SiteInfo::SetCurSite(1);
    ASSERT_EQ(load(kHeader + kTwoPoints), "");
    // 620 points fit into site 1's area but are more than the site may hold.
    std::string report = load(pointsFile(619));
    EXPECT_NE(report.find("Site 1 holds at most 600 points, the file has 620"), std::string::npos) << report;
    EXPECT_TRUE(SiteInfo::siteValid());
    EXPECT_EQ(SiteInfo::header()->pointCount, 2);
    // 641 points go past the 635 that site 1's area can parse.
    report = load(pointsFile(640));
    EXPECT_NE(report.find("Maximum number of parsable points [635] exceeded"), std::string::npos) << report;
    SiteInfo::SetCurSite(2);
    // Site 2 takes 900 points; its index holds 901 entries, the points plus the copy of the home
    // point, as in the sample site's 24 and 1.
    EXPECT_EQ(load(pointsFile(899)), "");
    EXPECT_EQ(SiteInfo::indexCount(), 901);
}

// A file too large for the current site names the site it needs, in the
// first line of the report (the one line a failed command shows).
TEST_F(NdbParserTest, TooLargeFileNamesTheSiteItNeeds) {
    // As in TooManyPointsForTheSite, the file holds n + 1 points with Home last.
    auto pointsFile = [&](int n) {
        std::string content = kHeader;
        for (int i = 0; i < n; ++i) content += "P \"P" + std::to_string(i) + "\",1:0:0N,1:0:0E,1 M,T\n";
        return content + "P \"Home\",1:0:0N,1:0:0E,1 M,L\n";
    };
    struct Case {
        int site;
        int points;
        const char* firstLine;
    } cases[] = {
        {1, 620, "File needs site 2: set siteNumber to 2, load again"},  // parsed, more than site 1 holds
        {1, 700, "File needs site 2: set siteNumber to 2, load again"},  // more than site 1's area parses
        {1, 1000, "File too large for a site"},
        {2, 901, "File too large for a site"},
        {1, 600, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        siteNumber.value = c.site;
        SiteInfo::SetCurSite(c.site);
        // Loading the two-point file first gives every case the same previous site to fall back
        // to.
        ASSERT_EQ(load(kHeader + kTwoPoints), "");
        std::string report = load(pointsFile(c.points - 1));
        if (!c.firstLine) {
            EXPECT_EQ(report, "");
            continue;
        }
        // Only the first line matters here, the one a failed command shows; the rest of the report
        // stays within 400 characters.
        EXPECT_EQ(report.substr(0, report.find('\n')), c.firstLine) << report;
        EXPECT_LE(report.size(), 400u);
        EXPECT_EQ(SiteInfo::header()->pointCount, 2);  // the previous site stays
    }
}

// The same file with its line feeds replaced; each variant must load the same points and the
// airspace block.
TEST_F(NdbParserTest, LineEndsAndByteOrderMarks) {
    const std::string file = kHeader + kTwoPoints + airspaceRecords(emptyAirspaceBlock(48 * 360000, 9 * 360000));
    auto ends = [&](const std::string& end) {
        std::string out;
        for (char c : file) out += c == '\n' ? end : std::string(1, c);
        return out;
    };
    struct Case {
        const char* what;
        std::string content;
    } cases[] = {{"CR LF", ends("\r\n")},
                 {"CR", ends("\r")},
                 {"UTF-8 mark", "\xEF\xBB\xBF" + file},
                 {"UTF-8 mark and CR", "\xEF\xBB\xBF" + ends("\r")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The site is erased first, so a success cannot come from the previous case's site.
        ErasePointSite();
        EXPECT_EQ(load(c.content), "");
        ASSERT_TRUE(SiteInfo::siteValid());
        EXPECT_EQ(indexNames(), (std::vector<std::string>{"Home", "Other"}));
        EXPECT_NE(SiteInfo::airspaceBlock(), nullptr);
    }
    // A CR in the middle of a record ends it there.
    std::string report = load(kHeader + "P \"Home\",48:37:57N,009:25:51E,\r358 M,ALT\nP \"Other\",1:0:0N,1:0:0E\n");
    EXPECT_NE(report.find("Line 0004: Illegal point record: 358 M,ALT\n"), std::string::npos) << report;
}

TEST_F(NdbParserTest, UTF16IsRefusedInOneLine) {
    ASSERT_EQ(load(kHeader + kTwoPoints), "");
    std::string text = kHeader + kTwoPoints;
    // le starts with an FF FE mark and puts a zero after each byte; be has no mark and puts the
    // zero before; both are refused.
    std::string le = "\xFF\xFE", be;
    for (char c : text) {
        le += std::string{c, '\0'};
        be += std::string{'\0', c};
    }
    for (const std::string& content : {le, be}) {
        EXPECT_EQ(load(content), "File is UTF-16 text: save it as UTF-8 or ANSI text");
        EXPECT_EQ(indexNames(), (std::vector<std::string>{"Home", "Other"}));
    }
}

// The compiler's files say how many points and airspace bytes they hold: one
// cut short anywhere is refused, and the previous site stays.
TEST_F(NdbParserTest, CompiledFileCutShortIsRefused) {
    std::ifstream in(std::string(KV42_SOURCE_DIR) + "/data/EIFEL.NDB", std::ios::binary);
    std::string site((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The compiled header states its own counts, 24 points and 489 airspace bytes, which a cut
    // file cannot match.
    ASSERT_NE(site.find(",Points 24,Airspace bytes 489\n"), std::string::npos);
    ASSERT_EQ(load(site), "");
    // Loaded after the full file, so each refused cut must leave Home and Other, not the Eifel
    // points.
    ASSERT_EQ(load(kHeader + kTwoPoints), "");
    // The + 1 skips the line feed, so each cut keeps complete lines up to the first P or A record.
    size_t firstPoint = site.find("\nP ") + 1, firstAirspace = site.find("\nA ") + 1;
    struct Case {
        const char* what;
        size_t at;
        const char* report;
    } cases[] = {
        {"after the header", firstPoint, "File ends early: 0 of 24 points, 0 of 489 airspace bytes\n"},
        {"at byte 679", 679, nullptr},
        {"before the airspace", firstAirspace, "File ends early: 24 of 24 points, 0 of 489 airspace bytes\n"},
        {"in the airspace, at a line end", site.find('\n', firstAirspace + 200) + 1, nullptr},
        {"in the airspace, inside a line", site.size() - 10, nullptr},
    };
    // Cut inside the fourth point record: four points read (the cut one with reset fields).
    std::string head = site.substr(0, 679);
    // These two checks make sure byte 679 falls inside the Koeln B record, the last point that
    // begins in the cut.
    ASSERT_NE(head.find("\nP \"Koeln B\""), std::string::npos);
    ASSERT_EQ(head.find("\nP ", head.find("\nP \"Koeln B\"") + 1), std::string::npos);
    // That cut point still counts as read, with its fields reset, so four points are reported.
    EXPECT_EQ(load(head).substr(0, 57), "File ends early: 4 of 24 points, 0 of 489 airspace bytes\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string report = load(site.substr(0, c.at));
        if (c.report)
            EXPECT_EQ(report, c.report);
        else
            EXPECT_EQ(report.substr(0, 17), "File ends early: ") << report;  // first, whatever else is wrong
        // Whatever else goes wrong in a cut file, the early-end message is first in the report.
        EXPECT_NE(report.find("File ends early"), std::string::npos) << report;
        EXPECT_EQ(indexNames(), (std::vector<std::string>{"Home", "Other"}));
    }
    // A Points value that is not a number is rejected as a field error.
    EXPECT_EQ(parse(kHeader.substr(0, kHeader.size() - 1) + ",Points x,Airspace bytes 0\n" + kTwoPoints),
              "Line 0002: invalid Points field: H \"Test site\",Timezone 1:00,Magvar 2.5,Home \"Hom\n");
    // Counts that disagree with the file, here 1 point stated and 2 present, are reported on the
    // header line.
    EXPECT_EQ(parse(kHeader.substr(0, kHeader.size() - 1) + ",Points 1,Airspace bytes 0\n" + kTwoPoints),
              "Line 0002: File holds 2 points, 0 airspace bytes; header says otherwise: H \"Test \n");
}

// Files written by hand carry no counts: a cut one loads as before, with a
// warning when it ends inside a line.
TEST_F(NdbParserTest, HandWrittenFileCutShortLoadsWithAWarning) {
    std::string file = kHeader + kTwoPoints + "P \"Third\",1:0:0N,1:0:0E,1 M,T\n";
    // Dropping the last four bytes "M,T\n" leaves an elevation of 1 with no unit and no line feed:
    // two warnings, yet Third still loads.
    EXPECT_EQ(load(file.substr(0, file.size() - 4)),
              "Line 0005: Invalid elevation (missing F/M ?): P \"Third\",1:0:0N,1:0:0E,1\n"
              "Line 0005: File ends in the middle of a line (cut short?): P \"Third\",1:0:0N,1:0:0\n");
    EXPECT_EQ(indexNames(), (std::vector<std::string>{"Home", "Other", "Third"}));
    // A cut at a line end is not noticed, since a hand-written file states no counts.
    EXPECT_EQ(load(file.substr(0, file.find("P \"Third"))), "");  // at a line end: nothing to tell
    EXPECT_EQ(indexNames(), (std::vector<std::string>{"Home", "Other"}));
}

TEST_F(NdbParserTest, LoadForgetsDeletionsOfThePreviousFile) {
    ASSERT_EQ(load(kHeader + kTwoPoints), "");
    // After the reload, the point deleted from the first load is back.
    DeletePoint(romPointID(1));
    ASSERT_EQ(load(kHeader + kTwoPoints), "");
    EXPECT_EQ(indexNames(), (std::vector<std::string>{"Home", "Other"}));
}

TEST_F(NdbParserTest, SortOption) {
    std::vector<uint8_t> area;
    // With sort set, records are written in name order, and TP9 precedes TP10, which plain byte
    // order would put the other way round.
    parse(kHeader + "P \"TP10\",1:0:0N,1:0:0E\nP \"TP9\",1:0:0N,1:0:0E\n" + kTwoPoints, &area, true);
    std::string names;
    // Each name is read as 7 bytes from offset 1 of each 103-byte step.
    for (int i = 0; i < 4; ++i) names += std::string(reinterpret_cast<char*>(area.data() + i * 103 + 1), 7) + "|";
    EXPECT_EQ(names, "Home   |Other  |TP9    |TP10   |");
}

}  // namespace

// The home rule's distance takes degrees of latitude and longitude alike
// (111.19 km each on the 6371 km sphere, no correction for latitude), so the
// loader and the site compiler agree on what lies within 300 km.
TEST(HomeRule, DegreesOfLatitudeAndLongitudeCountAlike) {
    // 6371 km * pi / 180 gives 111.19 km per degree, used alike for latitude and longitude.
    const double kmPerDegree = 6371.0 * 3.14159265358979323846 / 180.0;
    struct Case {
        double dLatDegrees, dLonDegrees, atLatDegrees;
    };
    // Whatever the latitude, one degree east gives the same distance as one degree north, and two
    // degrees each way gives hypot(2, 2) * 111.19 = 314.5 km.
    const Case cases[] = {{1, 0, 50}, {0, 1, 50}, {0, 1, 0}, {0, 1, 70}, {2, 2, -40}, {-2.5, 0, 10}};
    for (const Case& c : cases) {
        const int32_t lat = int32_t(c.atLatDegrees * 360000);
        const double km = homeRuleDistanceKm(lat, 0, lat + int32_t(c.dLatDegrees * 360000),
                                             int32_t(c.dLonDegrees * 360000));
        EXPECT_NEAR(km, std::hypot(c.dLatDegrees, c.dLonDegrees) * kmPerDegree, 1e-6)
            << c.dLatDegrees << " " << c.dLonDegrees << " at " << c.atLatDegrees;
    }
    // The 300 km limit lies between 2.69 degrees (299.1 km) and 2.70 degrees (300.2 km).
    EXPECT_LT(homeRuleDistanceKm(0, 0, int32_t(2.69 * 360000), 0), kMaxHomeDistanceKm);
    EXPECT_GT(homeRuleDistanceKm(0, 0, int32_t(2.70 * 360000), 0), kMaxHomeDistanceKm);
}
