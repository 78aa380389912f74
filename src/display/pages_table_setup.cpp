// Field lists of the set-up pages.
// One entry per field in cursor order: position (line, column, width[, text
// lines]), label, variable, flags, help text.
#include "display/page_fields.h"

using namespace pagedef;

// 1 custom_layoutPage
PAGE_FIELDS(custom_layoutPage,
    fld(at(0, 2, 6), NOLABEL, &customPage_FieldSelect[0], STOP|RIGHT, H(customPage_FieldSelect)),
    fld(at(1, 1, 1), NOLABEL, &customPage_DoubleHeight[0], STOP|RIGHT, H(customPage_DoubleHeight)),
    fld(at(1, 2, 6), NOLABEL, &customPage_FieldSelect[1], STOP|RIGHT, H(customPage_FieldSelect)),
    fld(at(2, 1, 1), NOLABEL, &customPage_DoubleHeight[1], STOP|RIGHT, H(customPage_DoubleHeight)),
    fld(at(2, 2, 6), NOLABEL, &customPage_FieldSelect[2], STOP|RIGHT, H(customPage_FieldSelect)),
    fld(at(3, 1, 1), NOLABEL, &customPage_DoubleHeight[2], STOP|RIGHT, H(customPage_DoubleHeight)),
    fld(at(3, 2, 6), NOLABEL, &customPage_FieldSelect[3], STOP|RIGHT, H(customPage_FieldSelect)),
    fld(at(4, 1, 1), NOLABEL, &customPage_DoubleHeight[3], STOP|RIGHT, H(customPage_DoubleHeight)),
    fld(at(4, 2, 6), NOLABEL, &customPage_FieldSelect[4], STOP|RIGHT, H(customPage_FieldSelect)),
    fld(at(5, 1, 1), NOLABEL, &customPage_DoubleHeight[4], STOP|RIGHT, H(customPage_DoubleHeight)),
    fld(at(5, 2, 6), NOLABEL, &customPage_FieldSelect[5], STOP|RIGHT, H(customPage_FieldSelect)),
    fld(at(6, 1, 1), NOLABEL, &customPage_DoubleHeight[5], STOP|RIGHT, H(customPage_DoubleHeight)),
    fld(at(6, 2, 6), NOLABEL, &customPage_FieldSelect[6], STOP|RIGHT, H(customPage_FieldSelect)),
    fld(at(7, 1, 1), NOLABEL, &customPage_DoubleHeight[6], STOP|RIGHT, H(customPage_DoubleHeight)),
    fld(at(7, 2, 6), NOLABEL, &customPage_FieldSelect[7], STOP|RIGHT, H(customPage_FieldSelect)),
    fld(at(0, 8, 2), NOLABEL, &customPage_graphic_selection, STOP|RIGHT, H(customPage_graphic_selection)),
    fld(at(0, 11, 6), NOLABEL, &customPage_FieldSelect[8], STOP|RIGHT, H(customPage_FieldSelect)),
    fld(at(1, 10, 1), NOLABEL, &customPage_DoubleHeight[7], STOP|RIGHT, H(customPage_DoubleHeight)),
    fld(at(1, 11, 6), NOLABEL, &customPage_FieldSelect[9], STOP|RIGHT, H(customPage_FieldSelect)),
    fld(at(2, 10, 1), NOLABEL, &customPage_DoubleHeight[8], STOP|RIGHT, H(customPage_DoubleHeight)),
    fld(at(2, 11, 6), NOLABEL, &customPage_FieldSelect[10], STOP|RIGHT, H(customPage_FieldSelect)),
    fld(at(3, 10, 1), NOLABEL, &customPage_DoubleHeight[9], STOP|RIGHT, H(customPage_DoubleHeight)),
    fld(at(3, 11, 6), NOLABEL, &customPage_FieldSelect[11], STOP|RIGHT, H(customPage_FieldSelect)),
    fld(at(4, 10, 1), NOLABEL, &customPage_DoubleHeight[10], STOP|RIGHT, H(customPage_DoubleHeight)),
    fld(at(4, 11, 6), NOLABEL, &customPage_FieldSelect[12], STOP|RIGHT, H(customPage_FieldSelect)),
    fld(at(5, 10, 1), NOLABEL, &customPage_DoubleHeight[11], STOP|RIGHT, H(customPage_DoubleHeight)),
    fld(at(5, 11, 6), NOLABEL, &customPage_FieldSelect[13], STOP|RIGHT, H(customPage_FieldSelect)),
    fld(at(6, 10, 1), NOLABEL, &customPage_DoubleHeight[12], STOP|RIGHT, H(customPage_DoubleHeight)),
    fld(at(6, 11, 6), NOLABEL, &customPage_FieldSelect[14], STOP|RIGHT, H(customPage_FieldSelect)),
    fld(at(7, 10, 1), NOLABEL, &customPage_DoubleHeight[13], STOP|RIGHT, H(customPage_DoubleHeight)),
    fld(at(7, 11, 6), NOLABEL, &customPage_FieldSelect[15], STOP|RIGHT, H(customPage_FieldSelect)));

