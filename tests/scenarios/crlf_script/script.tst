! this script has CR LF line ends and runs like an LF script
= audio_mode

; skipped
@ nested.tst
! last line
