#!/usr/bin/python3
"""A made-up assigned area task flight for the area-task scenarios: from
Home a start cylinder of 3 km, a sector area north of North (radials 300 to
60 degrees, 2 to 6 km) and a 4 km cylinder around East, the finish back at
Home. The areas are declared as an area task recorder writes them
("LXCMOZ=n,...,AAT=1", "LXCMTSK,TaskTime="). One fix every 4 s: a climb on
the way north, the turn 3 km beyond North, the leg to East, the turn 2 km
inside its cylinder and the glide home."""
import math

HOME = (50.75, 6.1666667)
NORTH = (50.8666667, 6.1666667)
EAST = (50.80, 6.35)
M_PER_DEG_LAT = 111195.0
STEP = 4


def fmt_lat(v):
    d = int(v); m = (v - d) * 60
    return "%02d%05d%s" % (d, round(m * 1000), "N")


def fmt_lon(v):
    d = int(v); m = (v - d) * 60
    return "%03d%05d%s" % (d, round(m * 1000), "E")


fixes = []
t = 10 * 3600
lat, lon, alt = HOME[0], HOME[1], 180.0


def fix():
    h, m, s = t // 3600, t // 60 % 60, t % 60
    a = int(round(alt))
    fixes.append("B%02d%02d%02d%s%sA%05d%05d" % (h, m, s, fmt_lat(lat), fmt_lon(lon), a, a))


def fly_to(target, speed, climb, stop_alt=None):
    """Straight towards target at speed (m/s) climbing climb (m/s)."""
    global lat, lon, alt, t
    while True:
        dn = (target[0] - lat) * M_PER_DEG_LAT
        de = (target[1] - lon) * M_PER_DEG_LAT * math.cos(math.radians(lat))
        d = math.hypot(dn, de)
        if d < speed * STEP or (stop_alt is not None and alt >= stop_alt):
            return
        lat += dn / d * speed * STEP / M_PER_DEG_LAT
        lon += de / d * speed * STEP / (M_PER_DEG_LAT * math.cos(math.radians(lat)))
        alt += climb * STEP
        fix(); t += STEP


# On the ground at Home.
for _ in range(8):
    fix(); t += STEP
BEYOND_NORTH = (NORTH[0] + 3000 / M_PER_DEG_LAT, NORTH[1])
# Out north, climbing at 4 m/s at 90 km/h to 1200 m.
fly_to(BEYOND_NORTH, 25.0, 4.0, stop_alt=1200)
# On into the northern sector at 120 km/h, sinking 1 m/s.
fly_to(BEYOND_NORTH, 33.3, -1.0)
# To East's cylinder and 2 km into it.
INSIDE_EAST = (EAST[0], EAST[1] - 2000 / (M_PER_DEG_LAT * math.cos(math.radians(EAST[0]))))
fly_to(INSIDE_EAST, 33.3, -0.9)
# Home at 130 km/h, sinking 0.8 m/s, to 3 km short of the field.
SHORT_OF_HOME = (HOME[0] + 0.02, HOME[1] + 0.03)
fly_to(SHORT_OF_HOME, 36.1, -0.8)

header = [
    "AXXXKV4 area task scenario",
    "HFDTE150717",
    "HFGTYGLIDERTYPE:ASW19",
    "LSCSDQNH:1013",
    "C150717095500150717000102",
    "C0000000N00000000ETAKEOFF",
    "C%s%sHome" % (fmt_lat(HOME[0]), fmt_lon(HOME[1])),
    "C%s%sNorth" % (fmt_lat(NORTH[0]), fmt_lon(NORTH[1])),
    "C%s%sEast" % (fmt_lat(EAST[0]), fmt_lon(EAST[1])),
    "C%s%sHome" % (fmt_lat(HOME[0]), fmt_lon(HOME[1])),
    "C0000000N00000000ELANDING",
    "LXCMOZ=-1,Style=2,R1=3.000km,A1=180",
    "LXCMOZ=0,Style=0,R1=6.000km,A1=60,R2=2.000km,A12=0,AAT=1",
    "LXCMOZ=1,Style=0,R1=4.000km,A1=180,AAT=1",
    "LXCMOZ=2,Style=3,R1=1.000km,A1=180",
    "LXCMTSK,TaskTime=3600s",
]
with open("flight.igc", "w") as f:
    f.write("\n".join(header + fixes) + "\n")
print(len(fixes), "fixes, last at", fixes[-1])
