! The moving map with the site's airspaces during a real flight (prepare.sh:
! the first 70 minutes of a flight east of Cologne on 2017-07-15, the site
! compiled from the German OpenAir file and the Aachen region's waypoints).
! At 10:55 UTC the glider flies south-west (heading 231) at 51.142 N
! 6.963 E; nose-up at scale 3 (205 m a pixel) with the glider at (120, 149)
! pointing up, the outlines of the Cologne-Bonn and Duesseldorf airspaces
! (C, CTR, gliding sectors) lie where a geodesic projection of the OpenAir
! file puts them; the north arrow points down to the right (north lies 129
! degrees clockwise of the nose); the wind from 303 degrees, 72 degrees
! right of the nose, gives an arrow pointing left and a little down.
: siteNumber 2
L real.out/site.ndb
! No airspace warnings: their messages would cover the map.
: option_enable_airspace_warnings 0
@real.out/flight.tst
! ==== the map ====
P map_page
T 1
= map_scale
= GPStrackSpeed
= gpsWind_curDirection
D S
