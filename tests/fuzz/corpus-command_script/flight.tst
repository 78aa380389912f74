L EIFEL.NDB
G F fix.nmea
I P 120
I V 2.5
T 10
+ clock_year -1
G P 10 12.5 90 100
T 30
D S
D M
D G
D P screen.out
> run.out
T 5
@ run.out
