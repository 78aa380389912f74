/*
 * Tests for the point database. They cover the name order used for sorting, the encoding of ROM
 * and RAM point identifiers, and site images that loadSite or writeSiteImage write and
 * SiteInfo::SetCurSite checks and indexes with a copy of the home point in slot 0. They also cover
 * look-ups and stepping through the index. RAM points are tested as they are created, renamed,
 * copied from ROM points, hide those points and are deleted, with the index rebuilt after each
 * change. Field formatting and a randomized check that name keys agree with name comparison close
 * the file.
 */
#include <algorithm>
#include <cstring>

#include "core/debuglog.h"
#include "core/navstruc.h"
#include "display/value_format.h"
#include "navdata/pointdb.h"
#include "navdata/pointnames.h"
#include "site_builder.h"
#include "test_host.h"

namespace {

// Coordinates count kDeg units per degree, so the 6000 and 12000 offsets below are one and two
// sixtieths of a degree.
constexpr int32_t kDeg = 360000;

class PointDbTest : public InstrumentTest {
protected:
    // A small site: home "Home", airfields and turnpoints, unsorted on purpose.
    std::vector<TestPoint> basicPoints() {
        // ROM record numbers follow this vector order: TP10 is 0, Home 1, Alpha 2, TP9 3 and Zulu
        // 4. The expected results in the tests below rely on these numbers.
        return {
            {"TP10", PT_TURNPOINT, 48 * kDeg, 9 * kDeg},
            {"Home", PT_AIRPORT | PT_LANDABLE | PT_TURNPOINT, 48 * kDeg + 6000, 9 * kDeg + 6000},
            {"Alpha", PT_LANDABLE | PT_TURNPOINT, 48 * kDeg + 12000, 9 * kDeg},
            {"TP9", PT_TURNPOINT, 48 * kDeg + 18000, 9 * kDeg},
            {"Zulu", PT_LANDABLE, 48 * kDeg + 24000, 9 * kDeg},
        };
    }
};

// ---- name order

TEST(PointNames, NumbersCompareByValueAndCaseIsIgnored) {
    std::vector<std::string> names = {"TP10", "TP9", "tp8", "TP09"};
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        // The last argument limits the comparison to 7 characters. The comparator turns
        // ComparePointNames into the strict ordering that std::sort needs.
        return ComparePointNames(a.c_str(), b.c_str(), 7) < 0;
    });
    EXPECT_EQ(names, (std::vector<std::string>{"tp8", "TP9", "TP09", "TP10"}));
}

TEST(PointNames, TrailingBlanksAndCollation) {
    struct Case {
        const char* a;
        const char* b;
        int sign;
    } cases[] = {
        {"ABC", "ABC    ", 0},
        {"ABC    ", "ABC", 0},
        {"ABC", "ABCD", -1},
        {"abc", "ABC", 0},
        {"A-B", "AAB", -1},         // punctuation before letters
        {"ZZZ", "000", -1},         // letters before digits
        {"A\xC0", "AB", -1},        // display umlaut of A right after A
        {"O\xBA", "OP", -1},
        {"U\xBB", "UV", -1},
        {"A B", "A-B", -1},         // blank before punctuation
        {"ABCDEFGX", "ABCDEFGY", 0},  // only 7 characters count
        {"A12", "A13", -1},
        {"A100", "A99", 1},
    };
    for (const Case& c : cases) {
        int r = ComparePointNames(c.a, c.b, 7);
        // The result is reduced to its sign, so any negative or positive magnitude passes.
        EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " vs " << c.b;
    }
}

// ---- identifiers and sites

TEST_F(PointDbTest, IdentifierEncoding) {
    EXPECT_EQ(romPointID(5), 4096 + 5);
    EXPECT_EQ(ramPointID(3), 0x1800 + 3);
    EXPECT_TRUE(isHomeCopy(PointID(romPointID(1) | kPointIsHomeCopy)));
}

