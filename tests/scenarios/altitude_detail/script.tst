! The altitude detail screen at 1000 m on a 25 C day: the density altitude
! (altitude plus the temperature's deviation from the standard atmosphere,
! 36.14928 m per kelvin) in the height unit in use, and the piston-engine
! power left at that density (100 less 11.48294 percent per 1000 m).
! From the altitude printed below (99935 cm): standard temperature
! 288.15 - 999.35 m x 0.0065 = 281.654225 K, deviation 16.495775 K, 596.31 m
! more: density altitude 159566 cm, shown as 1,596 m or 5,234 ft (0.0328 ft
! per cm); power 100 - truncate(159566 x 0.0001148294 + 0.5) = 82 %.
: gpsTypeInUse 0
I A 1000
I T 25
T 1
= altitude
= OAT
P cruise
C altitude
B D H
B U H
D S
B U E
! the same in metres
: hght_units 1
C altitude
B D H
B U H
D S
