! demoflight_01_ground: 10:18:26 to 10:18:28 of the prepared flight (made by make_demo_flight.py)
G F demoflight_01_ground.nmea
T 1
I A -42.0
I P 2.5
I V 0.00
T 1
I A -42.0
I P 3.4
I V 0.00
T 1
I A -42.0
I P 4.5
I V 0.00
