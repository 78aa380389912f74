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

# replay_until IGC HH:MM:SS [kv42igc options]: real.out/flight.tst replays
# the flight (converted by kv42igc, which names its files as real.out/...)
# from its start to the given UTC time.
replay_until() {
  need_file "$1"
  "$bin/kv42igc" "$real/$1" -o "$out/flight" "${@:3}" > /dev/null || exit 1
  python3 - "$out/flight.tst" "$2" <<'EOF_PY' || exit 1
import re, sys
# The script steps the flight a second at a time after "G F": its T commands
# after that line count the seconds from the first fix (in its first line).
path, until = sys.argv[1], sys.argv[2]
lines = open(path, encoding="latin-1").read().split("\n")
first = re.search(r"fixes, (\d\d):(\d\d):(\d\d) to", lines[0])
h, m, s = (int(v) for v in until.split(":"))
target = h * 3600 + m * 60 + s - (int(first[1]) * 3600 + int(first[2]) * 60 + int(first[3]))
kept, seconds, replaying = [], 0, False
for line in lines:
    if replaying and line.startswith("T"):
        step = line.split()
        step = int(step[1]) if len(step) > 1 else 60
        if seconds + step > target:
            break
        seconds += step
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
    ${4:+--home "$4"} -o "$out/site.ndb" > /dev/null || exit 1
}

# nmea FILE: the recording as real.out/NAME, to attach with "G F".
nmea() {
  need_file "$1"
  cp "$real/$1" "$out/" || exit 1
}
