#!/usr/bin/env python3
"""Derives the demonstration's prepared flight from a real glider flight.

  data/make_demo_flight.py [--excerpt ORIGINAL.igc]

With --excerpt, first cuts data/demoflight.igc out of the original recording
(see data/README.md for its source and what is changed). Then, with the
converter build/bin/kv42igc, turns demoflight.igc into the replay the
narrations fly in passages:

  demoflight.tst              the instrument set up for the flight's day, time and
                              altimeter setting (run it before the first passage)
  demoflight_NN_name.tst      one passage: "G F" of its own NMEA file, then the
  demoflight_NN_name.nmea     recorded seconds; scripts between passages read no
                              GPS bytes, so narration lines never run ahead of it

FLARM is added to the NMEA stream: its status every second, and in the first
thermal a second glider that joins it, with a collision warning.
"""
import math
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
KV42IGC = os.path.join(HERE, "..", "build", "bin", "kv42igc")
EXCERPT = os.path.join(HERE, "demoflight.igc")
STEM = "demoflight"
NMEA_BYTES_PER_CYCLE = 60  # what one command's cycle reads of a "G F" file

# The recording: ASW 19 "1G", Leverkusen, 15 July 2017 (UTC seconds of day).
def hms(text):
    h, m, s = (int(x) for x in text.split(":"))
    return h * 3600 + m * 60 + s

# Two pieces of the flight: take-off, aerotow, release, the first thermal and
# the departure through the start cylinder; then, after the long task, the
# last thermal, Remscheid and the final glide home to the landing.
PIECES = [(hms("10:18:26"), hms("10:36:00")), (hms("14:14:30"), hms("14:39:10"))]
GAP_SECONDS = 1  # between the two pieces once the second is moved up

# The passages the narrations fly, by the (excerpt's) time each one ends.
# Their boundaries fall where the narration talks or the pilot answers.
def moved(t):
    """A time of the second piece as it is in the excerpt."""
    return t - (PIECES[1][0] - PIECES[0][1] - GAP_SECONDS)

PASSAGES = [
    ("ground", hms("10:18:28")),
    ("takeoff", hms("10:19:22")),
    ("tow", hms("10:23:55")),
    ("release", hms("10:25:40")),
    ("thermal", hms("10:29:30")),
    ("joins", hms("10:30:20")),
    ("flarm", hms("10:30:48")),
    ("flarm2", hms("10:31:40")),
    ("climb", hms("10:33:30")),
    ("start", hms("10:34:44")),
    ("depart", hms("10:36:00")),
    ("lastclimb", moved(hms("14:17:30"))),
    ("finalglide", moved(hms("14:20:00"))),
    ("approach", moved(hms("14:22:11"))),
    ("remscheid", moved(hms("14:23:15"))),
    ("glide", moved(hms("14:30:15"))),
    ("airspace", moved(hms("14:31:40"))),
    ("finish", moved(hms("14:34:15"))),
    ("landing", moved(hms("14:39:10"))),
]

# FLARM: a second glider ("DDA3F1", a glider, FLARM type 1) joins the thermal.
FLARM_ID = "DDA3F1"
FLARM_FROM, FLARM_TO = hms("10:29:40"), hms("10:31:40")
ALARM_FROM, ALARM_TO = hms("10:30:40"), hms("10:30:52")
PROTOCOL_ANSWER = hms("10:18:30")


def checksum(body):
    s = 0
    for c in body:
        s ^= ord(c)
    return "$%s*%02X\r\n" % (body, s)


