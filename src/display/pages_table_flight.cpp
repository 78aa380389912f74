// Field lists of the flight pages.
// One entry per field in cursor order: position (line, column, width[, text
// lines]), label, variable, flags, help text.
#include "display/page_fields.h"

using namespace pagedef;

// 0 title_page: the instrument's name, the maker's notice and the version.
PAGE_FIELDS(title_page,
    text(at(0, 4, WEND), "ZEVA  KV42"),
    text(at(1, 9, WEND), NOLABEL),
    text(at(2, 1, WEND), "Sailplane Flight"),
    text(at(3, 5, WEND), "Computer"),
    text(at(4, 4, WEND), "Made by ZEVA"),
    text(at(5, 9, WEND), NOLABEL),
    text(at(6, 9, WEND), NOLABEL),
    text(at(7, 3, WEND), "Version 2\x84" "9"));

// 2 custom_page
PAGE_FIELDS(custom_page,
    fld(at(3, 10, 7), NOLABEL, &true_mc_setting, STOP|BIG|RIGHT, H(true_mc_setting)),
    fld(at(3, 10, 7), NOLABEL, &true_mc_setting, STOP|BIG|RIGHT, H(true_mc_setting)),
    fld(at(3, 10, 7), NOLABEL, &true_mc_setting, STOP|BIG|RIGHT, H(true_mc_setting)),
    fld(at(3, 10, 7), NOLABEL, &true_mc_setting, STOP|BIG|RIGHT, H(true_mc_setting)),
    fld(at(3, 10, 7), NOLABEL, &true_mc_setting, STOP|BIG|RIGHT, H(true_mc_setting)),
    fld(at(3, 10, 7), NOLABEL, &true_mc_setting, STOP|BIG|RIGHT, H(true_mc_setting)),
    fld(at(3, 10, 7), NOLABEL, &true_mc_setting, STOP|BIG|RIGHT, H(true_mc_setting)),
    fld(at(3, 10, 7), NOLABEL, &true_mc_setting, STOP|BIG|RIGHT, H(true_mc_setting)),
    fld(at(3, 10, 7), NOLABEL, &true_mc_setting, STOP|BIG|RIGHT, H(true_mc_setting)),
    fld(at(3, 10, 7), NOLABEL, &true_mc_setting, STOP|BIG|RIGHT, H(true_mc_setting)),
    fld(at(3, 10, 7), NOLABEL, &true_mc_setting, STOP|BIG|RIGHT, H(true_mc_setting)),
    fld(at(3, 10, 7), NOLABEL, &true_mc_setting, STOP|BIG|RIGHT, H(true_mc_setting)),
    fld(at(3, 10, 7), NOLABEL, &true_mc_setting, STOP|BIG|RIGHT, H(true_mc_setting)),
    fld(at(3, 10, 7), NOLABEL, &true_mc_setting, STOP|BIG|RIGHT, H(true_mc_setting)),
    fld(at(3, 10, 7), NOLABEL, &true_mc_setting, STOP|BIG|RIGHT, H(true_mc_setting)),
    fld(at(3, 10, 7), NOLABEL, &true_mc_setting, STOP|BIG|RIGHT, H(true_mc_setting)),
    fld(at(3, 10, 7), NOLABEL, &true_mc_setting, STOP|BIG|RIGHT, H(true_mc_setting)));

