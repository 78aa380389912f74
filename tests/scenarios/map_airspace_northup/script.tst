! The moving map north-up with the site's airspaces during a real flight
! (prepare.sh: the first 30 minutes of a flight east of Cologne on
! 2017-07-15, the site compiled from the German OpenAir file and the Aachen
! region's waypoints). At 10:15 UTC the glider circles at 51.120 N 6.979 E
! (heading 359 degrees): north-up at scale 3 (205 m a pixel) the glider sits
! at (120, 80) pointing up, between the Duesseldorf and Cologne-Bonn
! airspaces, whose outlines lie where a geodesic projection of the OpenAir
! file puts them; the north arrow points up; the wind from 288 degrees gives
! an arrow pointing right and a little down (downwind, east-south-east).
: siteNumber 2
L real.out/site.ndb
! No airspace warnings: their messages would cover the map.
: option_enable_airspace_warnings 0
@real.out/flight.tst
! ==== the map ====
P map_page
! ENTER on the scale turns the map north-up.
C map_scale
B U E
T 1
= map_scale
= GPStrackSpeed
= gpsWind_curDirection
D S