TEST_F(PointDbTest, SiteIndexIsSortedWithHomeInSlotZero) {
    loadSite(2, basicPoints(), "Home");
    ASSERT_TRUE(SiteInfo::siteValid());
    // indexNames lists the index without slot 0, which holds the home copy and not the ROM record.
    EXPECT_EQ(indexNames(), (std::vector<std::string>{"Alpha", "Home", "TP9", "TP10", "Zulu"}));
    EXPECT_EQ(homePoint(), PointID(romPointID(1) | kPointIsHomeCopy));
    EXPECT_EQ(nameOf(homePoint()), "Home");
    EXPECT_EQ(homeLatitude(), 48 * kDeg + 6000);
    EXPECT_EQ(SiteInfo::magneticVariation(), 25);
    EXPECT_TRUE(testHost.hasLine("; SiteInfo::SetCurSite(2):"));
    EXPECT_TRUE(testHost.hasLine("; SiteInfo::ROMchecksumOK ck=00X"));
    EXPECT_TRUE(testHost.hasLine("; SiteInfo::ROMimageOK ? Yes."));
    EXPECT_TRUE(testHost.hasLine("; 5 ROM points added to site"));
    EXPECT_TRUE(testHost.hasLine("; SiteInfo::SetHomePoint to ROM(1) Home    [H]"));
    EXPECT_TRUE(testHost.hasLine("; local[2] ROM(1) Home   "));
    // The compare count varies, so only the line's prefix and its completion suffix are matched.
    // For N=5, 5·log2(5) is about 11.6, printed as 11.
    bool sortLine = false;
    for (const auto& l : testHost.lines)
        sortLine |= l.rfind("; C_Heapsort_Points_Wrapper N=5, n lg n=11, actual compare_count=", 0) == 0 &&
                    l.find("... sort complete!") != std::string::npos;
    EXPECT_TRUE(sortLine);
}

TEST_F(PointDbTest, MissingHomeSkipsReservedNames) {
    // Sorted case-insensitively, "AAT Pt1", "AbortPt" and "GPSmark" come before "Third". The log
    // line shows that the first of them was checked, and the expected home shows that all three
    // were passed over.
    std::vector<TestPoint> pts = {{"AbortPt", PT_TURNPOINT}, {"GPSmark", PT_TURNPOINT},
                                  {"Third", PT_LANDABLE}, {"AAT Pt1", PT_TURNPOINT}};
    loadSite(1, pts, "Nowhere");
    EXPECT_TRUE(testHost.hasLine("; Home point Nowhere not found"));
    EXPECT_TRUE(testHost.hasLine("; check valid home point: AAT Pt1 ?"));
    EXPECT_EQ(nameOf(homePoint()), "Third");
}

TEST_F(PointDbTest, RefusedImagesLeaveTheSiteInvalid) {
    struct Case {
        const char* what;
        int site;
        int points;
        bool breakCheck;
    } cases[] = {{"one point", 2, 1, false},
                 {"more than 600 points on site 1", 1, 601, false},
                 {"wrong check byte", 2, 3, true}};
    for (const Case& c : cases) {
        std::vector<TestPoint> pts;
        for (int i = 0; i < c.points; ++i) pts.push_back({"P" + std::to_string(i), PT_TURNPOINT});
        writeSiteImage(c.site, pts, "P0");
        if (c.breakCheck) SiteInfo::image()[kSiteHeaderSize + 9] ^= 1;
        SiteInfo::SetCurSite(c.site);
        EXPECT_FALSE(SiteInfo::siteValid()) << c.what;
        EXPECT_EQ(pointRecord(romPointID(0)), nullptr) << c.what;
        EXPECT_EQ(SiteInfo::indexCount(), 0) << c.what;
        char desc[81];
        SiteInfo::siteDescription(desc);
        EXPECT_EQ(std::string(desc).substr(16, 32), "This site is    ERASED and ready") << c.what;
    }
    EXPECT_TRUE(testHost.hasLine("; SiteInfo::ROMimageOK ? NO."));
}