// 3 AAT_setup_page
PAGE_FIELDS(AAT_setup_page,
    text(at(0, 2, WEND), "AAT Task Setup"),
    fld(at(1, 1, 7), "Area #", &aats_AreaNo, STOP|RIGHT, H(aats_AreaNo)),
    fld(at(2, 1, WEND), "Point:", &aats_Point, STOP|RIGHT, H(aats_Point)),
    fld(at(3, 1, WEND), NOLABEL, &aats_AreaType, STOP, H(aats_AreaType)),
    fld(at(4, 1, 11), "Radial    \xC5", &aats_Radial_1, STOP|RIGHT|POS(10), H(aats_Radial_1)),
    fld(at(4, 12, 5), "-   \xC5", &aats_Radial_2, STOP|RIGHT|POS(4), H(aats_Radial_2)),
    fld(at(5, 1, WEND), "Min Radius", &aats_Min_Radius, STOP|RIGHT, H(aats_Min_Radius)),
    fld(at(6, 1, WEND), "Max Radius", &aats_Max_Radius, STOP|RIGHT, H(aats_Max_Radius)));

// 20 adjust_page
PAGE_FIELDS(adjust_page,
    text(at(0, 3, WEND), "Vario Tuning"),
    fld(at(2, 1, WEND), "Speed:", &vario_damping, STOP|POS(8), H(vario_damping)),
    fld(at(3, 1, WEND), "   Scale:", &varios_scale, STOP|POS(10), H(varios_scale)),
    fld(at(4, 1, WEND), "Deadband:", &deadband, STOP|POS(10), H(deadband)),
    fld(at(5, 1, WEND), " KelmoVario", &enableKelmoVario, STOP, H(enableKelmoVario)),
    fld(at(6, 9, 8), "OAT:", &OAT, STOP|RIGHT, H(OAT)),
    fld(at(7, 1, 6), NOLABEL, &flight_NotSetup_mode, STOP, H(flight_NotSetup_mode)),
    fld(at(7, 9, 8), "Volts:", &voltage, STOP|RIGHT, H(voltage)));

// 21 rules_page
PAGE_FIELDS(rules_page,
    text(at(0, 4, WEND), "Task Rules"),
    fld(at(1, 1, WEND), "Task:", &competitionRules, STOP|POS(7), H(competitionRules)),
    fld(at(2, 1, WEND), "Units:", &datalog_notice_units, STOP|POS(7), H(datalog_notice_units)),
    fld(at(3, 1, 12), "Start:", &datalog_startNotifyType, STOP|POS(7), H(datalog_startNotifyType)),
    fld(at(3, 13, 4), NOLABEL, &datalog_startNotifySize, STOP|RIGHT, H(datalog_startNotifySize)),
    fld(at(4, 1, 12), "Turn:", &datalog_TPnotifyType, STOP|POS(6), H(datalog_TPnotifyType)),
    fld(at(4, 13, 4), NOLABEL, &datalog_TPnotifySize, STOP|RIGHT, H(datalog_TPnotifySize)),
    fld(at(5, 1, 12), "Finish:", &datalog_finishNotifyType, STOP|POS(8), H(datalog_finishNotifyType)),
    fld(at(5, 13, 4), NOLABEL, &datalog_finishNotifySize, STOP|RIGHT, H(datalog_finishNotifySize)));

