#!/usr/bin/python3
"""The moving map's airspace pictures of the map_airspace_* scenarios,
checked against the OpenAir file itself, not the instrument's geometry.

For each scenario the glider's position is the last fix of the IGC file at
or before the moment the scenario's replay stops, the heading (nose-up) the
one its transcript reports. Every OpenAir boundary (arcs and circles
densified on the WGS84 ellipsoid by geographiclib) is projected with
geodesic distances and azimuths from the glider onto the screen at the
map's scale; on the golden picture, nearly every projected point on the
screen must have a dark pixel near it, and nearly every dark pixel outside
the symbols and texts must lie near a projected boundary.

  map_airspace_picture_check.py SCENARIOS_DIR REAL_DATA_DIR
Exit status 77 (skipped) when the real data, geographiclib or PIL is missing.
"""
import math
import os
import re
import sys

SKIP = 77
OPENAIR = "openair/germany_2026-03_OA1.txt"
METRES_PER_PIXEL = 40.96 * 5          # scale 3: 1200 map units of 40.96 m over 240 pixels
NEAR_PIXELS = 2                       # the flat projection, the rasteriser and the fix's timing
MIN_SHOWN = 0.97                      # of the boundary points on the screen
MIN_EXPLAINED = 0.97                  # of the dark pixels
# Scenario, flight, last second of its replay (UTC), north-up.
SCENARIOS = [
    ("map_airspace_noseup", "igc/2017-07-15_lx-eos_SW.igc", "10:55:00", False),
    ("map_airspace_northup", "igc/2017-07-15_lx-eos_SW.igc", "10:15:00", True),
]

try:
    from geographiclib.geodesic import Geodesic
    from PIL import Image
except ImportError as missing:
    print("skipped: %s (Debian python3-geographiclib and python3-pil)" % missing)
    sys.exit(SKIP)
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import airspace_replay_check  # noqa: E402  (its OpenAir reader)

WGS84 = Geodesic.WGS84


def last_fix(igc, hms):
    h, m, s = (int(v) for v in hms.split(":"))
    until, fix = h * 3600 + m * 60 + s, None
    for line in open(igc, encoding="latin-1"):
        if line.startswith("B") and len(line) >= 35:
            t = int(line[1:3]) * 3600 + int(line[3:5]) * 60 + int(line[5:7])
            if t > until:
                break
            lat = (int(line[7:9]) + int(line[9:14]) / 60000.0) * (-1 if line[14] == "S" else 1)
            lon = (int(line[15:18]) + int(line[18:23]) / 60000.0) * (-1 if line[23] == "W" else 1)
            fix = (lat, lon)
    return fix


def masked(x, y, north_up):
    """Pixels of the glider, the arrows and the page's texts, not the map's lines."""
    gy = 80 if north_up else 149
    return ((abs(x - 120) <= 14 and gy - 14 <= y <= gy + 10) or (x >= 211 and y >= 100) or
            (x < 32 and y >= 98))


def check(name, scenarios, real, spaces, flight, until, north_up):
    folder = os.path.join(scenarios, name)
    heading = 0.0
    if not north_up:
        m = re.search(r"GPSwind estimated true heading = (\d+)", open(os.path.join(folder, "expected.txt")).read())
        heading = round(int(m.group(1)) / 100.0)
    lat, lon = last_fix(os.path.join(real, flight), until)
    cy = 80 if north_up else 149

    def project(p):
        g = WGS84.Inverse(lat, lon, p[0], p[1])
        d, az = g["s12"] / METRES_PER_PIXEL, math.radians(g["azi1"] - heading)
        return (120 + d * math.sin(az), cy - d * math.cos(az))

    picture = Image.open(os.path.join(folder, "screen.png")).convert("L")
    dark = {(x, y) for y in range(160) for x in range(240) if picture.getpixel((x, y)) < 128}

    def near(x, y, pixels):
        return any((int(round(x)) + dx, int(round(y)) + dy) in pixels
                   for dx in range(-NEAR_PIXELS, NEAR_PIXELS + 1) for dy in range(-NEAR_PIXELS, NEAR_PIXELS + 1))

    boundary, shown = set(), 0
    samples = 0
    for space in spaces.values():
        b = space.box if space.points else None
        if not b or b[0] > lat + 0.5 or b[2] < lat - 0.5 or b[1] > lon + 0.8 or b[3] < lon - 0.8:
            continue
        pts = [project(p) for p in space.points]
        for a, c in zip(pts, pts[1:] + pts[:1]):
            n = int(max(abs(c[0] - a[0]), abs(c[1] - a[1]))) + 1
            for i in range(n):
                x, y = a[0] + (c[0] - a[0]) * i / n, a[1] + (c[1] - a[1]) * i / n
                if 0 <= x < 240 and 0 <= y < 160:
                    boundary.add((int(round(x)), int(round(y))))
                    if not masked(x, y, north_up) and 2 <= x < 238 and 2 <= y < 158:
                        samples += 1
                        shown += near(x, y, dark)
    lines = [p for p in dark if not masked(p[0], p[1], north_up)]
    explained = sum(near(x, y, boundary) for x, y in lines)
    print("%s: %d of %d boundary points shown, %d of %d dark pixels on a boundary" %
          (name, shown, samples, explained, len(lines)))
    ok = samples > 100 and shown >= MIN_SHOWN * samples and explained >= MIN_EXPLAINED * len(lines)
    if not ok:
        print("FAILED %s: the picture's airspaces are not where the OpenAir file puts them" % name)
    return ok


def main():
    scenarios, real = sys.argv[1], sys.argv[2]
    if not os.path.isfile(os.path.join(real, OPENAIR)):
        print("skipped: %s is not there" % os.path.join(real, OPENAIR))
        return SKIP
    spaces = airspace_replay_check.read_openair(os.path.join(real, OPENAIR))
    results = [check(name, scenarios, real, spaces, flight, until, north_up)
               for name, flight, until, north_up in SCENARIOS]
    return 0 if all(results) else 1


if __name__ == "__main__":
    sys.exit(main())
