#!/usr/bin/env bash
# Installs what is missing, builds Karvello and opens the sample library in it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build -j2
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run.sh: no display here; starting Karvello on a virtual one (xvfb-run)" >&2
  exec xvfb-run -a build/src/app/karvello examples/sample.kvl
fi
exec build/src/app/karvello examples/sample.kvl
