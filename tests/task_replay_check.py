#!/usr/bin/python3
"""A competition flight replayed with its declared task, checked against
geodesics on the WGS84 ellipsoid (geographiclib), not the instrument's own
geometry.

The flight is converted by kv42igc (which sets the declared task before
take-off). The test reads the IGC file itself, finds when the glider left the
start line and when it passed each point, and adds to the replay the pilot's
actions at those moments: the start button, and ENTER on the next point. After
each it asks for completed_distance and task_remaining_distance, which must
agree within 2 % with the same quantities computed here from geodesics.

  task_replay_check.py KV42IGC KV42SIM REAL_DATA_DIR
Exit status 77 (skipped) when the real data or geographiclib is missing.
"""
import math
import os
import re
import subprocess
import sys
import tempfile

SKIP = 77
FLIGHT = "igc/2017-07-15_lxnav-lx8080_ASW19_1G.igc"
TOLERANCE = 0.02          # the flat map projection's own error
SMALLEST_TOLERANCE_M = 500  # for values near zero

try:
    from geographiclib.geodesic import Geodesic
except ImportError:
    print("skipped: python3-geographiclib is not installed")
    sys.exit(SKIP)

WGS84 = Geodesic.WGS84


def dist(a, b):
    return WGS84.Inverse(a[0], a[1], b[0], b[1])["s12"]


def azimuth(a, b):
    return WGS84.Inverse(a[0], a[1], b[0], b[1])["azi1"]


def igc_coord(deg, minutes_thousandths, hemi):
    v = int(deg) + int(minutes_thousandths) / 60000.0
    return -v if hemi in "SW" else v


def read_igc(path):
    fixes, declared = [], []
    for line in open(path, encoding="latin-1"):
        line = line.rstrip("\r\n")
        if line.startswith("B") and len(line) >= 35:
            t = int(line[1:3]) * 3600 + int(line[3:5]) * 60 + int(line[5:7])
            fixes.append((t, igc_coord(line[7:9], line[9:14], line[14]),
                          igc_coord(line[15:18], line[18:23], line[23])))
        elif line.startswith("C") and len(line) >= 18 and re.match(r"C\d{7}[NS]\d{8}[EW]", line):
            lat = igc_coord(line[1:3], line[3:8], line[8])
            lon = igc_coord(line[9:12], line[12:17], line[17])
            declared.append((lat, lon, line[18:].strip()))
    # take-off and landing lines around the task; 0/0 are placeholders
    task = [(lat, lon) for lat, lon, _ in declared[1:-1] if (lat, lon) != (0, 0)]
    return fixes, task


def start_line_exit(fixes, start, first_turn, half_length):
    """The last crossing of the start line (through the start point,
    across the first leg) outbound, before the glider reached the first turn."""
    course = azimuth(start, first_turn)
    closest = min(range(len(fixes)), key=lambda i: dist(fixes[i][1:], first_turn))
    crossing = None
    previous = None
    for i in range(closest):
        p = fixes[i][1:]
        line = WGS84.Inverse(start[0], start[1], p[0], p[1])
        rel = math.radians(line["azi1"] - course)
        along = line["s12"] * math.cos(rel)
        across = abs(line["s12"] * math.sin(rel))
        if previous is not None and previous <= 0 < along and across <= half_length:
            crossing = i
        previous = along
    return crossing


def passages(fixes, task, begin):
    """Index of the closest approach to each point after the start, in order."""
    out, i = [], begin
    for point in task[1:]:
        best = min(range(i, len(fixes)), key=lambda k: dist(fixes[k][1:], point))
        out.append(best)
        i = best
    return out


