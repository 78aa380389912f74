! Replay of flight.igc: 319 fixes, 10:00:00 to 10:21:12 UTC on 15.07.2017.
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
: time_of_day 2695500
B U E
B U E
T 59
! Altimeter set to the QNH that the flight recorded.
: alt_setting 101300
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
! The declared task, on its own site
L ../aat_flight/flight.ndb
! Task: Home North East Home
- taskPoints[0] 36
+ taskPoints[0] 2
- taskPoints[1] 36
+ taskPoints[1] 4
- taskPoints[2] 36
+ taskPoints[2] 2
- taskPoints[3] 36
- taskPoints[4] 36
- taskPoints[5] 36
- taskPoints[6] 36
- taskPoints[7] 36
- taskPoints[8] 36
- taskPoints[9] 36
- taskPoints[10] 36
- taskPoints[11] 36
+ taskPoints[11] 2
: datalog_startNotifyType 1
: datalog_startNotifySize 300000
: datalog_TPnotifyType 1
: datalog_TPnotifySize 600000
: datalog_finishNotifyType 1
: datalog_finishNotifySize 100000
! Area task: the areas around the turnpoints
: competitionRules 1
P AAT_setup_page
: aats_AreaNo 1
- aats_Point 36
+ aats_Point 4
: aats_AreaType 1
: aats_Radial_1 30000
: aats_Radial_2 6000
: aats_Min_Radius 200000
: aats_Max_Radius 600000
: aats_AreaNo 2
- aats_Point 36
+ aats_Point 2
: aats_AreaType 0
: aats_Max_Radius 400000
P title_page
: task_max_time 270000
: gpsTypeInUse 1
P cruise_page
