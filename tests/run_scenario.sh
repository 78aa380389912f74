#!/bin/bash
# Runs one scenario: DIR/script.tst through kv42sim with DIR as the working
# directory (so nested "@" names and data files resolve there), then compares
# standard output and the exit status with DIR/expected.txt.
#   run_scenario.sh KV42SIM DIR [REAL_DATA]
# DIR/prepare.sh, when present, runs first in DIR with the programs' folder
# and REAL_DATA as arguments: it makes the scenario's files from the real
# recordings (see scenario_real_data.sh) and exits 77 when they are missing,
# which skips the scenario.
# DIR/switches, when present, holds extra kv42sim arguments on one line.
# The transcript starts at the line that opens script.tst, so the start-up
# texts of every module do not belong to every scenario; an empty file
# DIR/full_transcript keeps the whole output instead, and DIR/transcript_from
# names the line it starts at instead (a comment line of the script after a
# long replay, whose every command would otherwise be in the transcript).
# Files and folders a scenario writes should end in ".out": they are removed before and
# after the run and ignored by git.
# DIR/screen.png, when present, is the golden picture of the display at the
# end of the run (kv42sim --png), compared pixel by pixel.
# KV42_REBASELINE=1 rewrites expected.txt (and screen.png) from the actual output instead.
set -u
if [ $# -lt 2 ] || [ $# -gt 3 ]; then
  echo "usage: $0 KV42SIM DIR [REAL_DATA]" >&2
  exit 2
fi
sim=$(realpath "$1")
dir=$(realpath "$2")
real=${3:-}
cd "$dir" || exit 2
[ -f script.tst ] || { echo "no script.tst in $dir" >&2; exit 2; }

args=()
if [ -f switches ]; then read -ra args < switches; fi
if [ -f screen.png ]; then args+=(--png screen.out.png); fi

actual=$(mktemp)
trap 'rm -rf "$actual" "$dir"/*.out' EXIT
rm -rf "$dir"/*.out
if [ -f prepare.sh ]; then
  bash prepare.sh "$(dirname "$sim")" "$real"
  status=$?
  if [ $status = 77 ]; then exit 77; fi
  if [ $status != 0 ]; then
    echo "scenario $(basename "$dir"): prepare.sh failed (exit status $status)" >&2
    exit 1
  fi
fi
"$sim" "${args[@]}" -Fscript.tst > "$actual.raw" 2>/dev/null
status=$?
if [ -f full_transcript ]; then
  cat "$actual.raw" > "$actual"
elif [ -f transcript_from ]; then
  first=$(head -n 1 transcript_from)
  awk -v first="$first" '$0 == first { on = 1 } on' "$actual.raw" > "$actual"
else
  sed -n '/^; ==== start of command file script.tst ====$/,$p' "$actual.raw" > "$actual"
fi
rm -f "$actual.raw"
echo "exit status $status" >> "$actual"

if [ "${KV42_REBASELINE:-0}" = 1 ]; then
  cp "$actual" expected.txt
  if [ -f screen.png ]; then cp screen.out.png screen.png; fi
  echo "rebaselined $(basename "$dir")"
  exit 0
fi
if ! diff -u expected.txt "$actual"; then
  echo "scenario $(basename "$dir"): transcript differs (KV42_REBASELINE=1 rewrites it)" >&2
  exit 1
fi
if [ -f screen.png ]; then
  # ImageMagick counts the differing pixels; without it the files must be equal.
  if command -v compare > /dev/null; then
    differing=$(compare -metric AE screen.png screen.out.png null: 2>&1)
  else
    cmp -s screen.png screen.out.png && differing=0 || differing=unknown
  fi
  if [ "$differing" != 0 ]; then
    echo "scenario $(basename "$dir"): screen differs from screen.png in $differing pixels" >&2
    exit 1
  fi
fi
