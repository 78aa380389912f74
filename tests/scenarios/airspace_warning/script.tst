! Airspace warning on the way north: a control zone 10 km north of home
! (radius 3 km) and a restricted area 0.6 km east of the track (the site
! widens the airspaces' boxes by 3.5 km). The glider flies north at
! 110 km/h with a fix every 10 s; the zone's boundary is too far at 3.4 km
! and warned at 2.8 km; ENTER opens the map page. The glider circles and
! drifts back a little: the repeat warning is suppressed while the boundary
! is farther than at the warning, and given again when the glider comes
! closer. The last warning stays on the screen.
! (site.ndb: kv42ndb --waypoints site.cup --airspace airspace.txt --box-margin 3.5)
L site.ndb
! factory mode, for the recorder's debug dump
: combination 42
: combination 7
: combination 1999
: option_enable_airspace_warnings 1
P cruise
I A 1000
I P 110
! take-off 2.4 km north of home, northbound; the recorder starts after 16 s
G P 0.00 2.40 0 110
T 10
G P 0.00 2.71 0 110
T 10
G P 0.00 3.01 0 110
T 10
G P 0.00 3.32 0 110
T 10
! the start notifier's message (the default task starts at home)
B U H
G P 0.00 3.62 0 110
T 10
G P 0.00 3.93 0 110
T 10
G P 0.00 4.23 0 110
T 10
! the warning: ENTER opens the map page
B U E
D S
! the recorder holds the warning as an event (E record SUP)
P debug_page
C datalog_debug_dumpIGCbutton
B U E
! circling for 110 s: west and south (east lies the restricted area), drifting back
G P 0.00 4.22 270 110
T 10
G P 0.00 4.21 180 110
T 10
G P 0.00 4.19 270 110
T 10
G P 0.00 4.18 180 110
T 10
G P 0.00 4.17 270 110
T 10
G P 0.00 4.16 180 110
T 10
G P 0.00 4.15 270 110
T 10
G P 0.00 4.13 180 110
T 10
G P 0.00 4.12 270 110
T 10
G P 0.00 4.11 180 110
T 10
G P 0.00 4.10 270 110
T 10
! north again 2 minutes after the warning: farther than at the warning, suppressed;
! 20 s later closer than at the warning: warned again
G P 0.00 4.10 360 110
T 10
G P 0.00 4.40 360 110
T 10
G P 0.00 4.71 360 110
T 10
