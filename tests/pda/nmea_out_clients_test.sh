#!/bin/bash
# Clients of the --nmea-out port never stall the instrument: a client that
# never reads and one that hangs up early share the port with a good one
# while a whole flight replays with the PDA output on. The run ends as
# without them, the good client gets exactly what the instrument wrote to
# its GPS stream (the G L file) and the slow one's lost sentences are told.
# The same stream on a pseudo-terminal reaches a program that opens it.
#   nmea_out_clients_test.sh KV42IGC KV42SIM
# Exit 77 (skipped) without the real flights.
set -u
igc=$(realpath "$1")
sim=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
flight="$here/../../../shared/data/real/igc/2017-07-15_lx-eos_SW.igc"
source "$here/../cli_checks.sh"

[ -f "$flight" ] || { echo "real flight not found at $flight: skipped"; exit 77; }
cd "$work" || exit 2
client="python3 $here/port_client.py"
free_port() { python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'; }
wait_for() {  # file text: up to 5 s
    for _ in $(seq 50); do grep -qs "$2" "$1" && return 0; sleep 0.1; done
    return 1
}

"$igc" "$flight" -o t > conv.txt 2>&1; check "converted" $?
{ echo "G L out.nmea"; echo ": option_enable_PDA_output 1"; cat t.tst; } > run.tst
"$sim" -Frun.tst > alone.txt 2>&1; check "the flight alone" $?

port=$(free_port)
"$sim" -Frun.tst --nmea-out "tcp:$port,wait" --pace 1000 > run.txt 2> run.err &
simPid=$!
wait_for run.err "waiting for a client"; check "kv42sim waits" $?
$client good "$port" good.nmea > good.log 2>&1 &
goodPid=$!
wait_for good.log connected; check "the good client is there" $?
$client slow "$port" > slow.log 2>&1 &
slowPid=$!
$client quitter "$port" > quitter.log 2>&1 &
quitterPid=$!
timeout 120 tail --pid=$simPid -f /dev/null; check "the run ends with a client that never reads" $?
wait $simPid; check "exit status 0" $?
wait $goodPid; check "the good client saw the port close" $?
wait $quitterPid; check "the quitter read and hung up" $?
has_line slow.log connected; check "the slow client was connected" $?
kill $slowPid 2> /dev/null
wait $slowPid 2> /dev/null

diff -q alone.txt run.txt > /dev/null; check "the same transcript with the clients" $?
cmp -s out.nmea good.nmea; check "the good client got the GPS stream as written ($(wc -c < good.nmea) of $(wc -c < out.nmea) bytes)" $?
grep -q "sentences dropped for clients that did not keep up" run.err; check "the slow client's losses are told: $(tail -1 run.err)" $?

# A pseudo-terminal: its name is printed, a program reading it gets the sentences.
# The first 3000 s after the NMEA file is attached, at 500 times real time.
awk '/^G F/ {on = 1} {print} on && /^T 1$/ && ++n == 3000 {exit}' t.tst > short.tst
"$sim" -Fshort.tst --nmea-out pty --pace 500 > pty.txt 2> pty.err &
simPid=$!
wait_for pty.err "NMEA output on pseudo-terminal"; check "the pseudo-terminal is named" $?
device=$(sed -n 's/^kv42sim: NMEA output on pseudo-terminal //p' pty.err)
$client pty "$device" pty.nmea > ptyclient.log 2>&1 &
ptyPid=$!
timeout 60 tail --pid=$simPid -f /dev/null; check "the pseudo-terminal run ends" $?
wait $simPid; check "pseudo-terminal run exit status 0" $?
timeout 10 tail --pid=$ptyPid -f /dev/null; check "the reader sees the end" $?
python3 - pty.nmea t.nmea << 'PY'; check "the pseudo-terminal carries whole GPS sentences" $?
import functools, sys
lines = open(sys.argv[1], "rb").read().split(b"\r\n")
rmc = 0
for line in lines[:-1]:
    body, _, sum_ = line.decode("latin-1").rpartition("*")
    ok = body.startswith("$") and sum_ == "%02X" % functools.reduce(lambda a, c: a ^ ord(c), body[1:], 0)
    if not ok:
        sys.exit(f"not a sentence: {line!r}")
    rmc += body.startswith("$GPRMC")
# The fixes of the 3000 s replayed, the reader opening the terminal a moment late.
seconds = lambda f: int(f[1][:2]) * 3600 + int(f[1][2:4]) * 60 + int(f[1][4:6])
times = [seconds(l.split(",")) for l in open(sys.argv[2], encoding="latin-1") if l.startswith("$GPRMC")]
replayed = sum(1 for t in times if t < times[0] + 3000)
print(f"{len(lines) - 1} sentences, {rmc} GPRMC of {replayed} replayed")
sys.exit(0 if rmc >= 0.9 * replayed else 1)
PY

exit $((failures > 0))
