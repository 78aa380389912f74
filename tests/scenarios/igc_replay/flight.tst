! Replay of flight.igc: 17 fixes, 10:00:00 to 10:01:10 UTC on 15.07.2017.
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
: alt_setting 102200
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
P cruise_page
G F flight.nmea
T 1
I A 1072.6
I P 100.5
I V 0.50
T 1
I A 1073.1
I P 100.5
I V 0.50
T 1
I A 1073.6
I P 100.5
I V 0.50
T 1
I A 1074.1
I P 100.5
I V 0.50
T 1
I A 1074.6
I P 100.5
I V 0.50
T 1
I A 1075.1
I P 100.5
I V 0.50
T 1
I A 1075.6
I P 100.5
I V 0.50
T 1
I A 1076.1
I P 100.5
I V 0.50
T 1
I A 1076.6
I P 100.5
I V 0.50
T 1
I A 1077.1
I P 100.5
I V 0.50
T 1
I A 1077.6
I P 100.5
I V 0.50
T 1
I A 1078.1
I P 100.5
I V 0.50
T 1
I A 1078.6
I P 100.5
I V 0.50
T 1
I A 1079.1
I P 100.5
I V 0.50
T 1
I A 1079.6
I P 100.5
I V 0.50
T 1
I A 1080.1
I P 100.5
I V 0.50
T 1
I A 1080.6
I P 100.5
I V 0.50
T 1
I A 1081.1
I P 100.5
I V 0.50
T 1
I A 1081.6
I P 100.5
I V 0.50
T 1
I A 1082.1
I P 100.5
I V 0.50
T 1
I A 1082.6
I P 100.5
I V 0.50
T 1
I A 1083.1
I P 100.5
I V 0.50
T 1
I A 1083.6
I P 100.5
I V 0.50
T 1
I A 1084.1
I P 100.5
I V 0.50
T 1
I A 1084.6
I P 100.5
I V 0.50
T 1
I A 1085.1
I P 100.5
I V 0.50
T 1
I A 1085.6
I P 100.5
I V 0.50
T 1
I A 1086.1
I P 100.5
I V 0.50
T 1
I A 1086.6
I P 100.5
I V 0.50
T 1
I A 1087.1
I P 100.5
I V 0.50
T 1
I A 1087.6
I P 100.5
I V 0.50
T 1
I A 1088.1
I P 100.5
I V 0.50
T 1
I A 1088.6
I P 100.5
I V 0.50
T 1
I A 1089.1
I P 100.4
I V 0.50
T 1
I A 1089.6
I P 100.4
I V 0.50
T 1
I A 1090.1
I P 100.4
I V 0.50
T 1
I A 1090.6
I P 100.4
I V 0.50
T 1
I A 1091.1
I P 100.4
I V 0.50
T 1
I A 1091.6
I P 100.4
I V 0.50
T 1
I A 1092.1
I P 100.4
I V 0.50
T 1
I A 1092.6
I P 100.4
I V 0.50
T 1
I A 1093.1
I P 100.4
I V 0.50
T 1
I A 1093.6
I P 100.4
I V 0.50
T 1
I A 1094.1
I P 100.4
I V 0.50
T 1
I A 1094.6
I P 100.4
I V 0.50
T 1
I A 1095.1
I P 100.4
I V 0.50
T 1
I A 1095.6
I P 100.4
I V 0.50
T 1
I A 1096.1
I P 100.4
I V 0.50
T 1
I A 1096.6
I P 100.4
I V 0.50
T 1
I A 1097.1
I P 100.4
I V 0.50
T 1
I A 1097.6
I P 100.4
I V 0.50
T 1
I A 1098.1
I P 100.4
I V 0.50
T 1
I A 1098.6
I P 100.4
I V 0.50
T 1
I A 1099.1
I P 100.4
I V 0.50
T 1
I A 1099.6
I P 100.4
I V 0.50
T 1
I A 1100.1
I P 100.4
I V 0.50
T 1
I A 1100.6
I P 100.4
I V 0.50
T 1
I A 1101.1
I P 100.4
I V 0.50
T 1
I A 1101.6
I P 100.4
I V 0.50
T 1
I A 1102.1
I P 100.4
I V 0.50
T 1
I A 1102.6
I P 100.4
I V 0.50
B U H
T 1
I A 1103.1
I P 100.4
I V 0.50
T 1
I A 1103.6
I P 100.4
I V 0.50
T 1
I A 1104.1
I P 100.4
I V 0.50
T 1
I A 1104.6
I P 100.4
I V 0.50
T 1
I A 1105.1
I P 100.4
I V 0.50
T 1
I A 1105.6
I P 100.4
I V 0.50
T 1
I A 1106.1
I P 100.4
I V 0.50
T 1
I A 1106.6
I P 100.4
I V 0.50
T 1
I A 1107.1
I P 100.4
I V 0.50
T 1
I A 1107.6
I P 100.4
I V 0.50
G X
