// The page table: for each of the 42 pages its graphic routine, leave check,
// field list, name, sets and initial current field.
#include "display/page_fields.h"
#include "display/pages.h"

namespace {
// Short aliases keep each table row on one line. A page's sets combine with |, and isPageReachable
// tests them.
constexpr uint8_t COMP = PS_COMPETITION;
constexpr uint8_t CLUB = PS_CLUB;
constexpr uint8_t FLT = PS_FLIGHT;
constexpr uint8_t FACT = PS_FACTORY;
using G = GraphicId;
using L = LeaveCheckId;
}  // namespace

// #name turns the identifier into the name findPageByName searches. name##_fields names the
// FieldList that PAGE_FIELDS defines under that page's name, so a row compiles only if that list
// is declared.
#define PAGE(name, sets, graphic, leave, initial) \
    Page { G::graphic, L::leave, &name##_fields, #name, sets, initial }

// Rows must follow the PageId order, because every caller indexes pageTable with a PageId. The
// last column picks the starting field: cruise_page's 8 is its ninth field, MC. Any page with FACT
// is refused outside factory mode, so GPS_diag_page is too, despite COMP and FLT.
const Page pageTable[kPageCount] = {
    PAGE(title_page, COMP, None, None, -1),
    PAGE(custom_layoutPage, COMP, None, None, 15),
    PAGE(custom_page, COMP | FLT, CustomPage, None, 0),
    PAGE(AAT_setup_page, COMP, None, None, 1),
    PAGE(course_page, COMP | FLT, FinalGlideAndDecorations, None, 1),
    PAGE(map_page, COMP | CLUB | FLT, MovingMap, None, 2),
    PAGE(FLARM_warning_page, COMP, FlarmWarning, None, 0),
    PAGE(FLARM_targets_page, COMP | FLT, FlarmRadar, None, 0),
    PAGE(club_cruise_page, CLUB | FLT, SpeedCommandAndDecorations, None, 0),
    PAGE(club_settings_page, CLUB | FLT, None, None, 0),
    PAGE(club_wind_page, CLUB | FLT, WindArrow, None, 1),
    PAGE(cruise_page, COMP | FLT, FinalGlideAndDecorations, None, 8),
    PAGE(heightband_page, COMP | FLT, Heightband, None, 0),
    PAGE(windMeasurement_page, COMP | FLT, WindArrow, None, 0),
    PAGE(GPS_page, COMP | FLT, FieldDecorations, None, 0),
    PAGE(GPS_diag_page, COMP | FLT | FACT, None, None, 1),
    PAGE(contingency_page, COMP | FLT, FieldDecorations, None, 3),
    PAGE(timer_page, COMP | FLT, None, None, 0),
    PAGE(stats_page, COMP | FLT, None, None, 1),
    PAGE(predictions_page, COMP | FLT, None, None, 1),
    PAGE(adjust_page, COMP | FLT, None, None, 6),
    PAGE(rules_page, COMP, None, None, 1),
    PAGE(audio_mode_page, COMP, None, None, 1),
    PAGE(vario_mode_page, COMP, None, None, 2),
    PAGE(units_page, COMP, None, None, 1),
    PAGE(site_setup_page, COMP, None, SiteSetup, 1),
    PAGE(turnpoint_setup_page, COMP, None, TurnpointSetup, 0),
    PAGE(glider_setup_page, COMP, None, GliderSetup, 1),
    PAGE(airspeed_cal_page, COMP, None, None, 0),
    PAGE(options_page, COMP, None, None, 7),
    PAGE(o2_options_page, COMP, None, None, 1),
    PAGE(resets_page, COMP, None, None, 1),
    PAGE(factory_page, FACT, None, None, 8),
    PAGE(g_meter_page, FACT, None, None, 5),
    PAGE(trim_page, FACT, None, None, 1),
    PAGE(diagnostic_page, FACT, None, None, 2),
    PAGE(debug_page, FACT, LineTest, None, 4),
    PAGE(raw_outputs_page, COMP, None, None, 1),
    PAGE(datalogger_page, COMP, None, None, 1),
    PAGE(tall_page, COMP | FLT, TallFinalGlide, None, 3),
    PAGE(PCLink_page, COMP | CLUB | FLT, None, None, 3),
    PAGE(USBLink_page, COMP | CLUB | FLT, None, None, 3),
};
