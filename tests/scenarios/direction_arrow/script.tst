! The GPS ground track on the cruise page: the track and speed field, and the
! direction arrow, which takes the place of the "Brg" label of the bearing
! field. The arrow needs a ground track, flight, and no circling (unless
! arrows are wanted in climb too).
L ../../../data/EIFEL.NDB
P cruise_page
+ nextDestinationPt 1
! On the ground, with a GPS track: track and speed, the label stays.
G P 0 -10 90 100
T 1
G P 0.03 -10 90 100
D S
! In flight: the arrow replaces the label.
I P 100
T 1
G P 0.06 -10 90 100
D S
! A new track at the same speed is shown.
T 1
G P 0.06 -10.03 180 100
D S
! The track goes stale more than 5 s after the last fix: no track, no arrow.
T 6
D S
! Circling (flap switch down): "Climb" in the track field and no arrow,
! until arrows in climb are wanted.
B D F
T 1
G P 0.09 -10.03 90 100
D S
: option_enable_ArrowsInClimb 1
T 1
G P 0.12 -10.03 90 100
D S
! Back to cruise: the arrow again.
: option_enable_ArrowsInClimb 0
B U F
T 1
G P 0.15 -10.03 90 100
D S
