#!/bin/bash
# Command-line behaviour of kv42igc: usage and input errors with their exit
# status, names the replay script could not open, output files that are
# replaced only when both are complete, and a replay that kv42sim runs.
#   igc_cli_test.sh KV42IGC KV42SIM SCENARIO_DIR
# SCENARIO_DIR is the igc_replay scenario, whose replay files must be what
# kv42igc makes of its flight.igc today.
set -u
igc=$(realpath "$1")
sim=$(realpath "$2")
scenario=$(realpath "$3")
source "$(dirname "$0")/cli_checks.sh"
cd "$work" || exit 2

cat > small.igc <<'IGC'
HFDTE150717
B1018264830895N00138319EA0009200191
B1018304830899N00138400EA0009400193
IGC

"$igc" > out.txt 2>&1
[ $? -eq 2 ]; check "no arguments: exit status 2" $?
grep -q "^usage: kv42igc FLIGHT.igc -o NAME" out.txt; check "no arguments: usage" $?

"$igc" missing.igc -o x > out.txt 2>&1
[ $? -eq 1 ]; check "missing file: exit status 1" $?
has_line out.txt "kv42igc: cannot read missing.igc: No such file or directory"; check "missing file: message" $?

mkdir folder.igc
"$igc" folder.igc -o x > out.txt 2>&1
[ $? -eq 1 ]; check "directory: exit status 1" $?
has_line out.txt "kv42igc: cannot read folder.igc: not a file"; check "directory: message" $?

mkfifo pipe.igc
timeout 10 "$igc" pipe.igc -o x > out.txt 2>&1
[ $? -eq 1 ]; check "FIFO: refused without waiting for a writer" $?
[ ! -e x.nmea ] && [ ! -e x.tst ]; check "nothing written after an input error" $?

"$igc" small.igc -o "my flight" > out.txt 2>&1
[ $? -eq 1 ]; check "blank in the name: exit status 1" $?
grep -q "G F command cannot name" out.txt; check "blank in the name: message" $?
[ -z "$(ls | grep '^my')" ]; check "blank in the name: nothing written" $?

"$igc" small.igc -o flight > out.txt 2>&1
check "convert: exit status 0" $?
has_line out.txt "kv42igc: 2 fixes, 5 seconds: flight.nmea, flight.tst"; check "convert: summary" $?
printf '@flight.tst\n= GPSmessageCount\n' > run.tst
"$sim" -Frun.tst > sim.txt 2>&1
check "replay: kv42sim exit status 0" $?
grep -q "^; GPSmessageCount = 2$" sim.txt; check "replay: both fixes read" $?

# A declared task: the replay loads its site and sets the task before the
# flight; --no-task replays without it.
cat > task.igc <<'IGC'
HFDTE150717
C150717085720000000000201
C0000000N00000000E
C4830895N00138319EStart
C4840000N00138319ETurn
C4830895N00150000EGoal
C0000000N00000000E
LLXVOZ=-1,Style=2,R1=1000m,A1=180,Line=1
B1018264830895N00138319EA0009200191
B1018304830899N00138400EA0009400193
IGC
"$igc" task.igc -o withtask > out.txt 2>&1
check "declared task: exit status 0" $?
has_line out.txt "kv42igc: 2 fixes, 5 seconds: withtask.nmea, withtask.tst, withtask.ndb (declared task)"
check "declared task: site written" $?
printf '@withtask.tst\n= taskPoints[0]\n= taskPoints[1]\n= taskPoints[2]\n= taskPoints[11]\n= datalog_startNotifyType\n' > run_task.tst
"$sim" -Frun_task.tst > sim.txt 2>&1
# Site records in task order (Start 4096, Turn 4097, Goal 4098).
has_line sim.txt "; taskPoints[0] = 4096" && has_line sim.txt "; taskPoints[1] = 4097" &&
  has_line sim.txt "; taskPoints[2] = 0" && has_line sim.txt "; taskPoints[11] = 4098"
check "declared task: set in the replay" $?
! grep -q "Command Error" sim.txt; check "declared task: no error" $?
"$igc" task.igc -o notask --no-task > out.txt 2>&1
has_line out.txt "kv42igc: 2 fixes, 5 seconds: notask.nmea, notask.tst"; check "--no-task: no site" $?
[ ! -e notask.ndb ] && ! grep -q taskPoints notask.tst; check "--no-task: no task in the script" $?

# The script cannot be written (its name is a folder): the NMEA file from
# before stays as it was and no temporary file is left behind.
echo old > stale.nmea
mkdir stale.tst
"$igc" small.igc -o stale > out.txt 2>&1
[ $? -eq 1 ]; check "unwritable script: exit status 1" $?
grep -q "^kv42igc: cannot write stale.tst: " out.txt; check "unwritable script: message" $?
[ "$(cat stale.nmea)" = old ]; check "unwritable script: previous NMEA file kept" $?
[ -z "$(ls | grep -E '^stale\.(nmea|tst)\.')" ]; check "unwritable script: no temporary files" $?

# A write that fails half way (a file size limit stands in for a full disk):
# an error, and both files from before stay as they were.
{
  echo HFDTE150717
  for s in $(seq 0 1999); do
    printf 'B%02d%02d%02d4830895N00138319EA0009200191\n' $((10 + s / 3600)) $((s / 60 % 60)) $((s % 60))
  done
} > long.igc
echo old > full.nmea
echo old > full.tst
(trap '' XFSZ; ulimit -f 64; exec "$igc" long.igc -o full) > out.txt 2>&1
[ $? -eq 1 ]; check "write fails half way: exit status 1" $?
grep -q "^kv42igc: cannot write full.nmea: File too large$" out.txt; check "write fails half way: message" $?
[ "$(cat full.nmea)" = old ] && [ "$(cat full.tst)" = old ]; check "write fails half way: files from before kept" $?
[ -z "$(ls | grep -E '^full\.(nmea|tst)\.')" ]; check "write fails half way: no temporary files" $?

"$igc" "$scenario/flight.igc" -o scenario --units metric > out.txt 2>&1
check "scenario replay: exit status 0" $?
sed -i 's|^! Replay of .*/flight.igc:|! Replay of flight.igc:|; s|^G F scenario.nmea$|G F flight.nmea|' scenario.tst
cmp -s scenario.tst "$scenario/flight.tst"; check "scenario replay: flight.tst is what kv42igc makes" $?
cmp -s scenario.nmea "$scenario/flight.nmea"; check "scenario replay: flight.nmea is what kv42igc makes" $?

"$igc" small.igc -o x --units imperial > out.txt 2>&1
[ $? -eq 2 ]; check "bad units: exit status 2" $?
has_line out.txt "kv42igc: bad argument '--units imperial'"; check "bad units: named" $?

exit $((failures > 0))
