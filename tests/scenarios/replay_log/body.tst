! body of the run
: audio_mode 2
= audio_mode
@ nested.tst
T 30
= time_of_day
xyz
P 2
C -1
; not logged
B U E
