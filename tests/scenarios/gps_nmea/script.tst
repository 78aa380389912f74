! The simulated fixes of G P and G M, then a recorded NMEA file on the GPS
! stream: at most 60 bytes a cycle, a GGA before the first RMC, a sentence
! with a bad checksum, the hello sentence, end of file and, 31 s later, the
! no-input warning.
G P 10.0 12.5 90 100
= GPStrackSpeed
= GPSsatellitesTracked
G M 0 0
= GPSmessageCount
G F fix.nmea
T 1
T 1
T 1
T 1
T 1
T 1
= GPSfixLat
= GPSfixLon
= GPS_UTCtime
= GPStrackSpeed
= GPSsatellitesUsed
= GPSaltitude
= GPSmessageCount
G X
T 31
= GPSmessageCount