TEST_F(PointDbTest, Site2AcceptsNineHundredPoints) {
    std::vector<TestPoint> pts;
    for (int i = 0; i < 900; ++i) pts.push_back({"P" + std::to_string(i), PT_TURNPOINT});
    loadSite(2, pts, "P0");
    EXPECT_TRUE(SiteInfo::siteValid());
    // 901 counts the 900 points plus the home copy in slot 0. P899 is last because digits compare
    // by value, so P10 follows P9 and not P1.
    EXPECT_EQ(SiteInfo::indexCount(), 901);
    EXPECT_EQ(nameOf(SiteInfo::indexEntry(1)), "P0");
    EXPECT_EQ(nameOf(SiteInfo::indexEntry(900)), "P899");
}

TEST_F(PointDbTest, NotIndexedRecordsAreLeftOut) {
    auto pts = basicPoints();
    // pts[3] is TP9.
    pts[3].attributes |= PT_NOT_INDEXED;
    loadSite(2, pts, "Home");
    EXPECT_EQ(indexNames(), (std::vector<std::string>{"Alpha", "Home", "TP10", "Zulu"}));
}

// ---- look-ups

TEST_F(PointDbTest, LookupsOfPointData) {
    auto pts = basicPoints();
    pts[1].elevation = 358;
    pts[1].icao = "EDST";
    pts[1].description = "Hahnweide";
    loadSite(2, pts, "Home");
    PointID home = romPointID(1);
    int32_t cm = 0;
    EXPECT_TRUE(pointElevation(home, &cm));
    // The elevation of 358 metres reads back as 35800 cm. TP10 was given no elevation, so the
    // look-up for it returns false.
    EXPECT_EQ(cm, 35800);
    EXPECT_FALSE(pointElevation(romPointID(0), &cm));
    char icao[6], desc[81];
    pointICAO(home, icao);
    EXPECT_STREQ(icao, "EDST");
    pointDescription(home, desc);
    EXPECT_EQ(std::string(desc, 9), "Hahnweide");
    EXPECT_TRUE(pointHasAttribute(home, PT_AIRPORT));
    EXPECT_FALSE(pointHasAttribute(romPointID(0), PT_LANDABLE));
    char name[kShortNameBufferSize];
    pointShortName(PointID_NO_POINT, name);
    EXPECT_STREQ(name, "");
    EXPECT_EQ(pointLatitude(PointID_NO_POINT), 0);
    EXPECT_THROW(pointRecord(PointID(0x0005)), AssertionFailure);  // not a point identifier
    EXPECT_TRUE(isHomePoint(PointID(home | kPointIsHomeCopy)));
}

TEST_F(PointDbTest, IndexOfPointAndFindByName) {
    loadSite(2, basicPoints(), "Home");
    EXPECT_EQ(IndexOfPoint(romPointID(3)), 3);  // TP9
    EXPECT_EQ(IndexOfPoint(PointID(romPointID(1) | kPointIsHomeCopy)), 0);
    EXPECT_EQ(IndexOfPoint(PointID_NO_POINT), 0);
    int pos = -1;
    // The search ignores case and sets pos to the slot it found. On a miss, pos is where the name
    // would go: "Beta" gives 2, between Alpha and Home, and "ZZZZ" gives one past the last slot.
    EXPECT_TRUE(FindPointByName("tp9", PointID_NO_POINT, &pos));
    EXPECT_EQ(pos, 3);
    // Excluding TP9 itself, the search ends at the next slot, TP10, and reports no match.
    EXPECT_FALSE(FindPointByName("TP9", romPointID(3), &pos));  // excluded: stops at TP10
    EXPECT_EQ(pos, 4);
    EXPECT_FALSE(FindPointByName("Beta", PointID_NO_POINT, &pos));
    EXPECT_EQ(pos, 2);
    EXPECT_FALSE(FindPointByName("ZZZZ", PointID_NO_POINT, &pos));
    EXPECT_EQ(pos, SiteInfo::indexCount());
}

