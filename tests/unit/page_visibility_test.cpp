// Which pages are reachable: factory mode by service codes, the optional
// pages, Flight mode and the club or competition set.
#include "core/navstruc.h"
#include "core/routine_ids.h"
#include "display/pages.h"
#include "test_host.h"

namespace {

class PageVisibilityTest : public InstrumentTest {
protected:
    // Enters a value into `combination` as the Value knob or ":" would.
    void enterCode(int32_t code) {
        combination.delta = code - combination.value;
        combination.deltaChanged = CHG_ALL;
        NAV_Variable* list[] = {&combination, nullptr};
        runActionRoutines(list, CHG_DISPATCH);
    }
};

bool clubOn() { return true; }

TEST_F(PageVisibilityTest, FactorySequenceSwitchesFactoryModeOn) {
    EXPECT_FALSE(factoryMode());
    EXPECT_FALSE(isPageReachable(factory_page));
    enterCode(kFactorySequence[0]);
    enterCode(kFactorySequence[1]);
    EXPECT_FALSE(factoryMode());
    enterCode(kFactorySequence[2]);
    EXPECT_TRUE(factoryMode());
    EXPECT_TRUE(isPageReachable(factory_page));
    EXPECT_TRUE(isPageReachable(club_wind_page));  // every page in factory mode
    enterCode(5);  // any further change leaves factory mode
    EXPECT_FALSE(factoryMode());
}

TEST_F(PageVisibilityTest, ZeroRestartsTheGroupOfThree) {
    enterCode(kFactorySequence[0]);
    enterCode(0);
    enterCode(kFactorySequence[1]);
    enterCode(kFactorySequence[2]);
    EXPECT_FALSE(factoryMode());
    // The group that started after the zero is complete with one more code;
    // the next three form a new group.
    enterCode(9);
    enterCode(kFactorySequence[0]);
    enterCode(kFactorySequence[1]);
    enterCode(kFactorySequence[2]);
    EXPECT_TRUE(factoryMode());
}

TEST_F(PageVisibilityTest, CompetitionSetInSetupMode) {
    flight_NotSetup_mode.value = 0;
    EXPECT_TRUE(isPageReachable(title_page));
    EXPECT_TRUE(isPageReachable(units_page));
    EXPECT_FALSE(isPageReachable(club_cruise_page));  // club set only
    EXPECT_FALSE(isPageReachable(GPS_diag_page));     // factory page
    EXPECT_FALSE(isPageReachable(-1));
    EXPECT_FALSE(isPageReachable(kPageCount));
}

TEST_F(PageVisibilityTest, FlightModeShowsOnlyFlightPages) {
    flight_NotSetup_mode.value = 1;
    EXPECT_TRUE(isPageReachable(cruise_page));
    EXPECT_FALSE(isPageReachable(units_page));
    EXPECT_FALSE(isPageReachable(title_page));
}

TEST_F(PageVisibilityTest, ClubModeShowsTheClubSet) {
    ClubModeQuery previous = setClubModeQuery(clubOn);
    EXPECT_TRUE(isPageReachable(club_cruise_page));
    EXPECT_TRUE(isPageReachable(map_page));
    EXPECT_FALSE(isPageReachable(cruise_page));
    setClubModeQuery(previous);
}

TEST_F(PageVisibilityTest, OptionalPagesFollowTheirOptions) {
    option_enable_heightband_page.value = 0;
    option_enable_predictionsLD_page.value = 1;
    option_enable_tallMonkey_page.value = 0;
    option_enable_FLARM_targets_page.value = 1;
    updateOptionalPages();
    EXPECT_FALSE(isPageReachable(heightband_page));
    EXPECT_TRUE(isPageReachable(predictions_page));
    EXPECT_FALSE(isPageReachable(tall_page));
    EXPECT_TRUE(isPageReachable(FLARM_targets_page));

    option_enable_heightband_page.delta = 1;
    option_enable_heightband_page.deltaChanged = CHG_ALL;
    NAV_Variable* list[] = {&option_enable_heightband_page, nullptr};
    runActionRoutines(list, CHG_DISPATCH);
    EXPECT_EQ(option_enable_heightband_page.value, 1);
    EXPECT_TRUE(isPageReachable(heightband_page));
}

}  // namespace