// 22 audio_mode_page
PAGE_FIELDS(audio_mode_page,
    text(at(0, 3, WEND), "Audio  Setup"),
    fld(at(1, 1, WEND, 5), NOLABEL, &audio_mode, STOP, H(audio_mode)),
    fld(at(6, 1, WEND), "Volume Coef:", &volume_scale_factor, STOP|RIGHT, H(volume_scale_factor)),
    fld(at(7, 1, WEND), "Lift Alert:", &lift_alert, STOP|RIGHT, H(lift_alert)));

// 23 vario_mode_page
PAGE_FIELDS(vario_mode_page,
    text(at(0, 3, WEND), "Variometers"),
    text(at(1, 1, 4), "V1:", RIGHT|POS(4)),
    fld(at(1, 7, 10), NOLABEL, &meter_mode[0], STOP|RIGHT|POS(10), H(meter_mode_v1_climb)),
    fld(at(2, 7, 10), NOLABEL, &meter_mode[3], STOP|RIGHT|POS(10), H(meter_mode_v1_cruise)),
    text(at(3, 1, 4), "V2:", RIGHT|POS(4)),
    fld(at(3, 7, 10), NOLABEL, &meter_mode[1], STOP|RIGHT|POS(10), H(meter_mode_v2_climb)),
    fld(at(4, 7, 10), NOLABEL, &meter_mode[4], STOP|RIGHT|POS(10), H(meter_mode_v2_cruise)),
    text(at(5, 5, WEND), "Average"),
    fld(at(6, 1, WEND), NOLABEL, &avg_mode_climb, STOP|RIGHT|POS(15), H(avg_mode_climb)),
    fld(at(7, 1, WEND), NOLABEL, &avg_mode_cruise, STOP|RIGHT|POS(15), H(avg_mode_cruise)));

// 24 units_page
PAGE_FIELDS(units_page,
    text(at(0, 6, WEND), "Units", RIGHT),
    fld(at(1, 1, WEND), "Height:", &hght_units, STOP|RIGHT, H(hght_units)),
    fld(at(2, 1, WEND), "Dist:", &dist_units, STOP|RIGHT, H(dist_units)),
    fld(at(3, 1, WEND), "Speed:", &speed_units, STOP|RIGHT, H(speed_units)),
    fld(at(4, 1, WEND), "Climb:", &climb_units, STOP|RIGHT, H(climb_units)),
    fld(at(5, 1, WEND), NOLABEL, &temp_units, STOP|POS(1), H(temp_units)),
    fld(at(6, 1, 7), NOLABEL, &water_units, STOP, H(water_units)),
    fld(at(6, 10, 7), NOLABEL, &lat_units, STOP|RIGHT, H(lat_units)),
    fld(at(7, 1, 3), NOLABEL, &weight_units, STOP, H(weight_units)),
    fld(at(7, 14, 3), NOLABEL, &press_units, STOP|RIGHT, H(press_units)));

// 25 site_setup_page
PAGE_FIELDS(site_setup_page,
    text(at(0, 1, 13), "Site Selected"),
    fld(at(0, 15, 2), "#", &siteNumber, STOP|RIGHT, H(siteNumber)),
    fld(at(1, 1, 5), "Erase", &siteEraseButton, STOP|RIGHT, H(siteEraseButton)),
    fld(at(1, 10, 7), "Var:", &variation, STOP|RIGHT, H(variation)),
    fld(at(2, 1, WEND), "Home:", &site_homePoint, STOP|RIGHT, H(site_homePoint)),
    fld(at(3, 1, WEND, 5), NOLABEL, nullptr, STOP, H(site_description)));

