#!/usr/bin/env bash
# Installs what is missing, builds Karvello (the program and its modules only) and
# opens the sample library in it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build -j2 --target karvello
program=build/src/app/karvello
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  # xvfb-run picks the display number; the window's shell says which it got.
  exec xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
    echo "run.sh: no display here, so Karvello runs on the virtual display $DISPLAY." >&2
    echo "  See it:  DISPLAY=$DISPLAY XAUTHORITY=$XAUTHORITY import -window root karvello.png" >&2
    echo "           (import is in the Debian package imagemagick)" >&2
    echo "  Stop it: Ctrl+C here, or kill $$" >&2
    exec "$0" "$@"' "$program" examples/sample.kvl
fi
exec "$program" examples/sample.kvl
