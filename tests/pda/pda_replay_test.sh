#!/bin/bash
# A real flight with its declared task replayed with the PDA output on: every
# sentence the instrument writes to its GPS stream is parsed by nmea-simple
# (the GPS sentences it repeats) or by the checks of pda_replay_check.js
# (checksum and field count of the instrument's own sentences), and the
# values agree with the instrument's variables printed after each second.
#   pda_replay_test.sh KV42IGC KV42SIM NPM_DIR
# Exit 77 (skipped) without the real flights, node or the npm package.
set -u
igc=$(realpath "$1")
sim=$(realpath "$2")
npm_dir=$3
here=$(cd "$(dirname "$0")" && pwd)
flights="$here/../../../shared/data/real/igc"
source "$here/../cli_checks.sh"
source "$here/../npm_packages.sh"

[ -d "$flights" ] || { echo "real flights not found at $flights: skipped"; exit 77; }
need_npm_packages "$npm_dir" nmea-simple
cd "$work" || exit 2

# Printed at the end of every second; each print costs a navigation cycle.
vars=(altitude true_climb gpsWind_curDirection gpsWind_curStrength gpsWind_confidence)
for flight in "$flights"/2017-07-15_*.igc; do
    name=$(basename "$flight" .igc)
    "$igc" "$flight" -o t > conv.txt 2>&1; check "$name: converted" $?
    [ -f t.ndb ]; check "$name: the flight declares a task" $?
    # The replay reads 60 bytes a cycle and pads each second to the 4 cycles
    # of its commands; the prints add ${#vars[@]} cycles, and as much padding.
    node "$here/pad_seconds.js" t.nmea $((60 * ${#vars[@]})) > padded.nmea; check "$name: padded" $?
    {
        echo "G L out.nmea"
        echo ": option_enable_PDA_output 1"
        sed 's/^G F t\.nmea$/G F padded.nmea/' t.tst |
            awk -v list="${vars[*]}" 'BEGIN {n = split(list, v, " ")}
                 {print} /^I V / {for (i = 1; i <= n; i++) print "= " v[i]}'
    } > run.tst
    "$sim" -Frun.tst > run.txt 2>&1; check "$name: replayed" $?
    node "$here/pda_replay_check.js" run.txt out.nmea padded.nmea t.tst > check.txt 2>&1
    check "$name: sentences and values" $?
    sed "s/^/$name: /" check.txt
done

exit $((failures > 0))
