#!/bin/bash
# Everything the instrument sends to FLARM in the flarm_declaration scenario
# (the protocol request, the task declaration, the pilot event), read back
# from the GPS stream's output file by npm's nmea-simple: every sentence has
# a good checksum and CR LF, and the fields are those of the task's points,
# worked out from the site file in check_sentences.js.
#   sentences_test.sh KV42SIM NPM_DIR SCENARIO_DIR
# Exit 77 (skipped) without node or nmea-simple.
set -u
sim=$(realpath "$1")
npm_dir=$2
scenario=$(realpath "$3")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../cli_checks.sh"
source "$here/../npm_packages.sh"

need_npm_packages "$npm_dir" nmea-simple@3

cp "$scenario"/* "$work"/
cd "$work" || exit 2
"$sim" -Fscript.tst > run.txt 2>&1; check "the scenario runs" $?
[ -s sent.out ]; check "the instrument wrote sent.out" $?
node "$here/check_sentences.js" sent.out site.ndb; check "nmea-simple reads every sentence as expected" $?

[ "$failures" = 0 ] && echo "all FLARM sentences read back" || echo "$failures failures"
[ "$failures" = 0 ]
