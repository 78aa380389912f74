! FLARM on the GPS stream: the aircraft it reports fill the targets page, an
! urgent alarm brings up the collision page with the error beep until the
! alarm ends, the protocol request goes out until FLARM confirms it, the
! firmware is reported, and aircraft silent for more than 5 s are dropped.
! Each command reads 60 bytes of traffic.nmea; every recorded second in it is
! padded to the reads of the commands that follow its time step.
: option_enable_FLARM_targets_page 1
: option_enable_FLARM_warning_page 1
P FLARM_targets_page
G F traffic.nmea
T 0
T 0
T 0
= FLARM_TargetDist
= FLARM_TargetAbove
= FLARM_TargetVario
! 12:00:01 a third aircraft, far away; the third selected
T 1
T 0
T 0
T 0
T 0
: FLARM_TargetSelect 3
= FLARM_TargetDist
= FLARM_TargetAbove
D S
! 12:00:02 alarm level 2 from 40 degrees left, 60 m above at 700 m
T 1
T 0
T 0
D S
! 12:00:03 no more threat; FLARM confirms the protocol and tells its firmware
T 1
T 0
T 0
D S
B U E
! 12:00:09 only the first aircraft is heard: the two others are dropped
T 6
T 0
T 0
= FLARM_TargetSelect
= FLARM_TargetID
= FLARM_TargetDist
G X
