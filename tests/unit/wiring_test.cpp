// The wiring table against the not-built list: every slot is bound or named
// as not built, never both; the gaps answer instead of succeeding.
#include <fstream>
#include <iterator>
#include <string>

#include "core/navstruc.h"
#include "core/routine_ids.h"
#include "display/help.h"
#include "display/pages.h"
#include "instrument/not_built.h"
#include "instrument/wiring.h"
#include "simcmd/execute.h"
#include "simcmd_test_support.h"

namespace {

bool reserved(const int* numbers, size_t count, int n) {
    for (size_t i = 0; i < count; ++i)
        if (numbers[i] == n) return true;
    return false;
}

bool simulationStep(EntryPoint which) {
    for (EntryPoint step : kSimulationSteps)
        if (step == which) return true;
    return false;
}

}  // namespace

using WiringTest = SimcmdTest;

TEST_F(WiringTest, EverySlotIsBoundOrListed) {
    for (int i = 0; i < int(EntryPoint::Count); ++i) {
        const EntryPoint which = EntryPoint(i);
        if (simulationStep(which)) {
            EXPECT_TRUE(isEntryPointBound(which)) << "step " << i;
            EXPECT_FALSE(stepNotBuilt(which)) << "step " << i;
            continue;
        }
        EXPECT_NE(isEntryPointBound(which), stepNotBuilt(which)) << "step " << i;
    }
    for (int n = 1; n <= kChangeRoutineCount; ++n) {
        if (reserved(kReservedChangeRoutines, std::size(kReservedChangeRoutines), n)) {
            EXPECT_EQ(changeRoutine(n), nullptr) << "reserved change routine " << n;
            continue;
        }
        EXPECT_NE(changeRoutine(n) != nullptr, changeRoutineNotBuilt(n)) << "change routine " << n;
    }
    for (int n = 1; n <= kLeaveRoutineCount; ++n)
        EXPECT_NE(leaveRoutine(n) != nullptr, leaveRoutineNotBuilt(n)) << "leave routine " << n;
    for (int n = 1; n <= kEnterRoutineCount; ++n) {
        if (reserved(kReservedEnterRoutines, std::size(kReservedEnterRoutines), n)) {
            EXPECT_EQ(enterRoutine(n), nullptr) << "reserved ENTER routine " << n;
            continue;
        }
        EXPECT_NE(enterRoutine(n) != nullptr, enterRoutineNotBuilt(n)) << "ENTER routine " << n;
    }
    for (int i = 1; i < int(GraphicId::Count); ++i)
        EXPECT_NE(boundGraphicRoutine(GraphicId(i)) != nullptr, graphicNotBuilt(GraphicId(i))) << "graphic " << i;
    for (int i = 1; i < int(LeaveCheckId::Count); ++i)
        EXPECT_NE(boundLeaveCheck(LeaveCheckId(i)) != nullptr, leaveCheckNotBuilt(LeaveCheckId(i)))
            << "leave check " << i;
    for (int i = 1; i < int(DetailSourceId::Count); ++i)
        EXPECT_NE(detailSourceBound(DetailSourceId(i)), detailSourceNotBuilt(DetailSourceId(i))) << "detail source " << i;
    EXPECT_NO_THROW(checkWiring(true));
}

// The check itself catches both faults: a built step left empty, and a step
// listed as not built that something bound.
TEST_F(WiringTest, CheckFailsOnAGapOrOnABoundListedSlot) {
    struct Case {
        EntryPoint which;
        EntryFunction fn;
    };
    const Case cases[] = {
        {EntryPoint::VarioStep, nullptr},
        {EntryPoint::SlaveLinkReset, [](int) {}},
        {EntryPoint::RealtimeInit, nullptr},
    };
    for (const Case& c : cases) {
        const EntryFunction saved = boundEntryPoint(c.which);
        bindEntryPoint(c.which, c.fn);
        EXPECT_THROW(checkWiring(true), AssertionFailure) << int(c.which);
        bindEntryPoint(c.which, saved);
    }
    // A built routine left unbound.
    const VarRoutine saved = enterRoutine(ER_USB_SAVE_LOG);
    bindEnterRoutine(ER_USB_SAVE_LOG, nullptr);
    EXPECT_THROW(checkWiring(true), AssertionFailure);
    bindEnterRoutine(ER_USB_SAVE_LOG, saved);
    // Any detail screen's source left empty.
    const DetailSources detail = boundDetailSources();
    auto emptied = [&](auto member) {
        DetailSources changed = detail;
        changed.*member = nullptr;
        return changed;
    };
    const DetailSources gaps[] = {
        emptied(&DetailSources::pointData),        emptied(&DetailSources::selectedMapAlternate),
        emptied(&DetailSources::areaDetail),       emptied(&DetailSources::customPageDetail),
        emptied(&DetailSources::densityAltitude),  emptied(&DetailSources::pistonPowerPercent),
    };
    for (const DetailSources& gap : gaps) {
        restoreDetailSources(gap);
        EXPECT_THROW(checkWiring(true), AssertionFailure) << int(&gap - gaps);
    }
    restoreDetailSources(detail);
    EXPECT_NO_THROW(checkWiring(true));
}