// 4 course_page
PAGE_FIELDS(course_page,
    fld(at(0, 1, 7), NOLABEL, &taskPoints[0], STOP, H(taskPoints_start)),
    fld(at(1, 1, 7), NOLABEL, &taskPoints[1], STOP, H(taskPoints)),
    fld(at(2, 1, 7), NOLABEL, &taskPoints[2], STOP, H(taskPoints)),
    fld(at(3, 1, 7), NOLABEL, &taskPoints[3], STOP, H(taskPoints)),
    fld(at(4, 1, 7), NOLABEL, &taskPoints[4], STOP, H(taskPoints)),
    fld(at(5, 1, 7), NOLABEL, &taskPoints[5], STOP, H(taskPoints)),
    fld(at(6, 1, 7), NOLABEL, &taskPoints[6], STOP, H(taskPoints)),
    fld(at(7, 1, 7), NOLABEL, &taskPoints[7], STOP, H(taskPoints)),
    fld(at(0, 10, 7), "**AAT**", nullptr, STOP, H(aat_marker)),
    fld(at(0, 10, 7), NOLABEL, &taskPoints[8], STOP, H(taskPoints)),
    fld(at(1, 10, 7), NOLABEL, &taskPoints[9], STOP, H(taskPoints)),
    fld(at(2, 10, 7), NOLABEL, &taskPoints[10], STOP, H(taskPoints)),
    fld(at(3, 10, 7), NOLABEL, &taskPoints[11], STOP, H(taskPoints)),
    fld(at(4, 10, 7), "MC:", &true_mc_setting, STOP|RIGHT|POS(7), H(true_mc_setting)),
    fld(at(5, 10, 7), "ETF", &est_finish_time, STOP|RIGHT|POS(7), H(est_finish_time)),
    fld(at(6, 10, 7), "Rem", &task_remaining_time, STOP|RIGHT|POS(7), H(task_remaining_time)),
    fld(at(7, 10, 7), "Dist", &task_remaining_distance, STOP|RIGHT|POS(7), H(task_remaining_distance)));

// 5 map_page
PAGE_FIELDS(map_page,
    fld(at(5, 1, 1), NOLABEL, &map_ModeSelect, STOP, H(map_ModeSelect)),
    fld(at(6, 1, 1), "\xC4", &map_scrollOffset_Y, STOP|RIGHT, H(map_scrollOffset_Y)),
    fld(at(7, 1, 1), NOLABEL, &map_scale, STOP|RIGHT, H(map_scale)),
    fld(at(7, 2, 1), "\xC3", &map_scrollOffset_X, STOP|RIGHT, H(map_scrollOffset_X)),
    fld(at(0, 1, 1), NOLABEL, &map_AlternateSelect, STOP, H(map_AlternateSelect)),
    fld(at(0, 3, 7), NOLABEL, &map_AlternateName, STOP, H(map_AlternateName)),
    fld(at(0, 11, 6), "MSL", &map_AlternateArrival, STOP|RIGHT, H(map_AlternateArrival)));

// 8 club_cruise_page
PAGE_FIELDS(club_cruise_page,
    fld(at(0, 1, 7, 2), NOLABEL, &clubmode_GoTo_Where, STOP, H(clubmode_GoTo_Where)),
    fld(at(2, 1, 7), "#", &club_alternateOrdinal, STOP|RIGHT, H(club_alternateOrdinal)),
    fld(at(3, 1, 7), "\x95", &club_destination, STOP|RIGHT, H(club_destination)),
    fld(at(5, 1, 7), NOLABEL, &bearing_to_look, STOP|BIG, H(bearing_to_look)),
    fld(at(7, 1, 7), "Dis", &distance_out, STOP|BIG|RIGHT, H(distance_out)),
    fld(at(1, 10, 7), "Avg", &te_avg_climb, STOP|BIG|RIGHT, H(te_avg_climb)),
    fld(at(3, 10, 7), "MC", &true_mc_setting, STOP|BIG|RIGHT, H(true_mc_setting)),
    fld(at(5, 10, 7), "Alt", &altitude, STOP|BIG|RIGHT, H(altitude)),
    fld(at(7, 10, 7), NOLABEL, &alt_reserve, STOP|BIG|RIGHT, H(alt_reserve)));

// 9 club_settings_page
PAGE_FIELDS(club_settings_page,
    fld(at(1, 1, 7), "Alt", &altitude, STOP|BIG|RIGHT, H(altitude)),
    fld(at(3, 1, 7), "Q", &alt_setting, STOP|BIG|RIGHT, H(alt_setting)),
    fld(at(5, 1, 7), "Arv", &alt_AGL_arrival, STOP|BIG|RIGHT, H(alt_AGL_arrival)),
    fld(at(7, 1, 7), "Vario", &vario_damping, STOP|BIG|RIGHT, H(vario_damping)),
    fld(at(1, 10, 7), "Water", &water_load, STOP|BIG|RIGHT, H(water_load)),
    fld(at(3, 10, 7), "Bugs", &bug_load, STOP|BIG|RIGHT, H(bug_load)),
    fld(at(5, 10, 7), "Time", &time_in_flight, STOP|BIG|RIGHT, H(time_in_flight)),
    fld(at(7, 10, 7), "Volts:", &voltage, STOP|BIG|RIGHT, H(voltage)));