// 26 turnpoint_setup_page
PAGE_FIELDS(turnpoint_setup_page,
    fld(at(0, 1, 14), "Point Edit#", &currentPointID, STOP|RIGHT, H(currentPointID)),
    fld(at(0, 16, 1), NOLABEL, nullptr, STOP, H(point_ram_marker)),
    fld(at(1, 1, 1), NOLABEL, &tp_name[0], STOP|RIGHT, H(tp_name)),
    fld(at(1, 2, 1), NOLABEL, &tp_name[1], STOP|RIGHT, H(tp_name)),
    fld(at(1, 3, 1), NOLABEL, &tp_name[2], STOP|RIGHT, H(tp_name)),
    fld(at(1, 4, 1), NOLABEL, &tp_name[3], STOP|RIGHT, H(tp_name)),
    fld(at(1, 5, 1), NOLABEL, &tp_name[4], STOP|RIGHT, H(tp_name)),
    fld(at(1, 6, 1), NOLABEL, &tp_name[5], STOP|RIGHT, H(tp_name)),
    fld(at(1, 7, 1), NOLABEL, &tp_name[6], STOP|RIGHT, H(tp_name)),
    fld(at(1, 10, 7), NOLABEL, &tp_delete_button, STOP, H(tp_delete_button)),
    fld(at(2, 1, 8), "Eleva", &tp_elevation, STOP|RIGHT, H(tp_elevation)),
    fld(at(2, 10, 7), " Turn", &pt_isTurnport, STOP, H(pt_isTurnport)),
    fld(at(3, 1, 9), " Landing", &pt_isLandable, STOP, H(pt_isLandable)),
    fld(at(3, 10, 7), " Start", &pt_isStartpoint, STOP, H(pt_isStartpoint)),
    fld(at(4, 1, 8), " Airport", &pt_isAirport, STOP, H(pt_isAirport)),
    fld(at(4, 10, 7), " Finish", &pt_isFinishpoint, STOP, H(pt_isFinishpoint)),
    fld(at(5, 1, 5), NOLABEL, &tp_dist, STOP|RIGHT, H(tp_dist)),
    fld(at(5, 6, 5), "\xBF", &tp_angle, STOP|RIGHT, H(tp_angle)),
    fld(at(5, 12, 1), "-", &pt_icao[0], STOP|RIGHT, H(pt_icao)),
    fld(at(5, 13, 1), "-", &pt_icao[1], STOP|RIGHT, H(pt_icao)),
    fld(at(5, 14, 1), "-", &pt_icao[2], STOP|RIGHT, H(pt_icao)),
    fld(at(5, 15, 1), "-", &pt_icao[3], STOP|RIGHT, H(pt_icao)),
    fld(at(5, 16, 1), "-", &pt_icao[4], STOP|RIGHT, H(pt_icao)),
    fld(at(6, 1, 10), "Lat:", &tpLatHours, STOP|RIGHT, H(tpLatHours)),
    fld(at(6, 11, 5), NOLABEL, &tpLatMinutes, STOP, H(tpLatMinutes)),
    fld(at(6, 16, 1), ":", &tpLatNS, STOP|RIGHT, H(tpLatNS)),
    fld(at(7, 1, 10), "Long:", &tpLongHours, STOP|RIGHT, H(tpLongHours)),
    fld(at(7, 11, 5), NOLABEL, &tpLongMinutes, STOP, H(tpLongMinutes)),
    fld(at(7, 16, 1), ":", &tpLongEW, STOP|RIGHT, H(tpLongEW)));

// 27 glider_setup_page
PAGE_FIELDS(glider_setup_page,
    text(at(0, 3, WEND), "Glider Polar", RIGHT),
    fld(at(1, 1, WEND), NOLABEL, &glider_type, STOP|POS(1), H(glider_type)),
    fld(at(2, 1, WEND), "Dry Gross:", &dry_gross_weight, STOP|RIGHT, H(dry_gross_weight)),
    fld(at(3, 1, WEND), "Full water:", &max_water_load, STOP|RIGHT, H(max_water_load)),
    fld(at(4, 1, WEND), "Std Weight:", &polar_weight, STOP|RIGHT, H(polar_weight)),
    fld(at(5, 1, 5), "V:", &polar_v1, STOP|RIGHT, H(polar_v1)),
    fld(at(5, 6, 5), "S:", &polar_s1, STOP|RIGHT, H(polar_s1)),
    fld(at(5, 12, 5), "G:", &polar_ld1, STOP|RIGHT, H(polar_ld1)),
    fld(at(6, 1, 5), "V:", &polar_v2, STOP|RIGHT, H(polar_v2)),
    fld(at(6, 6, 5), "S:", &polar_s2, STOP|RIGHT, H(polar_s2)),
    fld(at(6, 12, 5), "G:", &polar_ld2, STOP|RIGHT, H(polar_ld2)),
    fld(at(7, 1, 5), "V:", &polar_v3, STOP|RIGHT, H(polar_v3)),
    fld(at(7, 6, 5), "S:", &polar_s3, STOP|RIGHT, H(polar_s3)),
    fld(at(7, 12, 5), "G:", &polar_ld3, STOP|RIGHT, H(polar_ld3)));

