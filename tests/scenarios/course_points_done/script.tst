! The course page with task points done (prepare.sh: the 709 km triangle
! flown on 2016-05-04 from Aachen with its declared task, points 1 to 4, to
! 14:40 UTC). The start at point 1 was made at 08:22 and the turnpoints 2
! and 3 confirmed at 11:42 and 14:35: the three are struck through (a band
! over rasters 10 and 11 of their lines, light through the glyphs, over
! the field's seven cells; point 2 under the cursor is inverted); the
! finish 4 is not. 270 km to go, far below the final glide: the pin at the
! bottom of the middle strip, below the dotted row on raster 79.
@real.out/flight.tst
! ==== the course page ====
P course_page
T 1
= nextDestinationPt
= task_remaining_distance
D S