// 10 club_wind_page
constexpr MLPair lbl_measuredWind = {"Measured Wind", "Windmessung"};
// The labels of this page are MLPair values passed by address. text() and fld() then set bit 15 of
// the position, so fieldLabelText shows the text of the language in use. Both texts live at
// namespace scope for the whole program, which the pointer kept in each Field needs. The first
// field is 13 cells wide from column 1, cells 1 to 13, and "Measured Wind" has exactly 13
// characters.
constexpr MLPair lbl_setWindFor = {"Set Wind For", "Windeinstellung"};
// This label and the next one use WEND. Starting at column 1, fieldWidth gives them 17 - 1 = 16
// cells.
constexpr MLPair lbl_finalGlide = {"Final Glide:", "f\xBBr Endanflug:"};
PAGE_FIELDS(club_wind_page,
    text(at(0, 1, 13), &lbl_measuredWind),
    fld(at(2, 1, 4), "   \xC5", &gpsWind_curDirection, STOP|BIG, H(gpsWind_curDirection)),
    fld(at(2, 5, 4), "\xBF", &gpsWind_curStrength, STOP|BIG|RIGHT, H(gpsWind_curStrength)),
    text(at(2, 10, 3), NOLABEL),
    text(at(4, 1, WEND), &lbl_setWindFor),
    text(at(5, 1, WEND), &lbl_finalGlide),
    fld(at(7, 1, 4), "   \xC5", &wind_direction, STOP|BIG, H(wind_direction)),
    fld(at(7, 5, 4), "\xBF", &wind_speed, STOP|BIG|RIGHT, H(wind_speed)),
    text(at(7, 10, 3), NOLABEL));

// 11 cruise_page
PAGE_FIELDS(cruise_page,
    fld(at(0, 1, 7), NOLABEL, &avg_selectable, STOP|RIGHT, H(avg_selectable)),
    fld(at(1, 1, 7), "\x95", &nextDestinationPt, STOP|RIGHT, H(nextDestinationPt)),
    fld(at(2, 1, 7), "Out", &distance_out, STOP|RIGHT, H(distance_out)),
    fld(at(3, 1, 7), NOLABEL, &right_left, STOP, H(right_left)),
    fld(at(4, 1, 7), NOLABEL, &bearing_to_look, STOP, H(bearing_to_look)),
    fld(at(5, 1, 7), "Q", &alt_setting, STOP|RIGHT, H(alt_setting)),
    fld(at(6, 1, 7), NOLABEL, &GPStrackSpeed, STOP|POS(1), H(GPStrackSpeed)),
    fld(at(7, 1, 7), "STI", &sti_remaining, STOP|RIGHT, H(sti_remaining)),
    fld(at(0, 10, 7), "MC", &true_mc_setting, STOP|RIGHT, H(true_mc_setting)),
    fld(at(1, 10, 7), "Water", &water_load, STOP|RIGHT, H(water_load)),
    fld(at(2, 10, 7), "Bugs", &bug_load, STOP|RIGHT, H(bug_load)),
    fld(at(3, 10, 7), "Wind", &wind_direction, STOP|RIGHT, H(wind_direction)),
    fld(at(4, 12, 5), "at", &wind_speed, STOP|RIGHT, H(wind_speed)),
    fld(at(5, 10, 7), "Alt", &altitude, STOP|RIGHT, H(altitude)),
    fld(at(6, 10, 7), "Fin", &finish_alt_MSL, STOP|RIGHT, H(finish_alt_MSL)),
    fld(at(7, 10, 7), NOLABEL, &alt_reserve, STOP|RIGHT, H(alt_reserve)));

// 12 heightband_page
PAGE_FIELDS(heightband_page,
    fld(at(0, 12, 5), "MC", &true_mc_setting, STOP|RIGHT|POS(5), H(true_mc_setting)),
    fld(at(1, 12, 5), "TAv", &thermal_avg_climb, STOP|RIGHT, H(thermal_avg_climb)),
    fld(at(2, 12, 5), NOLABEL, &avg_selectable, STOP|RIGHT|POS(5), H(avg_selectable)));

