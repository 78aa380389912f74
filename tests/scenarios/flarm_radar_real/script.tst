! The FLARM radar during a real flight (prepare.sh: the first minute of a
! FLARM's output over the northern Vosges on 2024-12-28, read at about the
! pace it was sent). At 13:49:11 UTC the glider flies north-north-west
! (track 351); of the 14 aircraft in the recording only the FLARM glider
! 39103C is within the radar's 4 km: 444 m east, 1761 m north and 796 m
! below, 32 pixels right of and 14 pixels ahead of the own glider's mark at
! (80, 80) (0.01925 pixels a metre, turned by the track), climbing 2.3 m/s
! (4.5 kt): a dash with the climbing stroke, boxed as the selected target.
! Its distance 1.1 mi (1.8 km) and 2611 ft below.
: option_enable_FLARM_targets_page 1
: option_enable_FLARM_warning_page 1
P FLARM_targets_page
G F real.out/traffic.nmea
@real.out/steps.tst
! ==== the radar ====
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
