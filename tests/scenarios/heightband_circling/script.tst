! The height band after real circling (prepare.sh: a flight east of
! Cologne on 2017-07-15 to 11:21 UTC, the pilot's climb switch in climb
! while the recorded track circles). The glider has just left a thermal at
! 1053 m: the bars are the climbs of its thermals, the lowest band with a
! value at the bottom, 2.5 rasters a band over the 64 bands shown (fewer
! bands hold values); the older columns' marks (inverted pixel pairs) lie
! among them; the pin marks the current band 65 at x 20, inside the
! climbs; no task: no final-glide arrow. The thermal average of the last
! climb is 2.5 m/s.
@real.out/flight.tst
! ==== the height band ====
P heightband_page
T 1
= altitude
= alt_reserve
= thermal_avg_climb
= variosInClimbMode
D S