// 28 airspeed_cal_page
PAGE_FIELDS(airspeed_cal_page,
    fld(at(0, 1, WEND), "  Airspeed Cal  ", nullptr, STOP|RIGHT, H(airspeed_cal_title)),
    fld(at(1, 6, 5), "Reset", &acal_reset_button, STOP|RIGHT, H(acal_reset_button)),
    text(at(2, 1, 3), "IAS", RIGHT),
    fld(at(3, 1, 3), NOLABEL, &air_ind[0], STOP|RIGHT|POS(3), H(air_ind)),
    fld(at(4, 1, 3), NOLABEL, &air_ind[1], STOP|RIGHT|POS(3), H(air_ind)),
    fld(at(5, 1, 3), NOLABEL, &air_ind[2], STOP|RIGHT|POS(3), H(air_ind)),
    fld(at(6, 1, 3), NOLABEL, &air_ind[3], STOP|RIGHT|POS(3), H(air_ind)),
    fld(at(7, 1, 3), NOLABEL, &air_ind[4], STOP|RIGHT|POS(3), H(air_ind)),
    text(at(2, 9, 3), "IAS", RIGHT),
    fld(at(3, 9, 3), NOLABEL, &air_ind[5], STOP|RIGHT|POS(3), H(air_ind)),
    fld(at(4, 9, 3), NOLABEL, &air_ind[6], STOP|RIGHT|POS(3), H(air_ind)),
    fld(at(5, 9, 3), NOLABEL, &air_ind[7], STOP|RIGHT|POS(3), H(air_ind)),
    fld(at(6, 9, 3), NOLABEL, &air_ind[8], STOP|RIGHT|POS(3), H(air_ind)),
    fld(at(7, 9, 3), NOLABEL, &air_ind[9], STOP|RIGHT|POS(3), H(air_ind)),
    text(at(2, 5, 3), "CAS", RIGHT),
    fld(at(3, 5, 3), NOLABEL, &air_cal[0], STOP|RIGHT|POS(3), H(air_cal)),
    fld(at(4, 5, 3), NOLABEL, &air_cal[1], STOP|RIGHT|POS(3), H(air_cal)),
    fld(at(5, 5, 3), NOLABEL, &air_cal[2], STOP|RIGHT|POS(3), H(air_cal)),
    fld(at(6, 5, 3), NOLABEL, &air_cal[3], STOP|RIGHT|POS(3), H(air_cal)),
    fld(at(7, 5, 3), NOLABEL, &air_cal[4], STOP|RIGHT|POS(3), H(air_cal)),
    text(at(2, 13, 3), "CAS", RIGHT),
    fld(at(3, 13, 3), NOLABEL, &air_cal[5], STOP|RIGHT|POS(3), H(air_cal)),
    fld(at(4, 13, 3), NOLABEL, &air_cal[6], STOP|RIGHT|POS(3), H(air_cal)),
    fld(at(5, 13, 3), NOLABEL, &air_cal[7], STOP|RIGHT|POS(3), H(air_cal)),
    fld(at(6, 13, 3), NOLABEL, &air_cal[8], STOP|RIGHT|POS(3), H(air_cal)),
    fld(at(7, 13, 3), NOLABEL, &air_cal[9], STOP|RIGHT|POS(3), H(air_cal)));

