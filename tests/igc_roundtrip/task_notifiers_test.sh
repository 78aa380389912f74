#!/bin/bash
# The 2017-07-15 flights replayed with their declared task: the start, each
# turnpoint and the finish are noticed in order, each within one fix
# interval of where task_zones.js, on the ellipsoid and from the flight's
# own fixes, sees the flight cross the start line or enter the zone. The
# pilot confirms the start with ENTER two seconds after the crossing.
#   task_notifiers_test.sh KV42IGC KV42SIM NPM_DIR
# Exit 77 (skipped) without the real flights, node or the npm packages.
set -u
igc=$(realpath "$1")
sim=$(realpath "$2")
npm_dir=$3
here=$(cd "$(dirname "$0")" && pwd)
flights="$here/../../../shared/data/real/igc"
source "$here/../cli_checks.sh"
source "$here/../npm_packages.sh"

[ -d "$flights" ] || { echo "real flights not found at $flights: skipped"; exit 77; }
need_npm_packages "$npm_dir" igc-parser@2 geographiclib-geodesic
cd "$work" || exit 2

for flight in "$flights"/2017-07-15_*.igc; do
    name=$(basename "$flight" .igc)
    "$igc" "$flight" -o t > conv.txt 2>&1; check "$name: converted" $?
    node "$here/task_zones.js" "$flight" t.tst > expected.txt; check "$name: zones computed" $?
    first=$(awk '$1 == "first" {print $2}' expected.txt)
    start=$(awk '$1 == "start" {print $2}' expected.txt)
    [ -n "$start" ]; check "$name: the flight crosses the start line" $?
    [ -n "$start" ] || continue
    # ENTER two seconds after the crossing answers the start question. A
    # declaration that marks its cylinders as assigned areas is flown here as
    # a task of turnpoints (the targets stay on the areas' centres).
    awk -v at=$((start - first + 3)) '/^G F / {print ": competitionRules 0"} {print} $0 == "T 1" && ++n == at {print "B U E"}' t.tst > run.tst
    "$sim" -Frun.tst > run.txt 2>&1; check "$name: replayed" $?
    # The second of each notice: the replay steps one "T 1" a second from the first fix.
    awk -v first=$first '
        $0 == "T 1" {n++}
        /Notifier: Ding-Dong, is this a start/ {print "start", first + n - 1}
        /Turnpoint Notifier: Ding-Dong/ {print "turnpoint", ++tp, first + n - 1}
        /GPS Finish .* Ding-Dong/ {print "finish", first + n - 1}' run.txt > noticed.txt
    grep -v '^first' expected.txt | awk '{print $1, ($1 == "turnpoint" ? $2 : "")}' > want.txt
    awk '{print $1, ($1 == "turnpoint" ? $2 : "")}' noticed.txt > got.txt
    diff want.txt got.txt > /dev/null; check "$name: events in order: $(tr '\n' ' ' < got.txt)/ expected $(tr '\n' ' ' < want.txt)" $?
    paste -d' ' <(grep -v '^first' expected.txt) noticed.txt | while read -r kind a b c d e f; do
        if [ "$kind" = turnpoint ]; then want=$b; gap=$c; got=$f; else want=$a; gap=$b; got=$d; fi
        diff=$((got > want ? got - want : want - got))
        echo "$name: $kind at $got, the zone at $want (fix interval $gap s)"
        [ "$diff" -le $((gap > 1 ? gap : 1)) ] || echo "OFF"
    done > times.txt
    cat times.txt
    ! grep -q OFF times.txt; check "$name: each within one fix interval" $?
done

exit $((failures > 0))
