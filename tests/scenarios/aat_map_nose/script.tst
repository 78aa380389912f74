! The moving map of the area task of aat_flight (its flight.tst cut at
! second 450, the site and the NMEA file named from there) on the way to
! the northern sector: nose-up at scale 2 (2.5 map units, about 102 m, a
! pixel), the glider at the bottom pointing up (track 0, so north stays
! up). In area mode with the sector's area selected the pilot drags its
! target 30 steps north (1.2 km, deeper into the sector) with the scroll
! knob; a drag 300 steps west would leave the sector and is refused with
! the error beep. The sector ahead with its rays and arcs and the square
! around the moved target and the thick current leg to it; East's cylinder
! and Home lie off the screen.
@flight.tst
P map_page
: map_scale 2
: map_ModeSelect 1
= aat_AreaSelect
: map_scrollOffset_Y 30
: map_scrollOffset_X -300
T 1
D S
