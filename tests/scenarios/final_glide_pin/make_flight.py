#!/usr/bin/python3
"""A made-up task flight for the graphic-page scenarios: Home - North - Home
(13 km legs), a climb on the way out, the turn at North and a final glide
home. One fix every 4 s."""
import math

HOME = (50.75, 6.1666667)
NORTH = (50.8666667, 6.1666667)
M_PER_DEG_LAT = 111195.0


def fmt_lat(v):
    d = int(v); m = (v - d) * 60
    return "%02d%05d%s" % (d, round(m * 1000), "N")


def fmt_lon(v):
    d = int(v); m = (v - d) * 60
    return "%03d%05d%s" % (d, round(m * 1000), "E")


fixes = []
t = 10 * 3600
lat, lon, alt = HOME[0], HOME[1], 180.0
STEP = 4


def fix():
    h, m, s = t // 3600, t // 60 % 60, t % 60
    a = int(round(alt))
    fixes.append("B%02d%02d%02d%s%sA%05d%05d" % (h, m, s, fmt_lat(lat), fmt_lon(lon), a, a))


# On the ground at Home.
for _ in range(8):
    fix(); t += STEP
# Out north, climbing at 4 m/s at 90 km/h to 1050 m.
while alt < 1050:
    lat += 25.0 * STEP / M_PER_DEG_LAT; alt += 4.0 * STEP
    fix(); t += STEP
# On to North at 120 km/h, sinking 1 m/s.
while lat < NORTH[0]:
    lat += 33.3 * STEP / M_PER_DEG_LAT; alt -= 1.0 * STEP
    fix(); t += STEP
# Final glide home at 130 km/h, sinking 1.1 m/s.
while lat > HOME[0] + 0.09:
    lat -= 36.1 * STEP / M_PER_DEG_LAT; alt -= 1.1 * STEP
    fix(); t += STEP

header = [
    "AXXXKV4 graphic pages scenario",
    "HFDTE150717",
    "HFGTYGLIDERTYPE:ASW19",
    "LSCSDQNH:1013",
    "C150717095500150717000103",
    "C0000000N00000000ETAKEOFF",
    "C%s%sHome" % (fmt_lat(HOME[0]), fmt_lon(HOME[1])),
    "C%s%sNorth" % (fmt_lat(NORTH[0]), fmt_lon(NORTH[1])),
    "C%s%sHome" % (fmt_lat(HOME[0]), fmt_lon(HOME[1])),
    "C0000000N00000000ELANDING",
]
with open("flight.igc", "w") as f:
    f.write("\n".join(header + fixes) + "\n")
print(len(fixes), "fixes, last at", fixes[-1])
