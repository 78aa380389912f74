! The cruise page on a real final glide (prepare.sh: the 709 km triangle of
! 2016-05-04 with its declared task, to 18:14:40 UTC). 7 km from the
! finish at 1044 m, 145 m above the final glide at MacCready 2: the pin's
! base on raster 79 - 14496 / 400 = 43, 36 rasters above the dotted row on
! raster 79; the bearing 245 is 14 degrees right of the track 231: a short
! bar pointing right beside it.
@real.out/flight.tst
! ==== the cruise page ====
P cruise_page
T 1
= alt_reserve
= altitude
= stf_vario
= task_remaining_distance
D S
