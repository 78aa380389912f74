// Field lists of the status pages: FLARM, GPS, alternates, timers, statistics, sensors, recorder and links.
// One entry per field in cursor order: position (line, column, width[, text
// lines]), label, variable, flags, help text.
#include "display/page_fields.h"

using namespace pagedef;

// 6 FLARM_warning_page
PAGE_FIELDS(FLARM_warning_page,
    fld(at(7, 1, 2), "OK", &FLARM_ack_alert_button, STOP, H(FLARM_ack_alert_button)));

// 7 FLARM_targets_page
PAGE_FIELDS(FLARM_targets_page,
    fld(at(0, 1, 2), NOLABEL, &FLARM_TargetSelect, STOP, H(FLARM_TargetSelect)),
    fld(at(0, 11, 6), NOLABEL, &FLARM_TargetID, STOP|RIGHT, H(FLARM_TargetID)),
    fld(at(1, 13, 4), NOLABEL, &FLARM_TargetVario, STOP|RIGHT, H(FLARM_TargetVario)),
    fld(at(6, 14, 3), NOLABEL, &FLARM_TargetDist, STOP|RIGHT, H(FLARM_TargetDist)),
    fld(at(7, 12, 5), NOLABEL, &FLARM_TargetAbove, STOP|RIGHT, H(FLARM_TargetAbove)));

// 14 GPS_page
PAGE_FIELDS(GPS_page,
    fld(at(0, 1, WEND), "GPS:", &GPSmode, STOP|RIGHT, H(GPSmode)),
    text(at(1, 1, WEND), "--Last-GPS-Fix--"),
    fld(at(2, 1, 1), NOLABEL, &GPSblinker, STOP|RIGHT, H(GPSblinker)),
    fld(at(2, 3, 2), NOLABEL, &GPSfixType, STOP|RIGHT, H(GPSfixType)),
    fld(at(2, 8, 9), "Accur:", &GPSmerit, STOP|RIGHT, H(GPSmerit)),
    fld(at(3, 1, WEND), "Lat:", &GPSfixLat, STOP|RIGHT, H(GPSfixLat)),
    fld(at(4, 1, WEND), "Long:", &GPSfixLon, STOP|RIGHT, H(GPSfixLon)),
    fld(at(5, 1, WEND), "Age Of Fix", &GPStimeSinceFix, STOP|RIGHT, H(GPStimeSinceFix)),
    fld(at(6, 1, WEND), "-Mark--Position-", &GPSmarkButton, STOP, H(GPSmarkButton)),
    fld(at(7, 1, 7), "Out", &GPSdistanceToMark, STOP|RIGHT, H(GPSdistanceToMark)),
    fld(at(7, 10, 7), NOLABEL, &GPSbearingToMark, STOP, H(GPSbearingToMark)));

// 15 GPS_diag_page
PAGE_FIELDS(GPS_diag_page,
    text(at(0, 2, WEND), "GPS Diagnostic", RIGHT),
    fld(at(1, 1, 7), "Track", &GPSsatellitesTracked, STOP|RIGHT, H(GPSsatellitesTracked)),
    fld(at(1, 11, 6), "Used", &GPSsatellitesUsed, STOP|RIGHT, H(GPSsatellitesUsed)),
    fld(at(2, 1, WEND), "UTC:", &GPS_UTCtime, STOP|RIGHT, H(GPS_UTCtime)),
    fld(at(3, 1, WEND), "Lat:", &GPSlastKnownLat, STOP|RIGHT, H(GPSlastKnownLat)),
    fld(at(4, 1, WEND), "Long:", &GPSlastKnownLong, STOP|RIGHT, H(GPSlastKnownLong)),
    fld(at(5, 1, WEND), "GPS Alt:", &GPSaltitude, STOP|RIGHT, H(GPSaltitude)),
    fld(at(6, 1, 7), "Pdop:", &GPSpdop, STOP|RIGHT, H(GPSpdop)),
    fld(at(6, 10, 7), "Hdop:", &GPShdop, STOP|RIGHT, H(GPShdop)),
    fld(at(7, 1, WEND), "Messages:", &GPSmessageCount, STOP|RIGHT, H(GPSmessageCount)));

