#!/bin/bash
# Real flights replayed through kv42igc and kv42sim and saved with --igc:
# GPSBabel and igc-parser read the saved file, its fixes and pressure
# altitudes match the input at the same UTC times and its G record is the
# digest recomputed in compare_flights.js. The 11 h flight recorded with
# compass engineering fixes runs the 200000-byte memory full: the pilot is
# told once and the file stays valid up to there.
#   roundtrip_test.sh KV42IGC KV42SIM NPM_DIR
# Exit 77 (skipped) without the real flights, GPSBabel, node or igc-parser.
set -u
igc=$(realpath "$1")
sim=$(realpath "$2")
npm_dir=$3
here=$(cd "$(dirname "$0")" && pwd)
flights="$here/../../../shared/data/real/igc"
source "$here/../cli_checks.sh"
source "$here/../npm_packages.sh"

[ -d "$flights" ] || { echo "real flights not found at $flights: skipped"; exit 77; }
command -v gpsbabel > /dev/null || { echo "gpsbabel missing (tools/install-deps.sh): skipped"; exit 77; }
need_npm_packages "$npm_dir" igc-parser@2
cd "$work" || exit 2

i=0
for flight in "$flights"/*.igc; do
    i=$((i + 1))
    name=$(basename "$flight" .igc)
    "$igc" "$flight" -o f$i > conv.txt 2>&1; check "$name: converted" $?
    "$sim" -Ff$i.tst --igc f$i.igc > run$i.txt 2> err$i.txt; check "$name: replayed" $?
    [ ! -s err$i.txt ]; check "$name: saved without complaint $(cat err$i.txt)" $?
    gpsbabel -i igc -f f$i.igc -o gpx -F f$i.gpx > babel.txt 2>&1 && grep -q "<trkpt" f$i.gpx
    check "$name: GPSBabel reads the saved file $(head -c 300 babel.txt)" $?
    node "$here/compare_flights.js" "$flight" f$i.igc > cmp.txt 2>&1; status=$?
    cat cmp.txt
    check "$name: igc-parser, fixes, altitudes and G record" $status
    [ "$flight" = "$flights/2016-05-04_flarm-igc_ASG29E_TH_11h.igc" ] && engineering_fixes=$(grep -c '^B' f$i.igc)
done

# The memory-full flight: compass engineering fixes of 21 bytes every 4 s
# take more than 200000 bytes in 11 hours.
long="$flights/2016-05-04_flarm-igc_ASG29E_TH_11h.igc"
if [ -f "$long" ]; then
    "$igc" "$long" -o long > conv.txt 2>&1
    # After the flight, Help dismisses the messages queued before ours.
    printf ': compassIsInstalled 1\n@long.tst\n= datalog_pointsLogged\n= datalog_percentFull\n' > full.tst
    printf 'B U H\nT 1\n%.0s' 1 2 3 4 5 6 7 8 >> full.tst
    "$sim" -Ffull.tst --igc full.igc > full.txt 2>&1; check "memory full: replayed" $?
    [ "$(grep -c '^;Q: Flight memory full' full.txt)" = 1 ] && [ "$(grep -c '^& Flight memory full' full.txt)" = 1 ]
    check "memory full: the pilot is told once" $?
    grep -q "^; StartDatalogger (mode=Compass)" full.txt; check "memory full: compass fixes" $?
    stored=$(grep -c '^B' full.igc)
    logged=$(sed -n 's/^; datalog_pointsLogged = //p' full.txt)
    # At least 21 bytes a fix after the first one's 35; fewer than the
    # engineering fixes of 17 bytes that fitted.
    [ "$stored" = "$logged" ] && [ $((stored * 21 + 14)) -le 200000 ] && [ "$stored" -lt "${engineering_fixes:-0}" ]
    check "memory full: $logged counted, $stored fixes in the file (${engineering_fixes:-?} engineering fixes fit)" $?
    grep -qE "^; datalog_percentFull = (99[0-9]{3}|100000)$" full.txt; check "memory full: percentage" $?
    input_last=$(grep '^B' "$long" | tail -1 | cut -c2-7)
    saved_last=$(grep '^B' full.igc | tail -1 | cut -c2-7)
    [ "$saved_last" \< "$input_last" ]; check "memory full: the file ends early ($saved_last before $input_last)" $?
    node "$here/compare_flights.js" "$long" full.igc > cmp.txt 2>&1; status=$?
    cat cmp.txt
    check "memory full: the saved part is valid" $status
    gpsbabel -i igc -f full.igc -o gpx -F full.gpx > /dev/null 2>&1; check "memory full: GPSBabel reads it" $?
fi

exit $((failures > 0))
