! Mark with a site that carries its own "GPSmark": the pilot's copy of that
! point (a RAM point standing in for the loaded one) moves to the position
L site.ndb
G P 10 20 90 100
T 1
P GPS_page
C GPSmarkButton
B U E
T 1
= GPSdistanceToMark
G P 13 24 90 100
T 1
= GPSdistanceToMark
! marking again moves the same copy
B U E
T 1
= GPSdistanceToMark
