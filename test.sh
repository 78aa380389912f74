#!/bin/bash
# Installs what is missing, builds into build/ and runs every test.
#   ./test.sh              normal build and tests
#   ./test.sh --sanitize   the same with AddressSanitizer and UBSan in build-asan/
set -e
cd "$(dirname "$0")"
./tools/install-deps.sh
BUILD=build
EXTRA=()
if [ "$1" = "--sanitize" ]; then
  BUILD=build-asan
  EXTRA=(-DKV42_SANITIZE=ON -DKV42_GUI=OFF -DCMAKE_BUILD_TYPE=Debug)
fi
cmake -S . -B "$BUILD" "${EXTRA[@]}" >/dev/null
cmake --build "$BUILD" -j"$(nproc)"
cd "$BUILD"
ctest --output-on-failure -j"$(nproc)" --timeout 600
