! Editing a point on the turnpoint setup page. The first change of a loaded
! point makes a RAM copy of it ("*" after the point number, "Restore"
! offered); the loaded file is never written.
L site.ndb
: hght_units 1
P turnpoint_setup_page
D S
! The Value knob on the point number steps through the points in name order.
C currentPointID
V 1
D S
! Latitude minutes: one knob step is one second.
C tpLatMinutes
V 30
D S
! A letter of the name: Bravo becomes BravoS, still in its place.
C tp_name[5]
V 19
D S
! The elevation in metres, and the point becomes landable (ENTER toggles).
C tp_elevation
V 12
C pt_isLandable
B U E
D S
! Stepping on and back: the copy stands in for the loaded point.
C currentPointID
V 1
= currentPointID
V -1
D S
