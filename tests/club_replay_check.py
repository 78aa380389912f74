#!/usr/bin/python3
"""Club mode on a real outlanding flight (2012-05-26, SeeYou Mobile), with a
site of fields made here around the track. Distances come from the haversine
formula on a sphere of 6371 km, not from the instrument's flat geometry.

On the ground at take-off the home offer names the field there; the mode
question entered club mode; the destination chosen as the second closest
field after take-off stays that field, and at each probe the ordinal shown
is that field's place among the fields by distance.

  club_replay_check.py KV42IGC KV42NDB KV42SIM REAL_DATA_DIR
Exit status 77 (skipped) when the real data is missing.
"""
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile

SKIP = 77
FLIGHT = "igc/2012-05-26_seeyou-mobile_aat_outlanding.igc"
EARTH_M = 6371000.0
PROBE_EVERY_S = 600
AMBIGUOUS_M = 1500  # two fields this close in distance may sort either way


def igc_coord(deg, minutes_thousandths, hemi):
    v = int(deg) + int(minutes_thousandths) / 60000.0
    return -v if hemi in "SW" else v


def read_fixes(path):
    fixes = []
    for line in open(path, encoding="latin-1"):
        if line.startswith("B") and len(line) >= 35 and line[24] == "A":
            t = int(line[1:3]) * 3600 + int(line[3:5]) * 60 + int(line[5:7])
            fixes.append((t, igc_coord(line[7:9], line[9:14], line[14]), igc_coord(line[15:18], line[18:23], line[23])))
    return fixes


def dist(a, b):
    la1, lo1, la2, lo2 = map(math.radians, (a[0], a[1], b[0], b[1]))
    h = math.sin((la2 - la1) / 2) ** 2 + math.cos(la1) * math.cos(la2) * math.sin((lo2 - lo1) / 2) ** 2
    return 2 * EARTH_M * math.asin(math.sqrt(h))


def offset(p, north_km, east_km):
    return (p[0] + north_km / 111.195, p[1] + east_km / (111.195 * math.cos(math.radians(p[0]))))


def cup_coord(v, width, pos, neg):
    d = abs(v)
    deg = int(d)
    return "%0*d%06.3f%s" % (width, deg, (d - deg) * 60, pos if v >= 0 else neg)


def main():
    igc, ndb, sim, real = (os.path.abspath(a) for a in sys.argv[1:5])
    path = os.path.join(real, FLIGHT)
    if not os.path.exists(path):
        print("skipped: real data not found at " + real)
        return SKIP
    fixes = read_fixes(path)
    n = len(fixes)
    home = fixes[0][1:]
    fields = {"HOME": home, "OUTLAND": offset(fixes[-1][1:], 1.0, 0)}
    for k, (i, north, east) in enumerate([(n // 4, 0, 4), (n // 2, -6, 0), (3 * n // 4, 3, -3), (n // 3, 9, 9)]):
        fields["FLD%d" % (k + 1)] = offset(fixes[i][1:], north, east)
    work = tempfile.mkdtemp(prefix="club_replay_")
    with open(os.path.join(work, "fields.cup"), "w") as cup:
        cup.write("name,code,country,lat,lon,elev,style,rwdir,rwlen,freq,desc\n")
        for name, p in fields.items():
            cup.write('"%s",%s,NL,%s,%s,10.0m,%d,,,,\n' % (name, name, cup_coord(p[0], 2, "N", "S"),
                                                        cup_coord(p[1], 3, "E", "W"), 5 if name == "HOME" else 3))
    subprocess.run([ndb, "--waypoints", "fields.cup", "--home", "HOME", "-o", "fields.ndb"], cwd=work, check=True,
                   stdout=subprocess.DEVNULL)
    subprocess.run([igc, path, "-o", os.path.join(work, "f"), "--no-task", "--units", "metric"], check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    script = open(os.path.join(work, "f.tst")).read().split("\n")
    seconds = [i for i, l in enumerate(script) if l == "T 1"]
    t0 = fixes[0][0]
    takeoff = next(k for k in range(1, n) if dist(fixes[k][1:], home) > 2000)
    choose = fixes[takeoff][0] - t0 + 120
    # The mode question 5 s after start-up comes in the replay's first wait,
    # after the clock is set; the fields are loaded on the ground before the GPS.
    wait = next(i for i, l in enumerate(script) if l.startswith("T ") and l != "T 1")
    inserts = {0: [": clubModeEnabled_option 1"],
               wait + 1: ["B U E", "T 1", "L fields.ndb"],
               seconds[20]: ["P club_cruise_page"],
               seconds[choose]: ["! choose", ": clubmode_GoTo_Where 1", "T 1", ": club_alternateOrdinal 2", "T 1",
                                 "= club_destination", "= club_alternateOrdinal"]}
    probes = list(range(choose + PROBE_EVERY_S, len(seconds) - 1, PROBE_EVERY_S))
    for k in probes:
        inserts.setdefault(seconds[k], []).extend(["! probe %d" % k, "= club_alternateOrdinal", "= club_destination"])
    out = []
    for i, line in enumerate(script):
        out.extend(inserts.get(i, []))
        out.append(line)
    open(os.path.join(work, "check.tst"), "w").write("\n".join(out) + "\n")
    run = subprocess.run([sim, "-Fcheck.tst"], capture_output=True, text=True, cwd=work)
    shutil.rmtree(work, ignore_errors=True)
    failures = 0
    text = run.stdout
    if not re.search(r"^;Q: GPS shows you at === HOME", text, re.M):
        print("FAILED: no home offer on the ground at the take-off field")
        failures += 1
    if '& Command Error: "P club_cruise_page"' in text:
        print("FAILED: club mode was not entered")
        failures += 1
    # values after each marker
    values, current = {}, None
    for line in text.split("\n"):
        m = re.match(r"! (choose|probe (\d+))", line)
        if m:
            current = int(m.group(2)) if m.group(2) else "choose"
        m = re.match(r"; (\w+) = (-?\d+|BIG_AMNT)$", line)
        if m and current is not None:
            values[(current, m.group(1))] = None if m.group(2) == "BIG_AMNT" else int(m.group(2))
    pos_at = lambda k: fixes[min(range(n), key=lambda i: abs(fixes[i][0] - t0 - k))][1:]
    ranked = sorted(fields, key=lambda f: dist(pos_at(choose), fields[f]))
    chosen = values.get(("choose", "club_destination"))
    print("chosen at +%d s: %s (expected %s), ordinal %s" % (choose, chosen, ranked[1],
                                                            values.get(("choose", "club_alternateOrdinal"))))
    if values.get(("choose", "club_alternateOrdinal")) != 2 or chosen is None:
        print("FAILED: the second closest field was not chosen")
        failures += 1
    checked = 0
    for k in probes:
        here = pos_at(k)
        d = {f: dist(here, p) for f, p in fields.items()}
        order = sorted(fields, key=d.get)
        place = order.index(ranked[1]) + 1
        near = [f for f in fields if f != ranked[1] and abs(d[f] - d[ranked[1]]) < AMBIGUOUS_M]
        got = values.get((k, "club_alternateOrdinal"))
        same = values.get((k, "club_destination")) == chosen
        ok = same and got is not None and (got == place or abs(got - place) <= len(near))
        print("+%5d s: %s is %d of %d by distance; instrument %s%s: %s" % (
            k, ranked[1], place, len(fields), got, " (ambiguous)" if near else "", "ok" if ok else "FAILED"))
        failures += 0 if ok else 1
        checked += 1
    print("%d probes, %d failures" % (checked, failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
