! last line without a line feed
= audio_mode