! The collision warning of a real FLARM (prepare.sh: the first 16 seconds
! of a PowerFLARM's built-in head-on scenario, the own aircraft flying due
! north at 97 kt). The threat, 1146 m due north at the same height, raises
! alarm level 2 while closing head-on: the
! warning page comes up by itself with the triangle pointing straight ahead
! from the circle's centre to its rim, the own glider's mark in the middle,
! and, the height difference being small, the pin in the empty box at the
! right (no up or down triangle).
: option_enable_FLARM_targets_page 1
: option_enable_FLARM_warning_page 1
P FLARM_targets_page
G F real.out/traffic.nmea
@real.out/steps.tst
! ==== the warning ====
! The recording stops here, so that the values below are those of the picture.
G X
= FLARM_TargetSelect
= FLARM_TargetID
= FLARM_TargetDist
= FLARM_TargetAbove
= FLARM_TargetVario
= GPStrackSpeed
= bestHeading
D S
