#!/bin/bash
# Installs the Debian packages the build and the tests need (only the missing ones).
set -e
PACKAGES="cmake g++ make ccache clang libgtest-dev libgmock-dev libbenchmark-dev libssl-dev libpng-dev zlib1g-dev pkg-config ghostscript libwxgtk3.2-dev libchm-dev fp-utils xvfb xauth imagemagick python3-geographiclib python3-numpy libsndfile1-dev libsdl2-dev gpsbabel gpsd gpsd-clients $*"
# Node.js and npm (for the npm reference parsers in tests) often come from
# another source than Debian; Debian's npm would conflict with them.
command -v node >/dev/null 2>&1 || PACKAGES="$PACKAGES nodejs"
command -v npm >/dev/null 2>&1 || PACKAGES="$PACKAGES npm"
missing=""
for p in $PACKAGES; do
  dpkg -s "$p" >/dev/null 2>&1 || missing="$missing $p"
done
if [ -n "$missing" ]; then
  echo "Installing:$missing"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq $missing
fi
