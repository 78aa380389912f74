! nested commands are logged as ";; " comments and replayed through "@"
+ audio_mode 1
= audio_mode
