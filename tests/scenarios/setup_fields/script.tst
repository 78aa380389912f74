! Set-up fields after a cold start. The options page: the cursor passes the
! NMEA baud rate by, from the GPS type straight to the language.
P options_page
C gpsTypeInUse
C +1
C -1
C NMEA_baud_rate
! The glider type holds the library row (3 is TEST, the factory default);
! the Value knob steps through the names in the instrument's order (letters
! before digits): ..., TEST, Ventus A, Ventus B, Ventus C/17.6, Ventus 2/15,
! Ventus 2c/18, Ventus 3 (the last); it stops there.
P glider_setup_page
= glider_type
D S
V 1
= glider_type
D S
V 1
= glider_type
: glider_type 72
D S
V 1
= glider_type
V -3
= glider_type
D S
