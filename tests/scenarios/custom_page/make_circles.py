#!/usr/bin/python3
"""Writes circles.tst for the custom_page scenario: simulated GPS fixes of a
glider circling at 90 km/h true airspeed, 18 degrees a second, in a 20 km/h
wind from 270, then flying straight on for 40 s."""
import math
# Circling at 90 km/h true airspeed, 18 degrees a second, in a 20 km/h wind
# from 270 (blowing toward 090), then straight north.
tas = 90 / 3.6
wind_toward = 90.0
wind = 20 / 3.6
wx, wy = wind * math.sin(math.radians(wind_toward)), wind * math.cos(math.radians(wind_toward))
x, y = 10000.0, 5000.0
hdg = 0.0
lines = []
def step(turn):
    global x, y, hdg
    hdg = (hdg + turn) % 360
    ax, ay = tas * math.sin(math.radians(hdg)), tas * math.cos(math.radians(hdg))
    gx, gy = ax + wx, ay + wy
    x += gx; y += gy
    track = math.degrees(math.atan2(gx, gy)) % 360
    speed = math.hypot(gx, gy) * 3.6
    lines.append("G P %.3f %.3f %.0f %.1f" % (x / 1000, y / 1000, track, speed))
    lines.append("T 1")
for _ in range(140):
    step(18)
for _ in range(40):
    step(0)
open("circles.tst", "w").write("\n".join(lines) + "\n")
