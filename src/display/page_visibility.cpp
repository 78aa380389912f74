// Which pages the Page button reaches: factory mode (entered with a sequence
// of service codes in `combination`), the hidden flags of the optional pages,
// Flight mode and the club or competition set.
#include "core/navstruc.h"
#include "core/routine_ids.h"
#include "display/pages.h"

namespace {

bool factoryModeOn = false;
int codesEntered = 0;
int32_t codeGroup[3];
ClubModeQuery clubQuery = nullptr;

}  // namespace

void pageVisibility_reset() {
    factoryModeOn = false;
    codesEntered = 0;
}

// Change routine of `combination`: every change leaves factory mode; three
// non-zero codes in a row that equal the factory sequence enter it.
void pages_combinationChanged(NAV_Variable* var) {
    int32_t code;
    {
        DbLock lock;
        applyDelta(var);
        code = var->value;
    }
    factoryModeOn = false;
    if (code == 0 || code == BIG_AMNT) {
        codesEntered = 0;
        return;
    }
    codeGroup[codesEntered++] = code;
    if (codesEntered < 3) return;
    codesEntered = 0;
    factoryModeOn = codeGroup[0] == kFactorySequence[0] && codeGroup[1] == kFactorySequence[1] &&
                    codeGroup[2] == kFactorySequence[2];
}

// Change routine of the options that switch optional pages on and off.
void pages_optionalPagesChanged(NAV_Variable* var) {
    defaultChange(var);
    updateOptionalPages();
}

bool factoryMode() { return factoryModeOn; }
void setFactoryMode(bool on) { factoryModeOn = on; }

ClubModeQuery setClubModeQuery(ClubModeQuery query) {
    ClubModeQuery previous = clubQuery;
    clubQuery = query;
    return previous;
}
bool clubModeIsActive() { return clubQuery && clubQuery(); }

bool isPageReachable(int page) {
    if (page < 0 || page >= kPageCount) return false;
    if (factoryModeOn) return true;
    uint8_t sets = pageTable[page].sets;
    if (sets & PS_FACTORY) return false;
    if (pageHidden(page)) return false;
    if (flight_NotSetup_mode.value > 0 && flight_NotSetup_mode.value != BIG_AMNT &&
        !(sets & PS_FLIGHT))
        return false;
    return (sets & (clubModeIsActive() ? PS_CLUB : PS_COMPETITION)) != 0;
}

void updateOptionalPages() {
    setPageHidden(heightband_page, option_enable_heightband_page.value == 0);
    setPageHidden(predictions_page, option_enable_predictionsLD_page.value == 0);
    setPageHidden(tall_page, option_enable_tallMonkey_page.value == 0);
    setPageHidden(FLARM_targets_page, option_enable_FLARM_targets_page.value == 0);
}
