! A short flight made by kv42igc from flight.igc (kv42igc flight.igc -o flight
! --units metric; the command-line test checks that these files are what it
! makes): set up with the flight's date, time and QNH, a 40 s gap in the
! recording whose "No GPS input" warning is answered when the fixes return,
! and the cruise page with the ground track and speed at the end.
@flight.tst
D S
= time_of_day
= clock_day
= clock_month
= clock_year
= alt_setting
= GPSmessageCount
= GPStrackSpeed
