// The page table against the published layout: pages, names, sets, field
// counts, initial fields, and a sample of field records.
#include <cstring>
#include <set>
#include <string>

#include "core/navstruc.h"
#include "display/help_texts.h"
#include "display/pages.h"
#include "test_host.h"

namespace {

// Each test starts from the state InstrumentTest sets up, so the values checked here are the
// table's start values unless a test changes them itself.
class PageTableTest : public InstrumentTest {};

TEST_F(PageTableTest, FortyTwoPagesWithTheirFieldCounts) {
    // One count per page in table order; the array length is kPageCount, so a page added or
    // removed breaks the build here before any check runs. The counts add up to the 474 checked
    // below.
    const int expected[kPageCount] = {8,  31, 17, 8,  17, 7,  1,  5,  9,  8,  9,  16, 3,  24,
                                      11, 10, 15, 12, 10, 7,  8,  9,  4,  10, 10, 6,  29, 14,
                                      26, 11, 12, 7,  10, 10, 13, 11, 7,  11, 20, 6,  6,  6};
    int total = 0;
    for (int p = 0; p < kPageCount; ++p) {
        // The page name is streamed into the failure message so that a wrong count points to its
        // page and not just to an index.
        EXPECT_EQ(pageFieldCount(p), expected[p]) << pageTable[p].name;
        total += pageFieldCount(p);
    }
    EXPECT_EQ(total, 474);
}

TEST_F(PageTableTest, NamesAndSetsInTableOrder) {
    EXPECT_STREQ(pageTable[0].name, "title_page");
    EXPECT_STREQ(pageTable[11].name, "cruise_page");
    EXPECT_STREQ(pageTable[41].name, "USBLink_page");
    // The sets are bit masks combined with '|', so a page that belongs to several sets carries all
    // of their bits at once.
    EXPECT_EQ(pageTable[map_page].sets, PS_COMPETITION | PS_CLUB | PS_FLIGHT);
    EXPECT_EQ(pageTable[club_wind_page].sets, PS_CLUB | PS_FLIGHT);
    EXPECT_EQ(pageTable[GPS_diag_page].sets, PS_COMPETITION | PS_FLIGHT | PS_FACTORY);
    EXPECT_EQ(pageTable[debug_page].sets, PS_FACTORY);
    EXPECT_EQ(pageTable[debug_page].graphic, GraphicId::LineTest);
    EXPECT_EQ(pageTable[cruise_page].graphic, pageTable[course_page].graphic);
    EXPECT_EQ(pageTable[GPS_page].graphic, pageTable[contingency_page].graphic);
    EXPECT_EQ(pageTable[club_wind_page].graphic, pageTable[windMeasurement_page].graphic);
    EXPECT_EQ(pageTable[glider_setup_page].leaveCheck, LeaveCheckId::GliderSetup);
    EXPECT_EQ(pageTable[rules_page].graphic, GraphicId::None);
    // Inserting every name into a set and comparing the set's size with kPageCount fails if any
    // two pages share a name.
    std::set<std::string> names;
    for (const Page& page : pageTable) names.insert(page.name);
    EXPECT_EQ(names.size(), size_t(kPageCount));
}

TEST_F(PageTableTest, InitialCurrentFields) {
    // title_page has no current field at all, which is why the loop below starts at page 1.
    EXPECT_EQ(currentField(title_page), nullptr);
    EXPECT_EQ(currentField(cruise_page)->variable, &true_mc_setting);
    EXPECT_EQ(currentField(map_page)->variable, &map_scale);
    EXPECT_EQ(currentField(custom_layoutPage)->variable, &customPage_graphic_selection);
    EXPECT_EQ(currentField(options_page)->variable, &gpsTypeInUse);
    EXPECT_EQ(currentField(factory_page)->variable, &PerfMeasureSelect);
    for (int p = 1; p < kPageCount; ++p) {
        Field* f = currentField(p);
        // ASSERT_NE ends the whole test at the first page with no current field, because the index
        // lookup below would otherwise be given a null field.
        ASSERT_NE(f, nullptr) << pageTable[p].name;
        EXPECT_EQ(fieldIndexOnPage(p, f), pageTable[p].initialField);
    }
}

TEST_F(PageTableTest, FieldRecordsCarryTheLayout) {
    // One expected field record; flags holds FF_ bits and, in some cases, a small number ORed into
    // the low bits, which is compared as it stands.
    struct Case {
        int page, index, line, column, width, lines;
        const char* label;
        NAV_Variable* var;
        uint8_t flags;
    };
    const Case cases[] = {
        {cruise_page, 13, 5, 10, 7, 1, "Alt", &altitude, FF_STOP | FF_RIGHT},
        {cruise_page, 6, 6, 1, 7, 1, nullptr, &GPStrackSpeed, FF_STOP | 1},
        {club_cruise_page, 0, 0, 1, 7, 2, nullptr, &clubmode_GoTo_Where, FF_STOP},
        {club_cruise_page, 7, 5, 10, 7, 1, "Alt", &altitude, FF_STOP | FF_BIG | FF_RIGHT},
        {timer_page, 4, 3, 1, 16, 1, " Remaining", &sti_remaining, FF_STOP | FF_RIGHT | 15},
        {audio_mode_page, 1, 1, 1, 16, 5, nullptr, &audio_mode, FF_STOP},
        {AAT_setup_page, 4, 4, 1, 11, 1, "Radial    \xC5", &aats_Radial_1, FF_STOP | FF_RIGHT | 10},
        {vario_mode_page, 1, 1, 1, 4, 1, "V1:", nullptr, FF_RIGHT | 4},
        {title_page, 7, 7, 3, 14, 1, "Version 2\x84" "9", nullptr, 0},
        {datalogger_page, 19, 7, 16, 1, 1, nullptr, &datalog_pilot[9], FF_STOP | FF_RIGHT},
        {contingency_page, 4, 1, 13, 4, 1, "\x95Go\x95", &contingencyGoButton1, FF_STOP | FF_RIGHT},
    };
    // Each case is looked up by its page and its index within that page's field array.
    for (const Case& c : cases) {
        const Field& f = pageFields(c.page)[c.index];
        // Failures inside the loop then name the page and the field index of the case that failed.
        SCOPED_TRACE(std::string(pageTable[c.page].name) + " field " + std::to_string(c.index));
        EXPECT_EQ(fieldLine(f), c.line);
        EXPECT_EQ(fieldColumn(f), c.column);
        EXPECT_EQ(fieldWidth(f), c.width);
        EXPECT_EQ(fieldLines(f), c.lines);
        // A null expected label means the field must have no label pointer at all; otherwise the
        // texts are compared and not the pointers.
        if (c.label)
            EXPECT_STREQ(f.label, c.label);
        else
            EXPECT_EQ(f.label, nullptr);
        EXPECT_EQ(f.variable, c.var);
        EXPECT_EQ(f.flags, c.flags);
    }
}

TEST_F(PageTableTest, BilingualLabelsFollowTheLanguage) {
    const Field& f = pageFields(club_wind_page)[5];
    // The field's label changes with languageInUse: 0 gives the English text and 1 the German one.
    EXPECT_TRUE(fieldHasMLLabel(f));
    languageInUse.value = 0;
    EXPECT_STREQ(fieldLabelText(f), "Final Glide:");
    languageInUse.value = 1;
    EXPECT_STREQ(fieldLabelText(f), "f\xBBr Endanflug:");
}

TEST_F(PageTableTest, EveryCursorStopHasHelpAndEveryFieldFitsTheScreen) {
    for (int p = 0; p < kPageCount; ++p) {
        for (int i = 0; i < pageFieldCount(p); ++i) {
            const Field& f = pageFields(p)[i];
            SCOPED_TRACE(std::string(pageTable[p].name) + " field " + std::to_string(i));
            if (f.flags & FF_STOP) {
                EXPECT_NE(f.help, nullptr);
            }
            EXPECT_GE(fieldColumn(f), 1);
            EXPECT_LE(fieldColumn(f) + fieldWidth(f), 17);
            EXPECT_LE(fieldLine(f) + fieldLines(f), 8);
            if (f.flags & FF_BIG) {
                EXPECT_GT(fieldLine(f), 0);
            }
        }
    }
}

TEST_F(PageTableTest, HelpTextsAreBilingualAndDistinct) {
    // The English texts go into a set; its size must equal the count, so no two help texts may
    // share an English wording. The German text only has to be non-empty.
    EXPECT_EQ(helpTextCount, 279);
    std::set<std::string> english;
    for (int i = 0; i < helpTextCount; ++i) {
        ASSERT_NE(allHelpTexts[i]->english, nullptr);
        ASSERT_NE(allHelpTexts[i]->german, nullptr);
        EXPECT_GT(std::strlen(allHelpTexts[i]->german), 0u);
        english.insert(allHelpTexts[i]->english);
    }
    EXPECT_EQ(english.size(), size_t(helpTextCount));
}

TEST_F(PageTableTest, ResetRestoresRewrittenFields) {
    // The field is taken by reference, so the writes below change the table itself.
    Field& f = pageFields(custom_page)[3];
    // These three writes rewrite a field's variable and its line count, and move a page's current
    // field; resetAllModules must undo all three.
    f.variable = &altitude;
    setFieldLines(f, 0);
    setCurrentField(cruise_page, &pageFields(cruise_page)[0]);
    resetAllModules();
    EXPECT_EQ(f.variable, &true_mc_setting);
    EXPECT_EQ(fieldLines(f), 1);
    EXPECT_EQ(f.flags & FF_REDRAW, 0);
    EXPECT_EQ(currentField(cruise_page)->variable, &true_mc_setting);
}

struct Visit {
    int count = 0;
};
// The callback gets back the user pointer passed to forEachFieldOfVariable and counts one call per
// field found.
void countVisit(const Field*, void* user) { static_cast<Visit*>(user)->count++; }

TEST_F(PageTableTest, FieldWalkerFindsEveryFieldOfAVariable) {
    Visit visit;
    forEachFieldOfVariable(&altitude, countVisit, &visit);
    // club cruise, club settings, cruise, raw outputs
    EXPECT_EQ(visit.count, 4);
    Visit mc;
    forEachFieldOfVariable(&true_mc_setting, countVisit, &mc);
    // custom page (17), course, club cruise, cruise, heightband, predictions, tall
    EXPECT_EQ(mc.count, 23);
}

TEST_F(PageTableTest, PageNamesMatchByPrefixIgnoringCase) {
    // A prefix shared by several names is expected to pick GPS_page for "gps" and
    // custom_layoutPage for "c". A text longer than a full name matches nothing and gives -1.
    EXPECT_EQ(findPageByName("gps"), GPS_page);
    EXPECT_EQ(findPageByName("c"), custom_layoutPage);
    EXPECT_EQ(findPageByName("CRUISE_PAGE"), cruise_page);
    EXPECT_EQ(findPageByName("usblink_page_x"), -1);
    EXPECT_EQ(findPageByName("nothing"), -1);
}

}  // namespace