// 16 contingency_page
PAGE_FIELDS(contingency_page,
    fld(at(0, 1, 1), NOLABEL, &GPSblinker, STOP|RIGHT, H(GPSblinker)),
    text(at(0, 4, WEND), "Alternates"),
    fld(at(1, 1, 4), "#", &contingencyOrder1, STOP|POS(2), H(contingencyOrder1)),
    fld(at(1, 5, 7), NOLABEL, &contingencyTurn1, STOP, H(contingencyTurn1)),
    fld(at(1, 13, 4), "\x95Go\x95", &contingencyGoButton1, STOP|RIGHT, H(contingencyGoButton1)),
    fld(at(2, 1, 7), NOLABEL, &contingencyBearing1, STOP, H(contingencyBearing1)),
    fld(at(2, 10, 7), "Out", &contingencyDistance1, STOP|RIGHT, H(contingencyDistance1)),
    fld(at(3, 1, WEND), "Arrival      MSL", &contingencyArrival1, STOP|RIGHT|POS(12), H(contingencyArrival1)),
    fld(at(4, 1, 4), "#", &contingencyOrder2, STOP|POS(2), H(contingencyOrder2)),
    fld(at(4, 5, 7), NOLABEL, &contingencyTurn2, STOP, H(contingencyTurn2)),
    fld(at(4, 13, 4), "\x95Go\x95", &contingencyGoButton2, STOP|RIGHT, H(contingencyGoButton2)),
    fld(at(5, 1, 7), NOLABEL, &contingencyBearing2, STOP, H(contingencyBearing2)),
    fld(at(5, 10, 7), "Out", &contingencyDistance2, STOP|RIGHT, H(contingencyDistance2)),
    fld(at(6, 1, WEND), "Arrival      MSL", &contingencyArrival2, STOP|RIGHT|POS(12), H(contingencyArrival2)),
    fld(at(7, 1, WEND), NOLABEL, &contingencyRestoreButton, STOP|RIGHT, H(contingencyRestoreButton)));

// 17 timer_page
PAGE_FIELDS(timer_page,
    fld(at(0, 1, 5), NOLABEL, &start_button, STOP|RIGHT|POS(5), H(start_button)),
    fld(at(0, 11, 6), "FINISH", &finish_button, STOP, H(finish_button)),
    fld(at(1, 2, WEND), NOLABEL, &task_in_progress, 0, H(task_in_progress)),
    fld(at(2, 1, WEND), "STI:", &start_time_interval, STOP|RIGHT|POS(13), H(start_time_interval)),
    fld(at(3, 1, WEND), " Remaining", &sti_remaining, STOP|RIGHT|POS(15), H(sti_remaining)),
    fld(at(4, 1, WEND), "PST min:", &task_max_time, STOP|RIGHT|POS(13), H(task_max_time)),
    fld(at(5, 1, WEND), " Remaining", &task_remaining_time, STOP|RIGHT|POS(13), H(task_remaining_time)),
    fld(at(6, 1, WEND), "Started \xBF", &task_start_time, STOP|RIGHT, H(task_start_time)),
    fld(at(7, 1, 2), NOLABEL, &clock_day, STOP|RIGHT|POS(2), H(clock_day)),
    fld(at(7, 3, 3), NOLABEL, &clock_month, STOP|POS(1), H(clock_month)),
    fld(at(7, 6, 2), NOLABEL, &clock_year, STOP|RIGHT|POS(2), H(clock_year)),
    fld(at(7, 11, 6), NOLABEL, &time_of_day, STOP|RIGHT|POS(6), H(time_of_day)));

// 18 stats_page
PAGE_FIELDS(stats_page,
    text(at(0, 2, WEND), "Flight Summary"),
    fld(at(1, 1, WEND), "Dist To Go", &task_remaining_distance, STOP|RIGHT, H(task_remaining_distance)),
    fld(at(2, 1, WEND), "Dist Flown", &completed_distance, STOP|RIGHT, H(completed_distance)),
    fld(at(3, 1, WEND), "Elapsed", &time_on_course, STOP|RIGHT, H(time_on_course)),
    fld(at(4, 1, 5), NOLABEL, &percent_climb, STOP, H(percent_climb)),
    fld(at(4, 7, 10), "Climb", &time_circling, STOP|RIGHT, H(time_circling)),
    fld(at(5, 1, WEND), "In flight", &time_in_flight, STOP|RIGHT, H(time_in_flight)),
    fld(at(6, 1, 12), "Speed", &task_true_avg_speed, STOP|RIGHT, H(task_true_avg_speed)),
    fld(at(6, 13, 4), NOLABEL, &task_true_avg_speed_units, STOP|RIGHT, H(task_true_avg_speed_units)),
    fld(at(7, 1, WEND), "Avg climb", &task_avg_climb, STOP|RIGHT, H(task_avg_climb)));

// 19 predictions_page
PAGE_FIELDS(predictions_page,
    text(at(0, 2, WEND), "L/D Calculator", RIGHT),
    fld(at(2, 1, WEND), "        MC:", &true_mc_setting, STOP|RIGHT, H(predict_mc)),
    fld(at(3, 1, WEND), "     Water:", &water_load, STOP|RIGHT, H(predict_water)),
    fld(at(4, 1, WEND), "       L/D:", &mc_glide_ratio, STOP|RIGHT, H(mc_glide_ratio)),
    fld(at(5, 1, WEND), " Est speed:", &mc_expected_true_xc_speed, STOP|RIGHT, H(mc_expected_true_xc_speed)),
    fld(at(6, 1, WEND), "SpeedToFly:", &mc_glide_cal_airspeed, STOP|RIGHT, H(mc_glide_cal_airspeed)),
    fld(at(7, 1, WEND), NOLABEL, &alt_reserve, STOP|RIGHT, H(predict_reserve)));

