#!/bin/bash
# Command-line behaviour of kv42ndb: usage and input errors with their exit
# status, and a compiled site that kv42sim loads with the L command.
#   ndb_cli_test.sh KV42NDB KV42SIM DATA_DIR
set -u
ndb=$(realpath "$1")
sim=$(realpath "$2")
data=$(realpath "$3")
source "$(dirname "$0")/cli_checks.sh"
cd "$work" || exit 2

"$ndb" > out.txt 2>&1
[ $? -eq 2 ]; check "no arguments: exit status 2" $?
grep -q "^usage: kv42ndb --waypoints" out.txt; check "no arguments: usage" $?

"$ndb" --waypoints x.cup --site 3 -o x.ndb > out.txt 2>&1
[ $? -eq 2 ]; check "bad site: exit status 2" $?
has_line out.txt "kv42ndb: bad argument '--site'"; check "bad site: named" $?

"$ndb" --waypoints missing.cup -o x.ndb > out.txt 2>&1
[ $? -eq 1 ]; check "missing file: exit status 1" $?
has_line out.txt "kv42ndb: cannot read missing.cup: not a file"; check "missing file: message" $?

"$ndb" --waypoints "$data" -o x.ndb > out.txt 2>&1
[ $? -eq 1 ]; check "directory: exit status 1" $?
[ ! -e x.ndb ]; check "nothing written after an error" $?

"$ndb" --waypoints "$data/eifel.cup" --home Nowhere -o x.ndb > out.txt 2>&1
[ $? -eq 1 ]; check "unknown home: exit status 1" $?
has_line out.txt "kv42ndb: home point 'Nowhere' is not among the waypoints"; check "unknown home: message" $?

"$ndb" --site 1 --waypoints "$data/eifel.cup" --airspace "$data/eifel_airspace.txt" \
  --reference 50.8,6.2 -v -o SITE.NDB > out.txt 2>&1
check "compile: exit status 0" $?
has_line out.txt "kept point 'Dahleme' from 'Dahlemer Binz'"; check "compile: -v lists points" $?
has_line out.txt "kept airspace 'CTR ETNN' (line 16)"; check "compile: -v lists airspaces" $?
has_line out.txt "wrote SITE.NDB: home 'Aachen ', reference 50.80000,6.20000"; check "compile: summary" $?

printf 'L SITE.NDB\n' > load.tst
"$sim" -Fload.tst > out.txt 2>&1
check "load: exit status 0" $?
has_line out.txt "; 19 ROM points added to site"; check "load: points indexed" $?
! grep -q "Command Error" out.txt; check "load: no error" $?

[ $failures -eq 0 ] || exit 1
echo "kv42ndb command line: all checks passed"
