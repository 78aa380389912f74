#!/bin/bash
# Installs what is missing, builds the programs into build/ (./test.sh
# builds the tests as well) and starts the demonstration
# (kv42demo; switches are passed through, see README). Without a display it
# runs the English competition narration headless with kv42sim instead,
# prints the narration and writes the final screen to build/narration.png.
set -e
cd "$(dirname "$0")"
./tools/install-deps.sh
cmake -S . -B build >/dev/null
cmake --build build --target programs -j"$(nproc)"
if [ -x build/bin/kv42demo ] && { [ -n "$DISPLAY" ] || [ -n "$WAYLAND_DISPLAY" ]; }; then
  exec build/bin/kv42demo "$@"
fi
if [ ! -x build/bin/kv42demo ]; then
  echo "kv42demo was not built (wxWidgets missing): running the narration headless."
else
  echo "No display available (DISPLAY is not set): running the narration headless."
fi
picture="$PWD/build/narration.png"
cd data
../build/bin/kv42sim -Z -FKV42demo.tst --png "$picture" --scale 2 | sed -n 's/^A[AT] //p'
echo "Final screen: $picture"
