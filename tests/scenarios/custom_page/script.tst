! The custom page in flight: the default layout with the speed-command bar
! in the middle strip and the wind block in the right column. Circling in a
! 20 km/h wind from 270 (circles.tst, made by make_circles.py) gives the
! measured wind 269 at 10 kt; flying on straight north at 90 km/h, below the
! speed to fly, the chevrons point down from raster 80 and the wind arrow
! above "Wind" points right, downwind.
: CustPageEnabled_option 1
P custom_page
I A 1200
I P 90
I V 2.0
@circles.tst
I V -1.5
T 1
= gpsWind_curDirection
= gpsWind_curStrength
= bestHeading
= gliderIsCircling
= stf_vario
D S
