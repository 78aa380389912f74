#!/bin/bash
# Command-line behaviour of kv42ndb: usage and input errors with their exit
# status, output replaced only when all is written, and compiled sites that a
# freshly started kv42sim loads with the L command (also from the real files
# in ../shared/data/real, skipped when they are not there).
#   ndb_cli_test.sh KV42NDB KV42SIM DATA_DIR [REAL_DATA_DIR]
set -u
ndb=$(realpath "$1")
sim=$(realpath "$2")
data=$(realpath "$3")
real=${4:-}
source "$(dirname "$0")/cli_checks.sh"
cd "$work" || exit 2

"$ndb" > out.txt 2>&1
[ $? -eq 2 ]; check "no arguments: exit status 2" $?
grep -q "^usage: kv42ndb --waypoints" out.txt; check "no arguments: usage" $?

"$ndb" --waypoints x.cup --site 3 -o x.ndb > out.txt 2>&1
[ $? -eq 2 ]; check "bad site: exit status 2" $?
has_line out.txt "kv42ndb: bad argument '--site'"; check "bad site: named" $?

# Option values out of range are refused by name.
for bad in "--radius 1e300" "--radius -1" "--box-margin 101" "--short-names codes" "--reference 91,0" "--site 0"; do
  "$ndb" --waypoints x.cup $bad -o x.ndb > out.txt 2>&1
  [ $? -eq 2 ]; check "$bad: exit status 2" $?
  has_line out.txt "kv42ndb: bad argument '${bad%% *}'"; check "$bad: named" $?
done

"$ndb" --waypoints missing.cup -o x.ndb > out.txt 2>&1
[ $? -eq 1 ]; check "missing file: exit status 1" $?
has_line out.txt "kv42ndb: cannot read missing.cup: not a file"; check "missing file: message" $?

"$ndb" --waypoints "$data" -o x.ndb > out.txt 2>&1
[ $? -eq 1 ]; check "directory: exit status 1" $?
[ ! -e x.ndb ]; check "nothing written after an error" $?

"$ndb" --waypoints "$data/eifel.cup" --home Nowhere -o x.ndb > out.txt 2>&1
[ $? -eq 1 ]; check "unknown home: exit status 1" $?
has_line out.txt "kv42ndb: home point 'Nowhere' is not among the waypoints (full name, code or short name)"
check "unknown home: message" $?

# --help says what every option of the usage does.
"$ndb" --help > help.txt
check "help: exit status 0" $?
for option in $(grep -o -- '--[a-z-]*' help.txt | sort -u); do
  grep -qE -- "^  (-[a-z], )?$option( [^ ]+)?  +[a-z(]" help.txt || grep -qE -- "^  $option [^ ]+\$" help.txt
  check "help: $option described" $?
done

# An earlier file survives a failed compile and a failed write.
printf 'earlier\n' > keep.ndb
"$ndb" --waypoints "$data/eifel.cup" --home Nowhere -o keep.ndb > out.txt 2>&1
[ "$(cat keep.ndb)" = earlier ]; check "failed compile: earlier file kept" $?
( trap '' XFSZ; ulimit -f 1; "$ndb" --waypoints "$data/eifel.cup" --airspace "$data/eifel_airspace.txt" \
    -o keep.ndb > out.txt 2>&1 )
[ $? -eq 1 ]; check "failed write: exit status 1" $?
grep -q "^kv42ndb: cannot write keep.ndb: " out.txt; check "failed write: message" $?
[ "$(cat keep.ndb)" = earlier ]; check "failed write: earlier file kept" $?
[ -z "$(ls keep.ndb.* 2>/dev/null)" ]; check "failed write: no temporary file left" $?

"$ndb" --site 1 --waypoints "$data/eifel.cup" --airspace "$data/eifel_airspace.txt" \
  --reference 50.8,6.2 -v -o SITE.NDB > out.txt 2>&1
check "compile: exit status 0" $?
has_line out.txt "kept point 'EDKV' from 'Dahlemer Binz'"; check "compile: -v lists points" $?
has_line out.txt "kept airspace 'CTR ETNN' (line 16)"; check "compile: -v lists airspaces" $?
has_line out.txt "wrote SITE.NDB for site 1 (the start-up site): 24 points, 6 airspaces; home 'EDKA', reference 50.80000,6.20000"
check "compile: summary" $?

printf 'L SITE.NDB\n' > load.tst
"$sim" -Fload.tst > out.txt 2>&1
check "load: exit status 0" $?
has_line out.txt "; 24 ROM points added to site"; check "load: points indexed" $?
! grep -q "Command Error" out.txt; check "load: no error" $?

