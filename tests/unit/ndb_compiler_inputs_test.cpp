// The site compiler with awkward input: line ends, encodings, numbers out of
// range, huge lines, text after coordinates, the 180th meridian, and the
// short names and home point of real-world waypoint files.
#include <algorithm>
#include <chrono>
#include <cmath>

#include "sitecompiler/airspace_encoder.h"
#include "sitecompiler/cup_reader.h"
#include "sitecompiler/openair_reader.h"
#include "sitecompiler/short_names.h"
#include "sitecompiler/site_compiler.h"
#include "sitecompiler/text_encoding.h"
#include "test_host.h"

namespace {

using namespace ndbc;

// Angles are stored in units of 1/360000 degree: one minute is 6000, one second 100. For example,
// 24.317' is 24*6000 + 1902.
constexpr int32_t kDeg = 360000;

// Widens each byte of ASCII text to one 16-bit unit, with the zero byte after it (little-endian)
// or before it (big-endian). When mark is set, the matching byte-order mark comes first.
std::string utf16(const std::string& ascii, bool littleEndian, bool mark) {
    std::string out;
    if (mark) out += littleEndian ? "\xFF\xFE" : "\xFE\xFF";
    for (char c : ascii) {
        out += littleEndian ? std::string{c, '\0'} : std::string{'\0', c};
    }
    return out;
}

// Every '\n' is replaced by the given line end, and all other characters are copied unchanged.
std::string withLineEnds(std::string text, const std::string& end) {
    std::string out;
    for (char c : text) out += c == '\n' ? end : std::string(1, c);
    return out;
}

// A named way of encoding the same input text. note is the one warning the reader must give, and
// an empty note means no warnings at all.
struct Encoding {
    const char* what;
    std::string (*apply)(const std::string&);
    const char* note;  // the reader's first warning, "" for none
};
// Three line-end styles, then a UTF-8 mark with CR ends, then UTF-16 with and without a mark. Only
// the UTF-16 forms expect the reader to say so.
const Encoding kEncodings[] = {
    {"LF", [](const std::string& t) { return t; }, ""},
    {"CR LF", [](const std::string& t) { return withLineEnds(t, "\r\n"); }, ""},
    {"CR", [](const std::string& t) { return withLineEnds(t, "\r"); }, ""},
    {"UTF-8 mark, CR", [](const std::string& t) { return "\xEF\xBB\xBF" + withLineEnds(t, "\r"); }, ""},
    {"UTF-16 LE with mark", [](const std::string& t) { return utf16(withLineEnds(t, "\r\n"), true, true); },
     "UTF-16 text read as such"},
    {"UTF-16 BE without mark", [](const std::string& t) { return utf16(t, false, false); },
     "UTF-16 text read as such"},
};

TEST(CompilerInput, LineEndsAndEncodingsOfCup) {
    const std::string cup =
        "name,code,country,lat,lon,elev,style,rwdir,rwlen,freq,desc\n"
        "\"Home\",EDKA,DE,5049.383N,00611.167E,189.0m,5,,,,\n"
        "\"Other\",,DE,5024.317N,00631.733E,579.0m,1,,,,\n";
    for (const Encoding& e : kEncodings) {
        SCOPED_TRACE(e.what);
        std::vector<std::string> warnings;
        auto wps = readCup(e.apply(cup), warnings);
        ASSERT_EQ(wps.size(), 2u);
        EXPECT_EQ(wps[0].name, "Home");
        EXPECT_EQ(wps[1].lat, 50 * kDeg + 24 * 6000 + 1902);
        EXPECT_EQ(wps[1].line, 3);
        EXPECT_EQ(warnings, *e.note ? std::vector<std::string>{e.note} : std::vector<std::string>{});
    }
}

TEST(CompilerInput, LineEndsAndEncodingsOfOpenAir) {
    const std::string openAir =
        "AC R\nAN Square\nAL GND\nAH FL100\n"
        "DP 50:40:00 N 006:00:00 E\nDP 50:40:00 N 006:20:00 E\nDP 50:50:00 N 006:20:00 E\n"
        "AC CTR\nAN Circle\nV X=50:55:00 N 006:40:00 E\nDC 5\n";
    for (const Encoding& e : kEncodings) {
        SCOPED_TRACE(e.what);
        std::vector<std::string> warnings;
        auto spaces = readOpenAir(e.apply(openAir), warnings);
        ASSERT_EQ(spaces.size(), 2u);
        EXPECT_EQ(spaces[0].parts.size(), 3u);
        EXPECT_EQ(spaces[1].name, "Circle");
        EXPECT_EQ(spaces[1].line, 8);
        EXPECT_EQ(warnings, *e.note ? std::vector<std::string>{e.note} : std::vector<std::string>{});
    }
}

// The umlaut is spliced in as the raw unit F6 00, between a marked piece and an unmarked piece.
// The reader must return it as two UTF-8 bytes.
TEST(CompilerInput, UTF16NamesKeepTheirLetters) {
    // "Köln" in UTF-16 LE: the umlaut is one unit, 0x00F6.
    std::string text = utf16("name,code,country,lat,lon,elev,style,rwdir,rwlen,freq,desc\r\n\"K", true, true) +
                       std::string("\xF6\0", 2) + utf16("ln\",,,5000.000N,00600.000E,1m,1,,,,\r\n", true, false);
    std::vector<std::string> warnings;
    auto wps = readCup(text, warnings);
    ASSERT_EQ(wps.size(), 1u);
    EXPECT_EQ(wps[0].name, "K\xC3\xB6ln");
}

// Exactly 90 degrees north or south, exactly 180 degrees east, and 59.99999' rounding up to 90
// each give one warning and are skipped, four in all. 179°59.999'W is kept as -(179*360000 +
// 59*6000 + 5994).
TEST(CompilerInput, CoordinatesASiteCannotStoreAreSkipped) {
    std::string cup =
        "name,code,country,lat,lon,elev,style,rwdir,rwlen,freq,desc\n"
        "Pole,,,9000.000N,00000.000E,1m,1,,,,\n"
        "South pole,,,9000.000S,00000.000E,1m,1,,,,\n"
        "Date line,,,0000.000N,18000.000E,1m,1,,,,\n"
        "Rounds to 90,,,8959.99999N,00000.000E,1m,1,,,,\n"
        "Just inside,,,8959.999N,17959.999W,1m,1,,,,\n";
    std::vector<std::string> warnings;
    auto wps = readCup(cup, warnings);
    ASSERT_EQ(wps.size(), 1u);
    EXPECT_EQ(wps[0].name, "Just inside");
    EXPECT_EQ(wps[0].lon, -(179 * kDeg + 59 * 6000 + 5994));
    ASSERT_EQ(warnings.size(), 4u);
    EXPECT_EQ(warnings[0],
              "line 2: a site holds latitudes below 90 and longitudes below 180 degrees, waypoint 'Pole' skipped");
}

// Out-of-range values give a warning that quotes the bad text. Elevations fall back to unknown and
// styles to a turnpoint, and the waypoint is still read. In OpenAir, a rejected DA or DC drops its
// airspace, while an unreadable altitude limit only stores the limit as unknown.
TEST(CompilerInput, NumbersOutOfRangeAreNamed) {
    std::vector<std::string> warnings;
    readCup("name,code,country,lat,lon,elev,style,rwdir,rwlen,freq,desc\n"
            "A,,,5000.000N,00600.000E,1e308m,1.5,,,,\n"
            "B,,,5000.000N,00600.000E,9001m,1e40,,,,\n",
            warnings);
    EXPECT_EQ(warnings, (std::vector<std::string>{"line 2: bad elevation '1e308m', taken as unknown",
                                                  "line 2: unknown style '1.5', taken as a turnpoint",
                                                  "line 3: bad elevation '9001m', taken as unknown",
                                                  "line 3: unknown style '1e40', taken as a turnpoint"}));
    warnings.clear();
    auto spaces = readOpenAir("AC R\nAN A\nV X=50:00:00 N 006:00:00 E\nDA 501,0,90\nAC R\nAN B\nDC 0\n"
                              "AC R\nAN C\nAL 70000ft\nV X=50:00:00 N 006:00:00 E\nDC 1e3\n",
                              warnings);
    EXPECT_EQ(warnings, (std::vector<std::string>{"line 4: bad DA record, airspace 'A' left out",
                                                  "line 7: bad circle radius, airspace 'B' left out",
                                                  "line 10: altitude limit '70000ft' not understood, stored as unknown",
                                                  "line 12: bad circle radius, airspace 'C' left out"}));
}

// Two good waypoints followed by 1000 binary lines still compile. The message list stays short
// with one summary line, and all 980 cut warnings go to details.
TEST(CompilerInput, WarningsOfAFileThatIsNotWaypointsAreCut) {
    SiteOptions o;
    o.waypointsText = "name,code,country,lat,lon,elev,style,rwdir,rwlen,freq,desc\n"
                      "Home,,,5000.000N,00600.000E,1m,2,,,,\nOther,,,5001.000N,00600.000E,1m,1,,,,\n";
    for (int i = 0; i < 1000; ++i) o.waypointsText += "\x01\x02 binary,x\n";
    o.waypointsName = "t.cup";
    SiteResult r = compileSite(o);
    ASSERT_TRUE(r.ok);
    EXPECT_LT(r.messages.size(), 30u);
    EXPECT_NE(std::find(r.messages.begin(), r.messages.end(), "t.cup: 980 more warnings (-v lists them)"),
              r.messages.end());
    EXPECT_EQ(r.details.size(), 980u);
}

// An arc with a bearing of 3.5e19 degrees stalled the compiler: the bearing is
// taken modulo 360 with a warning, and the arc is drawn.
TEST(CompilerInput, HugeArcBearingIsNormalised) {
    SiteOptions o;
    o.waypointsText =
        "name,code,country,lat,lon,elev,style,rwdir,rwlen,freq,desc\n"
        "Home,,,5000.000N,00600.000E,1m,2,,,,\nOther,,,5001.000N,00600.000E,1m,1,,,,\n";
    o.waypointsName = "t.cup";
    o.haveAirspace = true;
    o.airspaceName = "t.txt";
    o.airspaceText = "AC R\nAN Arc\nV X=50:00:00 N 006:00:00 E\nDP 50:00:00 N 006:00:00 E\nDA 1,34815405460233043968,10\n";
    auto start = std::chrono::steady_clock::now();
    SiteResult r = compileSite(o);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));  // it used to never end
    ASSERT_TRUE(r.ok);
    // The arc airspace is kept, and the warning quotes the bearing and the value it was reduced
    // to.
    EXPECT_EQ(r.keptAirspaces.size(), 1u);
    EXPECT_NE(std::find(r.messages.begin(), r.messages.end(),
                        "t.txt: line 5: DA bearing 3.48154e+19 is not within -360..360, taken as 168"),
              r.messages.end())
        << ::testing::PrintToString(r.messages);
}