def cut_excerpt(original):
    with open(original, "rb") as f:
        raw = f.read().decode("latin-1")
    lines = raw.replace("\r\n", "\n").split("\n")
    out = []
    header_done = False
    shift = PIECES[1][0] - PIECES[0][1] - GAP_SECONDS
    for line in lines:
        if not line:
            continue
        kind = line[0]
        if kind in "AHI" and not header_done:
            out.append(line)
            if kind == "I":
                shift_text = "%d h %d min %d s" % (shift // 3600, shift // 60 % 60, shift % 60)
                out += [
                    "LXXXDEMO An excerpt of 2017-07-15 flight 1G_77fv6m71.igc of Turbo87/igc-parser",
                    "LXXXDEMO (fixtures/1G_77fv6m71.igc at commit 29672f82c87b93cc2c44b567421a97c05383ea4c,",
                    "LXXXDEMO MIT licence). Kept: the A, H and I records and the B records from",
                    "LXXXDEMO %s to %s and from %s to %s UTC; the second part" % (
                        clock(PIECES[0][0]), clock(PIECES[0][1]), clock(PIECES[1][0]), clock(PIECES[1][1])),
                    "LXXXDEMO is moved %s earlier to follow the first. Left out: the" % shift_text,
                    "LXXXDEMO task declaration, the other records and the security record.",
                ]
            continue
        if kind == "B":
            header_done = True
            t = hms("%s:%s:%s" % (line[1:3], line[3:5], line[5:7]))
            if PIECES[0][0] <= t <= PIECES[0][1]:
                out.append(line)
            elif PIECES[1][0] <= t <= PIECES[1][1]:
                t -= shift
                out.append("B%02d%02d%02d" % (t // 3600, t // 60 % 60, t % 60) + line[7:])
    with open(EXCERPT, "w", newline="\r\n") as f:
        f.write("\n".join(out) + "\n")


def clock(t):
    return "%02d:%02d:%02d" % (t // 3600, t // 60 % 60, t % 60)


def read_fixes():
    """Time -> (lat, lon, GPS altitude) of the excerpt's B records."""
    fixes = {}
    with open(EXCERPT, encoding="latin-1") as f:
        for line in f:
            if line.startswith("B") and len(line) >= 35:
                t = hms("%s:%s:%s" % (line[1:3], line[3:5], line[5:7]))
                lat = int(line[7:9]) + int(line[9:14]) / 60000.0
                lon = int(line[15:18]) + int(line[18:23]) / 60000.0
                fixes[t] = (lat, lon, int(line[30:35]))
    return fixes


def flarm_sentences(t, fixes):
    """The FLARM sentences of second t: the other glider circles the thermal
    on the far side, 40 m higher, then cuts across the circle towards us."""
    if not FLARM_FROM <= t <= FLARM_TO or t not in fixes:
        status = [checksum("PFLAU,0,1,2,1,0,,0,,,")]  # FLARM on, nobody around
        # the answer to the protocol request the KV42 sends when its FLARM
        # pages are turned on (between the ground and take-off passages)
        return status + [checksum("PFLAC,A,NMEAOUT,91")] if t == PROTOCOL_ANSWER else status
    lat, lon, _ = fixes[t]
    # the thermal's centre: the mean of our positions over the minute before
    window = [fixes[s] for s in range(t - 30, t + 1) if s in fixes]
    clat = sum(p[0] for p in window) / len(window)
    clon = sum(p[1] for p in window) / len(window)
    north = (lat - clat) * 111195.0
    east = (lon - clon) * 111195.0 * math.cos(math.radians(clat))
    if ALARM_FROM <= t <= ALARM_TO:
        # straight at us from behind the circle, closing at 25 m/s, 20 m higher
        k = (ALARM_TO - t) / (ALARM_TO - ALARM_FROM)
        rel_n, rel_e = -north * (0.3 + 1.4 * k) + 30, -east * (0.3 + 1.4 * k) - 20
        vertical = 15
    else:
        rel_n, rel_e = -2 * north, -2 * east  # opposite us on the same circle
        vertical = 40
    distance = math.hypot(rel_n, rel_e)
    level = 0
    if ALARM_FROM <= t <= ALARM_TO:
        level = 3 if distance < 120 else 2 if distance < 200 else 1
    bearing = 0
    sentences = []
    if level:
        # bearing relative to our track, which the next fix gives
        nxt = fixes.get(t + 1, fixes[t])
        track = math.degrees(math.atan2((nxt[1] - lon) * math.cos(math.radians(lat)), nxt[0] - lat))
        bearing = int(round((math.degrees(math.atan2(rel_e, rel_n)) - track + 540) % 360 - 180))
        sentences.append(checksum("PFLAU,1,1,2,1,%d,%d,2,%d,%d,%s" % (
            level, bearing, vertical, int(distance), FLARM_ID)))
    else:
        sentences.append(checksum("PFLAU,1,1,2,1,0,,0,,,"))
    sentences.append(checksum("PFLAA,%d,%d,%d,%d,2,%s,,,,1.5,1" % (
        level, int(rel_n), int(rel_e), vertical, FLARM_ID)))
    return sentences


def split_replay():
    with tempfile.TemporaryDirectory() as tmp:
        base = os.path.join(tmp, STEM)
        with open(EXCERPT, "rb") as src, open(base + ".igc", "wb") as dst:
            dst.write(src.read())
        subprocess.run([os.path.abspath(KV42IGC), STEM + ".igc", "-o", STEM, "--units", "metric",
                        "--no-task"], check=True, cwd=tmp)
        with open(base + ".tst", encoding="latin-1") as f:
            script = f.read().split("\n")
        with open(base + ".nmea", "rb") as f:
            nmea = f.read().decode("latin-1")
    fixes = read_fixes()

    # the set-up: everything before "G F"; the passages start each with their own
    gf = next(i for i, line in enumerate(script) if line.startswith("G F "))
    setup = [line for line in script[:gf] if line != "P cruise_page"]
    setup[0:1] = ["! The prepared flight: " + setup[0].lstrip("! "),
                  "! made by make_demo_flight.py; the passages demoflight_NN_*.tst fly it."]
    with open(os.path.join(HERE, STEM + ".tst"), "w") as f:
        f.write("\n".join(setup) + "\n")

    # one block of script and of NMEA per recorded second
    seconds = []
    lines = script[gf + 1:]
    i = 0
    while i < len(lines) and lines[i].startswith("T 1"):
        j = i + 1
        while j < len(lines) and lines[j] and not lines[j].startswith("T 1") and lines[j] != "G X":
            j += 1
        seconds.append(lines[i:j])
        i = j
    rows = nmea.split("\r\n")
    if rows[-1] == "":
        rows.pop()
    assert rows[0].strip() == "", "the NMEA file starts with the padding of the G F cycle"
    blocks, current = [], []
    for row in rows[1:]:
        current.append(row)
        if row.strip() == "":
            blocks.append(current)
            current = []
    assert len(blocks) == len(seconds), (len(blocks), len(seconds))
    first = min(fixes)
    assert len(seconds) == max(fixes) - first + 1

    for name in os.listdir(HERE):
        if name.startswith(STEM + "_") and name.endswith((".tst", ".nmea")):
            os.remove(os.path.join(HERE, name))
    t = first
    begin = first
    for number, (name, end) in enumerate(PASSAGES, 1):
        stem = "%s_%02d_%s" % (STEM, number, name)
        text = [" " * (NMEA_BYTES_PER_CYCLE - 2)]
        body = ["! %s: %s to %s of the prepared flight (made by make_demo_flight.py)"
                % (stem, clock(begin), clock(end)), "G F %s.nmea" % stem]
        while t <= end:
            block = blocks[t - first]
            commands = list(seconds[t - first])
            extra = flarm_sentences(t, fixes)
            if len(block) > 1:  # FLARM talks with its GPS: only in seconds with a fix
                sentences = block[:-1] + [s[:-2] for s in extra]
                used = sum(len(s) + 2 for s in sentences) + 2
                cycles = len(commands)
                while used > cycles * NMEA_BYTES_PER_CYCLE:
                    cycles += 1
                    commands.insert(1, "Z")
                block = sentences + [" " * (cycles * NMEA_BYTES_PER_CYCLE - used)]
            text += block
            body += commands
            t += 1
        with open(os.path.join(HERE, stem + ".nmea"), "w", newline="") as f:
            f.write("\r\n".join(text) + "\r\n")
        with open(os.path.join(HERE, stem + ".tst"), "w") as f:
            f.write("\n".join(body) + "\n")
        begin = t
    assert t == max(fixes) + 1, "the passages cover the whole flight"


def main():
    args = sys.argv[1:]
    if args[:1] == ["--excerpt"]:
        cut_excerpt(args[1])
    split_replay()


if __name__ == "__main__":
    main()
