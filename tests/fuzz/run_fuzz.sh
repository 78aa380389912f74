#!/bin/bash
# Runs a fuzz target for a bounded time (an input that takes over 10 s is a hang):
#   run_fuzz.sh fuzz_dir corpus_dir seed_dir seconds [target [max_len [more_seed_dir...]]]
# (the target defaults to nmea_fuzz, the longest input to 4096 bytes; seed
# folders that do not exist, such as the real data on a machine without it,
# are left out). A dictionary beside the target (TARGET.dict) is used.
# Exit 77 (skipped) when the target could not be built here.
fuzzer="$1/${5:-nmea_fuzz}"
if [ ! -x "$fuzzer" ]; then
  echo "fuzz target $(basename "$fuzzer") not built (clang with libFuzzer missing): skipped"
  exit 77
fi
corpus=$2 seeds=("$3") seconds=$4 max_len=${6:-4096}
shift 6 2>/dev/null || shift $#
for dir in "$@"; do
  if [ -d "$dir" ]; then seeds+=("$dir"); else echo "seed folder $dir not found: left out"; fi
done
mkdir -p "$corpus" "$corpus-crashes"
# A crash or a failed expectation fails the test (libFuzzer's own error code,
# 77, would read as "skipped"). Crash inputs go beside the corpus, not into it,
# so they are reported once and can be replayed by hand.
dict=()
[ -f "$fuzzer.dict" ] && dict=(-dict="$fuzzer.dict")
exec "$fuzzer" "${dict[@]}" -max_total_time="$seconds" -max_len="$max_len" -rss_limit_mb=2048 -timeout=10 -error_exitcode=1 \
  -timeout_exitcode=1 -artifact_prefix="$corpus-crashes/" "$corpus" "${seeds[@]}"