TEST(CompilerInput, TrailingTextAfterACoordinateIsIgnoredOnce) {
    // As in the format's own sample: a label after the coordinate.
    std::vector<std::string> warnings;
    // Three coordinates have text after them ('c29', 'c30' and 'x' after the centre), but only the
    // first is warned about. The three DP points plus the circle make four parts.
    auto spaces = readOpenAir("AC R\nAN R-2508\nDP 36:41:00 N 115:56:10 W    c29\nDP 36:41:00 N 116:00:00 W c30\n"
                              "DP 36:45:00 N 116:00:00 W\nV X=36:40:00 N 115:58:00 W x\nDC 2\n",
                              warnings);
    ASSERT_EQ(spaces.size(), 1u);
    EXPECT_TRUE(spaces[0].usable);
    EXPECT_EQ(spaces[0].parts.size(), 4u);
    // 115°56'10"W is -(115*360000 + 56*6000 + 10*100).
    EXPECT_EQ(spaces[0].parts[0].point.lon, -(115 * kDeg + 56 * 6000 + 1000));
    EXPECT_EQ(warnings, (std::vector<std::string>{"line 3: text after a coordinate ignored: 'c29' (said once)"}));
}

// A 30 MiB name must not be quoted whole: a waypoint warning shows 37 characters and "...". An
// OpenAir warning about the huge line stays under 80 characters.
TEST(CompilerInput, MessagesQuoteAnExcerpt) {
    std::string huge(30 * 1024 * 1024, 'x');
    std::vector<std::string> warnings;
    readCup("name,code,country,lat,lon,elev,style,rwdir,rwlen,freq,desc\n\"" + huge + "\",,,50XX,,,,\n", warnings);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "line 2: bad latitude or longitude, waypoint '" + std::string(37, 'x') + "...' skipped");
    warnings.clear();
    readOpenAir(huge + "\n", warnings);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_LT(warnings[0].size(), 80u);
    // A cut never splits a UTF-8 character.
    EXPECT_EQ(excerpt(std::string(36, 'a') + "\xC3\xBC" + std::string(10, 'b')), std::string(36, 'a') + "...");
    EXPECT_EQ(excerpt("short"), "short");
}

