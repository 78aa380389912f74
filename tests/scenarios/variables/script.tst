! "=" prints, ":" sets, "+" and "-" add to the delta
= audio_mode
: audio_mode 4
= audio_mode
+ audio_mode 2
= audio_mode
- audio_mode 3
= audio_mode
=AUDIO_MODE
= audio_mode 17 ! a number after "=" is ignored
! limits and refusals
: audio_mode 10
: audio_mode -1
: nextDestinationPt 3
! format errors
+ audio_mode
: audio_mode abc
: abc
=
+
! the ": N" form needs a field under the cursor
: 120
! names: no abbreviation, no unknown names, "?" asks for help
= audio_mod
= no_such_variable
= ?
+ ? 1
