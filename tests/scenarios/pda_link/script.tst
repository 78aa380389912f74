! The PDA link: with the option on, the task goes out first, then one
! turnpoint a cycle, then altitude and climb, polar and altimeter setting;
! afterwards each again only when it changed. A simulated fix writes its
! GPRMC to the stream (recorded with G L) and brings the flight values.
L ../../../data/EIFEL.NDB
G L pda.out
: option_enable_PDA_output 1
T 1
T 1
T 1
T 1
T 1
T 1
T 1
T 1
T 1
T 1
T 1
T 1
T 1
T 1
! nothing changed: nothing sent
T 1
! a new altimeter setting
: alt_setting 101300
T 1
! a fix at rest, then one moving east at 100 km/h
G P 10 10 0 0
T 1
G P 10.1 10 90 100
T 1
! ENTER on the remaining task distance: the task again
P stats_page
C task_remaining_distance
B U E
T 1
T 1
T 1
T 1
T 1
T 1
T 1
T 1
T 1
T 1
T 1
T 1
T 1
! without the option nothing goes out, and ENTER asks for nothing
: option_enable_PDA_output 0
: alt_setting 101200
B U E
T 1
G X
