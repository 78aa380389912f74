#!/bin/bash
# Installs what is missing, builds into build/ and runs every test.
#   ./test.sh                normal build and tests
#   ./test.sh --sanitize     the same with AddressSanitizer and UBSan in build-asan/
#   ./test.sh --clang-ubsan  clang with the integer-overflow and float-to-integer
#                            checks in build-clang/ (no desktop program)
set -e
cd "$(dirname "$0")"
./tools/install-deps.sh
BUILD=build
EXTRA=()
case "$1" in
  --sanitize)
    BUILD=build-asan
    EXTRA=(-DKV42_SANITIZE=ON -DKV42_GUI=OFF -DCMAKE_BUILD_TYPE=Debug) ;;
  --clang-ubsan)
    BUILD=build-clang
    EXTRA=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DKV42_SANITIZE_ARITHMETIC=ON
           -DKV42_GUI=OFF -DKV42_BENCH=OFF) ;;
esac
cmake -S . -B "$BUILD" "${EXTRA[@]}" >/dev/null
cmake --build "$BUILD" -j"$(nproc)"
cd "$BUILD"
ctest --output-on-failure -j"$(nproc)" --timeout 600
