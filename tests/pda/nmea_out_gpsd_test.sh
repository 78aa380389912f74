#!/bin/bash
# A navigation program follows a replayed flight: kv42sim sends its GPS
# stream to TCP port P (waiting for the first client, at 200 times real
# time), Debian's gpsd reads tcp://127.0.0.1:P and gpspipe -w reports the
# positions; each must be the fix of the flight's NMEA file at that second.
#   nmea_out_gpsd_test.sh KV42IGC KV42SIM
# Exit 77 (skipped) without gpsd and gpspipe or the real flights.
set -u
igc=$(realpath "$1")
sim=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
flight="$here/../../../shared/data/real/igc/2017-07-15_lx-eos_SW.igc"
source "$here/../cli_checks.sh"

[ -f "$flight" ] || { echo "real flight not found at $flight: skipped"; exit 77; }
gpsd=$(command -v gpsd || echo /usr/sbin/gpsd)
[ -x "$gpsd" ] && command -v gpspipe > /dev/null ||
    { echo "gpsd or gpspipe missing (Debian packages gpsd, gpsd-clients): skipped"; exit 77; }
cd "$work" || exit 2

free_port() { python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'; }
"$igc" "$flight" -o t > conv.txt 2>&1; check "converted" $?
# The first 3000 seconds after the NMEA file is attached: take-off and climb.
awk '/^G F/ {on = 1} {print} on && /^T 1$/ && ++n == 3000 {exit}' t.tst > run.tst

simPort=$(free_port)
gpsdPort=$(free_port)
"$sim" -Frun.tst --nmea-out "tcp:$simPort,wait" --pace 200 > sim.txt 2> sim.err &
simPid=$!
for _ in $(seq 50); do grep -qs "waiting for a client" sim.err && break; sleep 0.1; done
has_line sim.err "kv42sim: waiting for a client on 127.0.0.1:$simPort"; check "kv42sim waits for its client" $?
# gpsd opens the device when gpspipe asks to watch: the run starts then.
"$gpsd" -N -S "$gpsdPort" -P "$work/gpsd.pid" "tcp://127.0.0.1:$simPort" > gpsd.log 2>&1 &
gpsdPid=$!
sleep 0.5
gpspipe -w "localhost:$gpsdPort" > pipe.json 2> pipe.err &
pipePid=$!
timeout 120 tail --pid=$simPid -f /dev/null; check "the run ends" $?
wait $simPid; check "kv42sim exit status" $?
sleep 1
kill $pipePid $gpsdPid 2> /dev/null
wait $pipePid $gpsdPid 2> /dev/null

python3 - t.nmea pipe.json << 'PY'; check "gpsd's positions are the flight's fixes" $?
import json, sys
fixes = {}
seconds = lambda hhmmss: int(hhmmss[:2]) * 3600 + int(hhmmss[2:4]) * 60 + int(hhmmss[4:6])
for line in open(sys.argv[1], encoding="latin-1"):
    f = line.strip().split(",")
    if f[0] == "$GPRMC" and f[2] == "A":
        lat = int(f[3][:2]) + float(f[3][2:]) / 60
        lon = int(f[5][:3]) + float(f[5][3:]) / 60
        fixes[f[1]] = (lat if f[4] == "N" else -lat, lon if f[6] == "E" else -lon)
reported = bad = 0
for line in open(sys.argv[2]):
    m = json.loads(line)
    if m.get("class") != "TPV" or "lat" not in m:
        continue
    second = m["time"][11:19].replace(":", "")
    want = fixes.get(second)
    reported += 1
    if not want or abs(m["lat"] - want[0]) > 1e-6 or abs(m["lon"] - want[1]) > 1e-6:
        bad += 1
        if bad <= 5:
            print(f"gpsd reports {m['time']} {m['lat']} {m['lon']}, the flight {want}")
# The run replays the first 3000 s of the file (it steps from its first second).
first = min(seconds(s) for s in fixes)
replayed = sum(1 for s in fixes if seconds(s) < first + 3000)
print(f"{reported} positions from gpsd of {replayed} fixes replayed, {bad} not the flight's fix at that second")
sys.exit(0 if bad == 0 and reported >= 0.95 * replayed else 1)
PY
exit $((failures > 0))
