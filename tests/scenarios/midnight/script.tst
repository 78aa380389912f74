! from 10:00 on 13 July 1994 across midnight: the time of day wraps and
! the date moves on
@ hour.tst
@ hour.tst
@ hour.tst
@ hour.tst
@ hour.tst
@ hour.tst
@ hour.tst
@ hour.tst
@ hour.tst
@ hour.tst
@ hour.tst
@ hour.tst
@ hour.tst
= time_of_day
T 400
T 400
T 400
T 400
T 400
T 400
T 400
T 400
T 300
= time_of_day
= clock_day
! exactly midnight
T 100
= time_of_day
= clock_day
= clock_month
= clock_year
T 90
= time_of_day
= clock_day
