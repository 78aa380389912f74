! The GPS page on a real final glide (prepare.sh: the 709 km triangle of
! 2016-05-04 with its declared task, to 18:14:40 UTC): the last fix at
! 50:52:46 N 6:22:54 E, the bearing 245 to the finish 14 degrees right of
! the track 231: the bar beside the bearing points right.
@real.out/flight.tst
! ==== the GPS page ====
P GPS_page
T 1
= bearing_to_look
= GPStrackSpeed
D S
