// Field lists of the factory pages.
// One entry per field in cursor order: position (line, column, width[, text
// lines]), label, variable, flags, help text.
#include "display/page_fields.h"

using namespace pagedef;

// 32 factory_page
PAGE_FIELDS(factory_page,
    text(at(0, 2, WEND), "Factory Setup", RIGHT),
    text(at(1, 1, 6), "Clear:", RIGHT),
    fld(at(1, 7, 4), "User", &clear_permanents_button, STOP|RIGHT, H(clear_permanents_button)),
    fld(at(1, 13, 4), "Fact", &clear_factory_button, STOP|RIGHT, H(clear_factory_button)),
    fld(at(2, 1, WEND), "SensSerial:", &sensorSerialNumber, STOP|RIGHT, H(sensorSerialNumber)),
    fld(at(3, 1, WEND), "NetPolls/sec:", &networkPolls_per_second, STOP|RIGHT, H(networkPolls_per_second)),
    fld(at(4, 1, WEND), "Serial #:", &serial_number, STOP|RIGHT, H(serial_number)),
    fld(at(5, 1, WEND), "SaveCalibration", &save_cal_button, STOP, H(save_cal_button)),
    fld(at(6, 1, WEND), "Perf:", &PerfMeasureSelect, STOP|RIGHT, H(PerfMeasureSelect)),
    fld(at(7, 1, WEND), "NAV/sec:", &navProcessStarts_per_second, STOP|RIGHT, H(navProcessStarts_per_second)));

// 33 g_meter_page
PAGE_FIELDS(g_meter_page,
    text(at(0, 5, WEND), "G-Meter"),
    fld(at(1, 1, 4), "Save", &save_cal_button, STOP, H(save_cal_button)),
    fld(at(1, 6, 5), "T:", &g_trim, STOP|RIGHT, H(g_trim)),
    fld(at(1, 12, 5), "G:", &g_load, STOP|RIGHT, H(g_load)),
    fld(at(2, 1, WEND), "Low Temp:", &g_low_temperature, STOP|RIGHT, H(g_low_temperature)),
    fld(at(3, 4, 13), "Upright:", &upright_at_low_temp, STOP|RIGHT, H(upright_at_low_temp)),
    fld(at(4, 4, 13), "Inverted:", &inverted_at_low_temp, STOP|RIGHT, H(inverted_at_low_temp)),
    fld(at(5, 1, WEND), "High Temp:", &g_high_temperature, STOP|RIGHT, H(g_high_temperature)),
    fld(at(6, 4, 13), "Upright:", &upright_at_high_temp, STOP|RIGHT, H(upright_at_high_temp)),
    fld(at(7, 4, 13), "Inverted:", &inverted_at_high_temp, STOP|RIGHT, H(inverted_at_high_temp)));

// 34 trim_page
PAGE_FIELDS(trim_page,
    text(at(0, 1, WEND), "Transducer  Trim"),
    fld(at(1, 1, 7), "SaveCal", &save_cal_button, STOP, H(save_cal_button)),
    fld(at(2, 1, 4), NOLABEL, &OAT_trim, STOP|RIGHT, H(OAT_trim)),
    fld(at(2, 6, 11), "OAT:", &OAT, STOP|RIGHT, H(OAT)),
    fld(at(3, 1, 4), NOLABEL, &lcd_temp_trim, STOP|RIGHT, H(lcd_temp_trim)),
    fld(at(3, 6, 11), "LCDtemp:", &lcd_temperature, STOP|RIGHT, H(lcd_temperature)),
    fld(at(4, 1, 4), NOLABEL, &lcd_bias_trim, STOP|RIGHT, H(lcd_bias_trim)),
    fld(at(4, 6, 11), "LCDbias:", &lcd_bias, STOP|RIGHT, H(lcd_bias)),
    fld(at(5, 1, 8), "STAD+", &sensor_temp_highADinput, STOP|RIGHT, H(sensor_temp_highADinput)),
    fld(at(5, 10, 7), "+ST", &sensor_temp_highTemp, STOP|RIGHT, H(sensor_temp_highTemp)),
    fld(at(6, 1, 8), "STAD-", &sensor_temp_lowADinput, STOP|RIGHT, H(sensor_temp_lowADinput)),
    fld(at(6, 10, 7), "-ST", &sensor_temp_lowTemp, STOP|RIGHT, H(sensor_temp_lowTemp)),
    fld(at(7, 1, WEND), "ST:", &sensor_temperature, STOP|RIGHT, H(sensor_temperature)));

// 35 diagnostic_page
PAGE_FIELDS(diagnostic_page,
    text(at(0, 1, 4), "DIAG"),
    fld(at(0, 14, 3), NOLABEL, &diag_mode, STOP|RIGHT|POS(3), H(diag_mode)),
    fld(at(1, 1, 8), "Vol:", &diag_volume_input, STOP|RIGHT|POS(8), H(diag_volume_input)),
    fld(at(2, 1, WEND), "Tone DAC:", &diag_audio_frequency, STOP|RIGHT, H(diag_audio_frequency)),
    fld(at(3, 1, 7), "Meter :", &diag_meter_select, STOP|RIGHT|POS(6), H(diag_meter_select)),
    fld(at(3, 8, 5), NOLABEL, &diag_meter_val, STOP|RIGHT|POS(5), H(diag_meter_val)),
    fld(at(4, 1, 9), "Ltemp:", &lcd_temperature, STOP|RIGHT|POS(9), H(lcd_temperature)),
    fld(at(4, 11, 6), "LCD:", &lcd_bias, STOP|RIGHT|POS(6), H(lcd_bias)),
    fld(at(5, 1, WEND), NOLABEL, &diag_mux_chan, STOP|POS(1), H(diag_mux_chan)),
    fld(at(6, 1, 8), "A/D:", &diag_a_to_d, STOP|RIGHT|POS(8), H(diag_a_to_d)),
    fld(at(7, 1, 6), "Vol:", &volume_output, STOP|RIGHT|POS(6), H(volume_output)));

// 36 debug_page
PAGE_FIELDS(debug_page,
    text(at(0, 2, WEND), "Factory  Debug"),
    fld(at(1, 1, 8), NOLABEL, &datalog_debug_mode, STOP, H(datalog_debug_mode)),
    fld(at(2, 1, 10), "IGC Output", &datalog_debug_dumpIGCbutton, STOP, H(datalog_debug_dumpIGCbutton)),
    fld(at(3, 1, 10), "Count", &datalog_pointsLogged, STOP|RIGHT, H(datalog_pointsLogged)),
    fld(at(6, 13, 4), "Dump", &dump_button, STOP, H(dump_button)),
    fld(at(7, 1, 9), NOLABEL, &diag_audio_status, STOP, H(diag_audio_status)),
    fld(at(7, 10, 7), "STF:", &stf_vario, STOP|RIGHT, H(stf_vario)));
