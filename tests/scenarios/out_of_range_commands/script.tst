! "+" and "-" keep a variable inside its range, as ":" does
+ lift_alert 5
- lift_alert 1
P audio_mode_page
D S
: altitude 1000
+ altitude 2147483647
- altitude 2147483647
= altitude
! GPS fixes outside the ranges the instrument works in
G P 0 0 2147483647 10
G P 0 0 90 -5
G P 30000 0
G P nan 0
T 1
! sensor values: finite numbers only; extremes go to the edge of the sensor
I G nan
I V inf
I A 2147483647
I P 300
T 1
IX A 6555
T 1
! a low altimeter setting makes a very high true airspeed
: alt_setting 20
IX P 100
T 60
! a dead-reckoned position across a date change
: alt_setting 101325
I A 1000
I P 120
G P 10 12.5 90 100
T 5
+ clock_year -1
T 1
+ clock_year 1
T 1
= clock_year
! absurd altitudes set the altimeter at the edge of its range
: altitude 2000000000
T 1
: altitude -50000
T 1
= time_of_day
