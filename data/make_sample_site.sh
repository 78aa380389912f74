#!/bin/bash
# Writes the demonstration site EIFEL.NDB from its waypoint and airspace
# sources with the database compiler (build it first: ./test.sh or cmake), and
# demotask.tst, which loads it and sets the prepared flight's task.
set -e
cd "$(dirname "$0")"
../build/bin/kv42ndb --site 1 --waypoints eifel.cup --airspace eifel_airspace.txt \
  --home "Aachen Merzbrueck" --short-names name --description "KV42 demonstration site: Aachen and Eifel" \
  --timezone 1:00 --magvar 2 --task-script demotask.tst -o EIFEL.NDB
