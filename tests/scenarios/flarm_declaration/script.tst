! The task declared to FLARM: FLARM talks, the pilot sets a task on the
! ground, 10 s later the instrument asks; ENTER declares it point by point as
! FLARM answers (null take-off point, the points, null landing point), then
! FLARM restarts. In flight the PEV button goes to FLARM as well. Everything
! sent goes to sent.out too.
L site.ndb
: option_enable_FLARM_targets_page 1
G L sent.out
G F hello.nmea
T 0
! Home - North - Far - Home, stepped to from below the first point: in name
! order Far, Home, North (the turnpoint slots list the home point first)
- taskPoints[0] 50
+ taskPoints[0] 2
- taskPoints[1] 50
+ taskPoints[1] 4
- taskPoints[2] 50
+ taskPoints[2] 2
- taskPoints[11] 50
+ taskPoints[11] 2
T 9
T 1
D S
B U E
T 0
G F answers.nmea
T 0
T 0
T 0
T 0
T 0
T 0
T 0
D S
B U E
! take-off; FLARM back after its restart; the PEV button, and FLARM's answer
I A 1500
I P 110
T 20
T 15
G F again.nmea
T 0
B U M
T 0
G F recorded.nmea
T 0
! the GPS file ended long ago: HELP dismisses its warning; FLARM's answer follows
B U H
D S
G X
