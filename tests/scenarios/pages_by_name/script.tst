! every page by name, with its screen; club and factory pages are hidden in competition set-up mode, and the FLARM collision page until FLARM reports a threat
! the custom pages are hidden until the option switches them on
P title_page
D S
P custom_layoutPage
: CustPageEnabled_option 1
P custom_layoutPage
D S
P custom_page
D S
! the AAT page is hidden with standard rules, offered with area rules
P AAT_setup_page
: competitionRules 1
P AAT_setup_page
D S
: competitionRules 0
P course_page
D S
P map_page
D S
P FLARM_warning_page
D S
P FLARM_targets_page
D S
P club_cruise_page
D S
P club_settings_page
D S
P club_wind_page
D S
P cruise_page
D S
P heightband_page
D S
P windMeasurement_page
D S
P GPS_page
D S
P GPS_diag_page
D S
P contingency_page
D S
P timer_page
D S
P stats_page
D S
P predictions_page
D S
P adjust_page
D S
P rules_page
D S
P audio_mode_page
D S
P vario_mode_page
D S
P units_page
D S
P site_setup_page
D S
P turnpoint_setup_page
D S
P glider_setup_page
D S
P airspeed_cal_page
D S
P options_page
D S
P o2_options_page
D S
P resets_page
D S
P factory_page
D S
P g_meter_page
D S
P trim_page
D S
P diagnostic_page
D S
P debug_page
D S
P raw_outputs_page
D S
P datalogger_page
D S
P tall_page
D S
P PCLink_page
D S
P USBLink_page
D S
! three service codes switch factory mode on; then every page can be reached
: combination 42
: combination 7
: combination 1999
P factory_page
D S
P g_meter_page
D S
P trim_page
D S
P diagnostic_page
D S
P debug_page
D S
P GPS_diag_page
D S
P club_cruise_page
D S
P club_settings_page
D S
P club_wind_page
D S
! any further change of the code leaves factory mode
: combination 0
P factory
P USB
p
P -100
! Flight mode reaches only the flight pages
: flight_NotSetup_mode 1
P units
P cruise
P +1
P -1
P -100
P +100
