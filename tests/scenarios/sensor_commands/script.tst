! sensor, GPS, display and system commands with their results and errors
I A 500
I B 12.5
= voltage
I T 21.5
= OAT
= lcd_temperature
= sensor_temperature
I G 1
I P 100
I V 2.1
IX A 1000
IX G 8f0
IX S FFF
IX V 800
F F
F V
G P 10.0 12.5
G M 1 2 90 100
G F
G L
G F no_such_file.nmea
G F .
G X
G 0
D D 3
D D
D F
D N
D S
D M
D G
D P
D 1
D O
L
L    ! only a comment
L no_such.ndb ! the loader reports what it cannot read
M
Q D
R
S
A A hello
