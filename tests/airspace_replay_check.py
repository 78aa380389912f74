#!/usr/bin/python3
"""Airspace warnings of real flights, checked against the OpenAir airspaces
themselves, not the instrument's own geometry.

A site is compiled from a German OpenAir file and a waypoint file of the
Aachen region (kv42ndb --site 2, -v names the airspaces it kept in block
order); flights of 2017-07-15 over that region are replayed with the
airspace warning on. Each warning (the recorder's SUP event gives its time,
the log names the airspace's index) is checked here: the warned airspace's
boundary must lie on the glider's path, straight ahead along its track within
the look-ahead (3 km or 90 s, with the width of the instrument's scan
picture). Conversely each entry of the glider into an airspace the site holds
(inside laterally by its own point-in-polygon test, with arcs and circles
densified on the WGS84 ellipsoid by geographiclib, and vertically between
floor and ceiling) must have been warned in the ten minutes before it, which
covers the instrument's rules of checking an airspace at most every 15 s,
not for 2 minutes after a warning and not again for 8 minutes while the
glider moves away.

Entries through the floor or ceiling of an airspace that the glider has been
laterally inside all the recorded flight are counted apart, not in the rate:
the instrument's check is lateral only. It draws the airspace's outline in
plan view into a picture along the track (150 s of flight ahead) and warns of
a crossing of that outline; the floor and ceiling are only shown in the
warning's text, and an outline that no row of the picture reaches ends the
check with "No crossingDetected". A climb into such an airspace from below
crosses no outline, so nothing in the check can warn of it (some are warned
anyway, when the glider's path comes near the outline from inside).

  airspace_replay_check.py KV42NDB KV42IGC KV42SIM REAL_DATA_DIR
Prints both rates; fails when a warning is off the path or fewer than 95 %
of the entries were warned. Exit status 77 (skipped) when the real data or
geographiclib is missing.
"""
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile

SKIP = 77
AACHEN = "cup/EC25_aachen_west-germany.cup"
TRIANGLE = "cup/709km_triangle_aachen_with_task.cup"
# Flights over Germany, each with the site it is replayed with: waypoints,
# home point (None: the file's first) and the reference point (the centre of
# the site's map, from which the airspaces are kept, nearest first).
FLIGHTS = [
    ("igc/2017-07-15_filser-lx5000_E1.igc", AACHEN, None, "50.85,6.75"),
    ("igc/2017-07-15_lx-eos_SW.igc", AACHEN, None, "50.85,6.75"),
    ("igc/2017-07-15_lxnav-lx8080_ASW19_1G.igc", AACHEN, None, "50.85,6.75"),
    ("igc/2012-05-26_seeyou-mobile_aat_outlanding.igc", AACHEN, None, "52.05,6.5"),
    ("igc/2016-05-04_flarm-igc_ASG29E_TH_11h.igc", TRIANGLE, "Aachen Stolberg TV", "50.1,8.1"),
    ("igc/2018-05-30_powerflarm-igc_JS1C_MD_enl.igc", TRIANGLE, "Helmstadter Berg", "49.8,10.7"),
]
OPENAIR = "openair/germany_2026-03_OA1.txt"
NM = 1852.0
FT = 0.3048
WARNED_WITHIN_S = 600             # a warning this long before an entry counts
LOOK_AHEAD_M = 3000               # warned when the boundary is this near ...
LOOK_AHEAD_S = 90                 # ... or this many seconds ahead
AHEAD_SLACK_M = 500               # the picture's pixels (41 m), track and fix timing
# The instrument's scan picture: 24 columns across, 128 rows along the track,
# a pixel 1000/24 m at scale 1; the scale shrinks so that the rows cover the
# ground of 150 s. Near the glider (5 rows) the whole width counts, farther
# on the path's 8 middle columns; one column more either side for rounding.
PIXEL_M = 1000.0 / 24
MAP_UNIT_M = 40.96
SIDE_ROWS = 5
SIDE_COLUMNS = 12 + 1
PATH_COLUMNS = 4 + 1
MIN_RECALL = 0.95
TRACK_STEPS_S = (2, 8)            # the replay's track: five-point steps of the fix spacing, within these
MAX_FIX_GAP_S = 20                # entries across a gap in the recording are not counted

try:
    from geographiclib.geodesic import Geodesic
except ImportError:
    print("skipped: python3-geographiclib is not installed")
    sys.exit(SKIP)

