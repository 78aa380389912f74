#!/bin/bash
# Runs a fuzz target for a bounded time: fuzz_dir corpus_dir seed_dir seconds [target]
# (the target defaults to nmea_fuzz).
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
exec "$fuzzer" -max_total_time="$4" -max_len=4096 -rss_limit_mb=2048 -error_exitcode=1 \
  -timeout_exitcode=1 -artifact_prefix="$2-crashes/" "$2" "$3"