// 13 windMeasurement_page
PAGE_FIELDS(windMeasurement_page,
    fld(at(0, 1, 8), "Wind", &gpsWind_curDirection, STOP|RIGHT, H(gpsWind_curDirection)),
    fld(at(0, 9, 4), "\xCB", &gpsWind_curStrength, STOP|POS(2), H(gpsWind_curStrength)),
    fld(at(1, 1, 12), "~  % certain", &gpsWind_confidence, STOP|RIGHT|POS(4), H(gpsWind_confidence)),
    fld(at(2, 1, 12), NOLABEL, &gpsWind_headwind, STOP|RIGHT, H(gpsWind_headwind)),
    fld(at(3, 1, 5), NOLABEL, &gpsWind_altBand[0], STOP|RIGHT, H(gpsWind_altBand)),
    fld(at(3, 7, 3), NOLABEL, &gpsWind_direction[0], STOP|RIGHT, H(gpsWind_direction)),
    fld(at(3, 10, 4), "\xCB", &gpsWind_strength[0], STOP|RIGHT, H(gpsWind_strength)),
    fld(at(3, 15, 2), NOLABEL, &gpsWind_age[0], STOP|RIGHT, H(gpsWind_age)),
    fld(at(4, 1, 5), NOLABEL, &gpsWind_altBand[1], STOP|RIGHT, H(gpsWind_altBand)),
    fld(at(4, 7, 3), NOLABEL, &gpsWind_direction[1], STOP|RIGHT, H(gpsWind_direction)),
    fld(at(4, 10, 4), "\xCB", &gpsWind_strength[1], STOP|RIGHT, H(gpsWind_strength)),
    fld(at(4, 15, 2), NOLABEL, &gpsWind_age[1], STOP|RIGHT, H(gpsWind_age)),
    fld(at(5, 1, 5), NOLABEL, &gpsWind_altBand[2], STOP|RIGHT, H(gpsWind_altBand)),
    fld(at(5, 7, 3), NOLABEL, &gpsWind_direction[2], STOP|RIGHT, H(gpsWind_direction)),
    fld(at(5, 10, 4), "\xCB", &gpsWind_strength[2], STOP|RIGHT, H(gpsWind_strength)),
    fld(at(5, 15, 2), NOLABEL, &gpsWind_age[2], STOP|RIGHT, H(gpsWind_age)),
    fld(at(6, 1, 5), NOLABEL, &gpsWind_altBand[3], STOP|RIGHT, H(gpsWind_altBand)),
    fld(at(6, 7, 3), NOLABEL, &gpsWind_direction[3], STOP|RIGHT, H(gpsWind_direction)),
    fld(at(6, 10, 4), "\xCB", &gpsWind_strength[3], STOP|RIGHT, H(gpsWind_strength)),
    fld(at(6, 15, 2), NOLABEL, &gpsWind_age[3], STOP|RIGHT, H(gpsWind_age)),
    fld(at(7, 1, 5), NOLABEL, &gpsWind_altBand[4], STOP|RIGHT, H(gpsWind_altBand)),
    fld(at(7, 7, 3), NOLABEL, &gpsWind_direction[4], STOP|RIGHT, H(gpsWind_direction)),
    fld(at(7, 10, 4), "\xCB", &gpsWind_strength[4], STOP|RIGHT, H(gpsWind_strength)),
    fld(at(7, 15, 2), NOLABEL, &gpsWind_age[4], STOP|RIGHT, H(gpsWind_age)));

// 39 tall_page
PAGE_FIELDS(tall_page,
    fld(at(1, 1, 7), NOLABEL, &avg_selectable, STOP|BIG|RIGHT, H(avg_selectable)),
    fld(at(4, 1, 7), "Wind", &monkey_headwind, STOP|BIG|RIGHT|POS(7), H(monkey_headwind)),
    fld(at(7, 1, 7), "    OUT", &monkey_distance_out, STOP|BIG|RIGHT|POS(4), H(monkey_distance_out)),
    fld(at(1, 10, 7), "MC", &true_mc_setting, STOP|BIG|RIGHT|POS(7), H(true_mc_setting)),
    fld(at(4, 10, 7), "Fin", &monkey_finish_alt, STOP|RIGHT|POS(7), H(monkey_finish_alt)),
    fld(at(7, 10, 7), NOLABEL, &monkey_alt_reserve, STOP|BIG|RIGHT|POS(7), H(monkey_alt_reserve)));
