#!/bin/bash
# Installs what is missing, builds into build/ and starts the demonstration.
# Switches are passed through (see README).
set -e
cd "$(dirname "$0")"
./tools/install-deps.sh
cmake -S . -B build >/dev/null
cmake --build build -j"$(nproc)"
exec build/bin/kv42sim "$@"
