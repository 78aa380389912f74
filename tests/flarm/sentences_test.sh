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

command -v node > /dev/null && command -v npm > /dev/null || { echo "node/npm missing: skipped"; exit 77; }
if [ ! -d "$npm_dir/node_modules/nmea-simple" ]; then
    mkdir -p "$npm_dir"
    (cd "$npm_dir" && npm install --no-audit --no-fund --silent nmea-simple@3 > npm.log 2>&1) ||
        { echo "npm install nmea-simple failed: skipped"; cat "$npm_dir/npm.log"; exit 77; }
fi
export NODE_PATH="$npm_dir/node_modules"

cp "$scenario"/* "$work"/
cd "$work" || exit 2
"$sim" -Fscript.tst > run.txt 2>&1; check "the scenario runs" $?
[ -s sent.out ]; check "the instrument wrote sent.out" $?
node "$here/check_sentences.js" sent.out site.ndb; check "nmea-simple reads every sentence as expected" $?

[ "$failures" = 0 ] && echo "all FLARM sentences read back" || echo "$failures failures"
[ "$failures" = 0 ]
