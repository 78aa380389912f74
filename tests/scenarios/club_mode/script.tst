! Club mode: on the ground at a field the altimeter and home offer, the
! mode question 5 s after start-up, the presets and the destination choices
: dist_units 1
: hght_units 1
: clubModeEnabled_option 1
L site.ndb
! 700 m from the home field with a fresh fix: the offer (ENTER takes it)
G P 0.5 0.5 0 0
T 1
D S
B U E
! 5 s after start-up: the mode question (ENTER: club mode)
T 5
D S
B U E
! the mode question makes the home offer due again
T 1
B U E
T 1
= altitude
= clubmode_GoTo_Where
= club_destination
= taskPoints[11]
= true_mc_setting
= alt_AGL_arrival
= start_time_interval
= sti_remaining
! the second closest field
: clubmode_GoTo_Where 1
T 1
: club_alternateOrdinal 2
T 1
= club_alternateOrdinal
= club_destination
= taskPoints[11]
! the glider moves: the ordinal follows the field
G P 30 30 90 100
I A 1200
T 5
= club_alternateOrdinal
= club_destination
! a field chosen by the pilot
: clubmode_GoTo_Where 2
T 1
+ club_destination 1
T 1
= club_destination
= taskPoints[11]
! home again
: clubmode_GoTo_Where 0
T 1
= club_destination
P club_cruise_page
T 1
D S
