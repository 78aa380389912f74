#pragma once
// The 42 pages of the instrument: the page table, the page state (current
// field, hidden flag), the current page and the page-visibility rule.
#include <cstdint>

#include "core/navstruc.h"
#include "display/page_types.h"

enum PageId : int {
    title_page,
    custom_layoutPage,
    custom_page,
    AAT_setup_page,
    course_page,
    map_page,
    FLARM_warning_page,
    FLARM_targets_page,
    club_cruise_page,
    club_settings_page,
    club_wind_page,
    cruise_page,
    heightband_page,
    windMeasurement_page,
    GPS_page,
    GPS_diag_page,
    contingency_page,
    timer_page,
    stats_page,
    predictions_page,
    adjust_page,
    rules_page,
    audio_mode_page,
    vario_mode_page,
    units_page,
    site_setup_page,
    turnpoint_setup_page,
    glider_setup_page,
    airspeed_cal_page,
    options_page,
    o2_options_page,
    resets_page,
    factory_page,
    g_meter_page,
    trim_page,
    diagnostic_page,
    debug_page,
    raw_outputs_page,
    datalogger_page,
    tall_page,
    PCLink_page,
    USBLink_page,
};
constexpr int kPageCount = 42;

extern const Page pageTable[kPageCount];

// Fields of a page, in cursor order.
inline int pageFieldCount(int page) { return pageTable[page].fields->count; }
inline Field* pageFields(int page) { return pageTable[page].fields->live; }
// Index of a field in its page's list, -1 when it is not there.
int fieldIndexOnPage(int page, const Field* field);
// Shows (with the lines of its definition) or hides every field of a variable.
void showFieldsOfVariable(const NAV_Variable* var, bool shown);
// Gives every field of a variable another help text (what its value means changed).
void setFieldHelp(const NAV_Variable* var, MLText help);

// ---- page state
Field* currentField(int page);
void setCurrentField(int page, Field* field);
bool pageHidden(int page);
void setPageHidden(int page, bool hidden);

// ---- the current page
int currentPage();
// Stores the index, sets the page-changed flag and returns the previous index.
int selectPage(int page);
// Reads and clears the page-changed flag.
bool takePageChanged();
bool pageChangeSignalled();

// ---- bindings of the routines that belong to other modules
void bindGraphicRoutine(GraphicId id, GraphicRoutine fn);
void bindLeaveCheck(LeaveCheckId id, LeaveCheck fn);
GraphicRoutine pageGraphicRoutine(int page);
GraphicRoutine boundGraphicRoutine(GraphicId id);
LeaveCheck boundLeaveCheck(LeaveCheckId id);
LeaveCheck pageLeaveCheck(int page);

// ---- visibility
// The three service codes that, entered one after the other in
// `combination`, switch factory mode on.
constexpr int32_t kFactorySequence[3] = {42, 7, 1999};
bool factoryMode();
void setFactoryMode(bool on);
// Whether club mode is active; installed by the club-mode logic.
using ClubModeQuery = bool (*)();
// Returns the query installed before.
ClubModeQuery setClubModeQuery(ClubModeQuery query);
bool clubModeIsActive();
bool isPageReachable(int page);
// Hides the optional pages whose option variable is 0.
void updateOptionalPages();

// The first page whose name begins with text (case-insensitive), -1: none.
int findPageByName(const char* text);

// Program-start state of the page module, its optional-page visibility and
// its refresh.
void pageState_reset();
void pageVisibility_reset();
void refresh_reset();
// Calls fn for every field of every page that shows var (the core's field walker).
void walkFieldsOfVariable(const NAV_Variable* var, FieldVisitor fn, void* user);
// Change routines of the service-code combination and of the optional pages.
void pages_combinationChanged(NAV_Variable* var);
void pages_optionalPagesChanged(NAV_Variable* var);
// Scheduler steps: one display update; start-up step "disp_init".
void refreshEntry(int unused);
void dispInitEntry(int unused);
// The screen memory's page hooks: the page drawn again, with or without title.
void reselectPage(bool withTitle);
// What the screen dump needs: help shown, the question's text (or nullptr).
bool helpOnDisplayForDump();
const char* questionTextForDump();
// Cold-start step: the NMEA baud rate field is shown but the cursor passes it by.
void dataInitFields(int unused);
