: altitude 1000
+ altitude 2147483647
- altitude 2147483647
+ lift_alert 5
P audio_mode_page
G P 0 0 2147483647 10
G P 1e308 -1e308 360 100
T 1
IX A 6555
T 1
I A 2147483647
I P 300
T 1
: alt_setting 20
IX P 100
T 60
I G nan
I V inf
I T -1e308
T 436
T 1
