! the cursor by variable name and by steps (logged by name), the value knob
! with wrap and clamp, and the refusal on an output-only field
P cruise
C water_load
D S
C +2
C -3
C 32
C altitude
C audio_mode
C zzz
C 1x
! the value knob: digits and V; the change routine takes the delta over
P options
C lcd_bias_slave_trim
V 3
= lcd_bias_slave_trim
2
= lcd_bias_slave_trim
! clamped to -99..99
V -1000
= lcd_bias_slave_trim
V 250
= lcd_bias_slave_trim
D S
! wrap: audio_mode 0..9
P audio
= audio_mode
V 5
= audio_mode
V -7
= audio_mode
! ": N" sets the variable under the cursor
: 4
= audio_mode
: 10
! output-only: an error beep, no change
P raw
C true_airspeed
= true_airspeed
V 1
= true_airspeed
D S