TEST_F(PointDbTest, StepPointWalksMatchingPoints) {
    loadSite(2, basicPoints(), "Home");
    // index: [Home copy] Alpha Home TP9 TP10 Zulu
    PointID homeCopy = homePoint();
    // In these rows, with noneAtEnd set, stepping past the last match reaches PointID_NO_POINT.
    // Without noneAtEnd, stepping past the end stays on the last match.
    struct Case {
        int steps;
        PointID current;
        uint8_t mask;
        bool withNone, noneAtEnd;
        PointID expect;
    } cases[] = {
        {1, PointID_NO_POINT, PT_LANDABLE, true, false, homeCopy},  // slot 0 examined first
        {1, PointID_NO_POINT, PT_TURNPOINT, true, true, PointID_NO_POINT},
        {-1, PointID_NO_POINT, PT_TURNPOINT, true, false, PointID_NO_POINT},
        {-1, PointID_NO_POINT, PT_LANDABLE, true, true, romPointID(4)},  // starts at the last
        {1, romPointID(2), PT_LANDABLE, false, false, romPointID(1)},   // Alpha -> Home
        {2, romPointID(2), PT_LANDABLE, false, false, romPointID(4)},   // skips TP9, TP10
        {1, romPointID(4), PT_LANDABLE, false, false, romPointID(4)},   // off the end: stays
        {1, romPointID(4), PT_LANDABLE, true, true, PointID_NO_POINT},
        {1, romPointID(4), PT_LANDABLE, true, false, romPointID(4)},
        {-1, romPointID(2), PT_TURNPOINT, false, false, homeCopy},     // back into slot 0
        {-3, romPointID(2), PT_TURNPOINT, true, false, PointID_NO_POINT},
        {3, romPointID(1), PT_AIRPORT, false, false, romPointID(1)},    // none found: the start
    };
    for (const Case& c : cases)
        EXPECT_EQ(StepPoint(c.steps, c.current, c.mask, c.withNone, c.noneAtEnd), c.expect)
            << c.steps << " from " << c.current << " mask " << int(c.mask);
    // An empty attribute mask matches nothing and is rejected.
    EXPECT_THROW(StepPoint(1, PointID_NO_POINT, 0, false, false), AssertionFailure);
}

// ---- RAM points

TEST_F(PointDbTest, RAMpointNamedLikeROMpointReplacesIt) {
    loadSite(2, basicPoints(), "Home");
    // Passing PointID_NO_POINT asks for a new RAM slot, and the first slot is RAM(0).
    PointID id = SiteInfo::GetModifiablePoint(PointID_NO_POINT);
    ASSERT_EQ(id, ramPointID(0));
    SetPointName(id, "TP9");
    SetPointLatLon(id, 47 * kDeg, 8 * kDeg);
    SiteInfo::SetCurSite(2);  // rebuild: the RAM point hides the ROM TP9
    EXPECT_EQ(SiteInfo::indexEntry(3), ramPointID(0));
    EXPECT_EQ(indexNames(), (std::vector<std::string>{"Alpha", "Home", "TP9", "TP10", "Zulu"}));
    // The RAM point takes TP9's index slot 3, and ROM record 3 of site 2 is marked hidden.
    // ResolvePointID then maps the ROM identifier to the RAM point.
    EXPECT_TRUE(SiteInfo::romRecordHidden(2, 3));
    EXPECT_TRUE(pointHidesROMpoint(ramPointID(0)));
    EXPECT_TRUE(testHost.hasLine("; local[3] RAM(0) TP9     (Hides ROM 3)"));
    EXPECT_EQ(ResolvePointID(romPointID(3)), ramPointID(0));
    // Deleting the RAM point does not bring back the ROM TP9. It stays hidden even after a
    // rebuild, until the delete flags are cleared.
    DeletePoint(ramPointID(0));
    EXPECT_EQ(indexNames(), (std::vector<std::string>{"Alpha", "Home", "TP10", "Zulu"}));
    EXPECT_EQ(ResolvePointID(romPointID(3)), PointID_NO_POINT);
    SiteInfo::SetCurSite(2);
    EXPECT_EQ(indexNames(), (std::vector<std::string>{"Alpha", "Home", "TP10", "Zulu"}));
    ClearDeleteFlags();  // Q D brings the ROM point back
    EXPECT_EQ(indexNames(), (std::vector<std::string>{"Alpha", "Home", "TP9", "TP10", "Zulu"}));
}