TEST_F(WiringTest, CommandsWhoseEffectIsNotBuiltSaySo) {
    struct Case {
        const char* line;
        bool notBuilt;
    };
    const Case cases[] = {
        {"d 1", true},
        {"D 0", true},
        {"D Oslave.out", true},
        {": aats_AreaNo 2", false},  // the assigned area task is built
        {"+ aats_AreaNo 1", false},
        {": CustPageEnabled_option 1", false},  // custom pages are built
        {"= aats_AreaNo", false},               // reading a value needs no routine
        {": club_alternateOrdinal 2", false},   // club mode is built
        {": contingencyOrder1 2", false},       // alternates are built
        {": wind_direction 9000", false},  // the pilot's wind is built
        {": siteNumber 2", false},         // site switching is built
        {"D S", false},
        {"M", false},                      // the message dump is built
        {"R", false},                      // the persistent settings are built
        {"S", false},
    };
    for (const Case& c : cases) {
        const std::string result = run(c.line);
        if (c.notBuilt)
            EXPECT_EQ(result, kNotInThisBuild) << c.line;
        else
            EXPECT_NE(result, kNotInThisBuild) << c.line;
    }
}

// ENTER on a field presses its routine: the custom page's default layout,
// erasing the site, going direct to a contingency point and saving the log
// to USB (which tells the pilot that no stick is inserted) are all built.
// Were one not built, ENTER would answer "? not in this build".
TEST_F(WiringTest, EnterOnAFieldWhoseRoutineIsNotBuiltSaysSo) {
    struct Case {
        const char* page;
        const char* field;
        bool notBuilt;
    };
    const Case cases[] = {
        {"resets_page", "resetCustPageLayout_button", false},
        {"USBLink_page", "USB_datalog_save_button", false},
        {"site_setup_page", "siteEraseButton", false},
        {"contingency_page", "contingencyGoButton1", false},
    };
    bootInstrument();
    ASSERT_EQ(ExecuteCommand(":flight_NotSetup_mode 0", false), nullptr);
    for (const Case& c : cases) {
        ASSERT_EQ(ExecuteCommand((std::string("P ") + c.page).c_str(), false), nullptr) << c.page;
        ASSERT_EQ(ExecuteCommand((std::string("C ") + c.field).c_str(), false), nullptr) << c.field;
        if (c.notBuilt)
            EXPECT_EQ(run("B U E"), kNotInThisBuild) << c.field;
        else
            EXPECT_EQ(run("B U E"), "<ok>") << c.field;
    }
}

TEST_F(WiringTest, AVariableIsLeftAsItWasWhenItsChangeIsRefused) {
    // Any adjustable variable whose change routine is listed as not built.
    NAV_Variable* var = nullptr;
    const char* name = nullptr;
    for (int i = 0; i < kVariableCount && !var; ++i) {
        NAV_Variable* v = nav_variables[i];
        if ((v->flags & VF_ADJ) && changeRoutineNotBuilt(changeRoutineOf(*v))) {
            var = v;
            name = nav_variable_names[i];
        }
    }
    if (!var) GTEST_SKIP() << "every change routine is built";
    const int32_t before = var->value;
    EXPECT_EQ(run(std::string(": ") + name + " 2"), kNotInThisBuild);
    EXPECT_EQ(var->value, before);
    EXPECT_EQ(var->delta, 0);
}

// Start-up announces the steps of the modules that exist, and the steps that
// are the system's own even where they have nothing to do.
TEST_F(WiringTest, StartUpAnnouncesOnlyBuiltSteps) {
    bootInstrument();
    const std::string log = testHost.transcript();
    for (const char* shown : {"Entering realtime_init...", "Entering keyboard_init...", "Entering compass_init...",
                              "Entering pointdb_init...", "Entering disp_init...",
                              "Entering twoseat_init...", "Entering FLARM_init...", "Entering ClubMode_init..."})
        EXPECT_NE(log.find(shown), std::string::npos) << shown;
}

// A module step left unbound is not announced.
TEST_F(WiringTest, StartUpLeavesOutAnUnboundStep) {
    const EntryFunction saved = boundEntryPoint(EntryPoint::ClubModeInit);
    bindEntryPoint(EntryPoint::ClubModeInit, nullptr);
    bootInstrument();
    const std::string log = testHost.transcript();
    bindEntryPoint(EntryPoint::ClubModeInit, saved);
    EXPECT_EQ(log.find("ClubMode_init"), std::string::npos);
    EXPECT_NE(log.find("Entering kv42cal_init..."), std::string::npos);
}

// The README's list of what is not built names every part of the list.
TEST(WiringReadme, NamesEveryPartNotBuilt) {
    std::ifstream in(std::string(KV42_SOURCE_DIR) + "/README.md");
    ASSERT_TRUE(in) << "README.md not found";
    const std::string readme((std::istreambuf_iterator<char>(in)), {});
    const size_t start = readme.find("Not built yet");
    ASSERT_NE(start, std::string::npos);
    const std::string section = readme.substr(start, readme.find("\n## ", start) - start);
    for (const NotBuiltPart& part : notBuiltParts())
        EXPECT_NE(section.find(std::string("- ") + part.name + "\n"), std::string::npos) << part.name;
}