// 29 options_page
constexpr MLPair lbl_airspaceWarning = {" AirspaceWarning", " Luftraumwarnung"};
PAGE_FIELDS(options_page,
    text(at(0, 2, WEND), "KV42 Options 1"),
    fld(at(1, 1, 7), " MapAlt", &option_enable_moving_map_alternates, STOP, H(option_enable_moving_map_alternates)),
    fld(at(1, 10, 7), " No 15km", &camera_option, STOP, H(camera_option)),
    fld(at(2, 1, WEND), &lbl_airspaceWarning, &option_enable_airspace_warnings, STOP, H(option_enable_airspace_warnings)),
    fld(at(3, 1, WEND), "2-seat LCD:", &lcd_bias_slave_trim, STOP|RIGHT, H(lcd_bias_slave_trim)),
    fld(at(4, 1, WEND), "Task:", &DMST_touring_mode_option, STOP|RIGHT, H(DMST_touring_mode_option)),
    fld(at(5, 1, WEND), NOLABEL, &use_flap_switch_option, STOP, H(use_flap_switch_option)),
    fld(at(6, 1, 9), "GPS:", &gpsTypeInUse, STOP|POS(6), H(gpsTypeInUse)),
    fld(at(6, 11, 6), "@", &NMEA_baud_rate, STOP|RIGHT|POS(6), H(NMEA_baud_rate)),
    fld(at(7, 1, 7), NOLABEL, &languageInUse, STOP, H(languageInUse)),
    fld(at(7, 13, 4), " MOA", &option_enable_MOA, STOP, H(option_enable_MOA)));

// 30 o2_options_page
PAGE_FIELDS(o2_options_page,
    text(at(0, 2, WEND), "KV42 Options 2"),
    fld(at(1, 1, 10), " Club Mode", &clubModeEnabled_option, STOP, H(clubModeEnabled_option)),
    fld(at(1, 13, 4), " PDA", &option_enable_PDA_output, STOP, H(option_enable_PDA_output)),
    fld(at(2, 1, WEND), " Quiet in Sink", &audio_suppress_speedUpNoise, STOP, H(audio_suppress_speedUpNoise)),
    fld(at(3, 1, WEND), " Arrows in Climb", &option_enable_ArrowsInClimb, STOP, H(option_enable_ArrowsInClimb)),
    text(at(4, 1, WEND), "-Optional-Pages-"),
    fld(at(5, 1, 8), " Custom", &CustPageEnabled_option, STOP, H(CustPageEnabled_option)),
    fld(at(5, 9, 8), " Height", &option_enable_heightband_page, STOP, H(option_enable_heightband_page)),
    fld(at(6, 1, 8), " LDcalc", &option_enable_predictionsLD_page, STOP, H(option_enable_predictionsLD_page)),
    fld(at(6, 9, 8), " SFGcalc", &option_enable_tallMonkey_page, STOP, H(option_enable_tallMonkey_page)),
    fld(at(7, 1, 8), " FLARMw", &option_enable_FLARM_warning_page, STOP, H(option_enable_FLARM_warning_page)),
    fld(at(7, 9, 8), " FLARM n", &option_enable_FLARM_targets_page, STOP, H(option_enable_FLARM_targets_page)));

// 31 resets_page
PAGE_FIELDS(resets_page,
    text(at(0, 3, WEND), "KV42  Resets", RIGHT),
    fld(at(2, 1, 7), "Options", &reset_options_button, STOP|RIGHT, H(reset_options_button)),
    fld(at(2, 11, 6), "Reboot", &reboot_button, STOP|RIGHT, H(reboot_button)),
    fld(at(3, 1, WEND), "KV42 Point Edits", &resetPointEdits_button, STOP|RIGHT, H(resetPointEdits_button)),
    fld(at(4, 1, WEND), "Custom Page Form", &resetCustPageLayout_button, STOP|RIGHT, H(resetCustPageLayout_button)),
    fld(at(7, 1, 9), "Factory", &combination, STOP|RIGHT, H(combination)),
    fld(at(7, 13, 4), "Load", &flash_button, STOP|RIGHT, H(flash_button)));
