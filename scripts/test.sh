#!/usr/bin/env bash
# Installs what is missing, builds Karvello with its tests and runs them all.
# Exits non-zero when a test fails.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
# The Debian package's prefix, so that scripts/package.sh can package this tree.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DKARVELLO_BUILD_TESTS=ON -DCMAKE_INSTALL_PREFIX=/usr
cmake --build build -j2
ctest --test-dir build --output-on-failure
