! The AAT page after kv42igc set up the area task of aat_flight (the part
! of its flight.tst before the flight: site, task, areas). Area 1 is the
! sector around North from radial 300 to radial 60 (clockwise through
! north), 2 to 6 km; the radials and the minimum radius show for sectors
! only (area 2, a cylinder, shows the maximum radius alone).
@setup.tst
P AAT_setup_page
: aats_AreaNo 2
D S
: aats_AreaNo 1
= aats_Point
= aats_AreaType
= aats_Radial_1
= aats_Radial_2
= aats_Min_Radius
= aats_Max_Radius
= taskPoints[1]
= taskPoints[2]
D S
