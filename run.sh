#!/bin/bash
# Installs what is missing, builds the programs into build/ (./test.sh
# builds the tests as well) and starts the demonstration
# (kv42demo; switches are passed through, see README). Without a display it
# runs the English competition narration headless with kv42sim instead:
# prints the narration, writes a picture of the display at each pause of the
# prepared flight into build/narration/ and, when ffmpeg or ImageMagick is
# there, an animated build/narration/flight.gif of them.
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
sim="$PWD/build/bin/kv42sim"
pictures="$PWD/build/narration"
rm -rf "$pictures"
mkdir -p "$pictures"
cd data
"$sim" -Z -FKV42demo.tst --igc "$pictures/flight.igc" --png "$pictures/last.png" --scale 2 | sed -n 's/^A[AT] //p'
# The pictures: the narration run again up to the pause after each passage
# of the flight, its screen written at that moment.
frame=0
for line in $(awk '/^@demoflight_/ { flying = 1 } /^AW$/ && flying { print NR; flying = 0 }' KV42demo.tst); do
  frame=$((frame + 1))
  head -n "$line" KV42demo.tst > "$pictures/upto.tst"
  "$sim" -B -Z -F"$pictures/upto.tst" --png "$(printf '%s/frame_%02d.png' "$pictures" "$frame")" --scale 2 > /dev/null
done
rm -f "$pictures/upto.tst"
echo "Pictures of the flight: $pictures/frame_*.png; the flight as an IGC file: $pictures/flight.igc"
if command -v ffmpeg > /dev/null; then
  ffmpeg -loglevel error -y -framerate 1 -i "$pictures/frame_%02d.png" "$pictures/flight.gif" &&
    echo "Animated: $pictures/flight.gif"
elif command -v convert > /dev/null; then
  convert -delay 100 -loop 0 "$pictures"/frame_*.png "$pictures/flight.gif" &&
    echo "Animated: $pictures/flight.gif"
fi