TEST_F(PointDbTest, ModifyingAROMpointCopiesIt) {
    loadSite(2, basicPoints(), "Home");
    // Copying the ROM home point also moves the home copy in slot 0 to the new RAM point, as the
    // fixup log line records.
    PointID id = SiteInfo::GetModifiablePoint(romPointID(1));  // the home point
    ASSERT_EQ(id, ramPointID(0));
    EXPECT_EQ(IndexOfPoint(id), 2);
    EXPECT_EQ(homePoint(), PointID(id | kPointIsHomeCopy));
    EXPECT_TRUE(testHost.hasLine("; === Home point fixup required in ReplaceROMpointWithRAM ==="));
    EXPECT_TRUE(testHost.hasLine("; SiteInfo::GetModifiablePoint returning (copy) 1800, Idx=2"));
    EXPECT_EQ(pointLatitude(id), 48 * kDeg + 6000);
    SetPointName(id, "Base");  // moves before Home? no: Alpha < Base < TP9
    EXPECT_EQ(indexNames(), (std::vector<std::string>{"Alpha", "Base", "TP9", "TP10", "Zulu"}));
    // Restoring the hidden ROM point drops the renamed copy, and the home points at ROM(1) again.
    RestoreHiddenROMpoint(IndexOfPoint(id));
    EXPECT_EQ(indexNames(), (std::vector<std::string>{"Alpha", "Home", "TP9", "TP10", "Zulu"}));
    EXPECT_EQ(homePoint(), PointID(romPointID(1) | kPointIsHomeCopy));
    SiteInfo::SetCurSite(2);  // the restored point stays after a rebuild
    EXPECT_EQ(indexNames(), (std::vector<std::string>{"Alpha", "Home", "TP9", "TP10", "Zulu"}));
}

TEST_F(PointDbTest, NewPointStartsAtHomeAndMovesIntoOrderWhenNamed) {
    loadSite(2, basicPoints(), "Home");
    PointID id = SiteInfo::GetModifiablePoint(PointID_NO_POINT);
    // A new point is added at the last index, with the home coordinates and only the turnpoint
    // attribute. Masking with 0x3F checks that none of the other five low bits is set.
    EXPECT_EQ(IndexOfPoint(id), SiteInfo::indexCount() - 1);
    EXPECT_EQ(pointLatitude(id), homeLatitude());
    EXPECT_EQ(pointLongitude(id), homeLongitude());
    EXPECT_TRUE(pointHasAttribute(id, PT_TURNPOINT));
    EXPECT_FALSE(pointHasAttribute(id, ~PT_TURNPOINT & 0x3F));
    // Renaming reorders the index: "Beta" sorts between Alpha (1) and Home, so it lands at 2.
    SetPointName(id, "Beta");
    EXPECT_EQ(IndexOfPoint(id), 2);
    EXPECT_TRUE(testHost.hasLine("; === Finished with SiteInfo::ReorderPoint ==="));
}

