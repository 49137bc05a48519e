#!/usr/bin/env bash
# Installs what is missing, builds Karvello with its tests and runs them all.
# Exits non-zero when a test fails.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DKARVELLO_BUILD_TESTS=ON
cmake --build build -j2
ctest --test-dir build --output-on-failure