def every_declared_task_is_set(igc, sim, real, counts):
    """Each real flight whose C records declare a task replays with that task
    set: as many task slots hold a point as the declaration names."""
    failures = 0
    folder = os.path.join(real, "igc")
    for name in sorted(os.listdir(folder)):
        if not name.lower().endswith(".igc"):
            continue
        _, task = read_igc(os.path.join(folder, name))
        work = tempfile.mkdtemp(prefix="task_set_")
        subprocess.run([igc, os.path.join(folder, name), "-o", os.path.join(work, "f")],
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if len(task) < 2:
            ok = not os.path.exists(os.path.join(work, "f.ndb"))
            print("%-48s no declared task; replay without one: %s" % (name, "ok" if ok else "FAILED"))
            failures += 0 if ok else 1
            counts[0] += 1
            continue
        # Only the script's part before the flight: the site and the task.
        head = open(os.path.join(work, "f.tst")).read().split("\nG F ")[0].split("\n")
        head += ["= taskPoints[%d]" % i for i in range(12)]
        open(os.path.join(work, "head.tst"), "w").write("\n".join(head) + "\n")
        run = subprocess.run([sim, "-Fhead.tst"], capture_output=True, text=True, cwd=work)
        slots = [int(v) for v in re.findall(r"^; taskPoints\[\d+\] = (\d+)$", run.stdout, re.M)]
        used = sum(1 for v in slots if v != 0)
        ok = len(slots) == 12 and used == len(task) and slots[0] != 0 and slots[11] != 0 and \
            "Command Error" not in run.stdout
        print("%-48s %d points declared, %d slots set: %s" % (name, len(task), used, "ok" if ok else "FAILED"))
        failures += 0 if ok else 1
        counts[0] += 1
    return failures


def main():
    igc, sim, real = (os.path.abspath(a) for a in sys.argv[1:4])
    path = os.path.join(real, FLIGHT)
    if not os.path.exists(path):
        print("skipped: real data not found at " + real)
        return SKIP
    checks = [0]
    set_failures = every_declared_task_is_set(igc, sim, real, checks)
    fixes, task = read_igc(path)
    legs = [dist(task[i], task[i + 1]) for i in range(len(task) - 1)]

    work = tempfile.mkdtemp(prefix="task_replay_")
    subprocess.run([igc, path, "-o", os.path.join(work, "flight")], check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    script = open(os.path.join(work, "flight.tst")).read().split("\n")
    # zones as the replay set them: the file's start line and finish cylinder
    zone_probe = ["= datalog_startNotifyType", "= datalog_startNotifySize",
                  "= datalog_finishNotifyType", "= datalog_finishNotifySize"]

    start = start_line_exit(fixes, task[0], task[1], 10000)
    if start is None:
        print("FAILED: no start line crossing found")
        return 1
    marks = passages(fixes, task, start)
    events = [(start, "start")] + [(m, "point") for m in marks] + [(len(fixes) - 1, "end")]

    # The k-th "T 1" of the replay is second t0 + k; actions go after that second's block.
    seconds = [i for i, l in enumerate(script) if l == "T 1"]
    t0 = fixes[0][0]
    inserts = {}
    probes = ["= completed_distance", "= task_remaining_distance"]
    for n, (fix, kind) in enumerate(events):
        k = fixes[fix][0] - t0
        at = seconds[k + 1] if k + 1 < len(seconds) else len(script) - 1
        if kind == "start":
            lines = [": start_button 1", "= task_in_progress"]
        elif kind == "point":
            # questions and messages out of the way, then ENTER on the next point
            lines = ["B U H", "B U H", "P cruise_page", "C nextDestinationPt", "B U E"]
        else:
            lines = []
        inserts.setdefault(at, []).extend(["! probe %d" % n] + lines + probes)
    # The turnpoints are confirmed by hand here: the recorder's turnpoint
    # notifier would confirm them a second time. The declaration marks its
    # cylinders as assigned areas: here they are flown as turnpoints (the
    # targets stay on the areas' centres).
    gps_file = next(i for i, l in enumerate(script) if l.startswith("G F "))
    inserts.setdefault(gps_file, []).insert(0, ": datalog_TPnotifyType 0")
    inserts[gps_file].insert(0, ": competitionRules 0")
    out = []
    for i, line in enumerate(script):
        if i in inserts:
            out.extend(inserts[i])
        out.append(line)
        if line.startswith("G F"):
            out.extend(zone_probe)
    open(os.path.join(work, "check.tst"), "w").write("\n".join(out))
    run = subprocess.run([sim, "-F" + os.path.join(work, "check.tst")], capture_output=True, text=True,
                         cwd=work)
    values, current = {}, None
    for line in run.stdout.split("\n"):
        m = re.match(r"! probe (\d+)", line)
        if m:
            current = int(m.group(1))
        m = re.match(r"; (\w+) = (-?\d+|BIG_AMNT)$", line)
        if m:
            values[(current, m.group(1))] = None if m.group(2) == "BIG_AMNT" else int(m.group(2))

    start_type = values[(None, "datalog_startNotifyType")]
    start_radius = values[(None, "datalog_startNotifySize")] / 100.0 if start_type == 1 else 0.0
    finish_type = values[(None, "datalog_finishNotifyType")]
    finish_radius = values[(None, "datalog_finishNotifySize")] / 100.0 if finish_type == 1 else 0.0
    if values.get((0, "task_in_progress")) != 1:
        print("FAILED: the start button did not start the task")
        return 1

    failures = 0
    for n, (fix, kind) in enumerate(events):
        here = fixes[fix][1:]
        achieved = 0 if kind == "start" else min(n, len(task) - 1)  # points past the start
        finished = achieved == len(task) - 1
        if finished:
            completed = sum(legs) - finish_radius
            remaining = 0.0
        else:
            nxt = achieved + 1
            to_next = dist(here, task[nxt])
            completed = sum(legs[:achieved]) + legs[achieved] - to_next
            remaining = to_next + sum(legs[nxt:]) - finish_radius
            if start_radius:
                completed = max(0.0, completed - start_radius)
        for name, want in (("completed_distance", completed), ("task_remaining_distance", remaining)):
            got = values.get((n, name))
            got_m = None if got is None else got / 100.0
            allowed = max(TOLERANCE * abs(want), SMALLEST_TOLERANCE_M)
            ok = got_m is not None and abs(got_m - want) <= allowed
            print("%-6s %-8s %-24s instrument %10s m  geodesic %10.0f m  %s" %
                  (n, kind, name, "none" if got_m is None else "%.0f" % got_m, want, "ok" if ok else "FAILED"))
            failures += 0 if ok else 1
    failures += set_failures
    total = checks[0] + 2 * len(events)
    print("%d passed, %d failed" % (total - failures, failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