TEST_F(PointDbTest, FindOrCreateAndFullRAMtable) {
    loadSite(2, basicPoints(), "Home");
    PointID mark = FindOrCreatePoint("GPSmark", true);
    ASSERT_NE(mark, PointID_NO_POINT);
    EXPECT_EQ(FindOrCreatePoint("GPSmark", true), mark);
    EXPECT_EQ(FindOrCreatePoint("Nothing", false), PointID_NO_POINT);
    // The loop starts at 1 because GPSmark already took one RAM slot. Once the table is full, both
    // a new point and a copy of a ROM point return PointID_NO_POINT.
    for (int i = 1; i < SiteInfo::kMaxRAMpoints; ++i)
        EXPECT_NE(SiteInfo::GetModifiablePoint(PointID_NO_POINT), PointID_NO_POINT);
    EXPECT_EQ(SiteInfo::GetModifiablePoint(PointID_NO_POINT), PointID_NO_POINT);
    EXPECT_EQ(SiteInfo::GetModifiablePoint(romPointID(0)), PointID_NO_POINT);
    ClearRAMpoints();
    // Clearing the RAM points leaves the 5 ROM points plus slot 0.
    EXPECT_EQ(SiteInfo::indexCount(), 6);
}

TEST_F(PointDbTest, DeletingTheHomeMovesItToTheFirstPoint) {
    loadSite(2, basicPoints(), "Home");
    DeletePoint(homePoint());
    // Alpha is the first point in the index, and the deleted ROM Home (record 1) becomes hidden.
    EXPECT_EQ(homePoint(), PointID(romPointID(2) | kPointIsHomeCopy));  // Alpha
    EXPECT_TRUE(testHost.hasLine("; === Home point fixup required in DeletePoint ==="));
    EXPECT_TRUE(testHost.hasLine("; === End of DeletePoint ==="));
    EXPECT_TRUE(SiteInfo::romRecordHidden(2, 1));
}

TEST_F(PointDbTest, DamagedRAMslotsAreDroppedAtRebuild) {
    loadSite(2, basicPoints(), "Home");
    struct Case {
        const char* what;
        void (*damage)(PointID);
    } cases[] = {
        {"check byte", [](PointID id) { ramSlotOf(id)->checkByte ^= 0xFF; }},
        {"blank name", [](PointID id) { SetPointName(id, ""); }},
        {"latitude beyond 70 N", [](PointID id) { SetPointLatLon(id, 25200001, 0); }},
        {"longitude beyond 180", [](PointID id) { SetPointLatLon(id, 0, 64800001); }},
        {"no attribute", [](PointID id) { SetPointAttributes(id, 0xFF, false); }},
    };
    for (const Case& c : cases) {
        // Each rebuild drops the damaged slot, so every case starts from the 6 entries of the
        // loaded site.
        PointID id = SiteInfo::GetModifiablePoint(PointID_NO_POINT);
        SetPointName(id, "Extra");
        c.damage(id);
        SiteInfo::SetCurSite(2);
        EXPECT_EQ(SiteInfo::indexCount(), 6) << c.what;
        EXPECT_THROW(ramSlotOf(id), AssertionFailure) << c.what;  // slot no longer used
    }
}

TEST_F(PointDbTest, TwoRAMpointsOfOneNameAreBothKept) {
    loadSite(2, basicPoints(), "Home");
    PointID a = SiteInfo::GetModifiablePoint(PointID_NO_POINT);
    SetPointName(a, "Same");
    PointID b = SiteInfo::GetModifiablePoint(PointID_NO_POINT);
    SetPointName(b, "Same");
    // Equal names do not hide one another. Both stay in the index in the order they were created.
    SiteInfo::SetCurSite(2);
    EXPECT_EQ(indexNames(),
              (std::vector<std::string>{"Alpha", "Home", "Same", "Same", "TP9", "TP10", "Zulu"}));
    EXPECT_EQ(SiteInfo::indexEntry(3), a);
    EXPECT_EQ(SiteInfo::indexEntry(4), b);
}

