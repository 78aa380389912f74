! The wind measurement page during a real flight (prepare.sh: a flight east
! of Cologne on 2017-07-15 to 10:55 UTC, the pilot's climb switch in climb
! while the recorded track circles). The circles measured the wind in the
! bands of 500 to 1000 m (292 degrees at 13 km/h, 5 minutes ago) and 1000
! to 1500 m (294 at 13, just now); the current estimate 304 at 14 km/h,
! 57 % certain, 4 km/h of headwind. Heading 227, the wind from 77 degrees
! right of the nose: the arrow at the top right points downwind, to the
! left and a little down.
@real.out/flight.tst
! ==== the wind page ====
P windMeasurement_page
T 1
= gpsWind_curDirection
= gpsWind_curStrength
= bestHeading
= wind_direction
D S