# --task-script: the CUP file's first task, set on the compiled site by stepping.
cat > task.cup <<'CUP'
name,code,country,lat,lon,elev,style,rwdir,rwlen,freq,desc
"Alpha",,,5000.000N,00600.000E,100m,2,,,,
"Charlie",,,5030.000N,00600.000E,,1,,,,
"Bravo",,,5000.000N,00640.000E,,1,,,,
-----Related Tasks-----
"Triangle","Alpha","Alpha","Bravo","Charlie","Alpha",""
ObsZone=0,Style=2,R1=2500m,A1=180,Line=1
ObsZone=3,Style=3,R1=1000m,A1=180
"Second","","Bravo","Alpha",""
CUP
"$ndb" --waypoints task.cup --task-script task.tst -o task.ndb > out.txt 2>&1
check "task script: exit status 0" $?
has_line out.txt "task.cup: 2 tasks, the first one is set"; check "task script: says which task" $?
printf '@task.tst\n= taskPoints[0]\n= taskPoints[1]\n= taskPoints[2]\n= taskPoints[3]\n= taskPoints[11]\n= datalog_startNotifySize\n' > run_task.tst
"$sim" -Frun_task.tst > out.txt 2>&1
# Records in file order: Alpha 4096, Charlie 4097, Bravo 4098.
has_line out.txt "; taskPoints[0] = 4096" && has_line out.txt "; taskPoints[1] = 4098" &&
  has_line out.txt "; taskPoints[2] = 4097" && has_line out.txt "; taskPoints[3] = 0" &&
  has_line out.txt "; taskPoints[11] = 4096"
check "task script: the task is set" $?
! grep -q "Command Error" out.txt; check "task script: no error" $?
printf 'name,code,country,lat,lon,elev,style,rwdir,rwlen,freq,desc\n"A",,,5000.000N,00600.000E,,2,,,,\n"B",,,5001.000N,00600.000E,,1,,,,\n' > notask.cup
"$ndb" --waypoints notask.cup --task-script notask.tst -o notask.ndb > out.txt 2>&1
[ $? -eq 1 ]; check "task script without a task: exit status 1" $?
has_line out.txt "kv42ndb: notask.cup has no task"; check "task script without a task: message" $?

# 900 waypoints: a file for the start-up site keeps the 600 nearest and says so.
awk 'BEGIN { print "name,code,country,lat,lon,elev,style,rwdir,rwlen,freq,desc";
  for (i = 0; i < 900; i++) printf "\"P%03d\",,,%02d%02d.000N,00600.000E,10m,%d,,,,\n", i, 50 + int(i / 60), i % 60, i == 0 ? 2 : 1 }' \
  > many.cup
"$ndb" --waypoints many.cup -o many.ndb > out.txt 2>&1
check "900 points: exit status 0" $?
has_line out.txt "left out to fit site 1 (the site the instrument starts with): 300 waypoints farthest from the reference point (it holds at most 600 points; --site 2 holds 900)"
check "900 points: says what was left out" $?
printf 'L many.ndb\n' > many.tst
"$sim" -Fmany.tst > out.txt 2>&1
has_line out.txt "; 600 ROM points added to site"; check "900 points: loads into the start-up site" $?
! grep -q "Command Error" out.txt; check "900 points: no error" $?

# A file for site 2 names the site it needs; after siteNumber 2 it loads.
"$ndb" --site 2 --waypoints many.cup -o many2.ndb > /dev/null 2>&1
printf 'L many2.ndb\n: siteNumber 2\nL many2.ndb\n' > many2.tst
"$sim" -Fmany2.tst > out.txt 2>&1
has_line out.txt "& Error Text: File needs site 2: set siteNumber to 2, load again"; check "site 2 file: names the site" $?
has_line out.txt "; 900 ROM points added to site"; check "site 2 file: loads into site 2" $?

# The real files: EC25 and the German airspace with default options load
# into a freshly started instrument.
if [ -n "$real" ] && [ -f "$real/cup/EC25_aachen_west-germany.cup" ]; then
  "$ndb" --waypoints "$real/cup/EC25_aachen_west-germany.cup" --airspace "$real/openair/germany_2026-03_OA1.txt" \
    -o ec25.ndb > out.txt 2>&1
  check "real files: exit status 0" $?
  grep -q "^wrote ec25.ndb for site 1 (the start-up site): 221 points, " out.txt; check "real files: for site 1" $?
  grep -q "^left out to fit site 1 (the site the instrument starts with): [0-9]* airspaces" out.txt
  check "real files: says what was left out" $?
  printf 'L ec25.ndb\n' > ec25.tst
  "$sim" -Fec25.tst > out.txt 2>&1
  check "real files: kv42sim exit status 0" $?
  has_line out.txt "; 221 ROM points added to site"; check "real files: points loaded" $?
  # The only remark is the home point's: EC25 holds turnpoints, no landing places.
  [ "$(grep -c "^& Error Text" out.txt)" -eq 1 ]; check "real files: one remark" $?
  has_line out.txt "& Error Text: Line 0007: The home point 'ACKRE  ' is not 'Landable': P \"AC"
  check "real files: the remark quotes the home point's line" $?
else
  echo "real data not found at '$real': the real-file checks are skipped"
fi

[ $failures -eq 0 ] || exit 1
echo "kv42ndb command line: all checks passed"