TEST_F(PointDbTest, SettersRefuseROMpointsAndKeepTheCheckByte) {
    loadSite(2, basicPoints(), "Home");
    EXPECT_THROW(SetPointName(romPointID(0), "X"), AssertionFailure);
    PointID id = SiteInfo::GetModifiablePoint(PointID_NO_POINT);
    SetPointName(id, "Field");
    SetPointElevation(id, true, 40);  // 0.4 m is stored as 1 m
    SetPointICAOchar(id, 0, 'E');
    SetPointDescription(id, "A meadow", 8);
    // The rebuild checks each RAM slot's check byte, so the slot surviving it shows that every
    // setter kept the byte right. The elevation then reads back as 100 cm.
    SiteInfo::SetCurSite(2);  // a wrong check byte would drop the slot
    int32_t cm = 0;
    EXPECT_TRUE(pointElevation(id, &cm));
    EXPECT_EQ(cm, 100);
    // Writing with the first flag false marks the elevation as absent, so the next look-up returns
    // false.
    SetPointElevation(id, false, 50000);
    EXPECT_FALSE(pointElevation(id, &cm));
    EXPECT_EQ(IndexOfPoint(id), 2);
}

TEST_F(PointDbTest, FormatPointListing) {
    loadSite(2, basicPoints(), "Home");
    PointID id = SiteInfo::GetModifiablePoint(PointID_NO_POINT);
    SetPointName(id, "Field");
    SetPointAttributes(id, PT_TURNPOINT, false);
    SetPointAttributes(id, PT_AIRPORT | PT_LANDABLE, true);
    SetPointICAOchar(id, 0, 'E');
    SetPointICAOchar(id, 1, 'D');
    SetPointICAOchar(id, 2, 'F');
    SetPointDescription(id, "Long text", 9);
    char buf[129];
    // A 129-byte buffer gives 128 characters plus the terminator. The name is padded to 12
    // characters, followed by the ICAO code and '*'. The attribute letters sit at 26 to 31, and
    // the description starts at 48.
    FormatPointListing(id, buf, sizeof buf);
    std::string s(buf);
    ASSERT_EQ(s.size(), 128u);
    EXPECT_EQ(s.substr(0, 16), "Field       EDF*");
    EXPECT_EQ(s.substr(26, 6), "---A-L");
    EXPECT_EQ(s.substr(48, 9), "Long text");
    // A 128-byte buffer leaves no room for the terminator and raises an assertion.
    EXPECT_THROW(FormatPointListing(id, buf, 128), AssertionFailure);
}

TEST_F(PointDbTest, PrintPointForms) {
    loadSite(2, basicPoints(), "Home");
    testHost.lines.clear();
    PrintPoint(PointID_NO_POINT);
    // XXXprintf adds the separators, so the three forms are joined into one logged line.
    XXXprintf("|");
    PrintPoint(romPointID(600));  // beyond the image
    XXXprintf("|");
    PrintPoint(homePoint());
    XXXprintf("\n");
    EXPECT_TRUE(testHost.hasLine("PointID_NO_POINT|Bogus point|ROM(1) Home    [H]"));
}

TEST_F(PointDbTest, ChangeStatusReportsWhichCountersMoved) {
    PointChangeCounters seen;
    loadSite(2, basicPoints(), "Home");
    // Each call records the counters into seen, so a repeat call returns 0. The 3 after loading
    // combines the 2 seen after renaming a point with the 1 seen after changing the variation.
    EXPECT_EQ(PointChangeStatus(seen), 3);
    EXPECT_EQ(PointChangeStatus(seen), 0);
    PointID id = SiteInfo::GetModifiablePoint(PointID_NO_POINT);
    SetPointName(id, "New");
    EXPECT_EQ(PointChangeStatus(seen), 2);
    SiteInfo::setMagneticVariation(-12);
    EXPECT_EQ(PointChangeStatus(seen), 1);
}

TEST_F(PointDbTest, EraseLeavesNoSite) {
    loadSite(2, basicPoints(), "Home");
    ErasePointSite();
    EXPECT_FALSE(SiteInfo::siteValid());
    EXPECT_EQ(homePoint(), PointID_NO_POINT);
    EXPECT_EQ(SiteInfo::GetModifiablePoint(PointID_NO_POINT), PointID_NO_POINT);
    SiteInfo::SetCurSite(2);  // a fresh, zeroed area: still nothing
    EXPECT_FALSE(SiteInfo::siteValid());
}

