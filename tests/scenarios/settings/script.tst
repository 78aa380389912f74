! Persistent user settings: a restore before any save is refused and
! changes nothing; after S, changed settings come back with R
: hght_units 1
R
= hght_units
S
: hght_units 0
: speed_units 0
: option_enable_MOA 1
= hght_units
R
= hght_units
= speed_units
= option_enable_MOA
P cruise_page
D S