// A circle across the 180th meridian next to a home point at 179.9 degrees east.
TEST(CompilerInput, AirspaceAcrossTheDateLine) {
    SiteOptions o;
    o.waypointsText =
        "name,code,country,lat,lon,elev,style,rwdir,rwlen,freq,desc\n"
        "Home,,,1700.000S,17954.000E,1m,2,,,,\nOther,,,1700.000S,17950.000E,1m,1,,,,\n";
    o.waypointsName = "t.cup";
    o.haveAirspace = true;
    o.airspaceName = "t.txt";
    o.airspaceText =
        "AC D\nAN Circle\nV X=17:00:00 S 179:59:00 W\nDC 5\n"
        "AC D\nAN Square\nDP 17:05:00 S 179:58:00 E\nDP 17:05:00 S 179:58:00 W\nDP 16:55:00 S 179:58:00 W\n"
        "DP 16:55:00 S 179:58:00 E\n";
    // The circle lies west of the meridian and the square straddles it, with the home point just
    // east of it. Both must be kept.
    SiteResult r = compileSite(o);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.keptAirspaces, (std::vector<int>{0, 1})) << ::testing::PrintToString(r.messages);
    // The square is 4' of longitude wide (7.1 km at 17 degrees south), not 360 degrees.
    MapPoint west, east;
    ASSERT_TRUE(mapPointOf(GeoPoint{-17 * kDeg, 179 * kDeg + 58 * 6000}, r.reference, &west));
    ASSERT_TRUE(mapPointOf(GeoPoint{-17 * kDeg, -(179 * kDeg + 58 * 6000)}, r.reference, &east));
    // The map x difference is turned into km at 40.96 m per unit. Expected: 4/60 of a degree times
    // 111.19 km times cos 17°, about 7.09 km, within 0.1. A positive result means the western
    // longitude lies east of the eastern one on the map.
    double km = (east.x - west.x) * 40.96 / 1000;
    EXPECT_NEAR(km, 4.0 / 60 * 111.19 * std::cos(17 * M_PI / 180), 0.1);
}

