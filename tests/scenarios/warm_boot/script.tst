! Q W boots the instrument again while this script keeps running: every
! start-up step is announced, the cold-start work is skipped and the clock
! starts again from its start-up time
T 60
= time_of_day
Q W
= time_of_day
= clock_day
! the script goes on after the warm boot
T 60
= time_of_day
