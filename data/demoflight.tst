! The prepared flight: Replay of demoflight.igc: 680 fixes, 10:18:26 to 11:00:41 UTC on 15.07.2017.
! made by make_demo_flight.py; the passages demoflight_NN_*.tst fly it.
! Every second: T 1, then altitude, airspeed and vario; the NMEA file is
! padded so that each fix is read in the second it was recorded.
! GPS off while the clock is set: its jump is no GPS outage.
: gpsTypeInUse 0
: clock_day 1
: clock_year 17
: clock_month 6
: clock_day 15
! The time of day to the minute, as the pilot sets it: ENTER, then yes.
P timer_page
C time_of_day
: time_of_day 2781000
B U E
B U E
T 25
! Altimeter at the standard setting (the file records no QNH): the altitude
! shown is the recorded pressure altitude.
: alt_setting 101325
: start_time_interval 0
: hght_units 1
: dist_units 1
: speed_units 1
: climb_units 1
: press_units 2
: temp_units 0
: water_units 1
: weight_units 1
: task_true_avg_speed_units 1
: datalog_notice_units 1
: gpsTypeInUse 1