// Only name and code are filled; every other field of each CupWaypoint keeps its default.
std::vector<CupWaypoint> waypoints(const std::vector<std::pair<std::string, std::string>>& nameAndCode) {
    std::vector<CupWaypoint> out;
    for (const auto& [name, code] : nameAndCode) {
        CupWaypoint wp;
        wp.name = name;
        wp.code = code;
        out.push_back(wp);
    }
    return out;
}

TEST(ShortNames, FromCodesAndNamesOfRealFiles) {
    // Each case gives name and code pairs, the source to take short names from, and the expected
    // names, all seven characters padded with spaces.
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> in;
        ShortNameSource source;
        std::vector<std::string> expect;
    } cases[] = {
        {"numbered names and codes (a competition file)",
         {{"001 Aachen AB Kreuz", "001ACKRE"}, {"004 Aachen Merzbrueck", "004ACMER"}, {"012 Altena", "012ALTNK"},
          {"013 Altenkirchen", "013ALTNK"}},
         ShortNameSource::Auto,
         {"ACKRE  ", "ACMER  ", "ALTNK  ", "Altenki"}},
        {"numbered names, codes too long",
         {{"001 Aachen AB Kreuz", "ACHENABK"}, {"002 Aachen Brand", "ACHENBRD"}, {"003 Alsdorf", "ALSDORFF"}},
         ShortNameSource::Auto,
         {"Aachen ", "Aachen2", "Alsdorf"}},
        {"a word every name starts with",
         {{"LF_Aichelberg", ""}, {"LF_Baerental", ""}, {"LF_Bernau", "NL A07"}},
         ShortNameSource::Auto,
         {"Aichelb", "Baerent", "NL A07 "}},
        {"names only", {{"Aachen Merzbrueck", "EDKA"}, {"Dahlemer Binz", "EDKV"}}, ShortNameSource::Name,
         {"Aachen ", "Dahleme"}},
        {"codes, cut", {{"Aachen", "AACHENMERZ"}, {"Binz", ""}, {"Other", "AACHENMERZ"}}, ShortNameSource::Code,
         {"AACHENM", "Binz   ", "AACHEN2"}},
        {"a name that is only a number is kept", {{"123", ""}, {"124", ""}}, ShortNameSource::Auto,
         {"123    ", "124    "}},
        {"equal names in another case", {{"Tp", ""}, {"TP", ""}, {"", ""}}, ShortNameSource::Auto,
         {"Tp     ", "TP2    ", "WP3    "}},
    };
    for (const Case& c : cases) EXPECT_EQ(shortNamesOf(waypoints(c.in), c.source), c.expect) << c.what;
}

// The home point may be given by full name, by code in any case, or by short name with or without
// trailing spaces. Each of the four forms must pick DAHLB.
TEST(CompilerInput, HomeByFullNameCodeOrShortName) {
    SiteOptions o;
    o.waypointsText =
        "name,code,country,lat,lon,elev,style,rwdir,rwlen,freq,desc\n"
        "\"001 Aachen Merzbrueck\",001ACMER,,5049.308N,00611.056E,190m,5,,,,\n"
        "\"002 Dahlemer Binz\",002DAHLB,,5024.317N,00631.733E,579m,5,,,,\n"
        "\"003 Bonn Hangelar\",003BONNH,,5046.133N,00709.800E,60m,5,,,,\n";
    o.waypointsName = "t.cup";
    for (const char* home : {"002 Dahlemer Binz", "002dahlb", "DAHLB", "dahlb  "}) {
        o.home = home;
        SiteResult r = compileSite(o);
        ASSERT_TRUE(r.ok) << home << ": " << r.error;
        EXPECT_EQ(r.homeShortName, "DAHLB  ") << home;
    }
    // Bonn is only part of a full name and matches no form, so the compile fails.
    o.home = "Bonn";
    EXPECT_FALSE(compileSite(o).ok);
}

}  // namespace
