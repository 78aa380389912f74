! The vario tone of a climb, a sink and a cruise, written as sound with
! --wav (see switches). Before each stretch of 10 s the meter dump (D M)
! shows the tone the stretch holds, and the times of day before and after it
! say where it lies; tests/sound/vario_wav_check.py measures the sound
! against them.
= time_of_day
: gpsTypeInUse 0
! the pitch of audio modes 1 to 8 follows meter 3, here the total energy
: meter_mode[2] 3
I A 1000
I P 100
I V 2.5
! circling in 2.5 m/s: the standard mode (9) warbles
B D F
T 5
= time_of_day
D M
T 10
= time_of_day
! audio mode 1 beeps the climb
: audio_mode 1
= time_of_day
D M
T 10
= time_of_day
! sinking 1.5 m/s in climb mode: a solid tone
I V -1.5
T 2
= time_of_day
D M
T 10
= time_of_day
! the same in the standard mode, lower
: audio_mode 9
= time_of_day
D M
T 10
= time_of_day
! cruising at the speed to fly: silent
B U F
F F
T 5
F F
= time_of_day
D M
T 10
= time_of_day
! too fast in rising air: beeps for slowing down
I V 0.5
I P 200
T 2
= time_of_day
D M
T 10
= time_of_day
