! The moving map during a replayed task flight: the flight of the
! final_glide_pin scenario (its flight.tst with the site and the NMEA file
! named from there). Three quarters of the way down the final leg, nose-up
! at scale 3 (5 map units, about 205 m, a pixel): the glider at (120, 149)
! pointing up (track 180), Home 9.6 km ahead at (120, 102) inside the 8 km
! start and finish cylinders, the current leg from North (behind, off the
! screen) as a thick line over the dotted first leg, the north arrow in the
! corner pointing down. No wind has been measured: no wind arrow.
@flight.tst
P map_page
T 1
= map_scale
= task_remaining_distance
= distance_out
D S
