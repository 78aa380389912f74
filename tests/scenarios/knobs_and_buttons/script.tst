! knob and button commands write the input records that the button handling reads
p
P 0
p+1
P -2
P gps
P zzz
P ?
C
c-1
C audio_mode
C audio
C zzz
C ?
3
V -2
B U E
B U E 3
B D H
B U F
B D F
bue
