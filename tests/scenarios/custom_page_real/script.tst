! The custom page on a real final glide, in a layout of the pilot's
! (prepare.sh: the 709 km triangle of 2016-05-04 to 18:14:40 UTC, as the
! cruise_final_glide_real scenario). Left column: bearing (double height,
! lines 0-1), distance out, distance to finish, time to finish, finish
! altitude, reserve (double height, lines 6-7); right column: MacCready,
! task speed, remaining time, track, set wind direction and strength,
! thermal average, QNH. Middle strip: the speed-command bar; stf_vario
! -1.49 m/s gives 22 rasters: the chevrons grow down from raster 80; the double-height bearing 246, 14 degrees right
! of the track, has its tall bar pointing right.
@real.out/flight.tst
! ==== the custom page ====
: CustPageEnabled_option 1
: customPage_FieldSelect[1] 4
: customPage_FieldSelect[2] 7
: customPage_FieldSelect[3] 10
: customPage_FieldSelect[4] 8
: customPage_FieldSelect[5] 9
: customPage_FieldSelect[7] 23
: customPage_FieldSelect[8] 11
: customPage_FieldSelect[9] 3
: customPage_FieldSelect[10] 14
: customPage_FieldSelect[11] 18
: customPage_FieldSelect[12] 21
: customPage_FieldSelect[13] 22
: customPage_FieldSelect[14] 17
: customPage_FieldSelect[15] 13
: customPage_DoubleHeight[0] 1
: customPage_DoubleHeight[6] 1
: customPage_DoubleHeight[7] 0
P custom_page
T 1
= customPage_graphic_selection
= stf_vario
= alt_reserve
D S
