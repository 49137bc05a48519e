#!/bin/sh
# Pictures of every application look in docs/looks/, taken from the program itself on
# a screen of its own (Xvfb), as a made-up user whose settings are thrown away after.
# Needs the packages of scripts/setup.sh (xvfb, xauth).
set -eu
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
[ -f "$build/build.ninja" ] || cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
ninja -C "$build" look_screenshots

user=$(mktemp -d)
trap 'rm -rf "$user"' EXIT
mkdir -m 700 "$user/run"
mkdir -p docs/looks
env HOME="$user" XDG_CONFIG_HOME="$user/.config" XDG_DATA_HOME="$user/.local/share" \
    XDG_CACHE_HOME="$user/.cache" XDG_RUNTIME_DIR="$user/run" QT_QPA_PLATFORM=xcb \
    xvfb-run -a -s "-screen 0 1024x768x24" \
    "$build/tools/look_screenshots" examples/sample.kvl docs/looks
