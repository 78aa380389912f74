#!/bin/bash
# Seeds of the navigation database loader's fuzz target: sites compiled from
# the real waypoint and airspace files, for both sites.
#   make_ndb_seeds.sh KV42NDB REAL_DATA_DIR OUT_DIR
ndb=$1 real=$2 out=$3
mkdir -p "$out"
if [ ! -d "$real/cup" ]; then
  echo "real data not found at $real: no seeds made"
  exit 0
fi
for cup in "$real"/cup/*.cup; do
  name=$(basename "$cup" .cup)
  for site in 1 2; do
    "$ndb" --site "$site" --waypoints "$cup" -o "$out/$name-site$site.ndb" > /dev/null || exit 1
  done
done
"$ndb" --waypoints "$real/cup/EC25_aachen_west-germany.cup" --airspace "$real/openair/germany_2026-03_OA1.txt" \
  --radius 30 -o "$out/EC25_germany_30km.ndb" > /dev/null || exit 1
echo "seeds written to $out"
