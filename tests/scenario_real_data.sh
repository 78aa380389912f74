# For a scenario's prepare.sh: makes its files from the real recordings into
# the folder real.out (removed by the runner before and after the run).
# Source it with prepare.sh's arguments, the programs' folder and the real
# data's folder:
#   source ../../scenario_real_data.sh "$@"
# Without the real data the scenario is skipped (exit status 77).
bin=$1
real=${2:-}
if [ -z "$real" ] || [ ! -d "$real" ]; then
  echo "skipped: the real recordings (${real:-no folder given}) are not there"
  exit 77
fi
out=real.out
rm -rf "$out"
mkdir "$out" || exit 1

need_file() {  # a file of the real data, or skip
  if [ ! -f "$real/$1" ]; then
    echo "skipped: $real/$1 is not there"
    exit 77
  fi
}

# at HH:MM:SS COMMAND: the pilot's command in the replay of replay_until,
# after the time step that reaches that UTC time (call it first; several
# commands at one time run in the order given).
at() {
  printf '%s %s\n' "$1" "$2" >> "$out/actions"
}

# climb_switch IGC: the pilot's climb/cruise switch in the replay of
# replay_until, set to climb ("B D F") while the recorded track turns more
# than a circle a minute over half a minute and back to cruise ("B U F")
# when it turns less than half of that (call it before replay_until).
climb_switch() {
  need_file "$1"
  python3 - "$real/$1" >> "$out/actions" <<'EOF_PY' || exit 1
import sys
fixes = []
for line in open(sys.argv[1], encoding="latin-1"):
    if line.startswith("B") and len(line) >= 35:
        t = int(line[1:3]) * 3600 + int(line[3:5]) * 60 + int(line[5:7])
        lat = (int(line[7:9]) + int(line[9:14]) / 60000.0) * (-1 if line[14] == "S" else 1)
        lon = (int(line[15:18]) + int(line[18:23]) / 60000.0) * (-1 if line[23] == "W" else 1)
        fixes.append((t, lat, lon))
import math
tracks = []  # (time, track in degrees) between fixes that moved
for a, b in zip(fixes, fixes[1:]):
    dy = b[1] - a[1]
    dx = (b[2] - a[2]) * math.cos(math.radians(a[1]))
    if b[0] > a[0] and math.hypot(dx, dy) > 1e-5:
        tracks.append((b[0], math.degrees(math.atan2(dx, dy))))
WINDOW_S, CIRCLING, CRUISING = 30, 180.0, 90.0   # degrees turned within the window
turns = []  # (time, degrees turned since the previous track)
for (t0, a), (t1, b) in zip(tracks, tracks[1:]):
    turns.append((t1, abs((b - a + 180) % 360 - 180)))
climbing = False
for i, (t, _) in enumerate(turns):
    turned = sum(d for u, d in turns[:i + 1] if u > t - WINDOW_S)
    if not climbing and turned > CIRCLING or climbing and turned < CRUISING:
        climbing = not climbing
        print("%02d:%02d:%02d %s" % (t // 3600, t // 60 % 60, t % 60, "B D F" if climbing else "B U F"))
EOF_PY
}

# replay_until IGC HH:MM:SS [kv42igc options]: real.out/flight.tst replays
# the flight (converted by kv42igc, which names its files as real.out/...)
# from its start to the given UTC time, with the commands of "at".
replay_until() {
  need_file "$1"
  "$bin/kv42igc" "$real/$1" -o "$out/flight" "${@:3}" > "$out/kv42igc.txt" 2>&1 || { cat "$out/kv42igc.txt"; exit 1; }
  touch "$out/actions"
  python3 - "$out/flight.tst" "$2" "$out/actions" <<'EOF_PY' || exit 1
import re, sys
# The script steps the flight a second at a time after "G F": its T commands
# after that line count the seconds from the first fix (in its first line).
path, until, actions = sys.argv[1], sys.argv[2], sys.argv[3]
lines = open(path, encoding="latin-1").read().split("\n")
first = re.search(r"fixes, (\d\d):(\d\d):(\d\d) to", lines[0])
start = int(first[1]) * 3600 + int(first[2]) * 60 + int(first[3])
def since_start(hms):
    h, m, s = (int(v) for v in hms.split(":"))
    return h * 3600 + m * 60 + s - start
target = since_start(until)
pending = []
for line in open(actions):
    hms, command = line.rstrip("\n").split(" ", 1)
    pending.append((since_start(hms), command))
kept, seconds, replaying = [], 0, False
for line in lines:
    if replaying and line.startswith("T"):
        step = line.split()
        step = int(step[1]) if len(step) > 1 else 60
        if seconds + step > target:
            break
        seconds += step
        kept.append(line)
        kept += [command for when, command in pending if when <= seconds]
        pending = [(when, command) for when, command in pending if when > seconds]
        continue
    replaying = replaying or line.startswith("G F ")
    kept.append(line)
if not replaying or seconds < target:
    sys.exit("the replay does not reach %s" % until)
open(path, "w", encoding="latin-1").write("\n".join(kept) + "\n")
EOF_PY
}

# site CUP OPENAIR LAT,LON [HOME]: real.out/site.ndb, site 2, compiled from a
# waypoint and an airspace file around the reference point.
site() {
  need_file "$1"
  need_file "$2"
  "$bin/kv42ndb" --waypoints "$real/$1" --airspace "$real/$2" --site 2 --reference "$3" \
    ${4:+--home "$4"} -o "$out/site.ndb" > "$out/kv42ndb.txt" 2>&1 || { cat "$out/kv42ndb.txt"; exit 1; }
}

# nmea FILE SECONDS READS: the recording as real.out/traffic.nmea (a short
# name for "G F"), and real.out/steps.tst, which runs SECONDS seconds of it: each
# second "T 1" and READS - 1 times "T 0", so that the 60 bytes a cycle
# reads keep up with what the recording sends in a second.
nmea() {
  need_file "$1"
  cp "$real/$1" "$out/traffic.nmea" || exit 1
  for ((second = 0; second < $2; ++second)); do
    echo "T 1"
    for ((read = 1; read < $3; ++read)); do echo "T 0"; done
  done > "$out/steps.tst"
}