WGS84 = Geodesic.WGS84


# ---- OpenAir

COORD = re.compile(r"(\d+):(\d+(?:\.\d+)?)(?::(\d+(?:\.\d+)?))?\s*([NS])\s*,?\s*"
                   r"(\d+):(\d+(?:\.\d+)?)(?::(\d+(?:\.\d+)?))?\s*([EW])", re.I)


def parse_coords(text):
    out = []
    for m in COORD.finditer(text):
        lat = int(m.group(1)) + float(m.group(2)) / 60 + float(m.group(3) or 0) / 3600
        lon = int(m.group(5)) + float(m.group(6)) / 60 + float(m.group(7) or 0) / 3600
        out.append((-lat if m.group(4).upper() == "S" else lat, -lon if m.group(8).upper() == "W" else lon))
    return out


def arc(centre, radius, a1, a2, clockwise):
    """Points of the arc from azimuth a1 to a2 (degrees) around centre."""
    sweep = (a2 - a1) % 360 if clockwise else -((a1 - a2) % 360)
    if abs(sweep) < 1e-9:
        sweep = 360 if clockwise else -360
    n = max(2, int(abs(sweep)) + 1)
    pts = []
    for i in range(n + 1):
        g = WGS84.Direct(centre[0], centre[1], a1 + sweep * i / n, radius)
        pts.append((g["lat2"], g["lon2"]))
    return pts


def parse_altitude(text):
    """(kind, metres): kind MSL, STD (flight level) or AGL."""
    t = text.strip().upper()
    if t.startswith(("GND", "SFC")) or t == "0":
        return ("AGL", 0.0)
    if t.startswith("UNL"):
        return ("MSL", 1e6)
    m = re.match(r"FL\s*(\d+)", t)
    if m:
        return ("STD", int(m.group(1)) * 100 * FT)
    m = re.match(r"(\d+)\s*(FT|F|M)?\s*(AMSL|MSL|AGL|GND|SFC|ASFC)?", t)
    if not m:
        return ("MSL", 0.0)
    v = int(m.group(1)) * (1.0 if m.group(2) == "M" else FT)
    kind = "AGL" if m.group(3) in ("AGL", "GND", "SFC", "ASFC") else "MSL"
    return (kind, v)


class Airspace:
    def __init__(self, line, cls):
        self.line, self.cls, self.name = line, cls, ""
        self.floor, self.ceiling = ("AGL", 0.0), ("MSL", 1e6)
        self.points = []

    def finish(self):
        lats = [p[0] for p in self.points]
        lons = [p[1] for p in self.points]
        self.box = (min(lats), min(lons), max(lats), max(lons)) if self.points else (0, 0, -1, -1)

    def inside(self, lat, lon):
        b = self.box
        if not (b[0] <= lat <= b[2] and b[1] <= lon <= b[3]):
            return False
        pts, n, inside = self.points, len(self.points), False
        j = n - 1
        for i in range(n):
            (yi, xi), (yj, xj) = pts[i], pts[j]
            if (yi > lat) != (yj > lat) and lon < (xj - xi) * (lat - yi) / (yj - yi) + xi:
                inside = not inside
            j = i
        return inside


def read_openair(path):
    spaces, cur, centre, clockwise = {}, None, None, True
    for number, raw in enumerate(open(path, encoding="utf-8", errors="replace"), 1):
        line = raw.split("*")[0].strip() if not raw.startswith("*") else ""
        if not line:
            continue
        key, rest = line[:2].upper(), line[2:].strip()
        if key == "AC":
            if cur:
                cur.finish()
            cur = Airspace(number, rest)
            spaces[number] = cur
            centre, clockwise = None, True
        elif cur is None:
            continue
        elif key == "AN":
            cur.name = rest
        elif key == "AL":
            cur.floor = parse_altitude(rest)
        elif key == "AH":
            cur.ceiling = parse_altitude(rest)
        elif key == "V ":
            m = re.match(r"([XD])\s*=\s*(.*)", rest, re.I)
            if m and m.group(1).upper() == "X":
                c = parse_coords(m.group(2))
                centre = c[0] if c else centre
            elif m:
                clockwise = m.group(2).strip() != "-"
        elif key == "DP":
            cur.points += parse_coords(rest)
        elif key == "DC" and centre:
            cur.points += arc(centre, float(rest.replace(",", ".")) * NM, 0, 0, True)
        elif key == "DB" and centre:
            ends = parse_coords(rest)
            if len(ends) == 2:
                g1 = WGS84.Inverse(centre[0], centre[1], *ends[0])
                g2 = WGS84.Inverse(centre[0], centre[1], *ends[1])
                cur.points += [ends[0]] + arc(centre, g1["s12"], g1["azi1"], g2["azi1"], clockwise)[1:-1] + [ends[1]]
        elif key == "DA" and centre:
            parts = [float(v) for v in re.findall(r"-?\d+(?:\.\d+)?", rest)]
            if len(parts) >= 3:
                cur.points += arc(centre, parts[0] * NM, parts[1], parts[2], clockwise)
    if cur:
        cur.finish()
    return spaces


