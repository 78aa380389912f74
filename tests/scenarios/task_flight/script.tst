! A task flown with the simulated GPS: the pilot sets the triangle Home -
! North - East - Home by stepping, takes off, starts, reaches North, and
! half way down the second leg the task pages show live values.
L site.ndb
! this pilot confirms the turnpoint by hand: the turnpoint notifier is off
: datalog_TPnotifyType 0
! name order: East 1, Home 2, North 3 (position 0 holds the home point's copy)
- taskPoints[0] 50
+ taskPoints[0] 2
- taskPoints[1] 50
+ taskPoints[1] 4
- taskPoints[2] 50
+ taskPoints[2] 2
- taskPoints[11] 50
+ taskPoints[11] 2
= taskPoints[1]
= taskPoints[2]
= finish_alt_MSL
= task_remaining_distance
! take-off: 30 s above flying speed
I A 1500
I P 110
G P 0 2 0 110
T 20
G P 0 2.6 0 110
T 20
= task_in_progress
! out of the 8 km start cylinder: the start button
G P 0 8.5 0 110
T 1
: start_button 1
! the recorder's start question (it withdrew its inside-start message): declined
B U H
= task_in_progress
= distance_out
= completed_distance
= task_remaining_distance
! north to the first turnpoint, a fix every 20 s at 110 km/h
G P 0.00 9.11 0 110
T 20
G P 0.00 9.72 0 110
T 20
G P 0.00 10.33 0 110
T 20
G P 0.00 10.94 0 110
T 20
G P 0.00 11.56 0 110
T 20
G P 0.00 12.17 0 110
T 20
G P 0.00 12.78 0 110
T 20
G P 0.00 13.39 0 110
T 20
G P 0.00 14.00 0 110
T 20
G P 0.00 14.61 0 110
T 20
G P 0.00 15.22 0 110
T 20
G P 0.00 15.83 0 110
T 20
G P 0.00 16.44 0 110
T 20
G P 0.00 17.06 0 110
T 20
G P 0.00 17.67 0 110
T 20
G P 0.00 18.28 0 110
T 20
G P 0.00 18.89 0 110
T 20
G P 0.00 19.50 0 110
T 20
G P 0.00 20.11 0 110
T 20
G P 0.00 20.72 0 110
T 20
G P 0.00 21.33 0 110
T 20
G P 0.00 21.94 0 110
T 20
G P 0.00 22.56 0 110
T 20
G P 0.00 23.17 0 110
T 20
G P 0.00 23.78 0 110
T 20
G P 0.00 24.39 0 110
T 20
G P 0.00 25.00 0 110
T 20
G P 0.00 25.61 0 110
T 20
G P 0.00 26.22 0 110
T 20
G P 0.00 26.83 0 110
T 20
G P 0.00 27.44 0 110
T 20
G P 0.00 28.06 0 110
T 20
G P 0.00 28.67 0 110
T 20
G P 0.00 29.28 0 110
T 20
G P 0.00 29.89 0 110
T 20
G P 0.00 30.50 0 110
T 20
G P 0.00 31.11 0 110
T 20
G P 0.00 31.72 0 110
T 20
G P 0.00 32.33 0 110
T 20
G P 0.00 32.94 0 110
T 20
G P 0.00 33.56 0 110
T 20
G P 0.00 34.17 0 110
T 20
G P 0.00 34.78 0 110
T 20
G P 0.00 35.39 0 110
T 20
G P 0.00 36.00 0 110
T 20
G P 0.00 36.61 0 110
T 20
G P 0.00 37.22 0 110
T 20
G P 0.00 37.83 0 110
T 20
G P 0.00 38.44 0 110
T 20
G P 0.00 39.06 0 110
T 20
G P 0.00 39.67 0 110
T 20
G P 0.00 40.28 0 110
T 20
G P 0.00 40.89 0 110
T 20
G P 0.00 41.50 0 110
T 20
! close to North: the instrument asks, ENTER says the point is reached
B U E
! without a GPS wind the instrument offers the wind it reckoned since the
! start; HELP keeps the wind that is set
B U H
= nextDestinationPt
= completed_distance
= task_remaining_distance
! on towards East
G P 0.47 41.61 132 110
T 20
G P 0.94 41.22 132 110
T 20
G P 1.41 40.83 132 110
T 20
G P 1.88 40.43 132 110
T 20
G P 2.35 40.04 132 110
T 20
G P 2.82 39.65 132 110
T 20
G P 3.29 39.26 132 110
T 20
G P 3.75 38.87 132 110
T 20
G P 4.22 38.48 132 110
T 20
G P 4.69 38.09 132 110
T 20
G P 5.16 37.69 132 110
T 20
G P 5.63 37.30 132 110
T 20
G P 6.10 36.91 132 110
T 20
G P 6.57 36.52 132 110
T 20
G P 7.04 36.13 132 110
T 20
G P 7.51 35.74 132 110
T 20
G P 7.98 35.35 132 110
T 20
G P 8.45 34.95 132 110
T 20
G P 8.92 34.56 132 110
T 20
G P 9.39 34.17 132 110
T 20
G P 9.86 33.78 132 110
T 20
G P 10.32 33.39 132 110
T 20
G P 10.79 33.00 132 110
T 20
G P 11.26 32.61 132 110
T 20
G P 11.73 32.21 132 110
T 20
G P 12.20 31.82 132 110
T 20
G P 12.67 31.43 132 110
T 20
G P 13.14 31.04 132 110
T 20
G P 13.61 30.65 132 110
T 20
G P 14.08 30.26 132 110
T 20
G P 14.55 29.87 132 110
T 20
G P 15.02 29.47 132 110
T 20
G P 15.49 29.08 132 110
T 20
G P 15.96 28.69 132 110
T 20
G P 16.43 28.30 132 110
T 20
G P 16.90 27.91 132 110
T 20
G P 17.36 27.52 132 110
T 20
G P 17.83 27.13 132 110
T 20
G P 18.30 26.73 132 110
T 20
G P 18.77 26.34 132 110
T 20
G P 19.24 25.95 132 110
T 20
G P 19.71 25.56 132 110
T 20
G P 20.18 25.17 132 110
T 20
G P 20.65 24.78 132 110
T 20
G P 21.12 24.39 132 110
T 20
G P 21.59 23.99 132 110
T 20
G P 22.06 23.60 132 110
T 20
G P 22.53 23.21 132 110
T 20
G P 23.00 22.82 132 110
T 20
G P 23.47 22.43 132 110
T 20
G P 23.93 22.04 132 110
T 20
: monkey_distance_out 300000
G P 24.10 21.90 132 110
T 10
= completed_distance
= task_remaining_distance
= time_on_course
= task_true_avg_speed
= alt_reserve
= est_finish_time
P timer_page
D S
P stats_page
D S
P predictions_page
D S
P tall_page
D S
P course_page
D S
