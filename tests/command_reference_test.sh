#!/bin/bash
# The README's command reference is what "kv42sim --commands" prints.
#   command_reference_test.sh KV42SIM README
# KV42_REBASELINE=1 rewrites the README's section from the program instead.
set -u
sim=$1
readme=$2
begin='<!-- command reference: made by build/bin/kv42sim --commands -->'
end='<!-- end of command reference -->'
actual=$("$sim" --commands) || { echo "kv42sim --commands failed" >&2; exit 1; }
if ! grep -qxF "$begin" "$readme" || ! grep -qxF "$end" "$readme"; then
  echo "README has no command reference section ($begin ... $end)" >&2
  exit 1
fi
if [ "${KV42_REBASELINE:-0}" = 1 ]; then
  tmp=$(mktemp)
  awk -v b="$begin" -v e="$end" -v file=<(printf '%s\n' "$actual") '
    $0 == b { print; while ((getline line < file) > 0) print line; skip = 1; next }
    $0 == e { skip = 0 }
    !skip { print }' "$readme" > "$tmp" && cat "$tmp" > "$readme"
  rm -f "$tmp"
  echo "rewrote the command reference in $readme"
  exit 0
fi
documented=$(awk -v b="$begin" -v e="$end" '$0 == e { on = 0 } on { print } $0 == b { on = 1 }' "$readme")
if ! diff -u <(printf '%s\n' "$documented") <(printf '%s\n' "$actual"); then
  echo "the README's command reference differs from kv42sim --commands (KV42_REBASELINE=1 rewrites it)" >&2
  exit 1
fi