# ---- flights

def read_igc(path):
    """Fixes (seconds, lat, lon, pressure altitude m, GPS altitude m) and E records (seconds, code)."""
    fixes, events = [], []
    for line in open(path, encoding="latin-1"):
        line = line.rstrip("\r\n")
        if line.startswith("B") and len(line) >= 35:
            t = int(line[1:3]) * 3600 + int(line[3:5]) * 60 + int(line[5:7])
            lat = int(line[7:9]) + int(line[9:14]) / 60000.0
            lon = int(line[15:18]) + int(line[18:23]) / 60000.0
            lat = -lat if line[14] == "S" else lat
            lon = -lon if line[23] == "W" else lon
            fixes.append((t, lat, lon, int(line[25:30]), int(line[30:35])))
        elif line.startswith("E") and len(line) >= 10:
            events.append((int(line[1:3]) * 3600 + int(line[3:5]) * 60 + int(line[5:7]), line[7:10]))
    return fixes, events


def vertically_inside(space, fix, ground):
    """Between floor and ceiling: flight levels by the pressure altitude,
    heights above sea level by the GPS altitude, heights above ground over
    the take-off elevation (no terrain model)."""
    def height(limit):
        kind, value = limit
        if kind == "STD":
            return fix[3], value
        gps = fix[4] if fix[4] != 0 else fix[3]
        return (gps - ground, value) if kind == "AGL" else (gps, value)
    h, floor = height(space.floor)
    h2, ceiling = height(space.ceiling)
    return h >= floor and h2 <= ceiling


def position_at(fixes, t):
    """The position at second t, interpolated between the fixes around it."""
    for a, b in zip(fixes, fixes[1:]):
        if a[0] <= t <= b[0]:
            w = (t - a[0]) / (b[0] - a[0]) if b[0] > a[0] else 0.0
            return (a[1] + w * (b[1] - a[1]), a[2] + w * (b[2] - a[2]))
    f = fixes[0] if t < fixes[0][0] else fixes[-1]
    return (f[1], f[2])


def velocity_at(fixes, t):
    """Course (degrees) and speed (m/s) as the replay gives them to the
    instrument: the five-point derivative with steps of the fix spacing."""
    before = [f[0] for f in fixes if f[0] <= t]
    after = [f[0] for f in fixes if f[0] > t]
    spacing = after[0] - before[-1] if before and after else 1
    step = min(max(spacing, TRACK_STEPS_S[0]), TRACK_STEPS_S[1])

    def across(k):
        a, b = position_at(fixes, t - k * step), position_at(fixes, t + k * step)
        g = WGS84.Inverse(a[0], a[1], b[0], b[1])
        return g["s12"] * math.sin(math.radians(g["azi1"])), g["s12"] * math.cos(math.radians(g["azi1"]))

    (e1, n1), (e2, n2) = across(1), across(2)
    east, north = (8 * e1 - e2) / (12 * step), (8 * n1 - n2) / (12 * step)
    return math.degrees(math.atan2(east, north)), math.hypot(east, north)


def on_path(space, fixes, t):
    """The boundary of space lies ahead along the track, within the look-ahead."""
    here_pos = position_at(fixes, t)
    course, speed = velocity_at(fixes, t)
    reach = max(LOOK_AHEAD_M, LOOK_AHEAD_S * speed) + AHEAD_SLACK_M
    pixel = PIXEL_M / min(1.0, 128 / max(1.0, speed * 150 / MAP_UNIT_M))
    here = space.inside(*here_pos)
    along = 0.0
    while along <= reach:
        half = (SIDE_COLUMNS if along <= SIDE_ROWS * pixel else PATH_COLUMNS) * pixel
        ahead = WGS84.Direct(here_pos[0], here_pos[1], course, along)
        for across in range(-int(half), int(half) + 1, 40):
            p = WGS84.Direct(ahead["lat2"], ahead["lon2"], ahead["azi2"] + 90, across) if across else ahead
            if space.inside(p["lat2"], p["lon2"]) != here:
                return True
        along += 40
    return False