// 37 raw_outputs_page
PAGE_FIELDS(raw_outputs_page,
    text(at(0, 3, WEND), "Raw  Sensors", RIGHT),
    fld(at(1, 1, WEND), "Compass:", &bestHeading, STOP|RIGHT, H(bestHeading)),
    fld(at(2, 1, WEND), "Pressure:", &pressure, STOP|RIGHT, H(pressure)),
    fld(at(3, 1, WEND), "Height:", &altitude, STOP|RIGHT, H(raw_altitude)),
    fld(at(4, 1, 7), "IAS:", &ind_airspeed, STOP|RIGHT, H(ind_airspeed)),
    fld(at(5, 1, 7), "CAS:", &int_cal_airspeed, STOP|RIGHT, H(int_cal_airspeed)),
    fld(at(6, 1, 7), "TAS:", &true_airspeed, STOP|RIGHT, H(true_airspeed)),
    fld(at(7, 1, 7), "OAT:", &OAT, STOP|RIGHT, H(OAT)),
    fld(at(4, 10, 7), "G:", &g_load, STOP|RIGHT, H(g_load)),
    fld(at(6, 10, 7), "TE:", &te_true_climb, STOP|RIGHT, H(te_true_climb)),
    fld(at(7, 10, 7), "Volts:", &voltage, STOP|RIGHT, H(voltage)));

// 38 datalogger_page
PAGE_FIELDS(datalogger_page,
    text(at(0, 1, WEND), "Flight  Recorder"),
    fld(at(1, 1, WEND), "Status:", &datalog_status, STOP|RIGHT, H(datalog_status)),
    fld(at(2, 1, 5), NOLABEL, &datalog_startStopButton, STOP|RIGHT, H(datalog_startStopButton)),
    fld(at(2, 6, 5), NOLABEL, &datalog_percentFull, STOP|RIGHT, H(datalog_percentFull)),
    fld(at(2, 12, 5), "Reset", &datalog_resetButton, STOP|RIGHT, H(datalog_resetButton)),
    text(at(6, 1, 3), "ID:"),
    fld(at(6, 4, 1), NOLABEL, &datalog_contestID[0], STOP|RIGHT, H(datalog_contestID)),
    fld(at(6, 5, 1), NOLABEL, &datalog_contestID[1], STOP|RIGHT, H(datalog_contestID)),
    fld(at(6, 6, 1), NOLABEL, &datalog_contestID[2], STOP|RIGHT, H(datalog_contestID)),
    text(at(7, 1, 6), "Pilot:"),
    fld(at(7, 7, 1), NOLABEL, &datalog_pilot[0], STOP|RIGHT, H(datalog_pilot)),
    fld(at(7, 8, 1), NOLABEL, &datalog_pilot[1], STOP|RIGHT, H(datalog_pilot)),
    fld(at(7, 9, 1), NOLABEL, &datalog_pilot[2], STOP|RIGHT, H(datalog_pilot)),
    fld(at(7, 10, 1), NOLABEL, &datalog_pilot[3], STOP|RIGHT, H(datalog_pilot)),
    fld(at(7, 11, 1), NOLABEL, &datalog_pilot[4], STOP|RIGHT, H(datalog_pilot)),
    fld(at(7, 12, 1), NOLABEL, &datalog_pilot[5], STOP|RIGHT, H(datalog_pilot)),
    fld(at(7, 13, 1), NOLABEL, &datalog_pilot[6], STOP|RIGHT, H(datalog_pilot)),
    fld(at(7, 14, 1), NOLABEL, &datalog_pilot[7], STOP|RIGHT, H(datalog_pilot)),
    fld(at(7, 15, 1), NOLABEL, &datalog_pilot[8], STOP|RIGHT, H(datalog_pilot)),
    fld(at(7, 16, 1), NOLABEL, &datalog_pilot[9], STOP|RIGHT, H(datalog_pilot)));

// 40 PCLink_page
PAGE_FIELDS(PCLink_page,
    text(at(0, 5, WEND), "PC  Link"),
    text(at(2, 1, WEND), NOLABEL),
    fld(at(3, 1, WEND), "Stop PCLink", &pcl_finished_button, STOP, H(pcl_finished_button)),
    fld(at(4, 1, WEND), NOLABEL, &pcl_datalog_download_button, STOP, H(pcl_datalog_download_button)),
    fld(at(6, 1, WEND), "Load ", &pcl_load_database_filename, STOP|POS(6), H(pcl_load_database_filename)),
    fld(at(7, 1, WEND), NOLABEL, &pcl_load_testDataLog_button, STOP, H(pcl_load_testDataLog_button)));

// 41 USBLink_page
PAGE_FIELDS(USBLink_page,
    text(at(0, 5, WEND), "USB Link"),
    text(at(2, 1, WEND), NOLABEL),
    text(at(3, 1, WEND), NOLABEL),
    fld(at(5, 1, WEND), "Save Log to USB", &USB_datalog_save_button, STOP, H(USB_datalog_save_button)),
    fld(at(6, 1, WEND), "Load ", &USB_load_database_filename, STOP|POS(6), H(USB_load_database_filename)),
    fld(at(7, 1, WEND), "Load KV42B Softwr", &USB_load_KV42_software_button, STOP, H(USB_load_KV42_software_button)));
