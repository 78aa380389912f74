#!/usr/bin/python3
"""The areas an IGC file declares (C records and "LSEEYOU OZ=" lines) and, for
every fix, its geodesic distance on the WGS84 ellipsoid from each area's
centre, computed with geographiclib.

  area_geodesics.py FLIGHT.igc
Prints "A lat lon radius_cm" per area (1/100 arc-second), then
"F seconds lat lon d0 d1 d2 ..." per fix: its UTC second of the day and its
distances in metres from the start point (d0) and from each area's centre.
Exit status 77 when geographiclib is missing.
"""
import re
import sys

try:
    from geographiclib.geodesic import Geodesic
except ImportError:
    print("python3-geographiclib is not installed")
    sys.exit(77)

UNITS_PER_DEGREE = 360000


def units(deg, thousandths_of_minute, hemi):
    v = int(deg) * UNITS_PER_DEGREE + int(thousandths_of_minute) * 6
    return -v if hemi in "SW" else v


def main(path):
    lines = open(path, encoding="latin-1").read().splitlines()
    places = []
    for l in lines:
        m = re.match(r"^C(\d\d)(\d{5})([NS])(\d{3})(\d{5})([EW])", l)
        if m:  # the header C record has no hemisphere letters
            places.append((units(m[1], m[2], m[3]), units(m[4], m[5], m[6])))
    # places: take-off, start, turnpoints..., finish, landing; OZ=n is turnpoint n.
    areas = {}
    for l in lines:
        m = re.match(r"^LSEEYOU OZ=(\d+),.*R1=(\d+)m", l)
        if m:
            areas[int(m[1])] = int(m[2]) * 100
    n_tp = len(places) - 4
    out = []
    centres = []
    for n in sorted(areas):
        if n >= n_tp:
            continue
        lat, lon = places[2 + n]
        centres.append((lat, lon))
        out.append("A %d %d %d" % (lat, lon, areas[n]))
    g = Geodesic.WGS84
    for l in lines:
        m = re.match(r"^B(\d\d)(\d\d)(\d\d)(\d\d)(\d{5})([NS])(\d{3})(\d{5})([EW])A", l)
        if not m:
            continue
        seconds = int(m[1]) * 3600 + int(m[2]) * 60 + int(m[3])
        lat, lon = units(m[4], m[5], m[6]), units(m[7], m[8], m[9])
        d = [g.Inverse(lat / UNITS_PER_DEGREE, lon / UNITS_PER_DEGREE,
                       c[0] / UNITS_PER_DEGREE, c[1] / UNITS_PER_DEGREE)["s12"] for c in [places[1]] + centres]
        out.append("F %d %d %d %s" % (seconds, lat, lon, " ".join("%.1f" % x for x in d)))
    print("\n".join(out))


main(sys.argv[1])
