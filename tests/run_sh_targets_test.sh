#!/bin/bash
# ./run.sh builds the "programs" target only: the programs and the help
# files, none of the tests, fuzzers or benchmarks. Read from the Makefile
# generator's target graph of the build tree.
#   run_sh_targets_test.sh BUILD_DIR
set -u
graph="$1/CMakeFiles/Makefile2"
if [ ! -f "$graph" ]; then
  echo "no Makefile2 in $1 (another generator): not checked"
  exit 77
fi
# Every target "programs" reaches through the "X.dir/all: Y.dir/all" lines.
reached=$(awk '
  /^[^ \t#].*\.dir\/all: .*\.dir\/all$/ { split($0, p, ": "); deps[p[1]] = deps[p[1]] " " p[2] }
  END {
    todo[1] = "CMakeFiles/programs.dir/all"; n = 1; seen[todo[1]] = 1
    for (i = 1; i <= n; i++) {
      k = split(deps[todo[i]], d, " ")
      for (j = 1; j <= k; j++) if (d[j] != "" && !(d[j] in seen)) { seen[d[j]] = 1; todo[++n] = d[j] }
    }
    for (t in seen) { sub(/\.dir\/all$/, "", t); m = split(t, q, "/"); print q[m] }
  }' "$graph" | sort)
echo "programs builds: $(echo $reached)"
status=0
for wanted in kv42sim kv42igc kv42ndb; do
  grep -qx "$wanted" <<<"$reached" || { echo "FAILED: $wanted is not built by ./run.sh"; status=1; }
done
for unwanted in kv42tests kv42guitests kv42bench nmea_fuzz_build; do
  grep -qx "$unwanted" <<<"$reached" && { echo "FAILED: ./run.sh would build $unwanted"; status=1; }
done
grep -q 'cmake --build build --target programs' "$(dirname "$0")/../run.sh" ||
  { echo "FAILED: run.sh does not build the programs target"; status=1; }
exit $status
