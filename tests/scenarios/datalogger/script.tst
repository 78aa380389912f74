! The flight recorder with a simulated GPS: no start without GPS, the
! automatic start after 16 s above 50 km/h (engineering fixes every 2 s),
! a pilot event and a motor run with their events and extra fixes, the
! IGC dump to the log before and after the stop closes the flight, and
! the questions that protect an unsaved flight.
: combination 42
: combination 7
: combination 1999
: datalog_pilot[0] 13
: datalog_pilot[1] 1
: datalog_pilot[2] 24
: datalog_contestID[0] 11
: datalog_contestID[1] 37
P datalogger_page
C datalog_startStopButton
! no GPS: the recorder does not start
B U E
T 1
B U H
! flying at 129 km/h with a fix every second: started after 16 s
I P 129
G P 0 0 90 100
T 1
G P 0.028 0 90 100
T 1
G P 0.056 0 90 100
T 1
G P 0.084 0 90 100
T 1
G P 0.112 0 90 100
T 1
G P 0.140 0 90 100
T 1
G P 0.168 0 90 100
T 1
G P 0.196 0 90 100
T 1
G P 0.224 0 90 100
T 1
G P 0.252 0 90 100
T 1
G P 0.280 0 90 100
T 1
G P 0.308 0 90 100
T 1
G P 0.336 0 90 100
T 1
G P 0.364 0 90 100
T 1
G P 0.392 0 90 100
T 1
G P 0.420 0 90 100
T 1
G P 0.448 0 90 100
T 1
G P 0.476 0 90 100
= datalog_status
= datalog_debug_mode
D S
T 1
G P 0.504 0 90 100
T 1
G P 0.532 0 90 100
T 1
G P 0.560 0 90 100
! the pilot event: an event and a fix in the next second with a fix
B U M
T 1
G P 0.588 0 90 100
T 1
G P 0.616 0 90 100
! motor on and off
B D R
T 1
G P 0.644 0 90 100
T 1
G P 0.672 0 90 100
T 1
G P 0.700 0 90 100
B U R
T 1
G P 0.728 0 90 100
T 1
G P 0.756 0 90 100
= datalog_pointsLogged
= datalog_percentFull
D S
! the pilot name cannot change while recording
: datalog_pilot[0] 14
T 1
B U H
= datalog_pilot[0]
P debug_page
C datalog_debug_dumpIGCbutton
B U E
! stop: the flight is closed and gets its security record
P datalogger_page
C datalog_startStopButton
B U E
= datalog_status
P debug_page
C datalog_debug_dumpIGCbutton
B U E
! starting again would erase the unsaved flight: asked, and refused
P datalogger_page
C datalog_startStopButton
B U E
T 1
B U H
T 1
= datalog_pointsLogged
! erase: asked, and confirmed
C datalog_resetButton
B U E
T 1
B U E
T 1
= datalog_pointsLogged
= datalog_status
D S
