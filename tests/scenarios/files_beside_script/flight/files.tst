! files.tst names its neighbours by their bare names: site.ndb is found
! beside it, fix.nmea in the working directory (the fix at 50:00 N, not the
! one beside this script at 50:24 N): the glider stands at Home
L site.ndb
G F fix.nmea
T 1
T 1
D S
G F nowhere.nmea
