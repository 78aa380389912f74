! nested with CR LF
: audio_mode 5
= audio_mode
