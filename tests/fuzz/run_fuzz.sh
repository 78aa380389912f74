#!/bin/bash
# Runs a fuzz target for a bounded time: fuzz_dir corpus_dir seed_dir seconds [target [extra_seed_dir]]
# (the target defaults to nmea_fuzz; an extra seed folder, such as the real
# files beside the repository, is used when it exists).
# Exit 77 (skipped) when the target could not be built here.
fuzzer="$1/${5:-nmea_fuzz}"
if [ ! -x "$fuzzer" ]; then
  echo "fuzz target $(basename "$fuzzer") not built (clang with libFuzzer missing): skipped"
  exit 77
fi
mkdir -p "$2" "$2-crashes"
# A crash or a failed expectation fails the test (libFuzzer's own error code,
# 77, would read as "skipped"). Crash inputs go beside the corpus, not into it,
# so they are reported once and can be replayed by hand.
seeds=("$3")
if [ -n "${6:-}" ] && [ -d "$6" ]; then seeds+=("$6"); fi
exec "$fuzzer" -max_total_time="$4" -max_len=4096 -rss_limit_mb=2048 -error_exitcode=1 \
  -timeout_exitcode=1 -artifact_prefix="$2-crashes/" "$2" "${seeds[@]}"
