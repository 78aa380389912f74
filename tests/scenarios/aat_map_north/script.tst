! The moving map of the area task of aat_flight (its flight.tst cut at
! second 700, the site and the NMEA file named from there), 150 s after
! the turn in the northern sector, on the way to East: north-up at scale 3
! (5 map units, about 205 m, a pixel), in area mode with East's area
! selected. The sector north of North (two rays and its two arcs), East's
! 4 km cylinder with the square around its target at the centre, the legs
! from the start through the first target (where the pilot turned) to the
! second, the current leg thick.
@flight.tst
P map_page
: map_scale 3
C map_scrollOffset_Y
B U E
: map_ModeSelect 1
= aat_AreaSelect
= map_ModeSelect
T 1
D S
