! T alone steps 60 s (4500 ticks); the limit is 32768 pending ticks, not 400 s
= time_of_day
T
= time_of_day
T 437
T 436
= time_of_day
T -1
T 0
= time_of_day
T 400 ! a trailing comment is ignored
= time_of_day
! W waits in real time and moves no simulated time
W 0
= time_of_day