TEST_F(PointDbTest, ColdStartSelectsSiteFromSetting) {
    siteNumber.value = 1;
    writeSiteImage(1, basicPoints(), "Home");
    pointdb_init();
    EXPECT_EQ(SiteInfo::currentSite(), 1);
    EXPECT_TRUE(SiteInfo::siteValid());
    // Setting 0 selects site 2, which this test never writes, so no valid site is found.
    siteNumber.value = 0;
    pointdb_init();
    EXPECT_EQ(SiteInfo::currentSite(), 2);
    EXPECT_FALSE(SiteInfo::siteValid());
}

}  // namespace

namespace {

// The variable gets the full NOBIG to BIG_AMNT range and is formatted into a 16-character field,
// so only the type, the value and the delta vary.
std::string formatPoint(ValueType type, int32_t value, int32_t delta = 0) {
    NAV_Variable var{};
    var.type = type;
    var.value = value;
    var.delta = delta;
    var.minval = NOBIG;
    var.maxval = BIG_AMNT;
    FieldValueText text;
    formatVariableValue(&var, 16, &text, false);
    return text.text;
}

TEST_F(PointDbTest, FieldTextsOfPointVariables) {
    loadSite(2, basicPoints(), "Home");
    EXPECT_EQ(formatPoint(ValueType::TurnOrContingencyPoint, homePoint()), "Home");
    EXPECT_EQ(formatPoint(ValueType::Turnpoint, romPointID(3)), "TP9");
    EXPECT_EQ(formatPoint(ValueType::LandingPoint, PointID_NO_POINT), "");
    // Identifiers that are not points, or RAM slots that are not in use, show "?Unknow" instead of
    // raising an assertion.
    EXPECT_EQ(formatPoint(ValueType::Turnpoint, 0x0005), "?Unknow");   // not a point identifier: no assertion
    EXPECT_EQ(formatPoint(ValueType::Turnpoint, 0x1800 + 300), "?Unknow");
    EXPECT_EQ(formatPoint(ValueType::PointSequenceNumber, romPointID(3)), "3");     // TP9 is at position 3
    EXPECT_EQ(formatPoint(ValueType::PointSequenceNumber, romPointID(3), 1), "4");  // one step on: TP10
    // Past the last: the new-point entry.
    EXPECT_EQ(formatPoint(ValueType::PointSequenceNumber, romPointID(0), 2), "6");
}

}  // namespace

namespace {

// Names from a small alphabet that provokes every rule of the name order.
TEST(PointNames, KeysAreEqualExactlyWhenNamesAre) {
    // sizeof alphabet counts the terminating 0, so picks can end a name early. a and b are
    // zero-filled with 8 bytes, so each stays terminated.
    const char alphabet[] = {'a', 'A', 'b', '0', '1', '9', ' ', '-', '\xC0', 0};
    uint32_t seed = 12345;
    // A linear congruential generator with a fixed seed keeps the 20000 cases the same on every
    // run. The upper bits pick an index from 0 to 9.
    auto next = [&]() { return seed = seed * 1103515245u + 12345u, (seed >> 16) % sizeof alphabet; };
    for (int i = 0; i < 20000; ++i) {
        char a[8] = {}, b[8] = {};
        for (int k = 0; k < 7; ++k) a[k] = alphabet[next()];
        // Each character of b is drawn anew with a chance of about one in three and otherwise
        // copied from a, so many pairs are equal or nearly equal.
        for (int k = 0; k < 7; ++k) b[k] = (next() % 3 == 0) ? alphabet[next()] : a[k];
        bool equal = ComparePointNames(a, b, 7) == 0;
        // A name's key must match another's exactly when the comparison finds the names equal.
        EXPECT_EQ(equal, pointNameKey(a, 7) == pointNameKey(b, 7)) << "'" << a << "' '" << b << "'";
        // Swapping the operands must reverse the sign of the comparison.
        EXPECT_EQ(ComparePointNames(a, b, 7) < 0, ComparePointNames(b, a, 7) > 0) << "'" << a << "' '" << b << "'";
    }
}

}  // namespace