def replay(ndb, igc, sim, flight, site, work):
    name = os.path.splitext(os.path.basename(flight))[0]
    subprocess.run([igc, flight, "-o", os.path.join(work, name), "--no-task"], check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    script = open(os.path.join(work, name + ".tst")).read().split("\n")
    head = [": siteNumber 2", "L " + site, ": option_enable_airspace_warnings 1"]
    open(os.path.join(work, name + "_as.tst"), "w").write("\n".join(head + script))
    out_igc = os.path.join(work, name + "_as.igc")
    log = os.path.join(work, name + ".log")
    with open(log, "w") as f:
        subprocess.run([sim, "-F" + name + "_as.tst", "--igc", out_igc], stdout=f, stderr=subprocess.STDOUT,
                       cwd=work)
    warnings, index, loaded = [], None, False
    for line in open(log, encoding="latin-1"):
        m = re.match(r"; point inside airspace\((\d+)\)'s BB", line)
        if m:
            index = int(m.group(1))
        elif line.startswith("; Airspace Proximity! Airspace:"):
            d = re.search(r"distance=(-?\d+) meters", line)
            warnings.append((index, int(d.group(1)) if d else None))
        elif line.startswith("; SiteInfo::ROMimageOK ? Yes."):
            loaded = True
    recorded, events = read_igc(out_igc) if os.path.exists(out_igc) else ([], [])
    times = [t for t, code in events if code == "SUP"]
    return warnings, times, recorded, loaded


def main():
    ndb, igc, sim, real = (os.path.abspath(a) for a in sys.argv[1:5])
    needed = [f[0] for f in FLIGHTS] + [AACHEN, TRIANGLE, OPENAIR]
    if not all(os.path.exists(os.path.join(real, p)) for p in needed):
        print("skipped: real data not found at " + real)
        return SKIP
    work = tempfile.mkdtemp(prefix="airspace_replay_")
    spaces = read_openair(os.path.join(real, OPENAIR))
    sites = {}

    def site_for(cup, home, reference):
        """The compiled site and its airspaces in block order, or None."""
        key = (cup, home, reference)
        if key in sites:
            return sites[key]
        path = os.path.join(work, "site%d.ndb" % len(sites))
        args = [ndb, "--waypoints", os.path.join(real, cup), "--airspace", os.path.join(real, OPENAIR),
                "--site", "2", "--reference", reference, "-v", "-o", path]
        compiled = subprocess.run(args + (["--home", home] if home else []), capture_output=True, text=True)
        kept = [int(n) for n in re.findall(r"^kept airspace '.*' \(line (\d+)\)$", compiled.stdout, re.M)]
        missing = [n for n in kept if n not in spaces]
        if compiled.returncode != 0 or not kept or missing:
            print("FAILED: kv42ndb (%d airspaces kept, %d not in the OpenAir file): %s" %
                  (len(kept), len(missing), compiled.stdout + compiled.stderr))
            sites[key] = None
        else:
            print("site around %s: %d airspaces kept of %d" % (reference, len(kept), len(spaces)))
            sites[key] = (path, [spaces[n] for n in kept])
        return sites[key]

    total_warn = good_warn = 0
    total_entries, warned_entries = [0, 0], [0, 0]
    leads = []  # seconds from the first warning in the window to the entry
    unseen = [0, 0]  # entries through floor or ceiling without a lateral crossing: all, warned
    failures = 0
    for flight, cup, home, reference in FLIGHTS:
        site = site_for(cup, home, reference)
        if site is None:
            failures += 1
            continue
        site, held = site
        path = os.path.join(real, flight)
        fixes, _ = read_igc(path)
        warnings, times, recorded, loaded = replay(ndb, igc, sim, path, site, work)
        name = os.path.basename(flight)
        if len(warnings) != len(times) or not recorded or not loaded:
            print("FAILED %s: site %s, %d warnings in the log, %d warning events recorded, %d fixes recorded" %
                  (name, "loaded" if loaded else "not loaded", len(warnings), len(times), len(recorded)))
            failures += 1
            continue
        # Precision: each warned airspace lies on the path.
        off = []
        for (index, distance), t in zip(warnings, times):
            space = held[index]
            ok = on_path(space, fixes, t)
            total_warn += 1
            good_warn += ok
            if not ok:
                off.append("%s (line %d) at %02d:%02d:%02d, %s m" % (space.name, space.line, t // 3600,
                                                                    t // 60 % 60, t % 60, distance))
        # Recall: entries while the recorder ran (the check runs with its fixes).
        first, last = recorded[0][0], recorded[-1][0]
        ground = recorded[0][4] if recorded[0][4] else recorded[0][3]
        counts, warned, missed = [0, 0], [0, 0], []  # [through floor or ceiling, across the side]
        by_space = {}
        for t, index in zip(times, (w[0] for w in warnings)):
            by_space.setdefault(index, []).append(t)
        for index, space in enumerate(held):
            b = space.box
            if not any(b[0] - 0.1 <= f[1] <= b[2] + 0.1 and b[1] - 0.1 <= f[2] <= b[3] + 0.1 for f in fixes):
                continue
            was = None
            beneath = None  # laterally inside ever since the recorder started
            for i, f in enumerate(fixes):
                side = space.inside(f[1], f[2])
                now = side and vertically_inside(space, f, ground)
                entered = was is False and now
                was = now
                if f[0] < first:
                    continue
                beneath = side if beneath is None else beneath and side
                if not entered or f[0] > last or f[0] - fixes[i - 1][0] > MAX_FIX_GAP_S:
                    continue
                lateral = not space.inside(fixes[i - 1][1], fixes[i - 1][2])
                if beneath:
                    # No boundary to look ahead to: the glider climbed or sank into
                    # an airspace it has been under or above all the recorded flight.
                    unseen[0] += 1
                    unseen[1] += any(f[0] - WARNED_WITHIN_S <= t <= f[0] for t in by_space.get(index, []))
                    continue
                counts[lateral] += 1
                before = [f[0] - t for t in by_space.get(index, []) if f[0] - WARNED_WITHIN_S <= t <= f[0]]
                if before:
                    warned[lateral] += 1
                    leads.append(max(before))
                    continue
                missed.append("%s (line %d) at %02d:%02d:%02d, %s" % (
                    space.name, space.line, f[0] // 3600, f[0] // 60 % 60, f[0] % 60,
                    "across its side" if lateral else "through floor or ceiling"))
        for kind in (0, 1):
            total_entries[kind] += counts[kind]
            warned_entries[kind] += warned[kind]
        print("%-44s %3d warnings, %d off the path; %3d entries, %d not warned before" %
              (name, len(warnings), len(off), sum(counts), len(missed)))
        for o in off:
            print("  warning off the path: " + o)
        for m in missed:
            print("  entry not warned: " + m)
    precision = good_warn / total_warn if total_warn else 1.0
    print("warnings on the path: %d of %d (%.1f %%)" % (good_warn, total_warn, 100 * precision))
    all_entries, all_warned = sum(total_entries), sum(warned_entries)
    for label, n, w in (("entries warned before", all_entries, all_warned),
                        ("  across the side", total_entries[1], warned_entries[1]),
                        ("  through floor or ceiling", total_entries[0], warned_entries[0])):
        print("%s: %d of %d (%.1f %%)" % (label, w, n, 100.0 * w / n if n else 100.0))
    if leads:
        leads.sort()
        print("warned before an entry by: %d s (least), %d s (median)" % (leads[0], leads[len(leads) // 2]))
    print("entries through floor or ceiling of an airspace laterally around the glider all the recorded "
          "flight (no boundary ahead; not counted): %d, %d of them warned" % tuple(unseen))
    if total_warn == 0 or all_entries == 0:
        print("FAILED: the flights give no warnings or no entries to check")
        return 1
    if good_warn != total_warn:
        failures += 1
    if all_warned < MIN_RECALL * all_entries or warned_entries[1] < MIN_RECALL * total_entries[1]:
        print("FAILED: fewer than %d %% of the entries were warned" % int(MIN_RECALL * 100))
        failures += 1
    if failures:
        print("files kept in " + work)
        return 1
    shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
