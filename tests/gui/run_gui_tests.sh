#!/bin/bash
# Runs every GUI test in a process of its own under one virtual X server.
#   run_gui_tests.sh KV42GUITESTS [gtest filter]
# The server is started here and ended by its process id on exit.
set -u
tests=$1
filter=${2:-*}
fdfile=$(mktemp)
exec 3> "$fdfile"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -f "$fdfile"' EXIT
for _ in $(seq 100); do
  [ -s "$fdfile" ] && break
  sleep 0.05
done
display=$(head -n1 "$fdfile")
if [ -z "$display" ]; then
  echo "Xvfb did not start" >&2
  exit 1
fi
export DISPLAY=":$display"
export NO_AT_BRIDGE=1 GTK_A11Y=none GSETTINGS_BACKEND=memory

names=$("$tests" --gtest_list_tests --gtest_filter="$filter" |
        awk '/^[^ ]/ {suite=$1} /^  / {print suite $1}')
passed=0
failed=0
for name in $names; do
  # A test that fails or hangs gets one more run in a fresh process: a few
  # tests wait on window-system timing that a loaded machine can stretch.
  # The retry is printed, so a test that needs it stays visible.
  if output=$(timeout 120 "$tests" --gtest_filter="$name" 2>&1); then
    passed=$((passed + 1))
  elif output=$(timeout 120 "$tests" --gtest_filter="$name" 2>&1); then
    passed=$((passed + 1))
    echo "PASSED ON RETRY: $name"
  else
    failed=$((failed + 1))
    echo "FAILED: $name"
    echo "$output" | tail -40
  fi
done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
