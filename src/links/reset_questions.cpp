/*
 * Holds the reset-related confirmation texts and the ENTER routines that ask them through
 * askYesNo. Each answer handler does nothing on "no". On "yes", it runs the matching settings
 * invalidation from a replaceable action table and then forces a cold start. The software-reload
 * answer only logs the request.
 */
#include "links/reset_questions.h"

#include "core/debuglog.h"
#include "core/navstruc.h"
#include "core/questions.h"
#include "core/routine_ids.h"
#include "core/scheduler.h"
#include "core/settings.h"

// Each MLPair holds an English text and a second-language text. Only the reset question has the
// second one, and the others leave it null.
const MLPair resetQuestion = {
    "Are you sure you want to reset? Push ENTER to reset. Push HELP to ignore reset.",
    "Wollen Sie wirklich einen RESET? \nDr\xBB" "cke ENTER um fortzufahren. Dr\xBB" "cke HELP um abzubrechen."};
const MLPair clearFactoryQuestion = {
    "Are you sure? All calibrations will be lost! Push ENTER to continue. Push HELP to ignore.",
    nullptr};
const MLPair clearPermanentsQuestion = {
    "Are you sure? All user variables will be lost. Push ENTER to continue. Push HELP to ignore.",
    nullptr};
const MLPair flashQuestion = {
    "Are you sure you want to install new software? Push ENTER to install. Push HELP to ignore.",
    nullptr};

namespace {

// The settings' own invalidation routines. They are the defaults that resetQuestions_reset
// restores.
const ResetSettingsActions kSettingsActions = {invalidateUser, invalidateFactory, invalidateAllButFactory};
// Replaced by reset_setSettingsActions. The handlers read whichever table is current when the
// answer arrives.
ResetSettingsActions actions = kSettingsActions;

void run(void (*action)()) {
    // A null entry is skipped, so the cold start still happens without any invalidation.
    if (action) action();
}

void rebootAnswer(bool yes) {
    // A plain reboot invalidates nothing before the cold start.
    if (yes) sched_ForceColdstart();
}
void resetOptionsAnswer(bool yes) {
    if (!yes) return;
    run(actions.invalidateUserSettings);
    // The invalidation runs before the cold start, because the program ends there.
    sched_ForceColdstart();
}
void clearFactoryAnswer(bool yes) {
    if (!yes) return;
    XXXprintf(";Clear factory calibrations requested.\n");
    run(actions.invalidateFactory);
    sched_ForceColdstart();
}
void clearPermanentsAnswer(bool yes) {
    if (!yes) return;
    XXXprintf(";Clear all permanents requested.\n");
    run(actions.invalidateAllButFactory);
    sched_ForceColdstart();
}
void flashAnswer(bool yes) {
    if (yes) XXXprintf(";Flash reload requested\n");
}

}  // namespace

void reset_askReboot(NAV_Variable*) { askYesNo(&resetQuestion, rebootAnswer); }

void reset_askResetOptions(NAV_Variable*) { askYesNo(&resetQuestion, resetOptionsAnswer); }

void reset_askClearFactory(NAV_Variable*) { askYesNo(&clearFactoryQuestion, clearFactoryAnswer); }

void reset_askClearPermanents(NAV_Variable*) { askYesNo(&clearPermanentsQuestion, clearPermanentsAnswer); }

void reset_askFlash(NAV_Variable*) { askYesNo(&flashQuestion, flashAnswer); }

void reset_setSettingsActions(const ResetSettingsActions& a) { actions = a; }

// Copies the default table back over any table installed with reset_setSettingsActions.
void resetQuestions_reset() { actions = kSettingsActions; }
